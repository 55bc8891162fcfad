#pragma once
// The life-log list of the main screen: a vertical scroll view of text lines
// of varying height. Every line's height is measured when the log changed
// since the last measurement; a log that only lost lines at its start and
// gained lines at its end (the way the game writes it) keeps the heights of
// the lines it still holds, so one new line costs one measurement however
// long the other lines are. Only the lines that fall inside the view are
// drawn, from a pool of text cells that grows as needed and is reused. After
// every refresh the view stands at its bottom end, where the newest lines are.
//
// Content coordinates: y up, the content's top edge at 0, lines below it at
// negative positions; the content's offset is 0 at the top and grows while
// the player scrolls towards the end.
#include <vector>

#include "core/ShowTextInfo.h"
#include "engine/ui/Node.h"

namespace eng {
class ScrollRect;
class Text;
}  // namespace eng

class ReportList : public eng::Component {
public:
    ReportList() = default;
    ~ReportList() override;

    eng::ScrollRect* scroview = nullptr;
    eng::Node* _scroviewRect = nullptr;
    eng::Node* _contentRect = nullptr;
    int spaceY = 25;
    float totalHeight = 0;
    // The template text: cells are copies of it, and lines are measured with it.
    eng::Text* celltextTemplate = nullptr;
    eng::Node* celltextTemplateRect = nullptr;
    // Top edge of each log line in content coordinates.
    std::vector<float> posyList;
    // The pool of cells; a cell is in use exactly while it is active.
    std::vector<eng::Text*> cellList;
    // Where the template is, relative to the list's node (layout attribute "template").
    std::string templatePath = "Viewport/Content/celltext";

    // Once, from the main screen's set-up.
    void Init();
    // Full refresh: measure, scroll to the bottom end, draw.
    void UpdateReport();
    // The scroll view's notice: draws for the content's current offset.
    void OnScrollRectValueChange(eng::Vec2 position);
    // After layout: a view that changed size (the window was resized) is
    // measured and drawn again, and stays at its end when it was there.
    void LateUpdate() override;

    // How many times the lines were measured (diagnostics and tests).
    int MeasureCount() const { return measureCount_; }
    // How many lines were laid out to measure them, in all.
    long MeasuredLines() const { return measuredLineCount_; }

    static void RegisterLayoutType();

private:
    int InintData();
    void HideAllCell();
    eng::Text* GetCell();
    void UpdateScroView(float y);
    void HandleText(eng::Text* cell, int style);
    const std::vector<ShowTextInfo>* Lines() const;
    float CellWidth() const;

    int scrollListener_ = 0;
    // How many of the first lines of `lines` stand, in the same order, at the
    // end of the lines last measured, and from which of those they start.
    size_t KeptLines(const std::vector<ShowTextInfo>& lines, size_t& from) const;

    // What the positions were measured for: the log's lines, their heights
    // and the cell width.
    std::vector<ShowTextInfo> measuredLines_;
    std::vector<float> heights_;
    float measuredWidth_ = -1;
    float contentEnd_ = 0;
    // The view's size the content was laid out for, and whether the view
    // stood at its end when last drawn at that size.
    float laidViewW_ = -1, laidViewH_ = -1;
    bool atEnd_ = true;
    bool measured_ = false;
    int measureCount_ = 0;
    long measuredLineCount_ = 0;
};

#pragma once
// The recycled vertical list: a small pool of row copies of one template row.
// On every change of the scroll position only the rows that fall into the
// visible window are placed, and the owning screen fills each one through
// onUpdateDelegate. Presses on a row's buttons come back through
// onClickDelegate (the record) or onClickDelegate2 (the row).
//
// Coordinates: rows lie in the content's coordinates with y up and the
// content's top edge at 0; the content is anchored at its top, so its offset
// is 0 at the top and grows while the view scrolls down.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Node.h"
#include "core/CellDataInfo.h"
#include "ui/ScroViewCell.h"

namespace eng {
class ScrollRect;
}  // namespace eng

using MyUpdateCellDelegate = std::function<void(ScroViewCell* cell, CellDataInfo* dateInfo)>;
using MyClickCellDelegate = std::function<void(CellDataInfo* dateInfo, int type)>;
using MyClickCellDelegate2 = std::function<void(ScroViewCell* cell, int type)>;

class ScroViewList : public eng::Component {
public:
    ScroViewList() = default;
    ~ScroViewList() override;

    MyUpdateCellDelegate onUpdateDelegate;
    MyClickCellDelegate onClickDelegate;
    MyClickCellDelegate2 onClickDelegate2;  // used only when onClickDelegate is not set
    // Called after bound records were found destroyed and dropped, so that
    // the screen can bind the records that stand now (may be empty).
    std::function<void()> onRecordsGone;

    // The template row; when not set, the list's first ScroViewCell below it,
    // or the one at templatePath (relative to the list's node).
    ScroViewCell* cellTemplate = nullptr;
    std::string templatePath;

    // The scroll view's own rectangle (the visible window) and its content.
    eng::Node* _scroviewRect = nullptr;
    eng::Node* _contentRect = nullptr;
    // The pool of rows, in creation order; rows are never destroyed.
    std::vector<ScroViewCell*> cellList;
    eng::ScrollRect* scrollRect = nullptr;
    // The bound records.
    std::vector<CellDataInfo*> __tempDataInfoList;
    // Drops the bound records that have been destroyed since they were bound
    // and lays the rest out again; true when one was dropped. Every redraw and
    // every tap does this first, so no row is drawn or answered from a record
    // that is gone.
    bool DropGoneRecords();
    // Whether the record is bound and still alive.
    bool IsLive(const CellDataInfo* record) const;

    int SpaceRow = 20;
    float CellSizeH = 0;
    int StartY = 15;

    // Once, from the owning screen's Init: row height from the template, gap 20, top margin 15.
    void InitInfo();
    // Binds the records, scrolls to the top when isReset, and redraws at the current offset.
    void UpdateShow(const std::vector<CellDataInfo*>& dataInfoList, bool isReset);
    template <class T>
    void UpdateShow(const std::vector<T*>& dataInfoList, bool isReset) {
        std::vector<CellDataInfo*> list(dataInfoList.begin(), dataInfoList.end());
        UpdateShow(list, isReset);
    }
    // Redraws at the current offset without binding again (records changed in place).
    void DireUpdate();
    // Scrolls to the bottom, then redraws.
    void ScrollButtom();
    // Appends every pooled row, shown or not, in pool order.
    void GetCellList(std::vector<ScroViewCell*>& templist) const;
    ScroViewCell* GetCellTemplate();

    // Rows whose template grows with its text (ScroViewCell::growText) are
    // as tall as their record's text needs: every record is measured on a
    // spare row when the records are bound, and rows stack by those heights.
    bool RowsGrow();
    // Top of record i's row in content coordinates (y up, negative).
    float RowTop(int i) const;

    // The redraw at content offset y (the scroll notice calls it).
    void UpdateCellPos(float y);
    // Index of the first record drawn at offset y for n records.
    int FirstIndex(float y, int n) const;

    static void RegisterLayoutType();

private:
    bool EnsureScrollView();
    ScroViewCell* TakeCell();
    float ContentOffsetY() const;

    void MeasureRows();

    void Bind(const std::vector<CellDataInfo*>& dataInfoList);
    void LayOutContent();
    void PlaceRows(float y);

    int scrollListener_ = 0;
    // The life of each bound record, index for index.
    std::vector<std::weak_ptr<const void>> lives_;
    ScroViewCell* measureCell_ = nullptr;
    // With growing rows: the top of each record's row, and one past the last.
    std::vector<float> rowTops_;
};

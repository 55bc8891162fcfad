#pragma once
// One row of a recycled list: a copy of the list's template row that shows one
// record at a time. The row's buttons report their own type number to the list.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Node.h"

class ScroViewList;
class CellDataInfo;

class ScroViewCell : public eng::Component {
    ENG_CLONEABLE(ScroViewCell)
public:
    ScroViewCell() = default;
    // A copy is a fresh row: not owned by a list yet, unused, showing nothing.
    ScroViewCell(const ScroViewCell& o) : eng::Component(o), buttonTypes(o.buttonTypes), growText(o.growText) {}

    // The list that owns the row (set when the list makes it).
    ScroViewList* Scroviewlist = nullptr;
    // The record the row shows now.
    CellDataInfo* CellData = nullptr;

    // Whether the row shows a record now; setting it shows or hides the row.
    bool IsUse() const { return isUse; }
    void SetIsUse(bool use);

    // The press of one of the row's buttons; `type` tells which one.
    void ClickEvent(int type);

    // The row's buttons: a path under the row and the type its press reports.
    // Layouts give them as buttons="sel:0,detail/btn:1"; a path of "." is the
    // row itself.
    std::vector<std::pair<std::string, int>> buttonTypes;
    void BindButton(std::string path, int type) { buttonTypes.emplace_back(std::move(path), type); }
    // Points each listed button's press at ClickEvent (copies get no handlers).
    void WireButtons();

    // The text whose lines make the row taller (layout: grow="text2"). When
    // its text needs more room than the row leaves it, the parts below it
    // move down and the row grows by the same amount. Empty: a fixed row.
    std::string growText;
    // Lays the row out for the text it was just filled with; its height.
    float FitToText();

    // A part of the row by path ("" or "." for the row itself), or the
    // component T on it. Every row is a copy of the list's template row,
    // which its screen checks when it binds its layout, so a missing part is
    // a fault of the layout: it throws eng::LayoutError naming the row and
    // the path.
    eng::Node* Part(std::string_view path) const;
    template <class T>
    T* Part(std::string_view path) const {
        T* c = Part(path)->template Get<T>();
        if (!c) Missing(path, "has no such widget");
        return c;
    }
    // The same, or nullptr when the row has no such part.
    eng::Node* TryPart(std::string_view path) const;
    // Sets the text of the row's Text part at path.
    void SetPartText(std::string_view path, const std::string& text) const;

    // Lets layouts declare <Node component="ScroViewCell" buttons="..."/>.
    static void RegisterLayoutType();
    // Reads "path:type,path:type" (blanks around items allowed); false on a malformed item.
    static bool ParseButtonTypes(std::string_view text, std::vector<std::pair<std::string, int>>& out);

private:
    [[noreturn]] void Missing(std::string_view path, const char* what) const;

    bool isUse = false;
    // The row as the layout made it, taken at the first fit.
    struct Below {
        eng::Node* node;
        float y;
    };
    bool measured_ = false;
    float baseHeight_ = 0, textHeight_ = 0, room_ = 0;
    std::vector<Below> below_;
};

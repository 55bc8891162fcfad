/*
 * Draws a long vertical list with few row objects, by working out which records fall inside the
 * visible window and filling pooled copies of the template for those. UpdateShow binds the
 * records, sizes the content and places the rows; scroll notices reach UpdateCellPos, which places
 * them again. Each non-null record is paired with a weak life token, and later redraws drop the
 * expired ones first. InitInfo belongs before the first UpdateShow, because it takes the row
 * height from the template.
 */
#include "ui/ScroViewList.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Xml.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollRect.h"

ScroViewList::~ScroViewList() {
    // The scroll view lives on the same node and may already be gone; the
    // listener only captures this list, which goes away with it.
}

bool ScroViewList::EnsureScrollView() {
    // A set scrollRect also marks the set-up below as done, which keeps the scroll listener from
    // being added twice.
    if (scrollRect) return true;
    if (!node()) return false;
    scrollRect = node()->Get<eng::ScrollRect>();
    if (!scrollRect) {
        eng::Log::Error("ScroViewList: no scroll view on " + node()->Path());
        return false;
    }
    _scroviewRect = node();
    _contentRect = scrollRect->content;
    scrollListener_ = scrollRect->onValueChanged.AddListener([this](eng::Vec2) { UpdateCellPos(ContentOffsetY()); });
    return true;
}

// A template that is already set is returned as it is. A failed search is not remembered, so it is
// repeated and logged on each call.
ScroViewCell* ScroViewList::GetCellTemplate() {
    if (!cellTemplate && node()) {
        if (!templatePath.empty()) {
            if (eng::Node* t = node()->Find(templatePath)) cellTemplate = t->Get<ScroViewCell>();
        } else {
            cellTemplate = node()->GetComponentInChildren<ScroViewCell>();
        }
        if (!cellTemplate) eng::Log::Error("ScroViewList: no template row under " + node()->Path());
    }
    return cellTemplate;
}

void ScroViewList::InitInfo() {
    if (ScroViewCell* t = GetCellTemplate()) {
        CellSizeH = t->node()->Height();
        // The template only serves as the original of the rows.
        t->node()->SetActive(false);
    }
    // These overwrite earlier values, so different spacing has to be set after this call.
    SpaceRow = 20;
    StartY = 15;
}

float ScroViewList::ContentOffsetY() const { return scrollRect ? scrollRect->ContentOffset().y : 0.0f; }

void ScroViewList::UpdateShow(const std::vector<CellDataInfo*>& dataInfoList, bool isReset) {
    if (!EnsureScrollView()) return;
    // The order matters: the content height follows from the bound records, the scroll position
    // from that height, and the rows from the resulting offset.
    Bind(dataInfoList);
    LayOutContent();
    if (isReset) scrollRect->SetNormalizedPosition({0, 1});
    PlaceRows(ContentOffsetY());
}

// Keeps lives_ in step with the records, index for index. The weak pointers do not keep a record
// alive. A null record gets an empty one, which reads as expired, hence the separate null tests
// where lives_ is checked.
void ScroViewList::Bind(const std::vector<CellDataInfo*>& dataInfoList) {
    __tempDataInfoList = dataInfoList;
    lives_.clear();
    lives_.reserve(dataInfoList.size());
    for (CellDataInfo* d : dataInfoList) lives_.push_back(d ? d->Life() : std::weak_ptr<const void>{});
}

void ScroViewList::LayOutContent() {
    const float n = static_cast<float>(__tempDataInfoList.size());
    // With CellSizeH 100, SpaceRow 20 and StartY 15, three records need 120 * 3 + 15 = 375.
    float rows = (CellSizeH + static_cast<float>(SpaceRow)) * n + static_cast<float>(StartY);
    if (RowsGrow()) {
        MeasureRows();
        // The last entry lies just past the final row and its gap, so its negative is the total
        // height.
        rows = -rowTops_.back();
    }
    const float h = std::max(rows, _scroviewRect->Height());
    if (_contentRect) {
        _contentRect->SetSizeWithCurrentAnchors(eng::Axis::Vertical, h);
        eng::ForceRebuildLayoutImmediate(_contentRect);
    }
}

// Judges records by their tokens alone, never reading through a pointer that may be stale. Null
// entries are kept.
bool ScroViewList::DropGoneRecords() {
    // The record list is a public member; when its size no longer matches, the tokens are taken
    // afresh from what it holds now.
    if (lives_.size() != __tempDataInfoList.size()) Bind(std::vector<CellDataInfo*>(__tempDataInfoList));
    std::vector<CellDataInfo*> kept;
    kept.reserve(__tempDataInfoList.size());
    for (size_t i = 0; i < __tempDataInfoList.size(); ++i)
        if (!__tempDataInfoList[i] || !lives_[i].expired()) kept.push_back(__tempDataInfoList[i]);
    if (kept.size() == __tempDataInfoList.size()) return false;
    for (ScroViewCell* c : cellList) {
        c->CellData = nullptr;
        c->SetIsUse(false);
    }
    // The spare row is not in cellList, so the loop above does not reach it.
    if (measureCell_) measureCell_->CellData = nullptr;
    Bind(kept);
    if (scrollRect) LayOutContent();
    // Called last, when records, tokens and content agree again, so the callback can bind a new
    // set.
    if (onRecordsGone) onRecordsGone();
    return true;
}

// Compares addresses only, so it can be asked about a pointer whose record is gone. The first
// match decides, and null counts as live if a null entry is bound.
bool ScroViewList::IsLive(const CellDataInfo* record) const {
    for (size_t i = 0; i < __tempDataInfoList.size() && i < lives_.size(); ++i)
        if (__tempDataInfoList[i] == record) return record == nullptr || !lives_[i].expired();
    return false;
}

void ScroViewList::DireUpdate() {
    if (!EnsureScrollView()) return;
    // A drop has already measured growing rows while laying out the content, so this is needed
    // only when nothing was dropped.
    if (!DropGoneRecords() && RowsGrow()) MeasureRows();
    PlaceRows(ContentOffsetY());
}

void ScroViewList::ScrollButtom() {
    if (!EnsureScrollView()) return;
    DropGoneRecords();
    scrollRect->SetNormalizedPosition({0, 0});
    PlaceRows(ContentOffsetY());
}

void ScroViewList::GetCellList(std::vector<ScroViewCell*>& templist) const {
    templist.insert(templist.end(), cellList.begin(), cellList.end());
}

bool ScroViewList::RowsGrow() {
    ScroViewCell* t = GetCellTemplate();
    return t && !t->growText.empty();
}

// Fills rowTops_ with one more entry than there are records. With StartY 15, SpaceRow 20 and
// heights 100 and 130 the tops are -15, -135 and -285. The update delegate runs for every record
// here, not just the visible ones.
void ScroViewList::MeasureRows() {
    const int n = static_cast<int>(__tempDataInfoList.size());
    rowTops_.assign(1, -static_cast<float>(StartY));
    if (!measureCell_ && n > 0) {
        // A spare row, never shown, that each record is filled into once.
        ScroViewCell* tmpl = GetCellTemplate();
        // Leaves one entry in rowTops_, so the size check in PlaceRows and FirstIndex fails and
        // they use even spacing.
        if (!tmpl || !_contentRect) return;
        eng::Node* copy = tmpl->node()->Clone(_contentRect);
        copy->SetName("measure");
        copy->SetActive(false);
        measureCell_ = copy->Get<ScroViewCell>();
        measureCell_->Scroviewlist = this;
    }
    for (int i = 0; i < n; ++i) {
        float h = CellSizeH;
        if (measureCell_) {
            measureCell_->CellData = __tempDataInfoList[i];
            if (onUpdateDelegate) onUpdateDelegate(measureCell_, __tempDataInfoList[i]);
            h = measureCell_->FitToText();
        }
        rowTops_.push_back(rowTops_.back() - h - static_cast<float>(SpaceRow));
    }
}

float ScroViewList::RowTop(int i) const {
    if (!rowTops_.empty() && i >= 0 && i < static_cast<int>(rowTops_.size()))
        return rowTops_[static_cast<size_t>(i)];
    return -static_cast<float>(StartY) - (CellSizeH + static_cast<float>(SpaceRow)) * static_cast<float>(i);
}

// Starts one row early as a margin. With a pitch of 120, StartY 15 and y 400, 385 / 120 truncates
// to 3 and the result is 2. An empty list gives 0.
int ScroViewList::FirstIndex(float y, int n) const {
    if (!rowTops_.empty() && static_cast<int>(rowTops_.size()) == n + 1) {
        // The row whose slot holds the window's upper edge, and one above it.
        int row = 0;
        while (row + 1 < n && rowTops_[static_cast<size_t>(row + 1)] >= -y) ++row;
        return std::max(std::min(row - 1, n - 1), 0);
    }
    const float pitch = CellSizeH + static_cast<float>(SpaceRow);
    int row = pitch > 0 ? static_cast<int>(std::trunc((y - static_cast<float>(StartY)) / pitch)) : 0;
    return std::max(std::min(row - 1, n - 1), 0);
}

// Clones only when every pooled row is in use, so the pool grows to the largest number shown at
// once. The caller must mark the row used before asking for another, or it gets the same one.
ScroViewCell* ScroViewList::TakeCell() {
    for (ScroViewCell* c : cellList)
        if (!c->IsUse()) return c;
    ScroViewCell* tmpl = GetCellTemplate();
    if (!tmpl || !_contentRect) return nullptr;
    eng::Node* copy = tmpl->node()->Clone(_contentRect);
    copy->localScale = {1, 1};
    // Rows hang from the content's top edge by their own top edge.
    copy->anchorMin.y = 1;
    copy->anchorMax.y = 1;
    copy->pivot.y = 1;
    ScroViewCell* cell = copy->Get<ScroViewCell>();
    cell->Scroviewlist = this;
    cell->WireButtons();
    cellList.push_back(cell);
    return cell;
}

void ScroViewList::UpdateCellPos(float y) {
    // Laying the content out again after a drop moves the scroll position,
    // which comes back here with the new offset.
    if (DropGoneRecords()) y = ContentOffsetY();
    PlaceRows(y);
}

void ScroViewList::PlaceRows(float y) {
    // Freeing the whole pool first lets TakeCell hand the rows out again and leaves the surplus
    // hidden.
    for (ScroViewCell* c : cellList) c->SetIsUse(false);
    if (!_scroviewRect) return;
    const int n = static_cast<int>(__tempDataInfoList.size());
    const float pitch = CellSizeH + static_cast<float>(SpaceRow);
    const float view = _scroviewRect->Height();
    const bool grow = static_cast<int>(rowTops_.size()) == n + 1 && RowsGrow();
    for (int i = FirstIndex(y, n); i < n; ++i) {
        const float top = grow ? rowTops_[static_cast<size_t>(i)] : -static_cast<float>(StartY) - pitch * static_cast<float>(i);
        // The window spans -y down to -y - view: at y 400 with a view of 600, the first row whose
        // top is below -1000 ends the loop.
        if (top < -y - view) break;
        ScroViewCell* cell = TakeCell();
        if (!cell) return;
        cell->SetIsUse(true);
        cell->CellData = __tempDataInfoList[i];
        if (onUpdateDelegate) onUpdateDelegate(cell, __tempDataInfoList[i]);
        // Fitted after the delegate has filled the row, since the height depends on its text.
        if (grow) cell->FitToText();
        cell->node()->anchoredPosition = {0, top};
    }
}

void ScroViewList::RegisterLayoutType() {
    eng::RegisterComponentType("ScroViewList", [](eng::Node* node, const eng::XmlNode& e) {
        ScroViewList* l = node->AddComponent<ScroViewList>();
        l->templatePath = e.attribute("template").as_string();
    });
}

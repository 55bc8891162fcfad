/*
 * Shows the game's record lines in a scroll view, creating cells only for the lines in sight. Init
 * binds the scroll view and the template and must come first, since UpdateReport does nothing
 * without them. UpdateReport has InintData turn line heights into posyList and the content height,
 * scrolls to the end and lets UpdateScroView place pooled cells. Scrolling only repeats that last
 * step, while LateUpdate repeats the measuring step when the view's size changed.
 */
#include "ui/ReportList.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/RecordManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

ReportList::~ReportList() {
    // The scroll view lives on the same node; its listener only captures this
    // list, which goes away with it.
}

// The pointer leads into the live log and is fetched anew by each user, so replaced game data is
// picked up at the next call. Null means there is no data or no record manager yet.
const std::vector<ShowTextInfo>* ReportList::Lines() const {
    ::GameDataManager* data = GameManager::GameDataManager();
    if (!data || !data->recordM) return nullptr;
    return &data->recordM->recordStrList;
}

void ReportList::Init() {
    if (!node()) return;
    scroview = node()->Get<eng::ScrollRect>();
    if (!scroview) {
        eng::Log::Error("ReportList: no scroll view on " + node()->Path());
        return;
    }
    // Zero means no listener yet; the check keeps a second Init from registering another one and
    // drawing twice per scroll.
    if (scrollListener_ == 0)
        scrollListener_ = scroview->onValueChanged.AddListener([this](eng::Vec2 p) { OnScrollRectValueChange(p); });
    _scroviewRect = scroview->Viewport();
    _contentRect = scroview->content;
    // Without a template celltextTemplate stays null, and InintData and UpdateScroView then
    // measure and draw nothing.
    if (eng::Node* t = node()->Find(templatePath)) {
        celltextTemplateRect = t;
        celltextTemplate = t->Require<eng::Text>();
        t->SetActive(false);
    }
}

float ReportList::CellWidth() const {
    // Lines start 10 in from the left edge and keep 10 clear of the right one.
    return _scroviewRect ? std::max(0.0f, _scroviewRect->Width() - 20.0f) : 0.0f;
}

// Returns the number of log lines and leaves posyList with that many entries, even when parts are
// missing and the positions are all 0. Unchanged lines at an unchanged width skip the measuring,
// but the content height is still set again because the view's height may differ.
int ReportList::InintData() {
    const std::vector<ShowTextInfo>* lines = Lines();
    const int n = lines ? static_cast<int>(lines->size()) : 0;
    if (!celltextTemplate || !_contentRect || !_scroviewRect) {
        posyList.assign(n, 0.0f);
        return n;
    }
    const float width = CellWidth();
    // Measuring lays out a line: do it only for lines the last measurement at
    // this width did not see.
    const bool same = measured_ && width == measuredWidth_ && lines && *lines == measuredLines_;
    if (!same) {
        ++measureCount_;
        size_t from = 0;
        const size_t kept = measured_ && width == measuredWidth_ && lines ? KeptLines(*lines, from) : 0;
        // Takes over the heights of the lines still held; heights_ itself is replaced only after
        // the new lines are measured.
        std::vector<float> heights(heights_.begin() + static_cast<std::ptrdiff_t>(from),
                                   heights_.begin() + static_cast<std::ptrdiff_t>(from + kept));
        heights.reserve(static_cast<size_t>(n));
        // The width must be set before measuring, because wrapping decides a line's height; cells
        // later get the same width.
        celltextTemplateRect->sizeDelta.x = width;
        for (size_t i = kept; i < static_cast<size_t>(n); ++i) {
            celltextTemplate->SetText((*lines)[i].showtext);
            eng::ForceRebuildLayoutImmediate(celltextTemplateRect);
            heights.push_back(celltextTemplate->PreferredHeight());
            ++measuredLineCount_;
        }
        posyList.clear();
        posyList.reserve(static_cast<size_t>(n));
        // The first line starts 10 below the top. With heights 30 and 50 and spaceY 25 the tops
        // are -10 and -65 and the end is -140, so the content is 140 high, or as high as the view
        // if that is more.
        float top = -10.0f;
        float end = 0.0f;
        for (float h : heights) {
            posyList.push_back(top);
            end = top - h - static_cast<float>(spaceY);
            top = end;
        }
        contentEnd_ = n > 0 ? end : 0.0f;
        measuredLines_ = lines ? *lines : std::vector<ShowTextInfo>();
        heights_ = std::move(heights);
        measuredWidth_ = width;
        measured_ = true;
    }
    totalHeight = std::max(-contentEnd_, _scroviewRect->Height());
    _contentRect->SetSizeWithCurrentAnchors(eng::Axis::Vertical, totalHeight);
    eng::ForceRebuildLayoutImmediate(_contentRect);
    // Records the size this layout was made for; LateUpdate compares against it and would
    // otherwise lay out again every frame.
    laidViewW_ = _scroviewRect->Width();
    laidViewH_ = _scroviewRect->Height();
    return n;
}

// Tries the longest overlap first by dropping old lines from the front. Old A, B, C against new B,
// C, D fails at from 0, then matches at from 1 and returns 2, so only D needs measuring. With no
// overlap both from and the result are 0.
size_t ReportList::KeptLines(const std::vector<ShowTextInfo>& lines, size_t& from) const {
    const size_t old = measuredLines_.size();
    for (from = 0; from < old; ++from) {
        const size_t kept = old - from;
        if (kept > lines.size()) continue;
        if (std::equal(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept),
                       measuredLines_.begin() + static_cast<std::ptrdiff_t>(from)))
            return kept;
    }
    from = 0;
    return 0;
}

void ReportList::UpdateReport() {
    if (!scroview) return;
    InintData();
    scroview->SetNormalizedPosition({0, 0});
    // Draws directly instead of relying on the scroll view to report the move, which matters when
    // the position did not change.
    UpdateScroView(scroview->ContentOffset().y);
}

void ReportList::OnScrollRectValueChange(eng::Vec2) {
    if (!scroview) return;
    UpdateScroView(scroview->ContentOffset().y);
}

void ReportList::LateUpdate() {
    if (!scroview || !_scroviewRect || !measured_) return;
    if (_scroviewRect->Width() == laidViewW_ && _scroviewRect->Height() == laidViewH_) return;
    // Read before the new layout, since a scroll notice during it could redraw and overwrite
    // atEnd_.
    const bool atEnd = atEnd_;
    InintData();
    if (atEnd) scroview->SetNormalizedPosition({0, 0});
    UpdateScroView(scroview->ContentOffset().y);
}

void ReportList::HideAllCell() {
    for (eng::Text* c : cellList) c->node()->SetActive(false);
}

// Hands out the first inactive cell and clones the template only when all are in use. A reused
// cell is still inactive, so the caller must activate it before asking for another or it gets the
// same one again.
eng::Text* ReportList::GetCell() {
    for (eng::Text* c : cellList)
        if (!c->node()->ActiveSelf()) return c;
    eng::Node* copy = celltextTemplateRect->Clone(_contentRect);
    copy->localScale = {1, 1};
    // The template is kept inactive, so its copy has to be switched on.
    copy->SetActive(true);
    eng::Text* t = copy->Get<eng::Text>();
    cellList.push_back(t);
    return t;
}

void ReportList::UpdateScroView(float y) {
    HideAllCell();
    const std::vector<ShowTextInfo>* lines = Lines();
    if (!lines || !celltextTemplate || !_contentRect || !_scroviewRect) return;
    const int n = static_cast<int>(lines->size());
    if (n != static_cast<int>(posyList.size())) {
        eng::Log::Error(eng::Format("reportList.Count={0} ; posyList.count={1}", n, posyList.size()));
        // InintData brings posyList to the log's length, so the nested draw passes this check and
        // the recursion ends. The view jumps to its end as a side effect.
        UpdateReport();
        return;
    }
    const float viewH = _scroviewRect->Height();
    // While a new view size waits for its layout, the old answer stands.
    if (_scroviewRect->Width() == laidViewW_ && viewH == laidViewH_) atEnd_ = y >= totalHeight - viewH - 1.0f;
    if (n == 0) return;
    int start = 0;
    for (int i = 0; i < n; ++i)
        if (posyList[i] <= -y) {
            start = i - 1;
            break;
        }
    start = std::clamp(start, 0, n - 1);
    const float width = CellWidth();
    for (int i = start; i < n; ++i) {
        // Tops only descend, so the first line starting below the view's bottom edge ends the
        // drawing.
        if (posyList[i] < -y - viewH) break;
        eng::Text* cell = GetCell();
        cell->SetText((*lines)[i].showtext);
        HandleText(cell, (*lines)[i].style);
        cell->node()->sizeDelta.x = width;
        eng::ForceRebuildLayoutImmediate(cell->node());
        cell->node()->SetActive(true);
        cell->node()->anchoredPosition = {10, posyList[i]};
    }
}

// Both properties are set on every use, because a pooled cell still carries the look of the line
// it showed before.
void ReportList::HandleText(eng::Text* cell, int style) {
    cell->color = style != 0 ? eng::Color::FromFloat(18 / 255.0f, 26 / 255.0f, 45 / 255.0f, 1)
                             : eng::Color::FromFloat(76 / 255.0f, 78 / 255.0f, 82 / 255.0f, 1);
    cell->fontStyle = eng::FontStyle::Normal;
}

void ReportList::RegisterLayoutType() {
    eng::RegisterComponentType("ReportList", [](eng::Node* node, const eng::XmlNode& e) {
        ReportList* l = node->AddComponent<ReportList>();
        if (eng::XmlAttr a = e.attribute("template")) l->templatePath = a.as_string();
    });
}

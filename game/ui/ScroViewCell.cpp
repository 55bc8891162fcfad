/*
 * Gives one row of a recycled list its behaviour: it shows or hides the row, passes button presses
 * to the owning list, finds parts by path and stretches the row to its text. The list clones the
 * row, sets its back pointer and calls WireButtons. On each redraw it sets CellData, has a
 * delegate fill the row and, for growing rows, calls FitToText. The first fit records the laid-out
 * geometry and later fits work from that record, so a reused row can take longer or shorter text.
 */
#include "ui/ScroViewCell.h"

#include <algorithm>
#include <charconv>

#include "core/MusicManager.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/ScroViewList.h"

void ScroViewCell::SetIsUse(bool use) {
    isUse = use;
    if (node()) node()->SetActive(use);
}

void ScroViewCell::ClickEvent(int type) {
    ScroViewList* list = Scroviewlist;
    if (!list) return;
    // A tap on a row whose record has gone only redraws the list without it.
    if (list->DropGoneRecords()) {
        // The drop unbinds every pooled row, so this one may now show another record or none; the
        // press is spent on the redraw instead of being reported.
        list->DireUpdate();
        return;
    }
    // With neither delegate set the press is silent as well as without effect.
    if (list->onClickDelegate) {
        if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_cell);
        list->onClickDelegate(CellData, type);
    } else if (list->onClickDelegate2) {
        if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_cell);
        list->onClickDelegate2(this, type);
    }
}

eng::Node* ScroViewCell::TryPart(std::string_view path) const {
    if (!node()) return nullptr;
    if (path.empty() || path == ".") return node();
    return node()->TryFind(path);
}

eng::Node* ScroViewCell::Part(std::string_view path) const {
    eng::Node* n = TryPart(path);
    if (!n) Missing(path, "is missing");
    return n;
}

void ScroViewCell::Missing(std::string_view path, const char* what) const {
    throw eng::LayoutError(node() ? node()->Path() : std::string("row"), 0,
                           "row part \"" + std::string(path) + "\" " + what);
}

namespace {
// Anchored this way, a part keeps its distance from its parent's top edge when the parent gets
// taller.
bool TopAnchored(const eng::Node* n) { return n->anchorMin.y == 1 && n->anchorMax.y == 1; }
}  // namespace

// Only text height beyond room_ makes the row taller. With baseHeight_ 100, textHeight_ 30, room_
// 40 and a preferred height of 70, extra is 30, the text box becomes 70 and the row 130. If the
// text part can't be found, the current height is returned unchanged.
float ScroViewCell::FitToText() {
    eng::Node* row = node();
    eng::Node* textNode = growText.empty() || !row ? nullptr : row->TryFind(growText);
    eng::Text* text = textNode ? textNode->Get<eng::Text>() : nullptr;
    if (!text) return row ? row->Height() : 0.0f;
    if (!measured_) {
        // The parts hanging from the top below the text's box move with it
        // (a part inside one that moves goes along with it).
        measured_ = true;
        // Read before anything is resized below. The copy constructor leaves measured_ false and
        // below_ empty, so each copy measures its own nodes.
        baseHeight_ = row->Height();
        textHeight_ = textNode->Height();
        const eng::Rect rowRect = row->WorldRect();
        const eng::Rect textRect = textNode->WorldRect();
        // World y grows upward, so depth below the row's top is a difference of yMax values: 500
        // for the row and 480 for the text give a textTop of 20.
        const float textTop = rowRect.yMax() - textRect.yMax();
        const float textBottom = textTop + textRect.h;
        float firstBelow = baseHeight_;
        std::vector<eng::Node*> todo = row->Children();
        while (!todo.empty()) {
            eng::Node* n = todo.back();
            todo.pop_back();
            if (n == textNode) continue;
            const float top = rowRect.yMax() - n->WorldRect().yMax();
            // The half unit absorbs rounding: with textBottom at 50, a part at 49.6 counts as
            // below and one at 49.4 does not.
            if (TopAnchored(n) && top >= textBottom - 0.5f) {
                below_.push_back({n, n->anchoredPosition.y});
                firstBelow = std::min(firstBelow, top);
                continue;
            }
            // A part that stays in place may still hold top-anchored parts lower than the text.
            for (eng::Node* k : n->Children()) todo.push_back(k);
        }
        // The room the text has before the first part below, less a small gap.
        room_ = std::max(textHeight_, firstBelow - textTop - 8.0f);
    }
    const float extra = std::max(0.0f, text->PreferredHeight() - room_);
    // Moves from the recorded y, not the current one, so repeated fits do not add up.
    for (const Below& b : below_) b.node->anchoredPosition.y = b.y - extra;
    textNode->SetSizeWithCurrentAnchors(eng::Axis::Vertical, std::max(textHeight_, text->PreferredHeight()));
    row->SetSizeWithCurrentAnchors(eng::Axis::Vertical, baseHeight_ + extra);
    return baseHeight_ + extra;
}

void ScroViewCell::SetPartText(std::string_view path, const std::string& text) const {
    Part<eng::Text>(path)->SetText(text);
}

void ScroViewCell::WireButtons() {
    for (const auto& [path, type] : buttonTypes) {
        eng::Node* n = TryPart(path);
        eng::Button* b = n ? n->Get<eng::Button>() : nullptr;
        // A wrong path costs only its own button; the others are still wired.
        if (!b) {
            eng::Log::Error("ScroViewCell: no button \"" + path + "\" in row " + (node() ? node()->Path() : ""));
            continue;
        }
        const int t = type;
        // The handler holds the row, not a record, so it stays right when the row is reused:
        // ClickEvent reads CellData at the time of the press.
        b->onClick = [this, t] { ClickEvent(t); };
    }
}

// Good items are appended even when others are malformed: "sel:0,x,detail/btn:1" adds two pairs
// and returns false. Empty items are skipped without counting as errors.
bool ScroViewCell::ParseButtonTypes(std::string_view text, std::vector<std::pair<std::string, int>>& out) {
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
        return s;
    };
    bool ok = true;
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view item = trim(text.substr(0, comma));
        // Without a comma the rest must be emptied here: npos + 1 wraps to 0 and would read the
        // same text forever.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (item.empty()) continue;
        // Splitting at the last colon lets a path contain colons: "a:b:3" gives path "a:b" and
        // type 3.
        size_t colon = item.rfind(':');
        if (colon == std::string_view::npos) { ok = false; continue; }
        std::string_view path = trim(item.substr(0, colon));
        std::string_view num = trim(item.substr(colon + 1));
        int type = 0;
        auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), type);
        // The number must be used up entirely, so "2x" is refused, as is a value too large for
        // int.
        if (path.empty() || ec != std::errc() || p != num.data() + num.size()) { ok = false; continue; }
        out.emplace_back(std::string(path), type);
    }
    return ok;
}

void ScroViewCell::RegisterLayoutType() {
    eng::RegisterComponentType("ScroViewCell", [](eng::Node* node, const eng::XmlNode& e) {
        ScroViewCell* c = node->AddComponent<ScroViewCell>();
        if (eng::XmlAttr g = e.attribute("grow")) c->growText = g.as_string();
        if (eng::XmlAttr a = e.attribute("buttons")) {
            if (!ParseButtonTypes(a.as_string(), c->buttonTypes))
                eng::Log::Error(std::string("ScroViewCell: bad buttons=\"") + a.as_string() + "\" on " + node->Path());
        }
    });
}

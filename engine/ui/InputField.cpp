/*
 * Edits one line of text and shows it through a separate Text component. Typing and deleting
 * decode text_ into code points, change them at caret_ and hand them to Edit, which stores, shows
 * and notifies; SetText does this on its own so that it can stay silent. Refresh builds the shown
 * string from text, composition and caret mark and never writes it back. Focus is held by the
 * canvas: Focus and EndEdit ask it for a change, and OnLostFocus does the field's share.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace eng {

// A copy starts unfocused, with no canvas, selection, composition or handlers. Its part pointers
// still name the source's parts until OnCloned maps them.
InputField::InputField(const InputField& o)
    : Selectable(o), characterLimit(o.characterLimit), contentType(o.contentType), textComponent(o.textComponent),
      placeholder(o.placeholder), text_(o.text_), caret_(o.caret_) {}

InputField::~InputField() {
    // The canvas holds a bare pointer to the focused field, so it has to let go before this object
    // is gone.
    if (canvas_ && canvas_->Focused() == this) {
        focused_ = false;
        canvas_->SetFocus(nullptr);
    }
}

// Keeps what a field may hold: no line breaks, digits (and a leading minus)
// for a number field.
static std::u32string Filter(std::u32string_view cps, InputField::ContentType type, bool atStart) {
    std::u32string out;
    for (char32_t c : cps) {
        if (c == U'\n' || c == U'\r') continue;
        if (type == InputField::ContentType::IntegerNumber) {
            bool digit = c >= U'0' && c <= U'9';
            // A minus passes only as the first character kept, and only at the start of the text:
            // "-1-2" becomes "-12" there and "12" further on.
            if (!(digit || (c == U'-' && atStart && out.empty()))) continue;
        }
        out += c;
    }
    return out;
}

static std::string Sanitized(std::string_view utf8) {
    std::string s(utf8);
    if (!IsValidUtf8(s)) {
        Log::Error("输入的文字不是有效的 UTF-8, 已替换无效字节");
        s = SanitizeUtf8(s);
    }
    return s;
}

// Where typing and deleting end. Handlers run last, once text, caret and display agree, and not at
// all when the text stays the same, as when a selected "5" is overwritten with "5".
void InputField::Edit(std::u32string cps, int caret) {
    if (characterLimit > 0 && cps.size() > static_cast<size_t>(characterLimit)) cps.resize(characterLimit);
    // Clamped after the cut, so the caret cannot lie beyond the character limit.
    caret_ = std::clamp(caret, 0, static_cast<int>(cps.size()));
    allSelected_ = false;
    std::string next = EncodeUtf8(cps);
    if (next == text_) { Refresh(); return; }
    text_ = std::move(next);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text, bool notify) {
    std::u32string cps = Filter(DecodeUtf8(Sanitized(text)), contentType, true);
    if (characterLimit > 0 && cps.size() > static_cast<size_t>(characterLimit)) cps.resize(characterLimit);
    caret_ = static_cast<int>(cps.size());
    allSelected_ = false;
    std::string limited = EncodeUtf8(cps);
    // Compares the filtered and cut text, so a long string that is cut to the present text is no
    // change. The caret has still moved to the end.
    if (limited == text_) { Refresh(); return; }
    text_ = std::move(limited);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::InsertText(std::string_view utf8) {
    if (!IsInteractable()) return;
    // Text arriving here ends the composition, which would otherwise still be shown beside it.
    composition_.clear();
    std::u32string cps = DecodeUtf8(text_);
    int at = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    // The selection goes before the room is measured, so a full field can be typed over
    // completely.
    if (AllSelected()) {
        cps.clear();
        at = 0;
    }
    std::u32string add = Filter(DecodeUtf8(Sanitized(utf8)), contentType, at == 0);
    if (contentType == ContentType::IntegerNumber && at == 0 && !cps.empty() && cps[0] == U'-') {
        add.erase(std::remove(add.begin(), add.end(), U'-'), add.end());  // one sign only
    }
    // Only what fits the limit goes in, cut at the caret.
    if (characterLimit > 0) {
        // The comparison comes first because the unsigned difference would wrap for a text over
        // the limit. With limit 5, "abc" and the caret at 1, inserting "xyz" has room for 2: the
        // result is "axybc" with the caret at 3.
        size_t room = cps.size() >= static_cast<size_t>(characterLimit) ? 0 : characterLimit - cps.size();
        if (add.size() > room) add.resize(room);
    }
    cps.insert(static_cast<size_t>(at), add);
    Edit(std::move(cps), at + static_cast<int>(add.size()));
}

void InputField::Backspace() {
    if (!IsInteractable()) return;
    if (!composition_.empty()) return;  // the input method edits its own text
    if (AllSelected()) { Edit({}, 0); return; }
    std::u32string cps = DecodeUtf8(text_);
    int at = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    if (at == 0) return;
    // Removes the character before the caret: "abc" with the caret at 2 becomes "ac" with the
    // caret at 1.
    cps.erase(static_cast<size_t>(at - 1), 1);
    Edit(std::move(cps), at - 1);
}

void InputField::DeleteForward() {
    if (!IsInteractable()) return;
    if (!composition_.empty()) return;
    if (AllSelected()) { Edit({}, 0); return; }
    std::u32string cps = DecodeUtf8(text_);
    int at = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    if (at >= static_cast<int>(cps.size())) return;
    cps.erase(static_cast<size_t>(at), 1);
    Edit(std::move(cps), at);
}

void InputField::SetCaret(int index) {
    int n = static_cast<int>(DecodeUtf8(text_).size());
    caret_ = std::clamp(index, 0, n);
    allSelected_ = false;
    Refresh();
}

void InputField::MoveCaret(Key key) {
    int n = static_cast<int>(DecodeUtf8(text_).size());
    // Read before SetCaret drops the selection: with everything selected, Left goes to the start
    // and Right to the end rather than one step. Steps past either end rely on the clamp in
    // SetCaret.
    bool sel = AllSelected();
    switch (key) {
        case Key::Left: SetCaret(sel ? 0 : caret_ - 1); break;
        case Key::Right: SetCaret(sel ? n : caret_ + 1); break;
        case Key::Home: SetCaret(0); break;
        case Key::End: SetCaret(n); break;
        default: break;
    }
}

void InputField::SelectAll() {
    allSelected_ = true;
    caret_ = static_cast<int>(DecodeUtf8(text_).size());
    Refresh();
}

int InputField::CaretAt(Vec2 canvasPos) const {
    std::u32string cps = DecodeUtf8(text_);
    // With nothing to measure, the caret goes to the end of the text.
    if (!textComponent || !textComponent->node() || cps.empty()) return static_cast<int>(cps.size());
    const Text& t = *textComponent;
    Node* tn = t.node();
    Rect box = tn->LocalRect();
    float x = tn->WorldToLocal(canvasPos).x - box.x;
    // The field shows one line: every boundary is the sum of the advances
    // before it, shifted by the alignment.
    std::vector<float> edge(cps.size() + 1, 0);
    for (size_t i = 0; i < cps.size(); ++i) edge[i + 1] = edge[i] + GlyphAdvance(cps[i], t.fontSize);
    // The remainder is 0 for left, 1 for centre and 2 for right: a text 80 wide in a box of 200 is
    // shifted by 0, 60 or 120.
    float shift = (box.w - edge.back()) * 0.5f * static_cast<float>(static_cast<int>(t.alignment) % 3);
    int best = 0;
    float bestD = 1e30f;
    for (size_t i = 0; i < edge.size(); ++i) {
        float d = std::fabs(edge[i] + shift - x);
        // The strict comparison gives a point exactly between two boundaries to the left one. With
        // boundaries at 0, 10 and 20, x = 13 gives caret 1.
        if (d < bestD) { bestD = d; best = static_cast<int>(i); }
    }
    return best;
}

void InputField::HandleKey(Key key, unsigned mods) {
    switch (key) {
        case Key::Backspace: Backspace(); break;
        case Key::Delete: DeleteForward(); break;
        case Key::Left:
        case Key::Right:
        case Key::Home:
        case Key::End: MoveCaret(key); break;
        // Escape ends the edit just as Enter does: the typed text is kept, not restored.
        case Key::Enter:
        case Key::Escape: EndEdit(); break;
        case Key::A:
            if (mods & KeyModCtrl) SelectAll();
            break;
        default: break;  // letters come as text input
    }
}

// Only places the caret, which also drops a selection. Focus comes later, with the click.
void InputField::OnPointerDown(Vec2 canvasPos) {
    if (!IsInteractable()) return;
    SetCaret(CaretAt(canvasPos));
}

void InputField::Draw(Painter& p) {
    // The whole text selected: a soft band behind it.
    if (!focused_ || !AllSelected() || !textComponent || !textComponent->node()) return;
    Node* tn = textComponent->node();
    const TextLayoutResult& l = textComponent->Layout();
    if (l.glyphs.empty()) return;
    // Start beyond any real position, so the first glyph sets both ends.
    float left = 1e30f, right = -1e30f;
    for (const LaidGlyph& g : l.glyphs) {
        left = std::min(left, g.x);
        right = std::max(right, g.x + GlyphAdvance(g.cp, l.fontSize));
    }
    Rect tb = tn->LocalRect();
    // Glyph positions run down from the top of the box, node units run up. With the top at 40, a
    // centre of 10 and a line height of 20, the band reaches from 20 to 40.
    float cy = l.glyphs.front().centerY;
    // The text node's box in this node's units (the field does not rotate or
    // scale its label on its own).
    Vec2 a = node()->WorldToLocal(tn->LocalToWorld({tb.x + left, tb.yMax() - cy - l.lineHeight / 2}));
    Vec2 b = node()->WorldToLocal(tn->LocalToWorld({tb.x + right, tb.yMax() - cy + l.lineHeight / 2}));
    // The minimum and the absolute difference keep the size from going negative, whichever corner
    // comes out lower.
    p.FillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)},
               Color{232, 115, 74, 90});
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    // Falls back to the main canvas while the field has none of its own; without either, nothing
    // happens.
    Canvas* c = canvas_ ? canvas_ : Canvas::Main();
    if (c) c->SetFocus(this);
}

void InputField::EndEdit() {
    if (focused_ && canvas_) canvas_->SetFocus(nullptr);
}

// The state is settled before the handlers run, so they find an unfocused field. An unfinished
// composition is thrown away, not added to the text.
void InputField::OnLostFocus() {
    focused_ = false;
    composition_.clear();
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnClick() { Focus(); }

// The composition is shown at the caret, before the mark: "abc" with the caret at 1, composition
// "x" and focus shows "ax|bc". Rich text is turned off each time, so typed markup appears as
// typed.
void InputField::Refresh() {
    if (textComponent) {
        textComponent->richText = false;
        std::u32string cps = DecodeUtf8(text_);
        size_t at = static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(cps.size())));
        std::string shown = EncodeUtf8(std::u32string_view(cps).substr(0, at)) + composition_;
        if (focused_) shown += "|";
        shown += EncodeUtf8(std::u32string_view(cps).substr(at));
        textComponent->SetText(shown);
    }
    // The hint gives way as soon as the field is focused, before anything is typed.
    if (placeholder) placeholder->SetActive(text_.empty() && composition_.empty() && !focused_);
}

// Shows changes that do not refresh by themselves, such as a new composition from SetComposition.
void InputField::Update(float) { Refresh(); }

// Without this a clone would write its text into the label of the field it was copied from.
void InputField::OnCloned(const CloneMap& map) {
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
}

}  // namespace eng

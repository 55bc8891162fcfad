/*
 * Gives the widgets their behaviour: drawing text, images and meshes, turning clicks, keys and
 * drags into state changes, and placing child nodes. Clicks, text edits and slider drags check
 * IsInteractable, then go through a setter that stores the value, updates the dependent nodes and
 * fires the event last. Copy constructors of toggles, sliders, input fields and scroll areas leave
 * the event handlers out, and their node pointers refer to the original's nodes until OnCloned
 * maps them. Layout measures sizes from the leaves up, then places children from the root down.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Canvas.h"

namespace eng {

// ================================================================ Text

Text::Text() {
    raycastTarget = false;
    color = Color{76, 78, 82, 255};
}

// Invalid bytes are logged and replaced on entry, so that the layout and decoding calls that read
// text_ later need no check of their own.
void Text::SetText(std::string text) {
    if (!IsValidUtf8(text)) {
        Log::Error("文本不是有效的 UTF-8, 已替换无效字节: " + (node() ? node()->Path() : std::string()));
        text = SanitizeUtf8(text);
    }
    text_ = std::move(text);
}

std::string Text::PlainText() const {
    return richText ? StripRichText(text_) : EncodeUtf8(DecodeUtf8(text_));
}

TextStyle Text::Style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.wrap = wrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    return s;
}

// Compares the same six fields that Style() fills. A field added there must be added here too, or
// Layout() keeps returning a result made for the old value.
static bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.richText == b.richText && a.lineSpacing == b.lineSpacing;
}

// Returns a reference to the one cached result, which a later call may overwrite after a change of
// text, style, node size, boldness or metrics generation. Without a node the text is laid out in a
// 0 by 0 box.
const TextLayoutResult& Text::Layout() const {
    Vec2 size = node() ? node()->RectSize() : Vec2{0, 0};
    TextStyle st = Style();
    int gen = GlyphMetricsGeneration();
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    if (cacheGen_ != gen || cacheW_ != size.x || cacheH_ != size.y || cacheText_ != text_ ||
        !SameStyle(st, cacheStyle_) || cache_.bold != bold) {
        cache_ = LayoutText(text_, st, size.x, size.y);
        // Style() carries no boldness, so the flag is set on the result after LayoutText has
        // replaced it. The test above compares against this flag.
        cache_.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
        cacheGen_ = gen;
        cacheW_ = size.x;
        cacheH_ = size.y;
        cacheText_ = text_;
        cacheStyle_ = st;
    }
    return cache_;
}

// Goes through the cache, so the height belongs to the node's current width. Set the width first
// when wrapping is on.
float Text::PreferredHeight() const { return Layout().contentHeight; }

// Measures with wrapping off and bypasses the cache, so the node's size has no influence and every
// call costs a full layout.
float Text::PreferredWidth() const {
    TextStyle st = Style();
    st.wrap = false;
    return LayoutText(text_, st, 0, 0).contentWidth;
}

int Text::LineCount() const { return Layout().lineCount; }

void Text::Draw(Painter& p) {
    if (text_.empty() || color.a == 0) return;
    const TextLayoutResult& l = Layout();
    Rect r = node()->LocalRect();
    // The text starts at the top-left corner; y points up, so the top edge is r.y + r.h.
    p.DrawText(l, {r.x, r.y + r.h});
}

// ================================================================ Image

bool Image::SpriteFound() const {
    if (sprite_.empty()) return false;
    return !Resources::Find(sprite_, {".png", ".jpg"}).empty();
}

Vec2 Image::NativeSize() const {
    return sprite_.empty() ? Pictures::kPlaceholderSize : Pictures::Size(sprite_);
}

void Image::SetNativeSize() {
    if (node()) node()->SetSize(NativeSize());
}

static Color PlaceholderColor(const std::string& path) {
    // FNV-1a of the path picks a hue; soft saturation and high value.
    uint32_t h = 2166136261u;
    // The unsigned product wraps modulo 2^32 by design, and the same path gets the same colour
    // every time.
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    // The hue is counted in sixths of the colour circle. A hash remainder of 90 gives hue 1.5, so
    // case 1 applies with x = c / 2, and the colour comes out near (0.73, 0.88, 0.57).
    float hue = (h % 360) / 60.0f;
    float s = 0.35f, v = 0.88f;
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    float m = v - c;
    return Color::FromFloat(r + m, g + m, b + m, 1);
}

void Image::Draw(Painter& p) {
    Rect r = node()->LocalRect();
    // Only the width shrinks, so the left edge stays put: 0.25 of a 200 wide rectangle leaves 50.
    // A negative amount becomes 0 and the next line returns.
    if (fillAmount < 1.0f) r.w *= std::max(0.0f, fillAmount);
    if (r.Empty()) return;
    Color tint = color;
    // The Selectable is looked up on the image's own node. Its disabled colour replaces the image
    // colour, while the normal and pressed tints are multiplied into it.
    if (auto* sel = node()->GetComponent<Selectable>()) {
        // A disabled widget takes the disabled colour; a pressed one darkens.
        if (!sel->interactable) tint = sel->disabledColor;
        else tint = tint * sel->CurrentTint();
    }
    // Without a sprite path the image is a plain box. The border is tested separately, so a box
    // with a transparent fill can still show its outline.
    if (sprite_.empty()) {
        if (tint.a > 0) {
            if (cornerRadius > 0) p.FillRoundRect(r, cornerRadius, tint);
            else p.FillRect(r, tint);
        }
        if (borderWidth > 0 && borderColor.a > 0) p.StrokeRoundRect(r, cornerRadius, borderWidth, borderColor);
        return;
    }
    // Control reaches the placeholder below when the painter does not load sprites or when
    // DrawSprite returns false.
    if (p.LoadsSprites() && p.DrawSprite(sprite_, r, tint)) return;
    // Missing sprite: a soft rounded square with the label's first character.
    float side = std::min(r.w, r.h);
    // Centres the largest square that fits: a 100 by 40 rectangle gets a side of 40, moved 30 to
    // the right.
    Rect sq{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
    Color pc = PlaceholderColor(sprite_);
    // Only the tint's alpha is taken over, so the placeholder fades with the widget but keeps the
    // hue of its path.
    pc.a = tint.a;
    p.FillRoundRect(sq, side * 0.22f, pc);
    std::string src = label;
    if (src.empty()) {
        size_t slash = sprite_.find_last_of('/');
        // With no label the letter comes from the file name: "icons/coin" gives "coin" and shows a
        // C.
        src = slash == std::string::npos ? sprite_ : sprite_.substr(slash + 1);
    }
    std::u32string cps = DecodeUtf8(src);
    if (!cps.empty() && side >= 8) {
        char32_t first = cps[0];
        // Only ASCII is raised, because std::toupper is undefined for values that do not fit an
        // unsigned char.
        if (first < 0x80) first = static_cast<char32_t>(std::toupper(static_cast<int>(first)));
        TextStyle st;
        st.fontSize = side * 0.5f;
        st.color = Color{255, 255, 255, tint.a};
        st.alignment = TextAnchor::MiddleCenter;
        st.richText = false;
        st.wrap = false;
        TextLayoutResult l = LayoutText(EncodeUtf8(std::u32string(1, first)), st, side, side);
        p.DrawText(l, {sq.x, sq.y + sq.h});
    }
}

// ================================================================ mesh

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    // Read before the append, because indices count from the start of the whole mesh: with 4
    // vertices stored already, the triangles are (4, 5, 6) and (6, 7, 4).
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) verts_.push_back(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& v) {
    int start = currentVertCount();
    verts_.insert(verts_.end(), v.begin(), v.end());
    // Writing i + 2 < size keeps an empty list out of the loop, where size - 2 would wrap around
    // to a huge unsigned number.
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        AddTriangle(start + static_cast<int>(i), start + static_cast<int>(i) + 1, start + static_cast<int>(i) + 2);
}

MeshGraphic::MeshGraphic() { raycastTarget = false; }

// The built mesh is not copied. The copy starts dirty with an empty mesh and fills it from its own
// populate callback on the first draw.
MeshGraphic::MeshGraphic(const MeshGraphic& o) : Graphic(o), populate(o.populate), dirty_(true) {}

// Clears before the callback runs, so a rebuild never adds to old triangles, and a graphic without
// a callback ends up with an empty mesh that Draw skips.
void MeshGraphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (populate) populate(vh);
}

void MeshGraphic::RebuildIfDirty() {
    if (!dirty_) return;
    // The flag is cleared before the build, so a dirty mark set while the callback runs survives
    // and causes another build at the next draw.
    dirty_ = false;
    ++builds_;
    OnPopulateMesh(mesh_);
}

void MeshGraphic::Draw(Painter& p) {
    RebuildIfDirty();
    if (!mesh_.Indices().empty()) p.DrawTriangles(mesh_.Vertices(), mesh_.Indices());
}

// ================================================================ Selectable

bool Selectable::IsInteractable() const {
    return enabled && interactable && node() && node()->IsActiveInHierarchy();
}

// Disabled wins over pressed, so a widget that is switched off while held down shows the disabled
// colour.
Color Selectable::CurrentTint() const {
    if (!interactable) return disabledColor;
    if (pressed) return pressedColor;
    return normalColor;
}

// The result tells the caller whether the handlers were run.
bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

// ================================================================ Toggle

Toggle::Toggle(const Toggle& o)
    : Selectable(o), graphic(o.graphic), useColors(o.useColors), onColor(o.onColor), offColor(o.offColor),
      onTextColor(o.onTextColor), offTextColor(o.offTextColor), isOn_(o.isOn_), group_(o.group_) {}

// Takes the toggle off its group's list so that the group keeps no dangling pointer. If the group
// dies first, its destructor sets group_ to null and this step is skipped.
Toggle::~Toggle() {
    if (group_) {
        auto& v = group_->toggles_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

// Leaves the old group before joining the new one; null only leaves. onValueChanged is not called,
// even when joining turns the toggle off.
void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) {
        auto& v = group_->toggles_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    group_ = g;
    if (g) {
        if (std::find(g->toggles_.begin(), g->toggles_.end(), this) == g->toggles_.end()) g->toggles_.push_back(this);
        // A group keeps one toggle on: a second one coming in on is turned off.
        if (isOn_) {
            for (Toggle* t : g->toggles_)
                if (t != this && t->isOn_) { isOn_ = false; break; }
        }
    }
    ApplyLook();
}

void Toggle::SetIsOn(bool on, bool notify) {
    bool before = isOn_;
    isOn_ = on;
    if (group_) {
        bool othersOn = false;
        for (Toggle* t : group_->toggles_)
            if (t != this && t->isOn_) othersOn = true;
        // Turning off the last toggle that is on is undone unless the group allows it: with A on
        // alone, A.SetIsOn(false) sets it back to true, and no event follows because the state
        // equals before.
        if (isOn_ || (!othersOn && !group_->allowSwitchOff)) {
            // Must be set before the loop. The nested calls then find this toggle on, so each of
            // them accepts being off instead of switching itself back on.
            isOn_ = true;
            // Loops over a copy of the list, because handlers called from the nested SetIsOn may
            // add or remove toggles. Their "off" events come before this toggle's own event.
            for (Toggle* t : std::vector<Toggle*>(group_->toggles_))
                if (t != this && t->isOn_) t->SetIsOn(false, notify);
        }
    }
    ApplyLook();
    if (notify && before != isOn_) onValueChanged.Invoke(isOn_);
}

void Toggle::OnClick() {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_, true);
}

// Shows the state on the graphic node and, with useColors, on the Image of this node and the Text
// of its "Label" node. Absent parts are skipped.
void Toggle::ApplyLook() {
    looked_ = true;
    if (graphic) graphic->SetActive(isOn_);
    if (useColors && node()) {
        if (auto* img = node()->GetComponent<Image>()) img->color = isOn_ ? onColor : offColor;
        if (Node* label = node()->TryFind("Label"))
            if (auto* t = label->GetComponent<Text>()) t->color = isOn_ ? onTextColor : offTextColor;
    }
}

// The look follows state changes; the first frame shows the initial state.
void Toggle::Update(float) {
    if (!looked_) ApplyLook();
}

void Toggle::OnCloned(const CloneMap& map) {
    graphic = map.Map(graphic);
    // Makes the next Update apply the look again, now to the mapped graphic.
    looked_ = false;
    ToggleGroup* g = group_;
    group_ = nullptr;  // the copy was never registered
    if (g) {
        ToggleGroup* mapped = map.Map(g);
        // Join the group; never steal the "on" state from the original.
        bool on = isOn_;
        // Joins while off, so SetGroup finds no conflict to settle with toggles already in the
        // group.
        isOn_ = false;
        SetGroup(mapped);
        // A different group means that the group was cloned along, so the copy takes its "on"
        // state back, silently. In the original's own group it stays off.
        if (on && mapped != g) SetIsOn(true, false);
    }
}

// Cuts the back pointers, since ~Toggle and SetGroup would otherwise reach into the list of a
// destroyed group.
ToggleGroup::~ToggleGroup() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

// Gives the first toggle that is on in joining order, or null when none is.
Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Raised for the length of the loop, because SetIsOn would otherwise turn the last toggle
    // straight back on. The loop runs over a copy, as handlers may change the group.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false, notify);
    allowSwitchOff = keep;
}

// ================================================================ Slider

Slider::Slider(const Slider& o)
    : Selectable(o), minValue(o.minValue), maxValue(o.maxValue), wholeNumbers(o.wholeNumbers),
      direction(o.direction), fillRect(o.fillRect), handleRect(o.handleRect), value_(o.value_) {}

void Slider::SetValue(float v, bool notify) {
    // NaN would pass through the clamp unchanged, so values that are not finite fall back to
    // minValue.
    if (!std::isfinite(v)) v = minValue;
    // minValue may be the larger bound, but std::clamp requires its limits in ascending order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value ends here, with neither a new layout nor an event. Dragging within one
    // whole-number step therefore stays silent.
    if (v == value_) return;
    value_ = v;
    SetLayout();
    if (notify) onValueChanged.Invoke(value_);
}

// Works for a reversed range too: from 10 to 0, the value 7 gives -3 / -10 = 0.3. Equal bounds
// give 0 instead of a division by zero.
float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t, bool notify) {
    // Interpolates between the bounds: t = 0.25 on 10..30 asks for 15, which SetValue may still
    // round.
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f), notify);
}

void Slider::SetFromPointer(Vec2 canvasPos) {
    if (!IsInteractable()) return;
    Vec2 l = node()->WorldToLocal(canvasPos);
    Rect r = node()->LocalRect();
    // Turns the pointer into a fraction of the slider's own rectangle, from the left or from the
    // bottom. A slider without extent yields 0, and positions beyond the ends are clamped by
    // SetNormalizedValue.
    float t = direction == Direction::LeftToRight ? (r.w > 0 ? (l.x - r.x) / r.w : 0)
                                                   : (r.h > 0 ? (l.y - r.y) / r.h : 0);
    SetNormalizedValue(t, true);
}

void Slider::OnPointerDown(Vec2 canvasPos) { SetFromPointer(canvasPos); }
void Slider::OnDrag(Vec2 canvasPos) { SetFromPointer(canvasPos); }

// Expresses the value through anchors, not through sizes: at 0.3 a horizontal fill gets anchors
// from (0, 0) to (0.3, 1), and both x anchors of the handle sit at 0.3.
void Slider::SetLayout() {
    float t = NormalizedValue();
    bool h = direction == Direction::LeftToRight;
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = h ? Vec2{t, 1} : Vec2{1, t};
        fillRect->sizeDelta = {0, 0};
        fillRect->anchoredPosition = {0, 0};
    }
    if (handleRect) {
        Vec2 sd = handleRect->sizeDelta;
        handleRect->anchorMin = h ? Vec2{t, 0} : Vec2{0, t};
        handleRect->anchorMax = h ? Vec2{t, 1} : Vec2{1, t};
        handleRect->pivot = {0.5f, 0.5f};
        handleRect->anchoredPosition = {0, 0};
        // The handle keeps its own size along the slide axis and gives up the one across it, where
        // its anchors already span 0 to 1.
        handleRect->sizeDelta = h ? Vec2{sd.x, 0} : Vec2{0, sd.y};
    }
}

void Slider::OnCloned(const CloneMap& map) {
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

// ================================================================ InputField

InputField::InputField(const InputField& o)
    : Selectable(o), characterLimit(o.characterLimit), contentType(o.contentType), textComponent(o.textComponent),
      placeholder(o.placeholder), text_(o.text_), caret_(o.caret_) {}

// A field that dies while focused gives the focus up, so the canvas does not go on pointing at it.
InputField::~InputField() {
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
            // A minus counts only as the first character kept at the start of the text: "-1-2"
            // becomes "-12" and "1-2" becomes "12".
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

// Common last step of the user's edits: applies the limit, clamps the caret, and stores and shows
// the text. Limit and caret count code points, not bytes.
void InputField::Edit(std::u32string cps, int caret) {
    if (characterLimit > 0 && cps.size() > static_cast<size_t>(characterLimit)) cps.resize(characterLimit);
    caret_ = std::clamp(caret, 0, static_cast<int>(cps.size()));
    allSelected_ = false;
    std::string next = EncodeUtf8(cps);
    // An edit that changes nothing still refreshes, since the caret or selection may have moved,
    // but raises no event.
    if (next == text_) { Refresh(); return; }
    text_ = std::move(next);
    Refresh();
    // Runs last, so a handler sees the finished state and may itself change the field.
    onValueChanged.Invoke(text_);
}

// Does not ask IsInteractable, so code can fill a disabled field. The filter and the limit still
// apply, and the caret goes to the end.
void InputField::SetText(std::string text, bool notify) {
    std::u32string cps = Filter(DecodeUtf8(Sanitized(text)), contentType, true);
    if (characterLimit > 0 && cps.size() > static_cast<size_t>(characterLimit)) cps.resize(characterLimit);
    caret_ = static_cast<int>(cps.size());
    allSelected_ = false;
    std::string limited = EncodeUtf8(cps);
    if (limited == text_) { Refresh(); return; }
    text_ = std::move(limited);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::InsertText(std::string_view utf8) {
    if (!IsInteractable()) return;
    // Arriving text replaces whatever the input method was still composing.
    composition_.clear();
    std::u32string cps = DecodeUtf8(text_);
    int at = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    // With everything selected the new text replaces the old, so insertion starts at 0 in an empty
    // string.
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
        // The comparison comes first because the unsigned subtraction would wrap for text over the
        // limit. With limit 5 and 4 characters stored, pasting "abc" inserts only "a".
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
    // Erases one code point, so a character of several UTF-8 bytes is never cut in half.
    cps.erase(static_cast<size_t>(at - 1), 1);
    Edit(std::move(cps), at - 1);
}

void InputField::DeleteForward() {
    if (!IsInteractable()) return;
    if (!composition_.empty()) return;
    if (AllSelected()) { Edit({}, 0); return; }
    std::u32string cps = DecodeUtf8(text_);
    int at = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    // With the caret behind the last character there is nothing to delete. Otherwise the caret
    // keeps its index and the following text moves up to it.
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
    bool sel = AllSelected();
    switch (key) {
        // With everything selected, Left and Right drop the selection and go to its start or end
        // instead of moving by one. SetCaret clamps steps past either end.
        case Key::Left: SetCaret(sel ? 0 : caret_ - 1); break;
        case Key::Right: SetCaret(sel ? n : caret_ + 1); break;
        case Key::Home: SetCaret(0); break;
        case Key::End: SetCaret(n); break;
        default: break;
    }
}

void InputField::SelectAll() {
    // The flag holds until an edit, SetText or SetCaret clears it.
    allSelected_ = true;
    caret_ = static_cast<int>(DecodeUtf8(text_).size());
    Refresh();
}

// Finds the gap between characters nearest to the pointer, from 0 to the text length. Without a
// usable text component it answers with the end of the text.
int InputField::CaretAt(Vec2 canvasPos) const {
    std::u32string cps = DecodeUtf8(text_);
    if (!textComponent || !textComponent->node() || cps.empty()) return static_cast<int>(cps.size());
    const Text& t = *textComponent;
    Node* tn = t.node();
    Rect box = tn->LocalRect();
    float x = tn->WorldToLocal(canvasPos).x - box.x;
    // The field shows one line: every boundary is the sum of the advances
    // before it, shifted by the alignment.
    std::vector<float> edge(cps.size() + 1, 0);
    // edge[i] is the left border of character i and the last entry is the full width, so n
    // characters have n + 1 caret places.
    for (size_t i = 0; i < cps.size(); ++i) edge[i + 1] = edge[i] + GlyphAdvance(cps[i], t.fontSize);
    // Relies on the order of TextAnchor, where the value modulo 3 is the column. A 60 wide line in
    // a 100 wide box shifts by 0, 20 or 40.
    float shift = (box.w - edge.back()) * 0.5f * static_cast<float>(static_cast<int>(t.alignment) % 3);
    int best = 0;
    float bestD = 1e30f;
    for (size_t i = 0; i < edge.size(); ++i) {
        float d = std::fabs(edge[i] + shift - x);
        // The strict comparison keeps the left gap on a tie. With advances of 10 and no shift, x =
        // 14 picks index 1.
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
        case Key::Enter:
        // Both keys end the edit with the text as it stands; Escape does not bring back the
        // earlier text.
        case Key::Escape: EndEdit(); break;
        case Key::A:
            if (mods & KeyModCtrl) SelectAll();
            break;
        default: break;  // letters come as text input
    }
}

// Only places the caret; the focus is asked for in OnClick.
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
    // Starts from an inverted range, so the first glyph sets both ends. The layout is that of the
    // displayed text, which includes the caret bar.
    float left = 1e30f, right = -1e30f;
    for (const LaidGlyph& g : l.glyphs) {
        left = std::min(left, g.x);
        right = std::max(right, g.x + GlyphAdvance(g.cp, l.fontSize));
    }
    Rect tb = tn->LocalRect();
    // centerY counts downwards from the top of the box, hence the subtraction from yMax() below.
    // One band is enough because the field shows a single line.
    float cy = l.glyphs.front().centerY;
    // The text node's box in this node's units (the field does not rotate or
    // scale its label on its own).
    Vec2 a = node()->WorldToLocal(tn->LocalToWorld({tb.x + left, tb.yMax() - cy - l.lineHeight / 2}));
    Vec2 b = node()->WorldToLocal(tn->LocalToWorld({tb.x + right, tb.yMax() - cy + l.lineHeight / 2}));
    p.FillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)},
               Color{232, 115, 74, 90});
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    // A field that has no canvas_ yet falls back on the main canvas.
    Canvas* c = canvas_ ? canvas_ : Canvas::Main();
    if (c) c->SetFocus(this);
}

void InputField::EndEdit() {
    if (focused_ && canvas_) canvas_->SetFocus(nullptr);
}

void InputField::OnLostFocus() {
    // Cleared before Refresh, so the caret bar disappears and an empty field can show its
    // placeholder again. onEndEdit follows even if the text did not change.
    focused_ = false;
    composition_.clear();
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnClick() { Focus(); }

void InputField::Refresh() {
    if (textComponent) {
        // Typed markup has to appear as plain characters, so rich text is switched off on each
        // refresh.
        textComponent->richText = false;
        std::u32string cps = DecodeUtf8(text_);
        size_t at = static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(cps.size())));
        // Builds the display string without touching text_: "abcd" with the caret at 2,
        // composition "x" and focus shows as "abx|cd".
        std::string shown = EncodeUtf8(std::u32string_view(cps).substr(0, at)) + composition_;
        if (focused_) shown += "|";
        shown += EncodeUtf8(std::u32string_view(cps).substr(at));
        textComponent->SetText(shown);
    }
    if (placeholder) placeholder->SetActive(text_.empty() && composition_.empty() && !focused_);
}

// Refreshing on every update also picks up changes to focus or composition that did not go through
// the edit methods.
void InputField::Update(float) { Refresh(); }

void InputField::OnCloned(const CloneMap& map) {
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
}

// ================================================================ ScrollRect

ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o), content(o.content), viewport(o.viewport), horizontal(o.horizontal), vertical(o.vertical),
      scrollSensitivity(o.scrollSensitivity), inertia(o.inertia), decelerationRate(o.decelerationRate) {}

void ScrollRect::OnCloned(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}

// Gives the content's rectangle in viewport units. Callers must have checked content for null.
// Minimum and absolute value keep the size positive when a mirrored scale swaps the corners.
Rect ScrollRect::ContentInView() const {
    Node* v = Viewport();
    Rect l = content->LocalRect();
    Vec2 a = v->WorldToLocal(content->LocalToWorld({l.x, l.y}));
    Vec2 b = v->WorldToLocal(content->LocalToWorld({l.x + l.w, l.y + l.h}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return {0, 0};
    Rect v = Viewport()->LocalRect();
    Rect c = ContentInView();
    auto axis = [](float vMin, float vSize, float cMin, float cSize) {
        float hidden = cSize - vSize;
        // Content that fits has no range to divide by, so the answer is just 1 when it starts
        // below the view's lower or left edge, and 0 otherwise.
        if (hidden <= 0.001f) return vMin > cMin + 0.001f ? 1.0f : 0.0f;
        // 0 means the left or bottom end and 1 the right or top: for a view of 0..100 and content
        // 300 long starting at -200, (0 + 200) / 200 = 1.
        return (vMin - cMin) / hidden;
    };
    return {axis(v.x, v.w, c.x, c.w), axis(v.y, v.h, c.y, c.h)};
}

// Moves the content by a delta given in viewport units.
static void MoveContent(Node* content, Node* viewport, Vec2 delta) {
    Node* parent = content->Parent();
    Vec2 vs = viewport->WorldScale();
    Vec2 ps = parent ? parent->WorldScale() : Vec2{1, 1};
    // anchoredPosition counts in the parent's units, so the delta is rescaled: with viewport scale
    // 2 and parent scale 1, a delta of 5 becomes 10. A zero parent scale uses factor 1 to avoid
    // the division.
    float kx = ps.x != 0 ? vs.x / ps.x : 1, ky = ps.y != 0 ? vs.y / ps.y : 1;
    content->anchoredPosition.x += delta.x * kx;
    content->anchoredPosition.y += delta.y * ky;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    if (!content) return;
    Rect v = Viewport()->LocalRect();
    Rect c = ContentInView();
    Vec2 d{0, 0};
    float hx = c.w - v.w, hy = c.h - v.h;
    p.x = std::clamp(p.x, 0.0f, 1.0f);
    p.y = std::clamp(p.y, 0.0f, 1.0f);
    // Inverse of NormalizedPosition: computes where the content's lower-left corner belongs and
    // subtracts where it is. Content that fits goes to the left.
    d.x = (hx > 0 ? v.x - p.x * hx : v.x) - c.x;
    // Content that fits is pinned to the top, as in Clamp(), so the two do not pull against each
    // other.
    d.y = (hy > 0 ? v.y - p.y * hy : v.yMax() - c.h) - c.y;
    MoveContent(content, Viewport(), d);
    // Leftover inertia would carry the content away from the requested position.
    StopMovement();
    Notify();
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

Vec2 ScrollRect::ContentOffset() const { return content ? content->anchoredPosition : Vec2{0, 0}; }

// Stores the offset without limiting it. LateUpdate pulls it back into range unless a drag is
// going on.
void ScrollRect::SetContentOffset(Vec2 offset) {
    if (!content) return;
    content->anchoredPosition = offset;
    Notify();
}

void ScrollRect::Clamp() {
    if (!content) return;
    Rect v = Viewport()->LocalRect();
    Rect c = ContentInView();
    Vec2 d{0, 0};
    if (horizontal) {
        float hidden = c.w - v.w;
        if (hidden <= 0) d.x = v.x - c.x;
        else d.x = std::clamp(c.x, v.x - hidden, v.x) - c.x;
    }
    if (vertical) {
        float hidden = c.h - v.h;
        if (hidden <= 0) d.y = (v.yMax() - c.h) - c.y;
        else d.y = std::clamp(c.y, v.y - hidden, v.y) - c.y;
    }
    // The threshold ignores rounding noise, which would otherwise move the content a little on
    // every frame.
    if (std::fabs(d.x) > 0.0001f || std::fabs(d.y) > 0.0001f) {
        MoveContent(content, Viewport(), d);
        // Only the axis that hit its limit stops; the other one may glide on.
        if (std::fabs(d.x) > 0.0001f) velocity_.x = 0;
        if (std::fabs(d.y) > 0.0001f) velocity_.y = 0;
    }
}

void ScrollRect::ScrollBy(Vec2 canvasDelta) {
    if (!content) return;
    Vec2 vs = Viewport()->WorldScale();
    // Converts canvas units to viewport units. A disabled axis or a zero scale contributes no
    // movement.
    Vec2 d{horizontal && vs.x != 0 ? canvasDelta.x / vs.x : 0, vertical && vs.y != 0 ? canvasDelta.y / vs.y : 0};
    MoveContent(content, Viewport(), d);
    Clamp();
    Notify();
}

void ScrollRect::BeginDrag() {
    dragging_ = true;
    // Taking hold of gliding content stops it at once.
    velocity_ = {0, 0};
}

void ScrollRect::Drag(Vec2 canvasDelta, float dt) {
    ScrollBy(canvasDelta);
    if (dt > 0.0001f) {
        Vec2 v{horizontal ? canvasDelta.x / dt : 0, vertical ? canvasDelta.y / dt : 0};
        // Averages the new speed with the old to smooth single jumps: starting from 0, drags at
        // 100 and then 200 units per second give 50 and then 125.
        velocity_ = velocity_ * 0.5f + v * 0.5f;
    }
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    // With inertia on, the velocity is kept and Update goes on scrolling from it.
    if (!inertia) velocity_ = {0, 0};
}

void ScrollRect::Update(float dt) {
    if (dragging_ || !content || dt <= 0) return;
    // The decay alone would never reach zero, so movement ends once both axes are below 1 unit per
    // second.
    if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) {
        velocity_ = {0, 0};
        return;
    }
    ScrollBy(velocity_ * dt);
    // decelerationRate is the share of speed left after one second. The power makes this
    // independent of the frame rate: at 0.25, half a second leaves 0.5, and two halves leave 0.25.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

// Catches content or viewports that were moved or resized by others since the last frame. During a
// drag only the ScrollBy calls clamp.
void ScrollRect::LateUpdate() {
    if (!content) return;
    if (!dragging_) Clamp();
    Notify();
}

void ScrollRect::Notify() {
    if (!content) return;
    Vec2 pos = content->anchoredPosition;
    Vec2 size = content->RectSize();
    Vec2 view = Viewport()->RectSize();
    // The first call only records the geometry, so the initial layout does not count as scrolling.
    if (!havePrev_) {
        havePrev_ = true;
        prevPos_ = pos;
        prevSize_ = size;
        prevView_ = view;
        return;
    }
    if (pos == prevPos_ && size == prevSize_ && view == prevView_) return;
    // Stored before the event is raised, so a handler that calls back into this class compares
    // against the new geometry and does not trigger the same event again.
    prevPos_ = pos;
    prevSize_ = size;
    prevView_ = view;
    onValueChanged.Invoke(NormalizedPosition());
}

// ================================================================ layouts

float PreferredSize(const Node* child, Axis axis) {
    // The first source with an answer wins: an explicit LayoutElement size, then the text's
    // measure, then a layout that fits its content, and finally the current rectangle.
    bool v = axis == Axis::Vertical;
    if (auto* le = child->GetComponent<LayoutElement>()) {
        float p = v ? le->preferredHeight : le->preferredWidth;
        // A negative preferred size means unset, while 0 is a real request.
        if (p >= 0) return p;
    }
    if (auto* t = child->GetComponent<Text>()) return v ? t->PreferredHeight() : t->PreferredWidth();
    if (auto* ll = child->GetComponent<LinearLayout>()) {
        if (ll->fitContent) return ll->ContentSize();
    }
    if (auto* g = child->GetComponent<GridLayout>()) {
        if (v && g->fitHeight) return g->ContentHeight();
    }
    Vec2 s = child->RectSize();
    return v ? s.y : s.x;
}

static bool Laid(const Node* c) {
    if (!c->ActiveSelf() || c->IsDestroyed()) return false;
    if (auto* le = c->GetComponent<LayoutElement>()) return !le->ignoreLayout;
    return true;
}

// Measuring and placing both use this list, so they agree on which children count. Inactive,
// destroyed and ignored ones take up no space.
static std::vector<Node*> LaidChildren(const Node* n) {
    std::vector<Node*> v;
    for (size_t i = 0; i < n->ChildCount(); ++i)
        if (Laid(n->Child(i))) v.push_back(n->Child(i));
    return v;
}

int GridLayout::Columns() const {
    int n = static_cast<int>(LaidChildren(node()).size());
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Divides rounding up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (n + rows - 1) / rows);
    }
    float w = node()->RectSize().x - padding.left - padding.right;
    // Cells have one gap fewer than their number, so one spacing is added to the width first: 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 absorbs rounding in an exact
    // fit.
    int cols = static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::max(1, cols);
}

float GridLayout::ContentHeight() const {
    int n = static_cast<int>(LaidChildren(node()).size());
    int cols = Columns();
    // Rounds up to whole rows. An empty grid has none, and its height is the padding alone.
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayout::CalculateLayout() {
    if (fitHeight) node()->SetSizeWithCurrentAnchors(Axis::Vertical, ContentHeight());
}

void GridLayout::SetLayout() {
    auto kids = LaidChildren(node());
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int cols = Columns();
    // Fewer children than columns form a narrower block, and that block is what gets aligned.
    int usedCols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    Vec2 size = node()->RectSize();
    float usedW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    float availW = size.x - padding.left - padding.right;
    float availH = size.y - padding.top - padding.bottom;
    // Splits the anchor into column and row: MiddleRight is 5, so col = 2 and row = 1, which puts
    // all the spare width on the left and half of the spare height above.
    int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    float x0 = padding.left + (availW - usedW) * (col * 0.5f);
    float y0 = padding.top + (availH - usedH) * (row * 0.5f);
    for (int i = 0; i < n; ++i) {
        Node* c = kids[i];
        int cx = i % cols, cy = i / cols;
        float x = x0 + cx * (cellSize.x + spacing.x);
        float y = y0 + cy * (cellSize.y + spacing.y);
        c->anchorMin = {0, 1};
        c->anchorMax = {0, 1};
        c->sizeDelta = cellSize;
        // The position is that of the pivot, and y is negated because the rows count downwards: a
        // 100 by 40 cell at x = 10, y = 20 with a centred pivot gets (60, -40).
        c->anchoredPosition = {x + c->pivot.x * cellSize.x, -(y + (1 - c->pivot.y) * cellSize.y)};
    }
}

float LinearLayout::ContentSize() const {
    auto kids = LaidChildren(node());
    bool v = axis_ == Axis::Vertical;
    float total = v ? padding.top + padding.bottom : padding.left + padding.right;
    bool control = v ? childControlHeight : childControlWidth;
    for (Node* c : kids) total += control ? PreferredSize(c, axis_) : (v ? c->RectSize().y : c->RectSize().x);
    // The check keeps size() - 1 from wrapping around for an empty list. Three children of 30 with
    // spacing 5 and padding 10 on both ends add up to 120.
    if (!kids.empty()) total += spacing * (kids.size() - 1);
    return total;
}

void LinearLayout::CalculateLayout() {
    if (fitContent) node()->SetSizeWithCurrentAnchors(axis_, ContentSize());
}

void LinearLayout::SetLayout() {
    auto kids = LaidChildren(node());
    if (kids.empty()) return;
    bool v = axis_ == Axis::Vertical;
    Vec2 size = node()->RectSize();
    float availW = size.x - padding.left - padding.right;
    float availH = size.y - padding.top - padding.bottom;
    int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    // Sizes first.
    std::vector<Vec2> sizes;
    for (Node* c : kids) {
        Vec2 s = c->RectSize();
        if (childControlWidth) s.x = v ? PreferredSize(c, Axis::Horizontal) : PreferredSize(c, Axis::Horizontal);
        if (childControlHeight) s.y = PreferredSize(c, Axis::Vertical);
        // Comes after the preferred sizes and therefore overrides them, but only across the
        // stacking axis; nothing is stretched along it.
        if (v && childForceExpandWidth) s.x = availW;
        if (!v && childForceExpandHeight) s.y = availH;
        sizes.push_back(s);
    }
    float along = 0;
    for (auto& s : sizes) along += v ? s.y : s.x;
    along += spacing * (kids.size() - 1);
    float pos = v ? padding.top + (availH - along) * (row * 0.5f) : padding.left + (availW - along) * (col * 0.5f);
    // Children too long for the space start at the padding and run over the far end only: 140 in
    // 100, centred, would otherwise begin 20 before it.
    if (pos < (v ? padding.top : padding.left)) pos = v ? padding.top : padding.left;
    for (size_t i = 0; i < kids.size(); ++i) {
        Node* c = kids[i];
        Vec2 s = sizes[i];
        c->anchorMin = {0, 1};
        c->anchorMax = {0, 1};
        c->sizeDelta = s;
        float x, y;  // top-left corner from the group's top-left, y down
        if (v) {
            x = padding.left + (availW - s.x) * (col * 0.5f);
            y = pos;
            pos += s.y + spacing;
        } else {
            x = pos;
            y = padding.top + (availH - s.y) * (row * 0.5f);
            pos += s.x + spacing;
        }
        // Moves from the top-left corner to the pivot and flips y; a pivot of (0, 1) gives plainly
        // (x, -y).
        c->anchoredPosition = {x + c->pivot.x * s.x, -(y + (1 - c->pivot.y) * s.y)};
    }
}

// Children come first, because a parent that fits its content adds up their sizes. Inactive
// subtrees are left out.
static void CalcPass(Node* n) {
    if (!n->ActiveSelf()) return;
    for (size_t i = 0; i < n->ChildCount(); ++i) CalcPass(n->Child(i));
    for (auto& c : n->Components())
        if (c->enabled) c->CalculateLayout();
}

// The parent comes first here, so that each child arranges its own children within the size it has
// just been given.
static void SetPass(Node* n) {
    if (!n->ActiveSelf()) return;
    for (auto& c : n->Components())
        if (c->enabled) c->SetLayout();
    for (size_t i = 0; i < n->ChildCount(); ++i) SetPass(n->Child(i));
}

void ForceRebuildLayoutImmediate(Node* node) {
    if (!node) return;
    // Twice: sizes that depend on widths set by the parent settle in the second round.
    for (int k = 0; k < 2; ++k) {
        CalcPass(node);
        SetPass(node);
    }
}

}  // namespace eng

#pragma once
// Widgets: components that draw a node or make it react to the player.
//
//   node->Find("btnlist/0")->Get<eng::Button>()->onClick = [this] { ... };
//   node->Find("title")->Get<eng::Text>()->SetText("提  示");
//
// Event handlers (onClick, onValueChanged ...) are eng::Event: `=` sets the one
// handler, AddListener adds more. Copies of a node (Clone) get no handlers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Event.h"
#include "engine/ui/Key.h"
#include "engine/ui/Node.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Types.h"

namespace eng {

class Canvas;

// ---------------------------------------------------------------- graphics

// Something that draws in its node's rectangle with a colour.
class Graphic : public Component {
public:
    Color color = colors::White;
    // Whether the pointer hits it (and is stopped by it).
    bool raycastTarget = true;
    bool IsRaycastTarget() const override { return enabled && raycastTarget; }
    void SetColor(Color c) { color = c; }
protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
    ENG_CLONEABLE(Text)
public:
    Text();
    Text(const Text&) = default;
    // Invalid UTF-8 is shown with replacement characters (and logged once).
    void SetText(std::string text);
    const std::string& GetText() const { return text_; }
    // The text without colour markup.
    std::string PlainText() const;

    float fontSize = 38;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // wrap at the rectangle's width (else one line per line feed)
    float lineSpacing = 1.0f;
    bool richText = true;
    FontStyle fontStyle = FontStyle::Normal;

    // Height the text needs at the node's current width, and the width of its
    // longest line unwrapped.
    float PreferredHeight() const;
    float PreferredWidth() const;
    int LineCount() const;
    const TextLayoutResult& Layout() const;

    void Draw(Painter& p) override;
private:
    TextStyle Style() const;
    std::string text_;
    // Cache of the last layout.
    mutable TextLayoutResult cache_;
    mutable std::string cacheText_;
    mutable TextStyle cacheStyle_;
    mutable float cacheW_ = -1, cacheH_ = -1;
    mutable int cacheGen_ = -1;
};

class Image : public Graphic {
    ENG_CLONEABLE(Image)
public:
    Image() = default;
    Image(const Image&) = default;
    // Sprite by resource path without extension ("headicon/ertong_boy");
    // empty: a plain colour block.
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    const std::string& Sprite() const { return sprite_; }
    // Whether the sprite's file exists (a missing one draws a placeholder).
    bool SpriteFound() const;
    // The sprite's size in pixels (eng::Pictures::Size): a missing or
    // unreadable picture, or no sprite at all, gives the placeholder's size.
    Vec2 NativeSize() const;
    // Sizes the node to NativeSize() (the anchors are kept).
    void SetNativeSize();
    // First character of this label is drawn on the placeholder; empty: the
    // last part of the sprite path.
    std::string label;

    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = colors::Clear;
    // Horizontal fill 0..1 (progress bars): only the left part is drawn.
    float fillAmount = 1.0f;

    void Draw(Painter& p) override;
private:
    std::string sprite_;
};

// A graphic that builds its own triangles. Derive and override
// OnPopulateMesh, or set `populate`. The mesh is rebuilt before drawing only
// when marked with SetVerticesDirty / SetAllDirty.
class VertexHelper {
public:
    void Clear() { verts_.clear(); indices_.clear(); }
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    void AddVert(Vec2 position, Color color) { verts_.push_back({position, color}); }
    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddTriangle(int i0, int i1, int i2) { indices_.insert(indices_.end(), {i0, i1, i2}); }
    // Four corners in order; two triangles (0,1,2) and (2,3,0).
    void AddUIVertexQuad(const UIVertex quad[4]);
    // Every three vertices one triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& verts);
    const std::vector<UIVertex>& Vertices() const { return verts_; }
    const std::vector<int>& Indices() const { return indices_; }
private:
    std::vector<UIVertex> verts_;
    std::vector<int> indices_;
};

class MeshGraphic : public Graphic {
    ENG_CLONEABLE(MeshGraphic)
public:
    MeshGraphic();
    MeshGraphic(const MeshGraphic& o);
    void SetVerticesDirty() { dirty_ = true; }
    void SetAllDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    // Positions are in the node's own coordinates: y up, origin at the pivot.
    virtual void OnPopulateMesh(VertexHelper& vh);
    std::function<void(VertexHelper&)> populate;
    // Builds now when marked (drawing does this itself).
    void RebuildIfDirty();
    int BuildCount() const { return builds_; }
    const VertexHelper& Mesh() const { return mesh_; }
    void Draw(Painter& p) override;
protected:
    VertexHelper mesh_;
private:
    bool dirty_ = true;
    int builds_ = 0;
};

// ---------------------------------------------------------------- controls

// Base of the widgets that take presses.
class Selectable : public Component {
public:
    bool interactable = true;
    // Active in the hierarchy, enabled and interactable.
    bool IsInteractable() const;
    // The node's Image by state: tinted with normalColor / pressedColor,
    // drawn in disabledColor while not interactable.
    Color normalColor = colors::White;
    Color pressedColor{216, 216, 216, 255};
    Color disabledColor{201, 194, 184, 255};
    bool pressed = false;  // held down by a pointer now
    void Draw(Painter& p) override {}
    // Pointer hooks (called by the input system). The release comes to the
    // control that was pressed, even when the pointer left it (see Canvas).
    virtual void OnPointerDown(Vec2 canvasPos) {}
    virtual void OnPointerUp(Vec2 canvasPos) {}
    // Handlers of press and release, after the hooks (canvas units). A
    // layout names them with onPress / onRelease (eng::PressActions).
    Event<Vec2> onPointerDown;
    Event<Vec2> onPointerUp;
    // The actions the layout named ("CarMoveCLick_Down:0"; "" for none).
    std::string pressAction, releaseAction;
    virtual void OnClick() {}
    virtual void OnDrag(Vec2 canvasPos) {}
    // Whether pressing it and moving starts its own drag (sliders) instead of
    // scrolling the view it is in.
    virtual bool TakesDrag() const { return false; }
    Color CurrentTint() const;
protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
};

class Button : public Selectable {
    ENG_CLONEABLE(Button)
public:
    Button() = default;
    Button(const Button& o) : Selectable(o) {}
    Event<> onClick;
    // Presses the button from code: runs onClick when it is interactable.
    bool Click();
    void OnClick() override { Click(); }
};

class ToggleGroup;

class Toggle : public Selectable {
    ENG_CLONEABLE(Toggle)
public:
    Toggle() = default;
    Toggle(const Toggle& o);
    ~Toggle() override;
    bool IsOn() const { return isOn_; }
    // Sets the state; onValueChanged runs when it changed and notify is set.
    // Turning a grouped toggle on turns the others of its group off; a group
    // that does not allow switching off keeps its on toggle on.
    void SetIsOn(bool on, bool notify = true);
    Event<bool> onValueChanged;
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_; }
    // Shown while on (a check mark or the selected tab's face).
    Node* graphic = nullptr;
    // When set, the node's Image takes onColor / offColor by state.
    bool useColors = false;
    Color onColor = colors::White;
    Color offColor = colors::White;
    // Label text colours by state (the child named "Label"), when useColors is set.
    Color onTextColor = colors::White;
    Color offTextColor = colors::Black;
    void OnClick() override;
    void Update(float dt) override;
    void OnCloned(const CloneMap& map) override;
private:
    friend class ToggleGroup;
    void ApplyLook();
    bool isOn_ = false;
    bool looked_ = false;  // the look was applied once
    ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
    ENG_CLONEABLE(ToggleGroup)
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}
    ~ToggleGroup() override;
    bool allowSwitchOff = false;
    // The first toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    void SetAllTogglesOff(bool notify = true);
private:
    friend class Toggle;
    std::vector<Toggle*> toggles_;
};

class Slider : public Selectable {
    ENG_CLONEABLE(Slider)
public:
    enum class Direction { LeftToRight, BottomToTop };
    Slider() = default;
    Slider(const Slider& o);
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    float Value() const { return value_; }
    // Clamped to min..max (rounded with wholeNumbers); onValueChanged runs
    // when it changed and notify is set.
    void SetValue(float v, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);
    Event<float> onValueChanged;
    // Parts: the filled part (stretched to the value) and the handle.
    Node* fillRect = nullptr;
    Node* handleRect = nullptr;
    void OnPointerDown(Vec2 canvasPos) override;
    void OnDrag(Vec2 canvasPos) override;
    bool TakesDrag() const override { return true; }
    void SetLayout() override;
    void OnCloned(const CloneMap& map) override;
private:
    void SetFromPointer(Vec2 canvasPos);
    float value_ = 0;
};

// A one-line text field. The caret sits between characters (code points):
// typing inserts at it, Backspace deletes before it and Delete after it,
// Left / Right / Home / End move it, a press between two characters puts it
// there, Ctrl+A (or SelectAll) selects the whole text, which typing then
// replaces. The character limit counts characters, never bytes.
class InputField : public Selectable {
    ENG_CLONEABLE(InputField)
public:
    enum class ContentType { Standard, IntegerNumber };
    InputField() = default;
    InputField(const InputField& o);
    const std::string& GetText() const { return text_; }
    // Sets the text from code: invalid UTF-8 is repaired (logged), the
    // character limit applies; onValueChanged runs when it changed.
    void SetText(std::string text, bool notify = true);
    // Characters (code points) allowed; 0: no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // Parts: the text showing the value and the hint shown while empty.
    Text* textComponent = nullptr;
    Node* placeholder = nullptr;

    bool IsFocused() const { return focused_; }
    // Typing (from the input system while focused).
    void InsertText(std::string_view utf8);
    void Backspace();
    void DeleteForward();
    // The caret: 0 before the first character .. the character count.
    int Caret() const { return caret_; }
    void SetCaret(int index);  // clamped; drops the selection
    void MoveCaret(Key key);   // Left, Right, Home, End
    void SelectAll();
    bool AllSelected() const { return allSelected_ && !text_.empty(); }
    // The caret position nearest to a canvas point (in the text's line).
    int CaretAt(Vec2 canvasPos) const;
    // Editing keys while focused (the canvas sends every key here then).
    void HandleKey(Key key, unsigned mods);
    void OnPointerDown(Vec2 canvasPos) override;
    void Draw(Painter& p) override;
    void SetComposition(std::string utf8) { composition_ = std::move(utf8); }
    const std::string& Composition() const { return composition_; }
    // Focus handling; EndEdit runs onEndEdit.
    void Focus();
    void EndEdit();
    void OnClick() override;
    void Update(float dt) override;
    void OnCloned(const CloneMap& map) override;
    ~InputField() override;
private:
    friend class Canvas;
    void Refresh();
    void OnLostFocus();
    void Edit(std::u32string text, int caret);
    Canvas* canvas_ = nullptr;
    std::string text_;
    std::string composition_;
    bool focused_ = false;
    int caret_ = 0;
    bool allSelected_ = false;
};

class ScrollRect : public Component {
    ENG_CLONEABLE(ScrollRect)
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);
    // The moving child of the viewport, and the visible window (default: this node).
    Node* content = nullptr;
    Node* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    // Canvas units per wheel notch.
    float scrollSensitivity = 120;
    // Keeps moving after a drag, slowing down (per second factor).
    bool inertia = true;
    float decelerationRate = 0.135f;

    // Runs with the normalised position on every change of the content's
    // position or size relative to the viewport.
    Event<Vec2> onValueChanged;

    // (0, 1) is the top-left end, (0, 0) the bottom end, (1, *) the right end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    // The content's anchored position (with a top-anchored content: 0 at the
    // top, growing as the view scrolls down).
    Vec2 ContentOffset() const;
    void SetContentOffset(Vec2 offset);
    Node* Viewport() const { return viewport ? viewport : node(); }
    // Moves the content by a delta in canvas units (drag, wheel), clamped.
    void ScrollBy(Vec2 canvasDelta);
    void StopMovement() { velocity_ = {0, 0}; }
    Vec2 Velocity() const { return velocity_; }

    // Input hooks.
    void BeginDrag();
    void Drag(Vec2 canvasDelta, float dt);
    void EndDrag();
    bool IsDragging() const { return dragging_; }

    // Checks for changes and reports them (the canvas calls it every frame).
    void Notify();
    void Update(float dt) override;
    void LateUpdate() override;
    bool IsRaycastTarget() const override { return enabled; }
    void OnCloned(const CloneMap& map) override;
private:
    Rect ContentInView() const;  // content bounds in the viewport's units
    void Clamp();
    Vec2 velocity_{0, 0};
    bool dragging_ = false;
    bool havePrev_ = false;
    Vec2 prevPos_{0, 0};
    Vec2 prevSize_{0, 0};
    Vec2 prevView_{0, 0};
};

// ---------------------------------------------------------------- layouts

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides what a layout group reads of a child.
class LayoutElement : public Component {
    ENG_CLONEABLE(LayoutElement)
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;
    bool ignoreLayout = false;
    float preferredWidth = -1;   // < 0: not set
    float preferredHeight = -1;
};

// The size a layout group gives a child that it controls: a LayoutElement's,
// a text's preferred height, a nested group's content, else the current size.
float PreferredSize(const Node* child, Axis axis);

class GridLayout : public Component {
    ENG_CLONEABLE(GridLayout)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    GridLayout() = default;
    GridLayout(const GridLayout&) = default;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Resize this node's height to the rows it holds.
    bool fitHeight = false;
    void SetCellWidth(float w) { cellSize.x = w; }
    // Columns and rows used for the current children.
    int Columns() const;
    float ContentHeight() const;
    void CalculateLayout() override;
    void SetLayout() override;
};

class LinearLayout : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Set the children's size across / along the axis from their preferred size.
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Stretch the children across the group.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    // Resize this node along the axis to fit the children.
    bool fitContent = false;
    float ContentSize() const;  // along the axis, padding included
    void CalculateLayout() override;
    void SetLayout() override;
protected:
    explicit LinearLayout(Axis axis) : axis_(axis) {}
    LinearLayout(const LinearLayout&) = default;
    Axis axis_;
};

class VerticalLayout : public LinearLayout {
    ENG_CLONEABLE(VerticalLayout)
public:
    VerticalLayout() : LinearLayout(Axis::Vertical) {}
    VerticalLayout(const VerticalLayout&) = default;
};

class HorizontalLayout : public LinearLayout {
    ENG_CLONEABLE(HorizontalLayout)
public:
    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
    HorizontalLayout(const HorizontalLayout&) = default;
};

// Lays out a subtree at once (sizes bottom-up, then places top-down), so that
// sizes and preferred heights read right after are current.
void ForceRebuildLayoutImmediate(Node* node);

}  // namespace eng

#pragma once
// The canvas: the root of the scene on a 1080 x 1920 portrait reference
// canvas, scaled into the window; the pointer and keyboard input of the scene.
//
// Pointers: the mouse is pointer 0, each finger of a touch screen its own id.
// Every pointer has its own capture: the control a pointer pressed gets
// OnPointerDown at the press and OnPointerUp at the release, wherever the
// pointer is by then, so two controls can be held at once by two fingers. A
// click still needs the release over the control it pressed, with no drag.
// A move or release of a pointer that is not down changes nothing.
//
// Scaling blends between fitting the width (match 0) and fitting the height
// (match 1), in log space: scale = 2^lerp(log2(W/1080), log2(H/1920), match).
// The canvas is then W/scale x H/scale units large.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Key.h"
#include "engine/ui/Node.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Types.h"

namespace eng {

class InputField;
class KeyListener;
class ScrollRect;
class Selectable;

class Canvas {
public:
    // Screen size in pixels (the window's drawable size).
    Canvas(int screenWidth, int screenHeight, Vec2 referenceResolution = {1080, 1920});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The canvas the game runs on: the first one made (and not yet destroyed),
    // or the one set with MakeMain.
    static Canvas* Main();
    void MakeMain();

    Node* Root() const { return root_.get(); }

    // --- screen fitting ---
    // A new screen size (the window was resized) calls onScreenSizeChanged,
    // where the owner fits the canvas again, exactly as at start-up.
    void SetScreenSize(int width, int height);
    std::function<void()> onScreenSizeChanged;
    int ScreenWidth() const { return screenW_; }
    int ScreenHeight() const { return screenH_; }
    Vec2 ReferenceResolution() const { return reference_; }
    void SetMatch(float match);  // 0 fit width .. 1 fit height
    float Match() const { return match_; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The root's size in canvas units.
    Vec2 Size() const;
    // The safe area in screen pixels, y from the bottom edge (the whole
    // screen unless set: desktops have no notch).
    Rect SafeArea() const;
    void SetSafeArea(const Rect& pixels);
    void ResetSafeArea() { hasSafe_ = false; }

    // The game's fitting rule: d = H/W - 16/9; match 0 when d >= -0.01,
    // otherwise min(1, |d| + 0.05).
    static float MatchForScreen(float width, float height);
    // Anchors of a full-width rectangle covering the safe area vertically:
    // (0, yMin/H) and (1, yMax/H).
    static void SafeAreaAnchors(const Rect& safePixels, float width, float height, Vec2& anchorMin, Vec2& anchorMax);

    // --- frame ---
    // Per frame: component updates, scroll notifications, layout, freeing of
    // destroyed nodes. `dt` in seconds.
    void Update(float dt);
    // Lays out the whole scene now.
    void RebuildLayout();
    // Draws every active node in order. What the last node with an opaque
    // fill over the whole target hides (every node drawn before it) is left
    // out, unless the painter asks for everything (skipHidden false).
    void Render(Painter& painter);
    // Whether such a node paints the painter's whole target now, so that the
    // frame's background is never seen.
    bool Covered(const Painter& painter) const { return painter.skipHidden && TopCover(painter); }

    // --- coordinates ---
    // Screen pixels have y down from the top-left; canvas units y up.
    Vec2 ScreenToCanvas(Vec2 px) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    // --- input (screen pixels) ---
    static constexpr int64_t kMouse = 0;
    // A second press of a pointer that is already down releases it first.
    void PointerDown(Vec2 px, int64_t pointer = kMouse);
    void PointerMove(Vec2 px, int64_t pointer = kMouse);
    void PointerUp(Vec2 px, int64_t pointer = kMouse);
    // Pointers held down now.
    size_t PointersDown() const { return pointers_.size(); }
    bool IsPointerDown(int64_t pointer) const;
    // Wheel notches (y > 0: away from the player, which scrolls up).
    void Wheel(Vec2 px, float dx, float dy);
    void TextInput(std::string_view utf8);
    void TextEditing(std::string_view utf8);
    // Keys go to the focused input field (which keeps every key while it
    // edits), otherwise to the topmost active KeyListener. `mods` is a set of
    // KeyMod bits; `repeat` marks the system's repeats of a held key.
    void KeyDown(Key key, unsigned mods = KeyModNone, bool repeat = false);
    void KeyUp(Key key);
    // Topmost active node with a hit graphic under the point (nullptr: none).
    Node* HitTest(Vec2 px) const;
    // The widget that takes a press at the point: the first Selectable or
    // ScrollRect at or above the topmost hit node (nullptr: none).
    Component* PressTarget(Vec2 px) const;
    InputField* Focused() const { return focused_; }
    void SetFocus(InputField* field);
    // Pixels the pointer must travel before a press becomes a drag.
    float dragThreshold = 10;
    // The window backend starts and stops the platform's text input (IME).
    std::function<void(bool on, Rect screenPx)> onTextInputState;

    // The last node hit by a press (tests and diagnostics).
    Node* LastPressed() const { return lastPressed_; }

private:
    struct Pointer {
        int64_t id = kMouse;
        bool dragging = false;
        Vec2 downPx, lastPx;
        Selectable* sel = nullptr;       // the click target (dropped by a drag)
        Selectable* captured = nullptr;  // gets the release, drag or not
        ScrollRect* scroll = nullptr;
        Node* node = nullptr;
        double lastMoveTime = 0;
    };
    Pointer* FindPointer(int64_t id);
    bool Captures(const Selectable* s, const Pointer* except) const;
    KeyListener* TopKeyListener() const;
    void Visit(Node* n, Painter& p, const Affine& m, size_t depth);
    // The covering node for the painter's target now (nullptr: none).
    Node* TopCover(const Painter& painter) const;
    Node* FindCover(Node* n, const Painter& p, const Affine& m, const Rect* clip) const;
    Node* HitNode(Node* n, Vec2 canvasPos, const Rect& clip, bool turned) const;
    void UpdateNode(Node* n, float dt);

    std::unique_ptr<Node> root_;
    int screenW_, screenH_;
    Vec2 reference_;
    float match_ = 0;
    bool hasSafe_ = false;
    Rect safe_;

    // pointer and key state
    std::vector<Pointer> pointers_;
    Node* lastPressed_ = nullptr;
    InputField* focused_ = nullptr;
    std::vector<std::pair<Key, KeyListener*>> keysDown_;
    // The nodes from the root down to the covering node of the frame being
    // drawn (empty: nothing is hidden).
    std::vector<Node*> coverPath_;
};

}  // namespace eng

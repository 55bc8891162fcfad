#pragma once
// The canvas: the root of the scene on a 1080 x 1920 portrait reference
// canvas, scaled into the window; the pointer and keyboard input of the scene.
//
// Scaling blends between fitting the width (match 0) and fitting the height
// (match 1), in log space: scale = 2^lerp(log2(W/1080), log2(H/1920), match).
// The canvas is then W/scale x H/scale units large.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Node.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Types.h"

namespace eng {

class InputField;
class ScrollRect;
class Selectable;

enum class Key { Backspace, Enter, Escape, Delete, Left, Right, Home, End };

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
    void SetScreenSize(int width, int height);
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
    // Draws every active node in order.
    void Render(Painter& painter);

    // --- coordinates ---
    // Screen pixels have y down from the top-left; canvas units y up.
    Vec2 ScreenToCanvas(Vec2 px) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    // --- input (screen pixels) ---
    void PointerDown(Vec2 px);
    void PointerMove(Vec2 px);
    void PointerUp(Vec2 px);
    // Wheel notches (y > 0: away from the player, which scrolls up).
    void Wheel(Vec2 px, float dx, float dy);
    void TextInput(std::string_view utf8);
    void TextEditing(std::string_view utf8);
    void KeyDown(Key key);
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
    void Visit(Node* n, Painter& p, Vec2 scale, Vec2 offset);
    Node* HitNode(Node* n, Vec2 canvasPos, const Rect& clip) const;
    void UpdateNode(Node* n, float dt);

    std::unique_ptr<Node> root_;
    int screenW_, screenH_;
    Vec2 reference_;
    float match_ = 0;
    bool hasSafe_ = false;
    Rect safe_;

    // pointer state
    bool down_ = false;
    bool dragging_ = false;
    Vec2 downPx_, lastPx_;
    Node* lastPressed_ = nullptr;
    Selectable* pressSel_ = nullptr;
    ScrollRect* pressScroll_ = nullptr;
    Node* pressNode_ = nullptr;
    double lastMoveTime_ = 0;
    InputField* focused_ = nullptr;
};

}  // namespace eng

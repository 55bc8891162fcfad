#pragma once
// Drives the scene in tests: frames and virtual time, clicks by node path,
// setting controls, reading nodes, screenshots.
//
//   eng::TestDriver t;                       // 1080 x 1920 canvas, virtual clock
//   eng::LoadLayout("popbox", t.Root());
//   t.Click("popbox/plane/btnlist/0");
//   t.Seconds(1.5);
//   EXPECT_FALSE(t.IsActive("logui"));
//   t.Screenshot("popbox");                  // $LIFE_SCREENS_DIR/popbox.png
//
// Paths are node names from the root's children down ("screen/panel/button").
// Part of the test-support library: tests link it, the game never ships it.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Node.h"
#include "engine/ui/Types.h"

namespace eng {

class Renderer;

class TestDriver {
public:
    // Makes its own canvas of the given screen size (made the main canvas)
    // and switches the clock to virtual time (until the driver goes).
    explicit TestDriver(int screenWidth = 1080, int screenHeight = 1920);
    // Drives an existing canvas.
    explicit TestDriver(Canvas& canvas);
    ~TestDriver();

    Canvas& GetCanvas() { return *canvas_; }
    Node* Root() { return canvas_->Root(); }
    // The node at a path (nullptr and one log line when unknown).
    Node* Find(std::string_view path);

    // Runs n frames of 1/60 s each: clock, scheduler and frame callbacks
    // (eng::FrameLoop::RunFrame), then canvas update and layout.
    void Frames(int n = 1);
    // Runs frames of 1/60 s until `seconds` of virtual time passed.
    void Seconds(double seconds);

    // Presses and releases the pointer at the centre of the node, through hit
    // testing. True when the press reached the node's own widget (false when
    // it is missing, inactive, covered or not interactable; logged).
    bool Click(std::string_view path);
    // Presses at a screen point (pixels, y down).
    void ClickAt(Vec2 px);

    // Press, move and release apart, per pointer (the mouse is pointer 0,
    // fingers any other id), for holding controls:
    //   t.Press("left", 1); t.Press("right", 2); t.Release(1); t.Release(2);
    // Press checks like Click that the press reaches the node's widget.
    bool Press(std::string_view path, int64_t pointer = Canvas::kMouse);
    void PressAt(Vec2 px, int64_t pointer = Canvas::kMouse);
    // Moves a held pointer to a screen point, or onto a node's centre.
    void MoveTo(Vec2 px, int64_t pointer = Canvas::kMouse);
    bool MoveTo(std::string_view path, int64_t pointer = Canvas::kMouse);
    // Lets go where the pointer is now.
    void Release(int64_t pointer = Canvas::kMouse);
    // The screen point (pixels) of a node's centre plus an offset in canvas
    // units (y up); the screen's centre when the node is missing (logged).
    Vec2 PointOf(std::string_view path, Vec2 canvasOffset = {0, 0});

    // Keys, as the window would send them.
    void KeyDown(Key key, unsigned mods = KeyModNone);
    void KeyUp(Key key);
    void PressKey(Key key, unsigned mods = KeyModNone);
    // Drags the pointer from the node's centre by a delta in canvas units
    // (y up), in a few steps; returns false when the node is missing.
    bool Drag(std::string_view path, Vec2 canvasDelta);
    // Mouse wheel over the node.
    bool Wheel(std::string_view path, float notches);

    // Controls: false (and a log line) when the node or its widget is missing.
    bool SetToggle(std::string_view path, bool on);
    bool SetSlider(std::string_view path, float value);
    // Types the text into the field as the player would (focus, text, end of
    // edit): the limit applies and onEndEdit runs.
    bool SetInput(std::string_view path, std::string_view text);

    // Reading: the plain text of the node's Text (or of its child "Text"),
    // "" when none; activity in the hierarchy; the rectangle in canvas units.
    std::string GetText(std::string_view path);
    bool IsActive(std::string_view path);
    Rect GetRect(std::string_view path);

    // Renders the current frame with the offscreen software renderer and
    // writes <LIFE_SCREENS_DIR or build/screens>/<name>.png. Needs the font;
    // false (logged) when it cannot.
    bool Screenshot(std::string_view name);
    // The folder screenshots go to.
    static std::string ScreensDir();

private:
    bool Reaches(std::string_view path, Vec2& px);
    std::unique_ptr<Canvas> own_;
    std::vector<std::pair<int64_t, Vec2>> at_;  // where each held pointer is
    Canvas* canvas_;
    std::unique_ptr<Renderer> offscreen_;
    bool wasVirtual_ = false;
};

}  // namespace eng

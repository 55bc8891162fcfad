/*
 * Drives a UI canvas as a user would, for tests: it finds nodes by path, turns their centres into
 * screen pixels and feeds pointer, wheel and key events to the canvas. Time passes in fixed steps
 * of a sixtieth of a second on the virtual clock, so waits cost no real time. Clicks and presses
 * by path first check that the widget would receive the event, while setters for toggles, sliders
 * and inputs act on the component directly. Input calls run no frames themselves, so callers
 * follow them with Frames or Seconds to let the game react.
 */
#include "support/TestDriver.h"

#include <cstdlib>

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng {

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Climbs from the node to the nearest enabled selectable or scroll area, so a path to a label
// inside a button resolves to the button. Reaches compares the result with the canvas's own press
// target.
Component* WidgetAtOrAbove(Node* n) {
    for (; n; n = n->Parent())
        for (auto& c : n->Components()) {
            if (!c->enabled) continue;
            if (dynamic_cast<Selectable*>(c.get()) || dynamic_cast<ScrollRect*>(c.get())) return c.get();
        }
    return nullptr;
}
}  // namespace

TestDriver::TestDriver(int w, int h) : own_(std::make_unique<Canvas>(w, h)), canvas_(own_.get()) {
    canvas_->MakeMain();
    wasVirtual_ = Clock::IsVirtual();
    Clock::UseVirtual(true);
}

// Borrows the caller's canvas: own_ stays empty, so the destructor leaves that canvas alive, and
// it must outlive the driver.
TestDriver::TestDriver(Canvas& canvas) : canvas_(&canvas) {
    wasVirtual_ = Clock::IsVirtual();
    Clock::UseVirtual(true);
}

TestDriver::~TestDriver() {
    // The offscreen renderer and the owned canvas go while the clock is still in the driver's
    // mode; the earlier mode is restored last.
    offscreen_.reset();
    own_.reset();
    Clock::UseVirtual(wasVirtual_);
}

Node* TestDriver::Find(std::string_view path) { return canvas_->Root()->Find(path); }

void TestDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The clock moves before the frame runs, so game code and canvas both see the new time. On
        // a real clock only the canvas gets the fixed step.
        if (Clock::IsVirtual()) Clock::Advance(kFrame);
        FrameLoop::RunFrame();
        canvas_->Update(kFrame);
    }
}

void TestDriver::Seconds(double seconds) {
    // Rounds to the nearest frame, and at least one runs: 1.2 seconds gives 72 frames, 0 gives 1.
    int n = static_cast<int>(seconds / kFrame + 0.5);
    Frames(n < 1 ? 1 : n);
}

static Vec2 CenterPx(Canvas& c, Node* n) {
    return c.CanvasToScreen(n->WorldRect().center());
}

// Succeeds only if a press at the node's centre would land on its widget and that widget is
// interactable. A missing node fails silently, the other failures are logged. px may be written
// even when the result is false.
bool TestDriver::Reaches(std::string_view path, Vec2& px) {
    canvas_->RebuildLayout();
    Node* n = Find(path);
    if (!n) return false;
    if (!n->IsActiveInHierarchy()) {
        Log::Error("点击的节点没有激活: " + std::string(path));
        return false;
    }
    Component* want = WidgetAtOrAbove(n);
    px = CenterPx(*canvas_, n);
    Component* got = canvas_->PressTarget(px);
    // Catches a node covered by something else, such as a box lying over a button, as well as one
    // with no widget at all.
    if (!want || got != want) {
        Node* hit = canvas_->HitTest(px);
        Log::Error("点击没有落到 " + std::string(path) + " 上, 而是 " + (hit ? hit->Path() : std::string("(空)")));
        return false;
    }
    if (auto* sel = dynamic_cast<Selectable*>(want); sel && !sel->IsInteractable()) {
        Log::Error("节点不可点击: " + std::string(path));
        return false;
    }
    return true;
}

bool TestDriver::Click(std::string_view path) {
    Vec2 px;
    if (!Reaches(path, px)) return false;
    canvas_->PointerDown(px);
    canvas_->PointerUp(px);
    return true;
}

bool TestDriver::Press(std::string_view path, int64_t pointer) {
    Vec2 px;
    if (!Reaches(path, px)) return false;
    PressAt(px, pointer);
    return true;
}

// Remembers where each pointer is held, so that Release can lift it there; pressing again with the
// same id updates the entry instead of adding a second.
void TestDriver::PressAt(Vec2 px, int64_t pointer) {
    canvas_->PointerDown(px, pointer);
    for (auto& [id, p] : at_)
        if (id == pointer) { p = px; return; }
    at_.push_back({pointer, px});
}

void TestDriver::MoveTo(Vec2 px, int64_t pointer) {
    // Each move takes one frame of virtual time, so successive moves have distinct times; no frame
    // is run.
    if (Clock::IsVirtual()) Clock::Advance(kFrame);
    canvas_->PointerMove(px, pointer);
    for (auto& [id, p] : at_)
        if (id == pointer) p = px;
}

bool TestDriver::MoveTo(std::string_view path, int64_t pointer) {
    canvas_->RebuildLayout();
    Node* n = Find(path);
    if (!n) return false;
    MoveTo(CenterPx(*canvas_, n), pointer);
    return true;
}

void TestDriver::Release(int64_t pointer) {
    for (size_t i = 0; i < at_.size(); ++i) {
        if (at_[i].first != pointer) continue;
        // Copied before the erase, which invalidates the entry.
        Vec2 px = at_[i].second;
        at_.erase(at_.begin() + static_cast<long>(i));
        canvas_->PointerUp(px, pointer);
        return;
    }
    canvas_->PointerUp({0, 0}, pointer);  // never pressed: the canvas ignores it
}

Vec2 TestDriver::PointOf(std::string_view path, Vec2 offset) {
    canvas_->RebuildLayout();
    Node* n = Find(path);
    // The offset is in canvas units and is added before the conversion to pixels. A missing node
    // falls back to the canvas centre.
    Vec2 c = n ? n->WorldRect().center() : canvas_->Size() * 0.5f;
    return canvas_->CanvasToScreen(c + offset);
}

void TestDriver::KeyDown(Key key, unsigned mods) { canvas_->KeyDown(key, mods); }
void TestDriver::KeyUp(Key key) { canvas_->KeyUp(key); }

void TestDriver::PressKey(Key key, unsigned mods) {
    canvas_->KeyDown(key, mods);
    canvas_->KeyUp(key);
}

void TestDriver::ClickAt(Vec2 px) {
    canvas_->PointerDown(px);
    canvas_->PointerUp(px);
}

bool TestDriver::Drag(std::string_view path, Vec2 delta) {
    canvas_->RebuildLayout();
    Node* n = Find(path);
    if (!n) return false;
    // Taken once, so the pointer's path stays straight even if the dragged node moves along. With
    // a delta of 80 the eight moves land at 10, 20 and so on up to 80.
    Vec2 start = n->WorldRect().center();
    canvas_->PointerDown(canvas_->CanvasToScreen(start));
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        if (Clock::IsVirtual()) Clock::Advance(kFrame);
        canvas_->PointerMove(canvas_->CanvasToScreen(start + delta * (static_cast<float>(i) / steps)));
    }
    canvas_->PointerUp(canvas_->CanvasToScreen(start + delta));
    return true;
}

bool TestDriver::Wheel(std::string_view path, float notches) {
    canvas_->RebuildLayout();
    Node* n = Find(path);
    if (!n) return false;
    canvas_->Wheel(CenterPx(*canvas_, n), 0, notches);
    return true;
}

// Null for a missing node or component, but only the missing component is logged.
template <class T>
static T* WidgetAt(Canvas& c, std::string_view path, const char* what) {
    Node* n = c.Root()->Find(path);
    if (!n) return nullptr;
    T* w = n->GetComponent<T>();
    if (!w) Log::Error(std::string("节点上没有") + what + ": " + std::string(path));
    return w;
}

bool TestDriver::SetToggle(std::string_view path, bool on) {
    auto* t = WidgetAt<Toggle>(*canvas_, path, "开关");
    if (!t || !t->IsInteractable()) return false;
    t->SetIsOn(on, true);
    return true;
}

bool TestDriver::SetSlider(std::string_view path, float value) {
    auto* s = WidgetAt<Slider>(*canvas_, path, "滑块");
    if (!s || !s->IsInteractable()) return false;
    s->SetValue(value, true);
    return true;
}

bool TestDriver::SetInput(std::string_view path, std::string_view text) {
    auto* f = WidgetAt<InputField>(*canvas_, path, "输入框");
    if (!f || !f->IsInteractable()) return false;
    canvas_->SetFocus(f);
    // Emptied first, so that the inserted text replaces the old content instead of adding to it.
    f->SetText("", true);
    f->InsertText(text);
    canvas_->SetFocus(nullptr);
    return true;
}

// Tries an input field, then a text on the node itself, then one on its child named "Text", as on
// a labelled button. An empty result can also mean that the node is missing.
std::string TestDriver::GetText(std::string_view path) {
    Node* n = Find(path);
    if (!n) return "";
    if (auto* f = n->GetComponent<InputField>()) return f->GetText();
    if (auto* t = n->GetComponent<Text>()) return t->PlainText();
    if (Node* c = n->TryFind("Text"))
        if (auto* t = c->GetComponent<Text>()) return t->PlainText();
    return "";
}

bool TestDriver::IsActive(std::string_view path) {
    Node* n = Find(path);
    return n && n->IsActiveInHierarchy();
}

Rect TestDriver::GetRect(std::string_view path) {
    canvas_->RebuildLayout();
    Node* n = Find(path);
    return n ? n->WorldRect() : Rect{};
}

std::string TestDriver::ScreensDir() {
    const char* e = std::getenv("LIFE_SCREENS_DIR");
    if (e && *e) return e;
    return "build/screens";
}

bool TestDriver::Screenshot(std::string_view name) {
    std::string err;
    if (!Fonts::Init(&err)) {
        Log::Error("截图需要字体: " + err);
        return false;
    }
    int w = canvas_->ScreenWidth(), h = canvas_->ScreenHeight();
    // The renderer is kept between screenshots and rebuilt only when the screen size changes.
    if (!offscreen_ || offscreen_->Width() != w || offscreen_->Height() != h) {
        offscreen_ = SdlRenderer::Offscreen(w, h);
        if (!offscreen_) return false;
    }
    canvas_->RebuildLayout();
    auto* r = static_cast<SdlRenderer*>(offscreen_.get());
    r->RenderFrame(*canvas_, Color{246, 239, 227, 255});
    std::string path = ScreensDir() + "/" + std::string(name) + ".png";
    bool ok = r->SavePng(path);
    if (ok) Log::Info("截图: " + path);
    return ok;
}

}  // namespace eng

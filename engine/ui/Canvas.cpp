#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ui/Widgets.h"

namespace eng {

namespace {
Canvas* g_main = nullptr;

Vec2 PivotInParent(const Node* n) {
    const Node* p = n->Parent();
    if (!p) return n->anchoredPosition;
    Rect pr = p->LocalRect();
    Vec2 ref{n->anchorMin.x + (n->anchorMax.x - n->anchorMin.x) * n->pivot.x,
             n->anchorMin.y + (n->anchorMax.y - n->anchorMin.y) * n->pivot.y};
    return {pr.x + ref.x * pr.w + n->anchoredPosition.x, pr.y + ref.y * pr.h + n->anchoredPosition.y};
}
}  // namespace

Canvas::Canvas(int w, int h, Vec2 reference) : screenW_(w), screenH_(h), reference_(reference) {
    root_ = std::make_unique<Node>("Canvas");
    root_->anchorMin = {0, 0};
    root_->anchorMax = {0, 0};
    root_->pivot = {0, 0};
    SetScreenSize(w, h);
    if (!g_main) g_main = this;
}

Canvas::~Canvas() {
    Node::CollectDestroyed();  // while the canvas can still answer its fields
    focused_ = nullptr;
    pressSel_ = nullptr;
    pressScroll_ = nullptr;
    // Fields must not call back into a canvas that is going.
    std::vector<InputField*> fields;
    root_->GetComponentsInChildren<InputField>(fields);
    for (auto* f : fields) f->canvas_ = nullptr;
    root_.reset();
    Node::CollectDestroyed();
    if (g_main == this) g_main = nullptr;
}

Canvas* Canvas::Main() { return g_main; }
void Canvas::MakeMain() { g_main = this; }

void Canvas::SetScreenSize(int w, int h) {
    screenW_ = std::max(1, w);
    screenH_ = std::max(1, h);
    root_->sizeDelta = Size();
}

void Canvas::SetMatch(float m) {
    match_ = std::clamp(m, 0.0f, 1.0f);
    root_->sizeDelta = Size();
}

float Canvas::ScaleFactor() const {
    float lw = std::log2(screenW_ / reference_.x);
    float lh = std::log2(screenH_ / reference_.y);
    return std::pow(2.0f, lw + (lh - lw) * match_);
}

Vec2 Canvas::Size() const {
    float s = ScaleFactor();
    return {screenW_ / s, screenH_ / s};
}

Rect Canvas::SafeArea() const {
    if (hasSafe_) return safe_;
    return {0, 0, static_cast<float>(screenW_), static_cast<float>(screenH_)};
}

void Canvas::SetSafeArea(const Rect& r) {
    hasSafe_ = true;
    safe_ = r;
}

float Canvas::MatchForScreen(float w, float h) {
    if (w <= 0 || h <= 0) return 0;
    float d = h / w - 1.7777778f;
    if (d >= -0.01f) return 0;
    return std::min(1.0f, std::fabs(d) + 0.05f);
}

void Canvas::SafeAreaAnchors(const Rect& safe, float w, float h, Vec2& mn, Vec2& mx) {
    if (h <= 0) { mn = {0, 0}; mx = {1, 1}; return; }
    mn = {0, safe.y / h};
    mx = {1, (safe.y + safe.h) / h};
}

// ------------------------------------------------------------ frame

void Canvas::UpdateNode(Node* n, float dt) {
    if (!n->ActiveSelf() || n->IsDestroyed()) return;
    for (size_t i = 0; i < n->Components().size(); ++i) {
        Component* c = n->Components()[i].get();
        if (c->enabled) c->Update(dt);
    }
    std::vector<Node*> kids = n->Children();  // handlers may reorder
    for (Node* k : kids)
        if (!k->IsDestroyed()) UpdateNode(k, dt);
}

static void LatePass(Node* n) {
    if (!n->ActiveSelf() || n->IsDestroyed()) return;
    for (size_t i = 0; i < n->Components().size(); ++i) {
        Component* c = n->Components()[i].get();
        if (c->enabled) c->LateUpdate();
    }
    std::vector<Node*> kids = n->Children();
    for (Node* k : kids) LatePass(k);
}

void Canvas::RebuildLayout() {
    root_->sizeDelta = Size();
    ForceRebuildLayoutImmediate(root_.get());
}

void Canvas::Update(float dt) {
    root_->sizeDelta = Size();
    UpdateNode(root_.get(), dt);
    RebuildLayout();
    LatePass(root_.get());
    if (focused_ && !focused_->node()->IsActiveInHierarchy()) SetFocus(nullptr);
    // Forget pointer targets that were destroyed, then free them.
    if (pressNode_ && pressNode_->IsDestroyed()) {
        pressNode_ = nullptr;
        pressSel_ = nullptr;
        pressScroll_ = nullptr;
        down_ = false;
        dragging_ = false;
    }
    if (pressSel_ && pressSel_->node()->IsDestroyed()) pressSel_ = nullptr;
    if (pressScroll_ && pressScroll_->node()->IsDestroyed()) pressScroll_ = nullptr;
    if (lastPressed_ && lastPressed_->IsDestroyed()) lastPressed_ = nullptr;
    if (focused_ && focused_->node()->IsDestroyed()) SetFocus(nullptr);
    Node::CollectDestroyed();
}

void Canvas::Visit(Node* n, Painter& p, Vec2 scale, Vec2 offset) {
    if (!n->ActiveSelf() || n->IsDestroyed()) return;
    p.SetTransform(scale, offset);
    for (auto& c : n->Components())
        if (c->enabled) c->Draw(p);
    if (n->ChildCount() == 0) return;
    if (n->clipChildren) {
        p.SetTransform(scale, offset);
        p.PushClip(n->LocalRect());
    }
    for (size_t i = 0; i < n->ChildCount(); ++i) {
        Node* k = n->Child(i);
        Vec2 piv = PivotInParent(k);
        Vec2 ks = scale * k->localScale;
        Vec2 ko{offset.x + scale.x * piv.x, offset.y + scale.y * piv.y};
        Visit(k, p, ks, ko);
    }
    if (n->clipChildren) p.PopClip();
}

void Canvas::Render(Painter& painter) {
    root_->sizeDelta = Size();
    Visit(root_.get(), painter, {1, 1}, {0, 0});
}

// ------------------------------------------------------------ coordinates

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
    float s = ScaleFactor();
    return {px.x / s, (screenH_ - px.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 c) const {
    float s = ScaleFactor();
    return {c.x * s, screenH_ - c.y * s};
}

// ------------------------------------------------------------ input

Node* Canvas::HitNode(Node* n, Vec2 pos, const Rect& clip) const {
    if (!n->ActiveSelf() || n->IsDestroyed()) return nullptr;
    Rect wr = n->WorldRect();
    Rect childClip = n->clipChildren ? clip.Intersect(wr) : clip;
    if (!n->clipChildren || childClip.Contains(pos)) {
        for (size_t i = n->ChildCount(); i-- > 0;)
            if (Node* h = HitNode(n->Child(i), pos, childClip)) return h;
    }
    if (!clip.Contains(pos) || !wr.Contains(pos)) return nullptr;
    for (auto& c : n->Components())
        if (c->IsRaycastTarget()) return n;
    return nullptr;
}

Node* Canvas::HitTest(Vec2 px) const {
    Vec2 pos = ScreenToCanvas(px);
    Rect all{-1e9f, -1e9f, 2e9f, 2e9f};
    for (size_t i = root_->ChildCount(); i-- > 0;)
        if (Node* h = HitNode(root_->Child(i), pos, all)) return h;
    return nullptr;
}

static Selectable* FirstSelectable(Node* n) {
    for (; n; n = n->Parent())
        for (auto& c : n->Components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled) return s;
    return nullptr;
}

static ScrollRect* FirstScroll(Node* n) {
    for (; n; n = n->Parent())
        for (auto& c : n->Components())
            if (auto* s = dynamic_cast<ScrollRect*>(c.get()); s && s->enabled) return s;
    return nullptr;
}

Component* Canvas::PressTarget(Vec2 px) const {
    Node* hit = HitTest(px);
    for (Node* n = hit; n; n = n->Parent())
        for (auto& c : n->Components()) {
            if (!c->enabled) continue;
            if (dynamic_cast<Selectable*>(c.get()) || dynamic_cast<ScrollRect*>(c.get())) return c.get();
        }
    return nullptr;
}

void Canvas::PointerDown(Vec2 px) {
    if (down_) PointerUp(lastPx_);
    down_ = true;
    dragging_ = false;
    downPx_ = lastPx_ = px;
    lastMoveTime_ = Clock::Now();
    Node* hit = HitTest(px);
    lastPressed_ = hit;
    pressNode_ = hit;
    pressSel_ = FirstSelectable(hit);
    pressScroll_ = FirstScroll(hit);
    // A selectable outside the scroll view that holds it does not drag it.
    if (pressSel_ && pressScroll_ && !pressSel_->node()->IsUnder(pressScroll_->node())) pressScroll_ = nullptr;
    if (focused_ && static_cast<Selectable*>(focused_) != pressSel_) SetFocus(nullptr);
    if (pressSel_ && pressSel_->IsInteractable()) {
        pressSel_->pressed = true;
        pressSel_->OnPointerDown(ScreenToCanvas(px));
    }
    if (pressScroll_) pressScroll_->StopMovement();
}

void Canvas::PointerMove(Vec2 px) {
    if (!down_) return;
    double now = Clock::Now();
    float dt = static_cast<float>(now - lastMoveTime_);
    lastMoveTime_ = now;
    if (!dragging_) {
        float dx = px.x - downPx_.x, dy = px.y - downPx_.y;
        if (std::sqrt(dx * dx + dy * dy) < dragThreshold) { return; }
        dragging_ = true;
        if (pressSel_ && pressSel_->TakesDrag() && pressSel_->IsInteractable()) {
            pressScroll_ = nullptr;
        } else {
            if (pressSel_) pressSel_->pressed = false;
            pressSel_ = nullptr;  // a drag cancels the click
            if (pressScroll_) {
                pressScroll_->BeginDrag();
                // The threshold's travel counts as part of the drag.
                lastPx_ = downPx_;
            }
        }
    }
    if (pressSel_ && pressSel_->TakesDrag()) {
        pressSel_->OnDrag(ScreenToCanvas(px));
    } else if (pressScroll_) {
        Vec2 d = ScreenToCanvas(px) - ScreenToCanvas(lastPx_);
        pressScroll_->Drag(d, dt > 0 ? dt : 1.0f / 60);
    }
    lastPx_ = px;
}

void Canvas::PointerUp(Vec2 px) {
    if (!down_) return;
    PointerMove(px);
    down_ = false;
    Selectable* sel = pressSel_;
    bool wasDrag = dragging_;
    if (pressScroll_ && pressScroll_->IsDragging()) pressScroll_->EndDrag();
    pressSel_ = nullptr;
    pressScroll_ = nullptr;
    pressNode_ = nullptr;
    dragging_ = false;
    if (!sel) return;
    sel->pressed = false;
    if (wasDrag || sel->node()->IsDestroyed()) return;
    // A click needs the release over the same widget.
    if (FirstSelectable(HitTest(px)) != sel) return;
    if (!sel->IsInteractable()) return;
    if (auto* field = dynamic_cast<InputField*>(sel)) {
        SetFocus(field);
        return;
    }
    sel->OnClick();
}

void Canvas::Wheel(Vec2 px, float dx, float dy) {
    ScrollRect* s = FirstScroll(HitTest(px));
    if (!s) return;
    s->StopMovement();
    Vec2 d{-dx * s->scrollSensitivity, -dy * s->scrollSensitivity};
    if (!s->vertical && s->horizontal && dx == 0) d = {dy * s->scrollSensitivity, 0};
    s->ScrollBy(d);
}

void Canvas::TextInput(std::string_view utf8) {
    if (focused_) focused_->InsertText(utf8);
}

void Canvas::TextEditing(std::string_view utf8) {
    if (focused_) {
        std::string s(utf8);
        focused_->SetComposition(std::move(s));
        focused_->Refresh();
    }
}

void Canvas::KeyDown(Key key) {
    if (!focused_) return;
    switch (key) {
        case Key::Backspace: focused_->Backspace(); break;
        case Key::Enter:
        case Key::Escape: SetFocus(nullptr); break;
        default: break;
    }
}

void Canvas::SetFocus(InputField* field) {
    if (focused_ == field) return;
    InputField* old = focused_;
    focused_ = field;
    if (old) old->OnLostFocus();
    if (field && focused_ == field) {
        field->canvas_ = this;
        field->focused_ = true;
        field->Refresh();
        if (onTextInputState) {
            Rect w = field->node()->WorldRect();
            Vec2 a = CanvasToScreen({w.x, w.yMax()});
            float s = ScaleFactor();
            onTextInputState(true, {a.x, a.y, w.w * s, w.h * s});
        }
    } else if (!focused_ && onTextInputState) {
        onTextInputState(false, {});
    }
}

}  // namespace eng

/*
 * Ties a tree of UI nodes to a screen measured in pixels: it scales and lays out the tree, runs
 * its components, draws it, and turns pointer, wheel, key and text input into calls on widgets.
 * Each Update runs the components, then the layout, then the late pass, and last drops its
 * references to destroyed nodes before they are freed. Input points arrive in pixels with y down
 * and become canvas units with y up before the tree is searched. A press is kept as a record from
 * PointerDown to PointerUp; handlers may change that list, so PointerMove and PointerUp find
 * records again by id.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyListener.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace eng {

namespace {
// Held by the first canvas built while the slot is empty, until MakeMain moves it. When its holder
// is destroyed the slot goes back to nullptr; no other canvas is promoted.
Canvas* g_main = nullptr;

}  // namespace

Canvas::Canvas(int w, int h, Vec2 reference) : screenW_(w), screenH_(h), reference_(reference) {
    // With anchors and pivot at zero, the root's sizeDelta is its whole size, which is why setting
    // it to Size() is enough wherever the screen or the match changes.
    root_ = std::make_unique<Node>("Canvas");
    root_->anchorMin = {0, 0};
    root_->anchorMax = {0, 0};
    root_->pivot = {0, 0};
    SetScreenSize(w, h);
    if (!g_main) g_main = this;
}

Canvas::~Canvas() {
    Node::CollectDestroyed();  // while the canvas can still answer its fields
    // Focus is dropped directly, not through SetFocus, so neither OnLostFocus nor onTextInputState
    // runs during teardown.
    focused_ = nullptr;
    pointers_.clear();
    keysDown_.clear();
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
    // Compares the clamped sizes, so 0 by 0 counts as 1 by 1; a zero would leave ScaleFactor
    // taking log2 of zero. The callback comes last, when the root already has its new size.
    const bool changed = std::max(1, w) != screenW_ || std::max(1, h) != screenH_;
    screenW_ = std::max(1, w);
    screenH_ = std::max(1, h);
    root_->sizeDelta = Size();
    if (changed && onScreenSizeChanged) onScreenSizeChanged();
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

// The screen in canvas units. A 2160x1920 screen with a 1080x1920 reference and match 0 has scale
// 2, so the canvas is 1080x960.
Vec2 Canvas::Size() const {
    float s = ScaleFactor();
    return {screenW_ / s, screenH_ / s};
}

// In screen pixels, not canvas units. Once set, the area is returned as given; SetScreenSize does
// not adjust it.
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
    // Compares height over width with 16:9 upright. 1080x2400 is taller and gives 0; 1536x2048
    // gives d = -0.444 and a match of about 0.494; 1920x1080 gives d = -1.215, capped at 1.
    float d = h / w - 1.7777778f;
    if (d >= -0.01f) return 0;
    return std::min(1.0f, std::fabs(d) + 0.05f);
}

void Canvas::SafeAreaAnchors(const Rect& safe, float w, float h, Vec2& mn, Vec2& mx) {
    if (h <= 0) { mn = {0, 0}; mx = {1, 1}; return; }
    // Only the vertical extent is narrowed; the width stays 0 to 1. With h = 2000, safe.y = 100
    // and safe.h = 1800 the anchors run from 0.05 to 0.95.
    mn = {0, safe.y / h};
    mx = {1, (safe.y + safe.h) / h};
}

// ------------------------------------------------------------ frame

void Canvas::UpdateNode(Node* n, float dt) {
    if (!n->ActiveSelf() || n->IsDestroyed()) return;
    // Indexed, with the size read on every turn, because an Update may add components and move the
    // list's storage.
    for (size_t i = 0; i < n->Components().size(); ++i) {
        Component* c = n->Components()[i].get();
        if (c->enabled) c->Update(dt);
    }
    std::vector<Node*> kids = n->Children();  // handlers may reorder
    for (Node* k : kids)
        if (!k->IsDestroyed()) UpdateNode(k, dt);
}

// Runs after the layout, so LateUpdate sees this frame's rectangles, which Update cannot.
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
    // A field that was hidden this frame, itself or through a parent, gives up the keyboard.
    if (focused_ && !focused_->node()->IsActiveInHierarchy()) SetFocus(nullptr);
    // Forget pointer targets that were destroyed, then free them. A pointer
    // whose pressed node went is forgotten: its release does nothing.
    for (size_t i = pointers_.size(); i-- > 0;) {
        // Walked from the end so that erasing a record does not skip the next one.
        Pointer& p = pointers_[i];
        if (p.node && p.node->IsDestroyed()) {
            pointers_.erase(pointers_.begin() + static_cast<long>(i));
            continue;
        }
        // The selectable and the scroll view may sit on ancestors of the pressed node, so each is
        // checked on its own.
        if (p.sel && p.sel->node()->IsDestroyed()) p.sel = nullptr;
        if (p.captured && p.captured->node()->IsDestroyed()) p.captured = nullptr;
        if (p.scroll && p.scroll->node()->IsDestroyed()) p.scroll = nullptr;
    }
    // The entry stays with a null listener: the key still counts as held, so its repeats go
    // nowhere instead of reaching another listener.
    for (auto& [key, l] : keysDown_)
        if (l && KeyListener::IsAlive(l) && l->node()->IsDestroyed()) l = nullptr;
    if (lastPressed_ && lastPressed_->IsDestroyed()) lastPressed_ = nullptr;
    if (focused_ && focused_->node()->IsDestroyed()) SetFocus(nullptr);
    Node::CollectDestroyed();
}

// Searched in reverse drawing order: a node's children (the last first),
// then the node's own components, which draw before its children. `clip`:
// the clip rectangle on the canvas (nullptr: none).
Node* Canvas::FindCover(Node* n, const Painter& p, const Affine& m, const Rect* clip) const {
    if (!n->ActiveSelf() || n->IsDestroyed()) return nullptr;
    // A turned node cannot be the cover itself, but its children are still searched, since one may
    // be turned back upright.
    const bool plain = m.Unrotated();
    if (n->ChildCount() > 0) {
        const Rect* inner = clip;
        Rect own;
        if (n->clipChildren) {
            // A turned clip is its bounding box; nothing below it is looked at.
            if (!plain) return nullptr;
            own = Painter::MapRect(m, n->LocalRect());
            if (clip) own = own.Intersect(*clip);
            inner = &own;
        }
        // Nothing a clip short of the target lets through can cover it.
        if (!inner || p.CoversTarget(*inner))
            for (size_t i = n->ChildCount(); i-- > 0;) {
                Node* k = n->Child(i);
                if (Node* c = FindCover(k, p, m.Then(k->ToParent()), inner)) return c;
            }
    }
    if (!plain) return nullptr;
    // Tested against the clip from above, not the node's own, which applies to its children alone.
    for (auto& c : n->Components()) {
        if (!c->enabled || !c->PaintsOpaqueRect()) continue;
        Rect r = Painter::MapRect(m, n->LocalRect());
        if (p.CoversTarget(clip ? r.Intersect(*clip) : r)) return n;
    }
    return nullptr;
}

Node* Canvas::TopCover(const Painter& painter) const { return FindCover(root_.get(), painter, Affine{}, nullptr); }

// `depth` < coverPath_.size(): n is coverPath_[depth], a node on the way to
// the covering node, whose own drawing and earlier children are hidden.
void Canvas::Visit(Node* n, Painter& p, const Affine& m, size_t depth) {
    if (!n->ActiveSelf() || n->IsDestroyed()) return;
    // Null on the covering node itself and off the path, where everything is drawn; set on its
    // ancestors, whose components lie beneath the cover.
    Node* next = depth + 1 < coverPath_.size() ? coverPath_[depth + 1] : nullptr;
    p.SetTransform(m);
    if (!next)
        for (auto& c : n->Components())
            if (c->enabled) c->Draw(p);
    if (n->ChildCount() == 0) return;
    if (n->clipChildren) {
        // Set again because a component's Draw may have left another transform, and the clip is in
        // this node's own space.
        p.SetTransform(m);
        p.PushClip(n->LocalRect());
    }
    for (size_t i = 0; i < n->ChildCount(); ++i) {
        Node* k = n->Child(i);
        if (next && k != next) continue;
        if (!k->ActiveSelf() || k->IsDestroyed()) continue;
        // A depth of coverPath_.size() means off the path. With the path root, A, B, the root
        // skips the children before A, visits A at depth 1, then clears next, so the siblings
        // after A are drawn in full.
        Visit(k, p, m.Then(k->ToParent()), next ? depth + 1 : coverPath_.size());
        next = nullptr;
    }
    if (n->clipChildren) p.PopClip();
}

void Canvas::Render(Painter& painter) {
    root_->sizeDelta = Size();
    // An empty path makes Visit draw the whole tree. Otherwise it is filled from the cover
    // upwards, inserting at the front, so the root ends at index 0 as Visit expects.
    coverPath_.clear();
    if (painter.skipHidden)
        if (Node* cover = TopCover(painter))
            for (Node* n = cover; n; n = n->Parent()) coverPath_.insert(coverPath_.begin(), n);
    Visit(root_.get(), painter, Affine{}, 0);
    coverPath_.clear();
}

// ------------------------------------------------------------ coordinates

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
    // Flips y as well as scaling: on a screen 1920 high at scale 2, pixel (100, 1820) becomes (50,
    // 50).
    float s = ScaleFactor();
    return {px.x / s, (screenH_ - px.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 c) const {
    float s = ScaleFactor();
    return {c.x * s, screenH_ - c.y * s};
}

// ------------------------------------------------------------ input

// `turned`: this node or one above it is turned, so its bounding box is only
// a first test and the point is checked in the node's own rectangle.
Node* Canvas::HitNode(Node* n, Vec2 pos, const Rect& clip, bool turned) const {
    if (!n->ActiveSelf() || n->IsDestroyed()) return nullptr;
    turned = turned || NormalizedDegrees(n->localRotation) != 0;
    Rect wr = n->WorldRect();
    // A turned clipping node clips to its bounding box.
    Rect childClip = n->clipChildren ? clip.Intersect(wr) : clip;
    // Children may stick out of a node that does not clip, so they are searched even when the
    // point misses their parent.
    if (!n->clipChildren || childClip.Contains(pos)) {
        for (size_t i = n->ChildCount(); i-- > 0;)
            if (Node* h = HitNode(n->Child(i), pos, childClip, turned)) return h;
    }
    if (!clip.Contains(pos) || !wr.Contains(pos)) return nullptr;
    if (turned && !n->ContainsWorldPoint(pos)) return nullptr;
    for (auto& c : n->Components())
        if (c->IsRaycastTarget()) return n;
    return nullptr;
}

Node* Canvas::HitTest(Vec2 px) const {
    Vec2 pos = ScreenToCanvas(px);
    // Stands for no clip. The search starts at the root's children, so the root itself is never
    // hit.
    Rect all{-1e9f, -1e9f, 2e9f, 2e9f};
    for (size_t i = root_->ChildCount(); i-- > 0;)
        if (Node* h = HitNode(root_->Child(i), pos, all, false)) return h;
    return nullptr;
}

// Nearest enabled selectable from the node upwards. One that is not interactable is still
// returned, so it stops the press from passing to a selectable above it; callers check
// IsInteractable themselves.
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

// Finds the nearer of the two kinds, without pressing anything; on a node holding both, the
// earlier component wins.
Component* Canvas::PressTarget(Vec2 px) const {
    Node* hit = HitTest(px);
    for (Node* n = hit; n; n = n->Parent())
        for (auto& c : n->Components()) {
            if (!c->enabled) continue;
            if (dynamic_cast<Selectable*>(c.get()) || dynamic_cast<ScrollRect*>(c.get())) return c.get();
        }
    return nullptr;
}

// The result points into pointers_ and is good only until a record is added or erased.
Canvas::Pointer* Canvas::FindPointer(int64_t id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool Canvas::IsPointerDown(int64_t id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return true;
    return false;
}

// Several pointers can hold one control, so its pressed look may go only when no other record
// still captures it.
bool Canvas::Captures(const Selectable* s, const Pointer* except) const {
    for (const Pointer& p : pointers_)
        if (&p != except && p.captured == s) return true;
    return false;
}

void Canvas::PointerDown(Vec2 px, int64_t id) {
    // A second down without an up first releases the old press where it last was, which may
    // complete a click.
    if (Pointer* old = FindPointer(id)) PointerUp(old->lastPx, id);
    Pointer p;
    p.id = id;
    p.downPx = p.lastPx = px;
    p.lastMoveTime = Clock::Now();
    Node* hit = HitTest(px);
    lastPressed_ = hit;
    p.node = hit;
    p.sel = FirstSelectable(hit);
    p.scroll = FirstScroll(hit);
    // A selectable outside the scroll view that holds it does not drag it.
    if (p.sel && p.scroll && !p.sel->node()->IsUnder(p.scroll->node())) p.scroll = nullptr;
    if (focused_ && static_cast<Selectable*>(focused_) != p.sel) SetFocus(nullptr);
    // A selectable that is not interactable stays in p.sel but is not captured, so it gets neither
    // the down nor the up call.
    Selectable* down = p.sel && p.sel->IsInteractable() ? p.sel : nullptr;
    p.captured = down;
    if (p.scroll) p.scroll->StopMovement();
    // Stored before the handlers run, so they already see this pointer as down; afterwards the
    // local copy is not used.
    pointers_.push_back(p);
    if (down) {
        down->pressed = true;
        Vec2 pos = ScreenToCanvas(px);
        down->OnPointerDown(pos);
        down->onPointerDown.Invoke(pos);
    }
}

void Canvas::PointerMove(Vec2 px, int64_t id) {
    Pointer* pp = FindPointer(id);
    if (!pp) return;
    Pointer& p = *pp;
    double now = Clock::Now();
    float dt = static_cast<float>(now - p.lastMoveTime);
    p.lastMoveTime = now;
    if (!p.dragging) {
        float dx = px.x - p.downPx.x, dy = px.y - p.downPx.y;
        // The threshold is in pixels: at 10, a move of (6, 7) is still a press, while (6, 8),
        // exactly 10 long, starts a drag. lastPx stays put until then.
        if (std::sqrt(dx * dx + dy * dy) < dragThreshold) { return; }
        p.dragging = true;
        // A control that takes drags wins over the scroll view around it, for the rest of this
        // press.
        if (p.sel && p.sel->TakesDrag() && p.sel->IsInteractable()) {
            p.scroll = nullptr;
        } else {
            // A drag cancels the click; a control that scrolls away with its
            // list no longer looks held, one held in place still does.
            if (p.sel && p.scroll && !Captures(p.sel, &p)) p.sel->pressed = false;
            p.sel = nullptr;
            if (p.scroll) {
                p.scroll->BeginDrag();
                // The threshold's travel counts as part of the drag.
                p.lastPx = p.downPx;
            }
        }
    }
    if (p.sel && p.sel->TakesDrag()) {
        p.sel->OnDrag(ScreenToCanvas(px));
    } else if (p.scroll) {
        // Subtracting converted points gives a canvas distance: at scale 2, moving 20 pixels down
        // gives (0, -10).
        Vec2 d = ScreenToCanvas(px) - ScreenToCanvas(p.lastPx);
        // Two moves at the same clock reading give dt = 0; a 60th of a second stands in, so Drag
        // gets a positive time.
        p.scroll->Drag(d, dt > 0 ? dt : 1.0f / 60);
    }
    // Handlers may have pressed or released other pointers.
    if (Pointer* again = FindPointer(id)) again->lastPx = px;
}

void Canvas::PointerUp(Vec2 px, int64_t id) {
    if (!FindPointer(id)) return;
    // The last stretch counts as movement first, so a release beyond the threshold ends a drag
    // instead of clicking.
    PointerMove(px, id);
    Pointer* pp = FindPointer(id);
    if (!pp) return;
    // Copied and erased before any handler runs, so Captures below counts just the pointers still
    // down and handlers may change the list.
    Pointer p = *pp;
    pointers_.erase(pointers_.begin() + (pp - pointers_.data()));
    if (p.scroll && p.scroll->IsDragging()) p.scroll->EndDrag();
    Vec2 pos = ScreenToCanvas(px);
    if (p.captured && !p.captured->node()->IsDestroyed()) {
        if (!Captures(p.captured, nullptr)) p.captured->pressed = false;
        // The captured control hears of the release even when a drag has cancelled its click.
        p.captured->OnPointerUp(pos);
        p.captured->onPointerUp.Invoke(pos);
    }
    Selectable* sel = p.sel;
    if (!sel) return;
    if (!Captures(sel, nullptr)) sel->pressed = false;
    if (p.dragging || sel->node()->IsDestroyed()) return;
    // A click needs the release over the same widget.
    if (FirstSelectable(HitTest(px)) != sel) return;
    // Asked again because the control may have been switched off since the press.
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
    // A plain wheel moves a list that scrolls only sideways: at sensitivity 10, dy = 1 gives (10,
    // 0).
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

// Visits nodes in drawing order and overwrites the result at each match, so the listener drawn
// last wins.
static void FindTopListener(Node* n, KeyListener*& top) {
    if (!n->ActiveSelf() || n->IsDestroyed()) return;
    for (auto& c : n->Components())
        if (auto* l = dynamic_cast<KeyListener*>(c.get()); l && l->enabled) top = l;
    for (size_t i = 0; i < n->ChildCount(); ++i) FindTopListener(n->Child(i), top);
}

KeyListener* Canvas::TopKeyListener() const {
    KeyListener* top = nullptr;
    FindTopListener(root_.get(), top);
    return top;
}

void Canvas::KeyDown(Key key, unsigned mods, bool repeat) {
    if (focused_) {
        // A focused field takes the key whole; it is not recorded in keysDown_, so no listener
        // gets its up.
        focused_->HandleKey(key, mods);
        return;
    }
    KeyListener* held = nullptr;
    bool isHeld = false;
    for (auto& [k, l] : keysDown_)
        if (k == key) { held = l; isHeld = true; }
    if (isHeld) {
        // A repeat (or a down with no up in between) goes where the first one went.
        if (held && KeyListener::IsAlive(held) && held->repeats) held->onKeyDown.Invoke(key);
        return;
    }
    // A repeat of an unrecorded key, such as one first pressed while a field had focus, does not
    // start a new press.
    if (repeat) return;
    KeyListener* top = TopKeyListener();
    // Recorded even without a listener, so that one appearing while the key is held does not get
    // its repeats.
    keysDown_.push_back({key, top});
    if (top) top->onKeyDown.Invoke(key);
}

void Canvas::KeyUp(Key key) {
    for (size_t i = 0; i < keysDown_.size(); ++i) {
        if (keysDown_[i].first != key) continue;
        KeyListener* l = keysDown_[i].second;
        // Erased before the call, so the handler may change the list. The up goes to whoever got
        // the down, even if another listener is now on top.
        keysDown_.erase(keysDown_.begin() + static_cast<long>(i));
        if (l && KeyListener::IsAlive(l)) l->onKeyUp.Invoke(key);
        return;
    }
}

void Canvas::SetFocus(InputField* field) {
    if (focused_ == field) return;
    InputField* old = focused_;
    // Changed before OnLostFocus, which may itself move the focus; the check below then skips a
    // field that is no longer the focused one.
    focused_ = field;
    if (old) old->OnLostFocus();
    if (field && focused_ == field) {
        field->canvas_ = this;
        field->focused_ = true;
        field->Refresh();
        if (onTextInputState) {
            Rect w = field->node()->WorldRect();
            // The canvas top edge, yMax, becomes the smaller pixel y, so this is the field's
            // top-left corner on the screen.
            Vec2 a = CanvasToScreen({w.x, w.yMax()});
            float s = ScaleFactor();
            onTextInputState(true, {a.x, a.y, w.w * s, w.h * s});
        }
    } else if (!focused_ && onTextInputState) {
        // Sent only when no field has focus, so moving from one field to another does not turn
        // text input off in between.
        onTextInputState(false, {});
    }
}

}  // namespace eng

/*
 * Implements the scene tree: ownership, lookup, sibling order, cloning, removal and rectangle
 * geometry. A parent owns its children through unique_ptr and parent_ is a plain back pointer, so
 * moves go through Detach, which hands over ownership, and an insertion that sets parent_ again.
 * Destroy parks a detached subtree in the shared Graveyard until CollectDestroyed frees it. Sizes
 * and positions are not cached: they are computed from the anchors up to the root on each call, so
 * a changed field takes effect at once.
 */
#include "engine/ui/Node.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace eng {

namespace {
std::vector<std::unique_ptr<Node>>& Graveyard() {
    static std::vector<std::unique_ptr<Node>> g;
    return g;
}
}  // namespace

Node* CloneMap::MapNode(const Node* original) const {
    auto it = nodes_.find(original);
    // Anything not in the map, null included, comes back unchanged, which keeps references that
    // point outside the cloned subtree.
    return it == nodes_.end() ? const_cast<Node*>(original) : it->second;
}

Component* CloneMap::MapComponent(const Component* original) const {
    auto it = comps_.find(original);
    return it == comps_.end() ? const_cast<Component*>(original) : it->second;
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Components first: they may look at the node's children while going.
    components_.clear();
    children_.clear();
}

Node* Node::Child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> v;
    v.reserve(children_.size());
    for (auto& c : children_) v.push_back(c.get());
    return v;
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

std::string Node::Path() const {
    std::string p = name_;
    // The loop stops before the root, so its name is left out: button under main under the root
    // gives "main/button". Only the root's own path shows its name.
    for (const Node* n = parent_; n && n->parent_; n = n->parent_) p = n->name_ + "/" + p;
    return p;
}

bool Node::IsUnder(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::AddChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* raw = child.get();
    // IsUnder also matches the node itself, so this one test rejects both self-parenting and a
    // cycle.
    if (IsUnder(raw)) {
        Log::Error("节点不能放到自己下面: " + raw->Path());
        return nullptr;
    }
    raw->parent_ = this;
    children_.insert(children_.begin() + FrontIndex(raw), std::move(child));
    return raw;
}

// Relies on the nodes that stay on top forming the tail of the list. With [a, b, toast], where
// toast stays on top, an ordinary child gets index 2 and another top one gets 3.
size_t Node::FrontIndex(const Node* child) const {
    if (child->staysOnTop_) return children_.size();
    size_t i = 0;
    while (i < children_.size() && !children_[i]->staysOnTop_) ++i;
    return i;
}

// The caller receives ownership: dropping the result frees this node. A node without a parent
// yields nullptr, since no list here owns it.
std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this) {
            std::unique_ptr<Node> me = std::move(sib[i]);
            sib.erase(sib.begin() + i);
            parent_ = nullptr;
            return me;
        }
    }
    return nullptr;
}

void Node::SetParent(Node* newParent) {
    if (!newParent || newParent == parent_) {
        // Setting the current parent again just brings the node to the front; a null parent
        // changes nothing.
        if (newParent == parent_ && parent_) SetAsLastSibling();
        return;
    }
    // Must be checked before Detach, while the node is still owned by its old parent and can be
    // left in place.
    if (newParent->IsUnder(this)) {
        Log::Error("节点不能放到自己下面: " + Path());
        return;
    }
    std::unique_ptr<Node> me = Detach();
    if (!me) {
        Log::Error("SetParent: 只有挂在树上的节点才能移动: " + name_);
        return;
    }
    newParent->AddChild(std::move(me));
}

Node* Node::FindImpl(std::string_view path, bool log) const {
    const Node* cur = this;
    std::string_view rest = path;
    while (cur && !rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view step = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Empty steps are skipped, so "a//b" equals "a/b" and an empty path returns this node. A
        // ".." step above the root ends the search with nullptr.
        if (step.empty() || step == ".") continue;
        const Node* next = nullptr;
        if (step == "..") {
            next = cur->parent_;
        } else {
            for (auto& c : cur->children_)
                if (c->name_ == step) { next = c.get(); break; }
        }
        cur = next;
    }
    if (!cur && log) Log::Error("找不到节点: " + Path() + " 下的 \"" + std::string(path) + "\"");
    return const_cast<Node*>(cur);
}

Node* Node::Find(std::string_view path) const { return FindImpl(path, true); }
Node* Node::TryFind(std::string_view path) const { return FindImpl(path, false); }

Node* Node::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* f = c->FindDeep(name)) return f;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int cur = SiblingIndex();
    // The list holds at least this node, so the upper bound is never below 0.
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (cur == index) return;
    std::unique_ptr<Node> me = std::move(sib[cur]);
    sib.erase(sib.begin() + cur);
    // The index is the final position, counted after the erase: moving b to 3 in [a, b, c, d]
    // gives [a, c, d, b].
    sib.insert(sib.begin() + index, std::move(me));
}

void Node::SetAsLastSibling() {
    if (!parent_) return;
    Node* parent = parent_;
    std::unique_ptr<Node> me = Detach();
    // Detach cleared parent_, so it is restored by hand. FrontIndex runs after the removal and
    // therefore counts only the siblings.
    parent_ = parent;
    parent->children_.insert(parent->children_.begin() + parent->FrontIndex(this), std::move(me));
}

void Node::SetStaysOnTop(bool on) {
    staysOnTop_ = on;
    // Repositions at once in both directions: switching off moves the node below the siblings that
    // still stay on top.
    SetAsLastSibling();
}

void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_ || n->destroyed_) return false;
    return true;
}

void Node::CloneInto(Node* copy, CloneMap& map) const {
    // Registers each original with its copy, so that OnCloned can translate references once the
    // whole subtree exists.
    map.Add(this, copy);
    copy->active_ = active_;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->pivot = pivot;
    copy->anchoredPosition = anchoredPosition;
    copy->sizeDelta = sizeDelta;
    copy->localScale = localScale;
    copy->localRotation = localRotation;
    copy->clipChildren = clipChildren;
    for (auto& c : components_) {
        std::unique_ptr<Component> cc = c->CloneComponent();
        if (!cc) {
            Log::Error("组件无法复制, 已略过: " + Path());
            continue;
        }
        Component* raw = copy->Attach(std::move(cc));
        map.Add(c.get(), raw);
    }
    for (auto& ch : children_) {
        if (ch->destroyed_) continue;
        Node* cc = copy->AddChild(ch->name_);
        ch->CloneInto(cc, map);
    }
}

Node* Node::Clone(Node* parent) const {
    if (!parent) parent = parent_;
    auto copy = std::make_unique<Node>(name_);
    CloneMap map;
    // The copy is completed while detached, so cloning under a node of the source subtree does not
    // copy the copy.
    CloneInto(copy.get(), map);
    Node* raw = copy.get();
    if (parent) {
        parent->AddChild(std::move(copy));
    } else {
        Log::Error("Clone 没有父节点: " + name_);
        Graveyard().push_back(std::move(copy));  // freed with the destroyed nodes
        return nullptr;
    }
    // Let every copied component redirect its references into the copy.
    std::vector<Node*> stack{raw};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Runs only after the map is full, because a component may refer to a node that was copied
        // later than itself.
        for (auto& c : n->components_) c->OnCloned(map);
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
    return raw;
}

void Node::MarkDestroyed() {
    // Flags the whole subtree, so code still holding a pointer to a descendant can see IsDestroyed
    // while the object is alive.
    destroyed_ = true;
    for (auto& c : children_) c->MarkDestroyed();
}

void Node::Destroy() {
    if (destroyed_) return;
    MarkDestroyed();
    // The node moves to the Graveyard instead of being freed, which keeps this valid for the
    // running caller. A repeated call returns early above.
    std::unique_ptr<Node> me = Detach();
    if (me) Graveyard().push_back(std::move(me));
}

void Node::DestroyImmediate() {
    MarkDestroyed();
    std::unique_ptr<Node> me = Detach();
    // Frees this object when it had a parent; no member may be touched afterwards.
    me.reset();
}

void Node::CollectDestroyed() {
    // Destructors may destroy further nodes; loop until quiet.
    while (!Graveyard().empty()) {
        // The batch is moved out first, so a destructor that calls Destroy appends to the emptied
        // list and not to the one being cleared.
        auto dead = std::move(Graveyard());
        Graveyard().clear();
        dead.clear();
    }
}

void Node::DestroyChildren() {
    // Marked before freeing, so destructors that look at these nodes already see them as
    // destroyed.
    for (auto& c : children_) c->MarkDestroyed();
    children_.clear();
}

Component* Node::Attach(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    c->node_ = this;
    components_.push_back(std::move(c));
    return components_.back().get();
}

void Node::LogMissingComponent(const char* type) const {
    Log::Error(std::string("节点上没有组件 ") + type + ": " + Path());
}

// ------------------------------------------------------------ rectangle

Vec2 Node::RectSize() const {
    // Recurses up to the root, whose parent size counts as zero, so its size is just sizeDelta. A
    // parent 200 wide with anchors 0 to 1 and sizeDelta.x -40 gives 160.
    Vec2 ps = parent_ ? parent_->RectSize() : Vec2{0, 0};
    return {(anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x, (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y};
}

Rect Node::LocalRect() const {
    Vec2 s = RectSize();
    // The origin is the pivot: size 100 x 40 with pivot (0.5, 0) spans x from -50 to 50 and y from
    // 0 to 40.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The pivot's position in the parent's own coordinates.
static Vec2 PivotInParent(const Node* n) {
    const Node* p = n->Parent();
    if (!p) return n->anchoredPosition;
    Rect pr = p->LocalRect();
    // With stretched anchors the reference point lies at the pivot's fraction between them: 0.25
    // to 0.75 with pivot 0.5 gives 0.5 of the parent's width.
    Vec2 ref{n->anchorMin.x + (n->anchorMax.x - n->anchorMin.x) * n->pivot.x,
             n->anchorMin.y + (n->anchorMax.y - n->anchorMin.y) * n->pivot.y};
    return {pr.x + ref.x * pr.w + n->anchoredPosition.x, pr.y + ref.y * pr.h + n->anchoredPosition.y};
}

Vec2 Node::WorldScale() const {
    Vec2 s = localScale;
    for (const Node* n = parent_; n; n = n->parent_) s = s * n->localScale;
    return s;
}

Affine Node::ToParent() const {
    Vec2 piv = PivotInParent(this);
    // Without a turn the matrix is plain scale and offset, so RotateScale is not needed.
    if (localRotation == 0) return {localScale.x, 0, 0, localScale.y, piv.x, piv.y};
    Affine m = Affine::RotateScale(localRotation, localScale);
    m.tx = piv.x;
    m.ty = piv.y;
    return m;
}

// The root contributes only the shift to its corner; its own scale, turn and anchoredPosition are
// not applied.
Vec2 Node::LocalToWorld(Vec2 p) const {
    // The root's own coordinates are the canvas's, with the origin at its
    // lower-left corner.
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->parent_) {
            Rect r = n->LocalRect();
            p = Vec2{p.x - r.x, p.y - r.y};
            break;
        }
        p = n->ToParent().Apply(p);
    }
    return p;
}

Vec2 Node::WorldToLocal(Vec2 w) const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    Vec2 p = w;
    const Node* root = chain.back();
    Rect rr = root->LocalRect();
    p = Vec2{p.x + rr.x, p.y + rr.y};
    // Reverses LocalToWorld from the top down. The root was handled above, so the walk starts at
    // its child, at size - 2, and ends at this node; for the root itself it does not run.
    for (int i = static_cast<int>(chain.size()) - 2; i >= 0; --i) {
        const Node* n = chain[i];
        Vec2 piv = PivotInParent(n);
        p = Vec2{p.x - piv.x, p.y - piv.y};
        if (n->localRotation != 0) {
            // Undo the turn (a transposed rotation), then the scale.
            Affine r = Affine::RotateScale(n->localRotation, {1, 1});
            p = Vec2{r.a * p.x + r.b * p.y, r.c * p.x + r.d * p.y};
        }
        // A zero scale cannot be undone; it is taken as 1.
        float sx = n->localScale.x == 0 ? 1 : n->localScale.x;
        float sy = n->localScale.y == 0 ? 1 : n->localScale.y;
        p = Vec2{p.x / sx, p.y / sy};
    }
    return p;
}

// Has to agree with LocalToWorld, including the treatment of the root, since ContainsWorldPoint
// uses this transform along with WorldToLocal.
Affine Node::WorldTransform() const {
    Affine m;
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->parent_) {
            Rect r = n->LocalRect();
            return Affine::Translate({-r.x, -r.y}).Then(m);
        }
        m = n->ToParent().Then(m);
    }
    return m;
}

Rect Node::WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

// The WorldRect test is needed because WorldToLocal treats a zero scale as 1 and could otherwise
// report a hit on a collapsed node. The final test runs in local space, so a turned node is hit by
// its real shape and not by its bounding box.
bool Node::ContainsWorldPoint(Vec2 world) const {
    Rect l = LocalRect();
    // A zero size or a zero scale somewhere above hits nothing.
    if (l.Empty() || WorldRect().Empty()) return false;
    return l.Contains(WorldToLocal(world));
}

// For left 10, right 30 and a centred pivot, sizeDelta.x is -40 and anchoredPosition.x is -10; in
// a parent 200 wide the node spans 10 to 170.
void Node::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    // With stretched anchors the pivot sits at pivot * size of the inset area.
    anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

void Node::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vec2 ps = parent_ ? parent_->RectSize() : Vec2{0, 0};
    // Subtracts the part the anchors already supply: size 150 in a parent 200 wide with anchors 0
    // to 1 stores -50. The result holds for the parent's present size and has to be set again when
    // that changes.
    if (i == 0) sizeDelta.x = size - (anchorMax.x - anchorMin.x) * ps.x;
    else sizeDelta.y = size - (anchorMax.y - anchorMin.y) * ps.y;
}

void Node::SetSize(Vec2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

}  // namespace eng

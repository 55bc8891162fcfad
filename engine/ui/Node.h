#pragma once
// Scene nodes: the tree every screen is made of.
//
// A node has a name, a parent and ordered children. The order of the children
// is the draw order: later siblings draw over earlier ones and are hit first by
// the pointer, so SetAsLastSibling() brings a screen to the front.
//
// Each node carries a rectangle placed like this (y points up):
//   - anchorMin / anchorMax: fractions of the parent's rectangle; equal anchors
//     pin the node to a point of the parent, different ones stretch it;
//   - pivot: the node's own reference point as a fraction of its rectangle;
//   - anchoredPosition: offset of the pivot from the anchor reference point;
//   - sizeDelta: the size added to the anchor region (the plain size when the
//     anchors are equal);
//   - localScale: scales the node and everything under it around the pivot;
//   - localRotation: turns the node and everything under it about the pivot,
//     in degrees, counter-clockwise (y up), after the scale. A child's turn
//     adds to its parent's. NaN and infinities draw as 0; any other angle is
//     folded into one turn (1e9 degrees draws as 280).
//
// Widgets are components of nodes (Widgets.h): node->Get<eng::Button>().
// The scene knows nothing of SDL; renderers draw it (engine/render/).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/ui/Types.h"

namespace eng {

class Node;
class Component;
class Painter;

enum class Axis { Horizontal = 0, Vertical = 1 };

// Maps the nodes and components of a cloned subtree to their copies, so that
// components can point their references at the copy's own parts.
class CloneMap {
public:
    Node* MapNode(const Node* original) const;
    Component* MapComponent(const Component* original) const;
    // Typed form: a reference to a component inside the cloned subtree maps to
    // the copy's component; a reference outside the subtree stays as it was.
    template <class T>
    T* Map(T* original) const {
        if constexpr (std::is_base_of_v<Node, T>) {
            return static_cast<T*>(MapNode(original));
        } else {
            return static_cast<T*>(MapComponent(original));
        }
    }
    void Add(const Node* from, Node* to) { nodes_[from] = to; }
    void Add(const Component* from, Component* to) { comps_[from] = to; }
private:
    std::unordered_map<const Node*, Node*> nodes_;
    std::unordered_map<const Component*, Component*> comps_;
};

// Base of everything that can be attached to a node.
class Component {
public:
    virtual ~Component() = default;
    Node* node() const { return node_; }
    bool enabled = true;

    // A copy of this component for a cloned node, or nullptr when the type
    // cannot be cloned (logged once). Event handlers are not copied: code that
    // clones a row wires the row's handlers itself.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // After a whole subtree was cloned: redirect references into the copy.
    virtual void OnCloned(const CloneMap& map) {}

    // Called once per frame for components of active nodes (before layout).
    virtual void Update(float dt) {}
    // Layout, bottom-up: compute sizes that depend on children (fit content).
    virtual void CalculateLayout() {}
    // Layout, top-down: place the children.
    virtual void SetLayout() {}
    // Called once per frame after layout (scroll views clamp and report here).
    virtual void LateUpdate() {}
    // Draws the component; the node's transform is already in the painter.
    virtual void Draw(Painter& p) {}
    // True when the pointer can hit this component (graphics with raycastTarget).
    virtual bool IsRaycastTarget() const { return false; }
    // True when Draw paints every pixel of the node's rectangle with an
    // opaque colour (a screen's plain backdrop): whatever such a rectangle
    // over the whole window hides is then not drawn at all.
    virtual bool PaintsOpaqueRect() const { return false; }

protected:
    Component() = default;
    Component(const Component& o) : enabled(o.enabled) {}
    Component& operator=(const Component&) = delete;

private:
    friend class Node;
    Node* node_ = nullptr;
};

// Declares the copy-based clone of a component class:
//   class RadarMap : public eng::MeshGraphic { ENG_CLONEABLE(RadarMap) ... };
#define ENG_CLONEABLE(Type)                                                  \
public:                                                                      \
    std::unique_ptr<eng::Component> CloneComponent() const override {        \
        return std::unique_ptr<eng::Component>(new Type(*this));             \
    }

class Node {
public:
    explicit Node(std::string name = "");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity and tree ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const;  // nullptr when out of range
    std::vector<Node*> Children() const;
    // Root of the tree this node is in.
    Node* Root();
    // Names from the root down, joined by '/' (for messages).
    std::string Path() const;
    // True when `ancestor` is this node or one of its parents.
    bool IsUnder(const Node* ancestor) const;

    // Makes a new empty child, last in draw order.
    Node* AddChild(std::string name);
    // Adopts a node made elsewhere (or taken from another parent) as last child.
    Node* AddChild(std::unique_ptr<Node> child);
    // Moves this node under another parent, as its last child. The local
    // placement fields are kept as they are.
    void SetParent(Node* newParent);

    // Direct child by name, or a path of child names "a/b/c" (each step a
    // direct child, the first of that name). Unknown: nullptr and one log line.
    Node* Find(std::string_view path) const;
    Node* FindPath(std::string_view path) const { return Find(path); }
    // The same without the log line, for parts that may be absent.
    Node* TryFind(std::string_view path) const;
    // First node of that name anywhere below (depth first, in child order).
    Node* FindDeep(std::string_view name) const;

    // --- draw order ---
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Brings the node to the front: last among its siblings, yet under the
    // siblings that stay on top (unless it stays on top itself).
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Drawn over its siblings: a sibling brought to the front, and a child
    // added later, go under it (a toast over every screen and box).
    void SetStaysOnTop(bool on);
    bool StaysOnTop() const { return staysOnTop_; }

    // --- activity ---
    bool ActiveSelf() const { return active_; }
    void SetActive(bool on) { active_ = on; }
    // Active and every parent active.
    bool IsActiveInHierarchy() const;

    // --- copies and removal ---
    // Copies this node, its components and its whole subtree under `parent`
    // (last child; nullptr: the same parent as this node). The copy is active
    // or not as this node is. Components referring to nodes inside the subtree
    // refer to the copy's nodes. Handlers are not copied.
    Node* Clone(Node* parent = nullptr) const;
    // Removes the node and its subtree from the scene. The objects stay valid
    // (inactive, detached) until the end of the frame, so a button may destroy
    // its own row from its click handler.
    void Destroy();
    // Removes and frees at once. Never from inside the node's own handlers.
    void DestroyImmediate();
    bool IsDestroyed() const { return destroyed_; }
    // Frees nodes destroyed with Destroy(); the canvas calls it every frame.
    static void CollectDestroyed();
    // Frees every child now.
    void DestroyChildren();

    // --- rectangle ---
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};
    float localRotation = 0;
    // Whether children are clipped to this node's rectangle (scroll viewports).
    bool clipChildren = false;

    // Size of the rectangle in the node's own units.
    Vec2 RectSize() const;
    float Width() const { return RectSize().x; }
    float Height() const { return RectSize().y; }
    // The rectangle in the node's own coordinates (origin at the pivot).
    Rect LocalRect() const;
    // The rectangle in canvas coordinates (the root's units, y up, origin at
    // the root's lower-left corner), scales and turns of the parents applied:
    // the bounding box when the node is turned.
    Rect WorldRect() const;
    // Maps this node's own coordinates into its parent's, and into the canvas's.
    Affine ToParent() const;
    Affine WorldTransform() const;
    // Whether a canvas point is inside the node's own (possibly turned) rectangle.
    bool ContainsWorldPoint(Vec2 world) const;
    // Scale from this node's units to canvas units.
    Vec2 WorldScale() const;
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;

    // Anchor presets and helpers.
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Stretches over the whole parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size on one axis keeping the anchors (sizeDelta adjusts).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vec2 size);

    // --- components ---
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* Get() const { return GetComponent<T>(); }
    // The component of this node, or one log line and nullptr.
    template <class T>
    T* Require() const {
        T* t = GetComponent<T>();
        if (!t) LogMissingComponent(typeid(T).name());
        return t;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        if (T* t = GetComponent<T>()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out);
    }
    template <class T>
    bool RemoveComponent() {
        for (size_t i = 0; i < components_.size(); ++i)
            if (dynamic_cast<T*>(components_[i].get())) { components_.erase(components_.begin() + i); return true; }
        return false;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    Component* Attach(std::unique_ptr<Component> c);

private:
    void LogMissingComponent(const char* type) const;
    Node* FindImpl(std::string_view path, bool log) const;
    std::unique_ptr<Node> Detach();
    void CloneInto(Node* copy, CloneMap& map) const;
    void MarkDestroyed();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
    bool staysOnTop_ = false;
    // Where a child brought to the front goes: the end, or before the first
    // child that stays on top.
    size_t FrontIndex(const Node* child) const;
};

}  // namespace eng

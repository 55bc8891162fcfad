// Scene nodes: tree, lookup, activity, draw order, copies, removal, rectangles.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace eng;

// The first "a" holds b, which holds c, and b2. The caller owns the whole tree through the root,
// so raw Node pointers into it are good only while the root lives.
std::unique_ptr<Node> Tree() {
    auto root = std::make_unique<Node>("root");
    root->sizeDelta = {1000, 1000};
    Node* a = root->AddChild("a");
    a->AddChild("b")->AddChild("c");
    a->AddChild("b2");
    root->AddChild("a");  // a second "a": lookups take the first
    return root;
}

TEST(Scene, FindByNameAndPath) {
    auto root = Tree();
    Node* a = root->Find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, root->Child(0));
    EXPECT_EQ(root->Find("a/b/c"), a->Find("b")->Find("c"));
    // Path() leaves out the root's own name, so its result can be given back to a lookup that
    // starts at the root.
    EXPECT_EQ(root->FindPath("a/b/c")->Path(), "a/b/c");
    EXPECT_EQ(root->Find("a/b/c/.."), a->Find("b"));
    EXPECT_EQ(root->FindDeep("c"), root->Find("a/b/c"));
}

TEST(Scene, UnknownPathGivesNullAndOneLogLine) {
    auto root = Tree();
    LogCapture log;
    // Both x and c are missing under a, yet the lookup logs one line, and that line holds the full
    // path asked for.
    EXPECT_EQ(root->Find("a/x/c"), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.Contains("a/x/c"));
    log.Clear();
    EXPECT_EQ(root->TryFind("nope"), nullptr);
    EXPECT_TRUE(log.errors().empty());
    // Find succeeds and a has no Button, so the one error counted next comes from Require. TryFind
    // above is the quiet lookup.
    EXPECT_EQ(root->Find("a")->Require<Button>(), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(Scene, ActiveInHierarchyFollowsEveryParent) {
    auto root = Tree();
    Node* c = root->Find("a/b/c");
    EXPECT_TRUE(c->IsActiveInHierarchy());
    root->Find("a")->SetActive(false);
    // The node's own flag is untouched by its parent's, which is why c comes back by itself when a
    // is switched on again.
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->IsActiveInHierarchy());
    root->Find("a")->SetActive(true);
    EXPECT_TRUE(c->IsActiveInHierarchy());
}

TEST(Scene, SiblingOrder) {
    auto root = std::make_unique<Node>("root");
    Node* x = root->AddChild("x");
    Node* y = root->AddChild("y");
    Node* z = root->AddChild("z");
    x->SetAsLastSibling();
    EXPECT_EQ(root->Children(), (std::vector<Node*>{y, z, x}));
    EXPECT_EQ(x->SiblingIndex(), 2);
    z->SetAsFirstSibling();
    EXPECT_EQ(root->Children(), (std::vector<Node*>{z, y, x}));
    y->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(root->Children(), (std::vector<Node*>{z, x, y}));
    // Moving under another parent makes it the last child there.
    x->SetParent(z);
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(z->Child(0), x);
    // A node cannot go under its own subtree.
    LogCapture log;
    // x is a child of z by now, so this move would make a cycle cut off from the root. It is
    // refused and z keeps its parent.
    z->SetParent(x);
    EXPECT_EQ(z->Parent(), root.get());
}

TEST(Scene, ANodeThatStaysOnTopKeepsOverItsSiblings) {
    auto root = std::make_unique<Node>("root");
    Node* screen = root->AddChild("screen");
    Node* toast = root->AddChild("toast");
    Node* box = root->AddChild("box");
    // Setting the flag reorders at once: toast moves from the middle to the end without a further
    // call.
    toast->SetStaysOnTop(true);
    EXPECT_EQ(root->Children(), (std::vector<Node*>{screen, box, toast}));
    // Brought to the front, added later or moved here: under the toast.
    box->SetAsLastSibling();
    screen->SetAsLastSibling();
    EXPECT_EQ(root->Children(), (std::vector<Node*>{box, screen, toast}));
    Node* later = root->AddChild("later");
    auto other = std::make_unique<Node>("other");
    Node* moved = other->AddChild("moved");
    moved->SetParent(root.get());
    EXPECT_EQ(root->Children(), (std::vector<Node*>{box, screen, later, moved, toast}));
    // Two that stay on top keep the order in which they came to the front.
    Node* second = root->AddChild("second");
    second->SetStaysOnTop(true);
    // Among the nodes that stay on top, this call still works as usual: toast passes second, and
    // both remain above the ordinary ones.
    toast->SetAsLastSibling();
    EXPECT_EQ(root->Children(), (std::vector<Node*>{box, screen, later, moved, second, toast}));
    // Let go, it is an ordinary node again.
    toast->SetStaysOnTop(false);
    box->SetAsLastSibling();
    EXPECT_EQ(root->Children().back(), second);
    // Second still stays on top, so the last place box can reach is the one just before it.
    EXPECT_EQ(root->Children()[root->ChildCount() - 2], box);
}

TEST(Scene, CloneIsIndependentOfTheTemplate) {
    auto root = std::make_unique<Node>("root");
    root->sizeDelta = {1000, 1000};
    Node* list = root->AddChild("list");
    Node* row = list->AddChild("row");
    row->sizeDelta = {900, 140};
    row->anchoredPosition = {0, -15};
    row->SetActive(false);
    Node* label = row->AddChild("name");
    label->AddComponent<Text>()->SetText("模板");
    Node* check = row->AddChild("check");
    auto* tg = row->AddComponent<Toggle>();
    // Points at a node inside the row, so that the clone has an inner reference to redirect. A
    // plain copy of the pointer would leave the copy's toggle driving the template's check.
    tg->graphic = check;
    auto* btn = row->AddChild("go")->AddComponent<Button>();
    int clicks = 0;
    btn->onClick = [&] { ++clicks; };

    Node* copy = row->Clone(list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(list->ChildCount(), 2u);
    EXPECT_EQ(list->Child(1), copy);
    EXPECT_EQ(copy->Name(), "row");
    EXPECT_FALSE(copy->ActiveSelf());  // as the template is
    EXPECT_EQ(copy->sizeDelta, (Vec2{900, 140}));

    // Changing the copy leaves the template alone, and the other way round.
    copy->SetActive(true);
    copy->anchoredPosition = {0, -175};
    copy->Find("name")->Get<Text>()->SetText("张伟");
    EXPECT_FALSE(row->ActiveSelf());
    EXPECT_EQ(row->anchoredPosition, (Vec2{0, -15}));
    EXPECT_EQ(row->Find("name")->Get<Text>()->GetText(), "模板");
    row->Find("name")->Get<Text>()->SetText("改");
    EXPECT_EQ(copy->Find("name")->Get<Text>()->GetText(), "张伟");

    // References inside the subtree point at the copy's own parts.
    EXPECT_EQ(copy->Get<Toggle>()->graphic, copy->Find("check"));
    // Handlers are not copied.
    EXPECT_FALSE(copy->Find("go")->Get<Button>()->onClick);
    // A click with no handler set must pass without harm, and must not reach the template's
    // counter.
    copy->Find("go")->Get<Button>()->Click();
    EXPECT_EQ(clicks, 0);
    // The template was switched off above; its button is clicked only once its parent is active
    // again.
    row->SetActive(true);
    btn->Click();
    EXPECT_EQ(clicks, 1);
}

TEST(Scene, DestroyIsSafeFromTheNodesOwnHandler) {
    Canvas canvas(1080, 1920);
    Node* row = canvas.Root()->AddChild("row");
    auto* b = row->AddChild("go")->AddComponent<Button>();
    // The handler is stored in a button below the row it destroys, so freeing the row at once
    // would delete the function while it runs. Destroy therefore only detaches and marks the node,
    // and the memory goes in canvas.Update. Until then row and b may still be read, as the checks
    // below do; after it both pointers dangle.
    b->onClick = [row] { row->Destroy(); };
    EXPECT_TRUE(b->Click());
    EXPECT_TRUE(row->IsDestroyed());
    EXPECT_EQ(canvas.Root()->ChildCount(), 0u);
    EXPECT_EQ(canvas.Root()->TryFind("row"), nullptr);
    EXPECT_FALSE(b->Click());  // destroyed: not interactable any more
    canvas.Update(0.016f);      // frees it
}

TEST(Scene, DestroyChildrenEmptiesANode) {
    auto root = Tree();
    root->Find("a")->DestroyChildren();
    EXPECT_EQ(root->Find("a")->ChildCount(), 0u);
}

// Rectangles: anchors, pivot, position, size and scale, in canvas units.
TEST(Scene, WorldRectangles) {
    struct Case {
        Vec2 amin, amax, pivot, pos, size;
        Rect expect;
    };
    // Size is the anchor span times the parent's size plus the size field; the pivot point lies at
    // the pivot's share of that span, plus the position. For the stretched case the width is 1000
    // - 20 = 980, the pivot x is 500 + 5 = 505, and the left edge is 505 - 490 = 15. For the
    // top-left case y is 1000 - 20 - 50 = 930.
    const Case cases[] = {
        // centred point anchor
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {400, 450, 200, 100}},
        // top-left corner, pivot top-left, moved in
        {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 930, 100, 50}},
        // stretched over the parent with insets
        {{0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {-20, -40}, {15, 20, 980, 960}},
        // full width across the top, pivot on its top edge
        {{0, 1}, {1, 1}, {.5f, 1}, {0, -15}, {0, 140}, {0, 845, 1000, 140}},
    };
    for (const Case& c : cases) {
        Node root("root");
        // Puts the root's lower left corner at the origin, so the expected rectangles need no
        // offset.
        root.anchorMin = root.anchorMax = root.pivot = {0, 0};
        root.sizeDelta = {1000, 1000};
        Node* n = root.AddChild("n");
        n->anchorMin = c.amin;
        n->anchorMax = c.amax;
        n->pivot = c.pivot;
        n->anchoredPosition = c.pos;
        n->sizeDelta = c.size;
        Rect r = n->WorldRect();
        EXPECT_NEAR(r.x, c.expect.x, 0.01f);
        EXPECT_NEAR(r.y, c.expect.y, 0.01f);
        EXPECT_NEAR(r.w, c.expect.w, 0.01f);
        EXPECT_NEAR(r.h, c.expect.h, 0.01f);
    }
}

TEST(Scene, ScaleZoomsTheSubtreeAroundThePivot) {
    Node root("root");
    root.anchorMin = root.anchorMax = root.pivot = {0, 0};
    root.sizeDelta = {1000, 1000};
    Node* zoom = root.AddChild("zoom");  // centred, 400 x 400
    zoom->sizeDelta = {400, 400};
    Node* kid = zoom->AddChild("kid");
    kid->anchorMin = kid->anchorMax = {1, 1};
    kid->pivot = {1, 1};
    kid->sizeDelta = {100, 100};
    // Unscaled, zoom spans 300 to 700 about its pivot at 500; doubled, it spans 100 to 900. The
    // kid sits in the top right corner, so its far edges land on 900 and its 100 becomes 200.
    zoom->localScale = {2, 2};
    Rect z = zoom->WorldRect();
    EXPECT_NEAR(z.x, 100, 0.01f);
    EXPECT_NEAR(z.w, 800, 0.01f);
    Rect k = kid->WorldRect();
    EXPECT_NEAR(k.xMax(), 900, 0.01f);
    EXPECT_NEAR(k.yMax(), 900, 0.01f);
    EXPECT_NEAR(k.w, 200, 0.01f);
    // And back: a canvas point maps into the scaled node.
    Vec2 local = kid->WorldToLocal({850, 850});
    EXPECT_NEAR(local.x, -25, 0.01f);
    EXPECT_NEAR(local.y, -25, 0.01f);
}

TEST(Scene, SizeWithCurrentAnchorsKeepsTheAnchors) {
    Node root("root");
    root.sizeDelta = {1000, 800};
    Node* content = root.AddChild("content");
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    // Vertically both anchors are at 1, so the span is zero and the size field is the height
    // itself. Horizontally they span the parent's 1000, so a width of 900 is stored as 900 - 1000
    // = -100.
    content->SetSizeWithCurrentAnchors(Axis::Vertical, 1215);
    content->SetSizeWithCurrentAnchors(Axis::Horizontal, 900);
    EXPECT_EQ(content->anchorMin, (Vec2{0, 1}));
    EXPECT_FLOAT_EQ(content->Height(), 1215);
    EXPECT_FLOAT_EQ(content->Width(), 900);
    EXPECT_FLOAT_EQ(content->sizeDelta.x, -100);
}

}  // namespace

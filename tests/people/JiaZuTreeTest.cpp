// The family tree's model, layout and drawing on the tree screen's own
// layout: places and lines as a table, the header, the walk's rules, the
// 200-generation limit, and the pooled widgets while scrolling and zooming
// across a family of 1500 births.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "TreeFamily.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "people/HeadNode.h"
#include "people/JiaZuCellInfo.h"
#include "people/ZuPuUI.h"
#include "support/TestDriver.h"
#include "ui/UIScrollViewNode.h"

namespace {

// The tree screen on its own, without the rest of the game. The order of the members matters: fam
// is built from w, and ui, declared last, is destroyed first, while the driver's nodes and the
// people still exist. A test builds its family first, then calls Open, then reads the result.
struct TreeScreen {
    PeopleWorld w;
    eng::TestDriver t;
    TreeFamily fam{w};
    std::unique_ptr<ZuPuUI> ui;

    TreeScreen() {
        eng::Node* root = eng::LoadLayout("zupu", t.Root());
        ui = std::make_unique<ZuPuUI>(root);
        ui->Init();
    }
    JiaZuTree& Tree() { return *ui->jiazutreenode; }
    UIScrollViewNode& Host() { return *Tree().scroviewnode; }
    void Open() {
        ui->Show();
        t.Frames(1);
    }
    // headnodelist is a pool that keeps hidden widgets for reuse, so only the active ones count as
    // drawn.
    std::vector<HeadNode*> Cards() {
        std::vector<HeadNode*> out;
        for (HeadNode* h : Tree().headnodelist)
            if (h->node()->ActiveSelf()) out.push_back(h);
        return out;
    }
    std::vector<eng::Node*> Lines() {
        std::vector<eng::Node*> out;
        for (eng::Node* l : Tree().linelist)
            if (l->ActiveSelf()) out.push_back(l);
        return out;
    }
    // Null when the person has no card now, which is normal for anyone outside the window.
    HeadNode* CardOf(const PeopleInfo* p) {
        for (HeadNode* h : Cards())
            if (h->Peopleinfo == p) return h;
        return nullptr;
    }
    // Scrolls the content to an offset and lets the view clamp and redraw.
    void ScrollTo(eng::Vec2 offset) {
        Host().scrollRect->SetContentOffset(offset);
        t.Frames(1);
    }
};

// A line's expected length, centre and angle in degrees. At angle 0 the widget stands upright, so
// a level line has 90.
struct Line {
    float length, cx, cy, angle;
};

}  // namespace

TEST(JiaZuTree, PlacesAndLinesAsATable) {
    struct Case {
        const char* name;
        std::function<std::vector<PeopleInfo*>(TreeFamily&)> build;  // the persons in walk order
        int layers;
        std::vector<eng::Vec2> pos;
        std::vector<Line> lines;
    };
    // Radians to degrees. The angle is measured from the vertical, so the horizontal run of 100 is
    // divided by the rise of 210.
    const float a2 = std::atan(100.0f / 210.0f) * 57.29578f;  // 25.46
    const std::vector<Case> cases = {
        {"a childless root", [](TreeFamily& f) { return std::vector<PeopleInfo*>{f.Root()}; }, 1, {{0, 0}}, {}},
        {"two children",
         [](TreeFamily& f) {
             // Siblings stand 210 apart, centred on their parent, and a generation is 230 further
             // right: hence (230, 105) and (230, -105). The line runs from the right edge of one
             // card, x = 65, to the left edge of the next, x = 230 - 65 = 165. Its length is
             // hypot(100, 105) = 145, its centre (115, 52.5) and its lean atan(100 / 105) = 43.60
             // degrees.
             PeopleInfo* r = f.Root();
             PeopleInfo* a = f.Child(r);
             PeopleInfo* b = f.Child(r, true);
             return std::vector<PeopleInfo*>{r, a, b};
         },
         2,
         {{0, 0}, {230, 105}, {230, -105}},
         {{145, 115, 52.5f, -43.60f}, {145, 115, -52.5f, 43.60f}}},
        {"three children, the middle one with two",
         [](TreeFamily& f) {
             // The parent of d and e is b, at height 0, so the pair is centred there at 105 and
             // -105, one step further at x = 460. Their lines run from x = 295 to 395, which puts
             // the centres at 345.
             PeopleInfo* r = f.Root();
             PeopleInfo* a = f.Child(r);
             PeopleInfo* b = f.Child(r);
             PeopleInfo* c = f.Child(r);
             PeopleInfo* d = f.Child(b);
             PeopleInfo* e = f.Child(b);
             return std::vector<PeopleInfo*>{r, a, b, c, d, e};
         },
         3,
         {{0, 0}, {230, 210}, {230, 0}, {230, -210}, {460, 105}, {460, -105}},
         {{std::hypot(100.0f, 210.0f), 115, 105, -a2},
          {100, 115, 0, 90},
          {std::hypot(100.0f, 210.0f), 115, -105, a2},
          {145, 345, 52.5f, -43.60f},
          {145, 345, -52.5f, 43.60f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeScreen s;
        const std::vector<PeopleInfo*> people = c.build(s.fam);
        s.Open();
        JiaZuTree& tree = s.Tree();
        EXPECT_EQ(tree.totallayernum, c.layers);
        EXPECT_EQ(tree.totalpeonum, static_cast<int>(c.pos.size()));
        // A mismatch has to stop the case here: the loop below walks the map and the table with
        // one index, in the same order.
        ASSERT_EQ(tree.tempDrawHeadNodePosMap.size(), c.pos.size());
        size_t i = 0;
        for (const auto& it : tree.tempDrawHeadNodePosMap) {
            EXPECT_EQ(it.second.peoInfo, people[i]) << i;
            EXPECT_EQ(it.second.pos, c.pos[i]) << i;
            // Everything fits the first window: each card is drawn at its place.
            HeadNode* card = s.CardOf(people[i]);
            ASSERT_NE(card, nullptr) << i;
            EXPECT_EQ(card->node()->anchoredPosition, c.pos[i]) << i;
            ++i;
        }
        std::vector<eng::Node*> lines = s.Lines();
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t k = 0; k < lines.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(lines[k]->sizeDelta.x, 3, 1e-4);
            EXPECT_NEAR(lines[k]->sizeDelta.y, c.lines[k].length, 0.01);
            EXPECT_NEAR(lines[k]->anchoredPosition.x, c.lines[k].cx, 1e-3);
            EXPECT_NEAR(lines[k]->anchoredPosition.y, c.lines[k].cy, 1e-3);
            EXPECT_NEAR(lines[k]->localRotation, c.lines[k].angle, 0.01);
        }
    }
}

TEST(JiaZuTree, TheContentIsNeverSmallerThanTheView) {
    struct Case {
        const char* name;
        std::function<void(TreeFamily&)> build;
    };
    const std::vector<Case> cases = {
        {"one person", [](TreeFamily& f) { f.Root(); }},
        {"1500 births", [](TreeFamily& f) { f.Grow(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeScreen s;
        c.build(s.fam);
        s.Open();
        const eng::Vec2 view = s.Host().GetViewSize();
        const eng::Vec2 content = s.Host()._contentRect->RectSize();
        EXPECT_GE(content.x, view.x);
        EXPECT_GE(content.y, view.y);
        float maxX = 0, maxY = 0, minY = 0;
        for (const auto& it : s.Tree().tempDrawHeadNodePosMap) {
            maxX = std::max(maxX, it.second.pos.x);
            maxY = std::max(maxY, it.second.pos.y);
            minY = std::min(minY, it.second.pos.y);
        }
        // The root's centre is 130 from the left edge and the farthest card gets the same room on
        // the right, which makes maxX + 260; the height adds 170 above and below. For one person
        // that is 260 by 340, and a larger view takes over.
        EXPECT_EQ(content.x, std::max(maxX + 260, view.x));
        EXPECT_EQ(content.y, std::max(maxY - minY + 340, view.y));
        // The root sits 130 from the left edge, half way down, at zoom 1.
        EXPECT_EQ(s.Host()._contentRect->localScale, (eng::Vec2{1, 1}));
        EXPECT_EQ(s.Tree().scaleSlider->Value(), 1.0f);
        HeadNode* root = s.CardOf(s.w.pm->GetPeopleInfo(s.w.fm->rootinfoKey));
        ASSERT_NE(root, nullptr);
        const eng::Rect v = s.Host()._scroviewRect->WorldRect();
        const eng::Vec2 at = root->node()->LocalToWorld({0, 0});
        EXPECT_NEAR(at.x - v.x, 130, 0.5);
        EXPECT_NEAR(at.y - (v.y + v.h / 2), 0, 0.5);
    }
}

TEST(JiaZuTree, TheHeaderReadsAgeGenerationsPeopleAndReputation) {
    struct Case {
        const char* name;
        int years, days;  // the root's age; years < 0: a root id that does not resolve
        int64_t reputation;
        const char* num;
        const char* sw;
    };
    // The age counts years begun: 50 years and one day read 51, exactly 50 years read 50.
    // 4000000000 does not fit a signed 32-bit integer, so the reputation must stay 64-bit all the
    // way to the text.
    const std::vector<Case> cases = {
        {"50 years and a day", 50, 1, -123, "家族年代:51年\n1代(1人)", "家族声望: -123"},
        {"exactly 50 years", 50, 0, 0, "家族年代:50年\n1代(1人)", "家族声望: 0"},
        {"an unknown root", -1, 0, 4000000000LL, "家族年代:0年\n0代(0人)", "家族声望: 4000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeScreen s;
        if (c.years >= 0) {
            s.fam.Root(c.years, c.days);
        } else {
            // Nobody has this id, so the screen has to open without a root: zero years,
            // generations and people, and no card.
            s.w.fm->rootinfoKey = 987654;
        }
        s.w.fm->SetShengwang(c.reputation);
        s.Open();
        EXPECT_EQ(s.ui->numText->GetText(), c.num);
        EXPECT_EQ(s.ui->swText->GetText(), c.sw);
        EXPECT_EQ(s.Cards().size(), c.years >= 0 ? 1u : 0u);
    }
}

TEST(JiaZuTree, TheWalkPlacesEachDescendantOnceDeadOnesIncluded) {
    TreeScreen s;
    TreeFamily& f = s.fam;
    PeopleInfo* r = f.Root();
    PeopleInfo* wife = s.w.Make(true, 58);
    PeopleWorld::Marry(r, wife);
    PeopleInfo* a = f.Child(r);
    PeopleInfo* b = f.Child(r, true);
    PeopleInfo* c = f.Child(a);
    // x is a child of a and b (one generation): held once, reached last through b.
    PeopleInfo* x = s.w.Make(false, 5);
    PeopleWorld::Parent(x, a, b);
    // y is a child of b (generation 2) and c (generation 3): placed once, in generation 3.
    PeopleInfo* y = s.w.Make(true, 3);
    PeopleWorld::Parent(y, c, b);
    // A broken list that makes c the parent of the root: the walk still ends.
    c->AddChildren(r);
    a->DateOfDead = s.w.gdm->Day - 10;
    s.Open();
    JiaZuTree& tree = s.Tree();
    EXPECT_EQ(tree.totallayernum, 3);
    EXPECT_EQ(tree.totalpeonum, 6);
    std::vector<int> ids;
    for (const auto& it : tree.tempDrawHeadNodePosMap) ids.push_back(it.first);
    // Generation by generation: the root, then a and b, then a's children c and x, then y, which b
    // brings in. x is already held when b is reached, so it is not listed again.
    EXPECT_EQ(ids, (std::vector<int>{r->PeoPleID, a->PeoPleID, b->PeoPleID, c->PeoPleID, x->PeoPleID, y->PeoPleID}));
    EXPECT_EQ(x->TempTreeFrontID, b->PeoPleID);
    EXPECT_EQ(y->TempTreeFrontID, b->PeoPleID);
    EXPECT_EQ(r->TempTreeFrontID, 0);
    // Generation 3 stands at 2 * 230. As c's child y would be at 690, but it was already placed
    // through b.
    EXPECT_EQ(tree.tempDrawHeadNodePosMap.Find(y->PeoPleID)->pos.x, 460);
    // The wife married in: not in the tree. The dead son keeps his place,
    // his line and his card, marked dead.
    EXPECT_EQ(tree.tempDrawHeadNodePosMap.Find(wife->PeoPleID), nullptr);
    // One line for each person except the root: x and y have two parents in the tree but one line
    // each, and the entry leading back to the root adds none.
    EXPECT_EQ(tree.tempLineNodePosList.size(), 5u);
    HeadNode* dead = s.CardOf(a);
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(dead->dead->ActiveSelf());
}

TEST(JiaZuTree, ATreeDeeperThan200GenerationsStopsAt200) {
    TreeScreen s;
    PeopleInfo* last = s.fam.Line(250);
    s.Open();
    EXPECT_EQ(s.Tree().totallayernum, 200);
    EXPECT_EQ(s.Tree().totalpeonum, 200);
    EXPECT_EQ(s.Tree().tempDrawHeadNodePosMap.Find(last->PeoPleID), nullptr);
    float maxX = 0;
    for (const auto& it : s.Tree().tempDrawHeadNodePosMap) maxX = std::max(maxX, it.second.pos.x);
    // The root is at 0, so generation 200 stands at 199 * 230 = 45770; whole numbers of this size
    // are exact in a float.
    EXPECT_EQ(maxX, 199 * 230);
}

TEST(JiaZuTree, IconsBySexAndAgeBand) {
    struct Case {
        int age;
        bool girl;
        const char* path;
    };
    // The ages lie on both sides of the bounds: 18 and 19, 29 and 30, 59 and 60. The first bound
    // depends on sex: a boy of 2 already has the ertong icon, a girl of 2 does not and gets it at
    // 3.
    const std::vector<Case> cases = {
        {0, false, "headicon/yinger_boy"},     {0, true, "headicon/yinger_girl"},
        {1, false, "headicon/yinger_boy"},     {2, false, "headicon/ertong_boy"},
        {2, true, "headicon/yinger_girl"},     {3, true, "headicon/ertong_girl"},
        {18, false, "headicon/ertong_boy"},    {19, true, "headicon/shaonian_girl"},
        {29, false, "headicon/shaonian_boy"},  {30, true, "headicon/zhongnian_girl"},
        {59, false, "headicon/zhongnian_boy"}, {60, true, "headicon/laoren_girl"},
        {104, false, "headicon/laoren_boy"},
    };
    PeopleWorld w;
    for (const Case& c : cases) {
        PeopleInfo* p = w.Make(c.girl, c.age, 100);
        EXPECT_EQ(HeadNode::GetIconFile(p), c.path) << c.age << (c.girl ? " girl" : " boy");
    }
}

TEST(JiaZuTree, CardMarks) {
    TreeScreen s;
    TreeFamily& f = s.fam;
    PeopleInfo* r = f.Root();
    PeopleInfo* married = f.Child(r);
    PeopleInfo* lover = f.Child(r, true);
    PeopleInfo* deadMarried = f.Child(r);
    PeopleInfo* alone = f.Child(r, true);
    PeopleWorld::Marry(married, s.w.Make(true, 30));
    // He has a wife and a lover; the marriage mark wins, and only one of the two is shown.
    married->ChangePeoPleGuanXi(s.w.Make(true, 25), PeoPleGuanXi_qinglv);
    lover->ChangePeoPleGuanXi(s.w.Make(false, 25), PeoPleGuanXi_qinglv);
    PeopleWorld::Marry(deadMarried, s.w.Make(true, 30));
    // Death does not remove the marriage mark: this card shows both.
    deadMarried->DateOfDead = s.w.gdm->Day - 1;
    s.w.SetPlayer(alone);
    s.Open();
    struct Case {
        const char* name;
        PeopleInfo* p;
        bool self, jiehun, lianai, dead;
    };
    const std::vector<Case> cases = {
        {"married, with a lover", married, false, true, false, false},
        {"in love", lover, false, false, true, false},
        {"dead and married", deadMarried, false, true, false, true},
        {"the player", alone, true, false, false, false},
        {"the root", r, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadNode* h = s.CardOf(c.p);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->self->ActiveSelf(), c.self);
        EXPECT_EQ(h->jiehun->ActiveSelf(), c.jiehun);
        EXPECT_EQ(h->lianai->ActiveSelf(), c.lianai);
        EXPECT_EQ(h->dead->ActiveSelf(), c.dead);
        EXPECT_EQ(h->name->GetText(), c.p->GetName());
        EXPECT_EQ(h->age->GetText(), std::to_string(c.p->Age()));
        EXPECT_EQ(h->headicon->Sprite(), HeadNode::GetIconFile(c.p));
    }
}

// Scrolls a grid of offsets over the whole content and past its edges at
// the smallest, the normal and the largest zoom. After every redraw the
// drawn cards are exactly the persons in the window, each at its place;
// everything the view shows is drawn; and the pools hold no more widgets
// than the fullest window needed.
TEST(JiaZuTree, ScrollingAndZoomingAcrossALargeFamilyDrawsOnlyTheWindow) {
    TreeScreen s;
    const int members = s.fam.Grow(20261229);
    s.Open();
    JiaZuTree& tree = s.Tree();
    ASSERT_EQ(tree.totalpeonum, members);
    ASSERT_GT(members, 1500);
    const eng::Vec2 view = s.Host().GetViewSize();
    // The window at the smallest zoom holds at most this many slots.
    const float m = tree.scaleSlider->minValue;
    // Dividing the view by the zoom gives its size in content units. Columns are 230 apart and
    // rows 210, and the added 230 and 420 leave room for a margin around the view. A view 1150
    // wide at zoom 0.5 would give (2300 + 230) / 230 + 2 = 13 columns.
    const size_t maxSlots = static_cast<size_t>((view.x / m + 230) / 230 + 2) * static_cast<size_t>((view.y / m + 420) / 210 + 2);
    // The opening window is the first need.
    size_t needHeads = s.Cards().size(), needLines = s.Lines().size();
    int checks = 0;
    // One tree goes through all three zooms, so the pools carry over: the largest zoom comes last
    // and shows the least, yet the pool sizes must still equal the earlier maximum.
    for (float zoom : {1.0f, tree.scaleSlider->minValue, tree.scaleSlider->maxValue}) {
        ASSERT_TRUE(s.t.SetSlider("zupuui/zoom/scaleSlider", zoom));
        s.t.Frames(1);
        ASSERT_EQ(s.Host().Scale(), zoom);
        const eng::Vec2 content = s.Host()._contentRect->RectSize() * zoom;
        for (float fx = -0.2f; fx <= 1.2f; fx += 0.1f) {
            for (float fy = -0.7f; fy <= 0.7f; fy += 0.1f) {
                SCOPED_TRACE(testing::Message() << "zoom " << zoom << " at " << fx << "," << fy);
                // The content moves left to show what lies to the right, hence the minus. fx below
                // 0 or above 1, and fy beyond half the height, ask for places past the edges,
                // which the view clamps.
                s.ScrollTo({-fx * content.x, fy * content.y});
                const eng::Rect win = tree.LastWindow();
                size_t inWindow = 0;
                for (const auto& it : tree.tempDrawHeadNodePosMap) {
                    const eng::Vec2 p = it.second.pos;
                    if (p.x >= win.x && p.x <= win.xMax() && p.y >= win.y && p.y <= win.yMax()) ++inWindow;
                }
                const std::vector<HeadNode*> cards = s.Cards();
                ASSERT_EQ(cards.size(), inWindow);
                std::set<const PeopleInfo*> drawn;
                for (HeadNode* h : cards) {
                    const ::DrawHeadNode* d = tree.tempDrawHeadNodePosMap.Find(h->Peopleinfo->PeoPleID);
                    ASSERT_NE(d, nullptr);
                    ASSERT_EQ(h->node()->anchoredPosition, d->pos);
                    drawn.insert(h->Peopleinfo);
                }
                ASSERT_EQ(drawn.size(), cards.size());
                // Every card any part of which the view shows is drawn.
                const eng::Rect v = s.Host()._scroviewRect->WorldRect();
                for (const auto& it : tree.tempDrawHeadNodePosMap) {
                    // A card is 130 by 170, so half of it is 65 by 85. The window tests only
                    // centres; this checks that it reaches far enough past the view to include a
                    // card whose centre is outside but whose edge shows.
                    const eng::Vec2 lo = tree.headrootNode->LocalToWorld(it.second.pos - eng::Vec2{65, 85});
                    const eng::Vec2 hi = tree.headrootNode->LocalToWorld(it.second.pos + eng::Vec2{65, 85});
                    const bool seen = hi.x >= v.x && lo.x <= v.xMax() && hi.y >= v.y && lo.y <= v.yMax();
                    if (seen) {
                        ASSERT_TRUE(drawn.count(it.second.peoInfo)) << it.first;
                    }
                }
                // Every line any part of which the view shows is drawn, also
                // one whose two ends both lie outside the window.
                const eng::Vec2 vlo = tree.linerootNode->WorldToLocal({v.x, v.y});
                const eng::Vec2 vhi = tree.linerootNode->WorldToLocal({v.xMax(), v.yMax()});
                // Line widgets are recognised by their centre, and the set compares floats
                // exactly, so the midpoint below must come out at the same value as the widget's
                // position.
                std::set<std::pair<float, float>> drawnLines;
                for (eng::Node* l : s.Lines()) drawnLines.insert({l->anchoredPosition.x, l->anchoredPosition.y});
                for (const DrawLineNode& l : tree.tempLineNodePosList) {
                    bool seen = false;
                    for (int k = 0; k <= 64 && !seen; ++k) {
                        const eng::Vec2 p = l.pos1 + (l.pos2 - l.pos1) * (static_cast<float>(k) / 64);
                        seen = p.x >= vlo.x && p.x <= vhi.x && p.y >= vlo.y && p.y <= vhi.y;
                    }
                    if (seen) {
                        ASSERT_TRUE(drawnLines.count({(l.pos1.x + l.pos2.x) / 2, (l.pos1.y + l.pos2.y) / 2}));
                    }
                }
                needHeads = std::max(needHeads, cards.size());
                needLines = std::max(needLines, s.Lines().size());
                // The pools hold exactly the largest number needed so far: no widget is made in
                // advance, and none is destroyed when fewer are drawn.
                ASSERT_EQ(tree.headnodelist.size(), needHeads);
                ASSERT_EQ(tree.linelist.size(), needLines);
                ++checks;
            }
        }
    }
    // Three zooms with at least 14 by 14 offsets make 588 or more, so the bound catches loops that
    // end early. Adding 0.1 in floats can cost the last step, so no exact count is given.
    EXPECT_GT(checks, 500);
    EXPECT_GT(needHeads, 20u);
    EXPECT_LE(needHeads, maxSlots);
    // Far outside any content, and at a position that is not a number:
    // nothing is drawn and nothing breaks.
    for (eng::Vec2 far : {eng::Vec2{1e9f, 1e9f}, eng::Vec2{-1e9f, -1e9f},
                          eng::Vec2{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        // Called directly, so the view cannot clamp the position first. Ordered comparisons with
        // NaN are false, so no place counts as inside such a window.
        tree.UpdateByView(far);
        EXPECT_TRUE(s.Cards().empty());
        EXPECT_TRUE(s.Lines().empty());
    }
    // Closing destroys every widget and forgets every place.
    s.ui->Hide();
    // Hidden widgets would still be counted here, so Hide has to empty the pools, not just switch
    // the cards off.
    EXPECT_TRUE(tree.headnodelist.empty());
    EXPECT_TRUE(tree.linelist.empty());
    EXPECT_EQ(tree.tempDrawHeadNodePosMap.size(), 0u);
    EXPECT_EQ(s.Host().jiazutree, nullptr);
}

TEST(JiaZuTree, ZoomRedrawsAtTheNextScroll) {
    TreeScreen s;
    s.fam.Grow(99, 120);
    s.Open();
    s.ScrollTo({0, 0});
    const eng::Rect before = s.Tree().LastWindow();
    ASSERT_TRUE(s.t.SetSlider("zupuui/zoom/scaleSlider", 0.4f));
    EXPECT_EQ(s.Host().Scale(), 0.4f);
    const auto same = [](const eng::Rect& a, const eng::Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    // The slider changes the scale at once, but the window is still that of the last redraw, equal
    // in every field because nothing has been recomputed.
    EXPECT_TRUE(same(s.Tree().LastWindow(), before));
    s.t.Frames(1);
    // A move of 10 is enough to bring the redraw. At zoom 0.4 the view covers 1 / 0.4 = 2.5 times
    // as much content each way as at zoom 1, so the window must differ.
    s.ScrollTo(s.Host()._contentRect->anchoredPosition + eng::Vec2{0, 10});
    EXPECT_FALSE(same(s.Tree().LastWindow(), before));
    s.t.Frames(1);
    EXPECT_TRUE(s.t.Screenshot("zupu_zoomed_out"));
}

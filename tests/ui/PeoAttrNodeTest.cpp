// The attribute panel: seven texts and a seven-axis radar chart of the same values.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestDriver.h"
#include "people/PeopleInfo.h"
#include "ui/PeoAttrNode.h"
#include "ui/RadarMap.h"

namespace {

// A white card with the chart in the middle and the seven texts around it.
struct Panel {
    // The names given in the constructor are part of the test: the tests look up "radar" and
    // "attrtext_0" to "attrtext_6" and expect Init to have found the same nodes.
    eng::Node* node;
    PeoAttrNode* attrs;
    RadarMap* radar;
    explicit Panel(eng::Node* parent) {
        node = parent->AddChild("peoattr");
        node->sizeDelta = {900, 900};
        auto* bg = node->AddComponent<eng::Image>();
        bg->color = eng::colors::White;
        bg->cornerRadius = 24;
        bg->borderWidth = 2;
        bg->borderColor = eng::Color(0xE2, 0xD6, 0xC2);
        eng::Node* r = node->AddChild("radar");
        // Twice the radius of 300 set below, so the axis tips fit inside the node.
        r->sizeDelta = {600, 600};
        radar = r->AddComponent<RadarMap>();
        // The axis count and the radius must be set before the loop below, which asks the chart
        // for its tip positions.
        radar->attrPoint = 7;
        radar->radius = 300;
        radar->bglineWidth = 2;
        eng::Node* texts = node->AddChild("attrnode");
        texts->Stretch();
        attrs = node->AddComponent<PeoAttrNode>();
        for (int j = 0; j < 7; ++j) {
            eng::Node* t = texts->AddChild("attrtext_" + std::to_string(j));
            t->sizeDelta = {220, 50};
            // Dividing by the radius leaves a unit direction, and 390 then puts the text 90 beyond
            // the tip. Tip 6 is at (0, 300), so its direction is (0, 1) and its text stands at (0,
            // 390). A changed radius needs the same change here.
            eng::Vec2 dir = radar->GetPosbyIndex(j) * (1.0f / 300.0f);
            t->anchoredPosition = dir * 390.0f;
            auto* text = t->AddComponent<eng::Text>();
            text->alignment = eng::TextAnchor::MiddleCenter;
            text->fontSize = 34;
            text->color = eng::Color(0x4C, 0x4E, 0x52);
        }
    }
    std::string Text(int j) const { return attrs->peoAttrTextarr[j] ? attrs->peoAttrTextarr[j]->GetText() : "<none>"; }
};

// The value travels in x and y stays 0: Values({57.9f}) gives one point (57.9, 0).
std::vector<eng::Vec2> Values(std::initializer_list<float> xs) {
    std::vector<eng::Vec2> v;
    for (float x : xs) v.push_back({x, 0});
    return v;
}

}  // namespace

TEST(PeoAttrNode, InitFindsTheSevenTextsByName) {
    eng::TestDriver t;
    Panel p(t.Root());
    p.attrs->Init();
    EXPECT_EQ(p.attrs->radarmap, p.radar);
    for (int j = 0; j < 7; ++j) {
        ASSERT_NE(p.attrs->peoAttrTextarr[j], nullptr) << j;
        EXPECT_EQ(p.attrs->peoAttrTextarr[j]->node()->Name(), "attrtext_" + std::to_string(j));
    }
}

TEST(PeoAttrNode, UpdateInfoWritesNameAndWholeValueAndOneSeries) {
    eng::TestDriver t;
    Panel p(t.Root());
    p.attrs->Init();
    // The values cover a fraction, zero, one above the chart's limit of 255, and a negative one.
    // Rounding would turn 57.9 into 58, and rounding down would turn -3.7 into -4.
    p.attrs->UpdateInfo(Values({57.9f, 0, 300, 127.5f, -3.7f, 255, 1}));
    EXPECT_EQ(p.Text(0), "情商(57)");
    EXPECT_EQ(p.Text(1), "智商(0)");
    EXPECT_EQ(p.Text(2), "颜值(300)");  // the text keeps the value, the chart clamps it
    EXPECT_EQ(p.Text(3), "良心(127)");
    EXPECT_EQ(p.Text(4), "健康(-3)");  // cut toward zero
    EXPECT_EQ(p.Text(5), "名声(255)");
    EXPECT_EQ(p.Text(6), "心情(1)");
    ASSERT_EQ(p.radar->datas.size(), 1u);
    EXPECT_EQ(p.radar->datas[0].size(), 7u);
    // A second update replaces the series.
    p.attrs->UpdateInfo(Values({1, 2, 3, 4, 5, 6, 7}));
    // UpdateInfo has to drop the old series before it adds the new one; otherwise there would be
    // two here.
    ASSERT_EQ(p.radar->datas.size(), 1u);
    EXPECT_FLOAT_EQ(p.radar->datas[0][6].x, 7);
    EXPECT_EQ(p.Text(6), "心情(7)");
}

TEST(PeoAttrNode, APersonsAttributesInAttributeOrder) {
    eng::TestDriver t;
    Panel p(t.Root());
    p.attrs->Init();
    PeopleInfo peo;
    // Each attribute gets its own value, from 10 to 70, so two swapped attributes would show.
    // Index 4 holds 10 * 5 = 50, which the chart check below reads.
    for (int j = 0; j < 7; ++j) peo.SetPeoAttr(static_cast<PeoAttr>(j), 10 * (j + 1));
    p.attrs->UpdatePeoAttr(&peo);
    EXPECT_EQ(p.Text(0), "情商(10)");
    EXPECT_EQ(p.Text(6), "心情(70)");
    ASSERT_EQ(p.radar->datas.size(), 1u);
    EXPECT_FLOAT_EQ(p.radar->datas[0][4].x, 50);

    PeopleInfo zero;
    for (int j = 0; j < 7; ++j) zero.SetPeoAttr(static_cast<PeoAttr>(j), 0);
    p.attrs->UpdatePeoAttr(&zero);
    EXPECT_EQ(p.Text(0), "情商(0)");
    // The chart builds its triangles late, and no frame runs in this test. Without this call the
    // list would still be empty and the loop would check nothing.
    p.radar->RebuildIfDirty();
    for (const auto& v : p.radar->tTriangleList) {
        EXPECT_FLOAT_EQ(v.position.x, 0);
        EXPECT_FLOAT_EQ(v.position.y, 0);
    }
}

TEST(PeoAttrNode, ACopiedPanelUsesItsOwnTextsAndChart) {
    eng::TestDriver t;
    Panel p(t.Root());
    // The copy is taken before any Init, and the original is never updated. Its empty series below
    // therefore proves that the copy's values did not reach the original's chart.
    eng::Node* copy = p.node->Clone();
    auto* c = copy->Get<PeoAttrNode>();
    c->Init();
    c->UpdateInfo(Values({9, 9, 9, 9, 9, 9, 9}));
    EXPECT_NE(c->radarmap, p.radar);
    EXPECT_EQ(c->radarmap, copy->Find("radar")->Get<RadarMap>());
    EXPECT_TRUE(p.radar->datas.empty());
    EXPECT_EQ(copy->Find("attrnode/attrtext_0")->Get<eng::Text>()->GetText(), "情商(9)");
}

TEST(PeoAttrNode, Screenshot) {
    eng::TestDriver t;
    Panel p(t.Root());
    p.attrs->Init();
    p.attrs->UpdateInfo(Values({180, 230, 120, 255, 200, 60, 150}));
    // One frame runs first, so that the chart and texts are drawn with the new values before the
    // picture is taken.
    t.Frames(1);
    EXPECT_TRUE(t.Screenshot("PeoAttrNode"));
}

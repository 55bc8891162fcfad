// The two-car dodging game: the controls move only their car, the road
// scrolls 30 a frame, obstacles are planned apart and in their car's lanes,
// touching pictures do not collide, a hit ends the game frozen.
#include <gtest/gtest.h>

#include <vector>

#include "events/MiniGameWorld.h"
#include "core/CommonData.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "support/ScriptedRandom.h"

namespace {

void Start(MiniGameWorld& w) {
    w.car->Show();
    ASSERT_TRUE(w.t->Click("cargame/ready/box/startbtn"));
}

}  // namespace

TEST(CarGameUITest, TheLanesAndTheSpacingRangeOfTheLayout) {
    MiniGameWorld w;
    EXPECT_EQ(w.car->carHeight, 210);
    EXPECT_EQ(w.car->zhangaiwuHeight, 130);
    EXPECT_GT(w.car->carHeight + w.car->zhangaiwuHeight, 200);
    EXPECT_EQ(CarGameUI::GetXPos(car_left, car_normal), 405);
    EXPECT_EQ(CarGameUI::GetXPos(car_left, car_offset), 135);
    EXPECT_EQ(CarGameUI::GetXPos(car_rigth, car_normal), 675);
    EXPECT_EQ(CarGameUI::GetXPos(car_rigth, car_offset), 945);
}

TEST(CarGameUITest, HoldingALeftControlMovesOnlyTheLeftCar) {
    MiniGameWorld w;
    Start(w);
    w.car->CarMoveCLick_Down(0);
    EXPECT_EQ(w.car->car_left.Node()->anchoredPosition.x, 135);
    EXPECT_EQ(w.car->car_right.Node()->anchoredPosition.x, 675);
    EXPECT_EQ(w.t->Find("cargame/footer/leftarrow")->Get<eng::Image>()->color, eng::Color(0, 200, 221, 255));
    w.car->CarMoveCLick_Up(0);
    EXPECT_EQ(w.car->car_left.Node()->anchoredPosition.x, 405);
    EXPECT_EQ(w.t->Find("cargame/footer/leftarrow")->Get<eng::Image>()->color, eng::Color(8, 155, 171, 255));
    w.car->CarMoveCLick_Down(1);
    EXPECT_EQ(w.car->car_right.Node()->anchoredPosition.x, 945);
    EXPECT_EQ(w.car->car_left.Node()->anchoredPosition.x, 405);
}

TEST(CarGameUITest, TwoFingersHoldBothControlsAndAReleaseOutsideStillCounts) {
    MiniGameWorld w;
    Start(w);
    ASSERT_TRUE(w.t->Press("cargame/footer/leftarrow", 1));
    ASSERT_TRUE(w.t->Press("cargame/footer/rightarrow", 2));
    EXPECT_EQ(w.car->car_left.Node()->anchoredPosition.x, 135);
    EXPECT_EQ(w.car->car_right.Node()->anchoredPosition.x, 945);
    // The first finger slides off onto the road and lets go there.
    w.t->MoveTo("cargame/road", 1);
    w.t->Release(1);
    EXPECT_EQ(w.car->car_left.Node()->anchoredPosition.x, 405);
    EXPECT_EQ(w.car->car_right.Node()->anchoredPosition.x, 945);
    w.t->Release(2);
    EXPECT_EQ(w.car->car_right.Node()->anchoredPosition.x, 675);
}

TEST(CarGameUITest, KeysHoldTheControlsOnADesktop) {
    MiniGameWorld w;
    Start(w);
    w.t->KeyDown(eng::Key::A);
    w.t->KeyDown(eng::Key::Right);
    EXPECT_EQ(w.car->car_left.Node()->anchoredPosition.x, 135);
    EXPECT_EQ(w.car->car_right.Node()->anchoredPosition.x, 945);
    w.t->KeyUp(eng::Key::A);
    EXPECT_EQ(w.car->car_left.Node()->anchoredPosition.x, 405);
    w.t->KeyUp(eng::Key::Right);
    EXPECT_EQ(w.car->car_right.Node()->anchoredPosition.x, 675);
}

TEST(CarGameUITest, TheRoadScrollsThirtyAFrame) {
    MiniGameWorld w;
    // No obstacle anywhere: every roll misses, every step is 49.
    std::vector<double> misses;
    for (int i = 0; i < 2000; ++i) misses.push_back(i % 2 == 0 ? 99 : 49);
    testsupport::ScriptedRandom draws(misses);
    Start(w);
    w.t->Frames(100);
    EXPECT_EQ(w.t->GetText("cargame/header/distext"), "3000m");
    EXPECT_EQ(w.car->gamestate, SmallGameState::play);
}

TEST(CarGameUITest, AStretchKeepsItsObstaclesApartAndInTheirLanes) {
    MiniGameWorld w;
    eng::Random::Global().Seed(77);
    const int gap = w.car->carHeight + w.car->zhangaiwuHeight;
    for (int stretch = 0; stretch < 20; ++stretch) {
        w.car->zhangAiwuPosList_left.clear();
        w.car->zhangAiwuPosList_right.clear();
        int start = 1000 + stretch * 5000;
        w.car->GeneralMap(start, start + 5000);
        for (int side = 0; side < 2; ++side) {
            const auto& list = side == 0 ? w.car->zhangAiwuPosList_left : w.car->zhangAiwuPosList_right;
            EXPECT_FALSE(list.empty());
            for (size_t i = 0; i < list.size(); ++i) {
                EXPECT_TRUE(side == 0 ? (list[i].x == 405 || list[i].x == 135) : (list[i].x == 675 || list[i].x == 945));
                EXPECT_GE(list[i].y, start);
                EXPECT_LT(list[i].y, start + 5000);
                if (i > 0) {
                    EXPECT_GE(list[i].y - list[i - 1].y, gap + 200);
                }
            }
        }
    }
}

TEST(CarGameUITest, TouchingRectanglesDoNotCollideAOneUnitOverlapDoes) {
    // (x, y) is the left and top edge, y up.
    const eng::Rect car{405, 600, 120, 200};
    struct Case { eng::Rect other; bool hit; };
    const Case cases[] = {
        {{525, 600, 120, 120}, false},  // right edge to left edge
        {{524, 600, 120, 120}, true},
        {{285, 600, 120, 120}, false},  // left edge to right edge
        {{286, 600, 120, 120}, true},
        {{405, 720, 120, 120}, false},  // standing on the car's top edge
        {{405, 719, 120, 120}, true},
        {{405, 500, 120, 120}, true},   // inside
        {{405, 400, 120, 120}, false},  // hanging from the car's bottom edge
        {{405, 401, 120, 120}, true},
        {{135, 600, 120, 120}, false},  // the other lane
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other.x);
        SCOPED_TRACE(c.other.y);
        EXPECT_EQ(CommonData::IsCollisionWIthRect(car, c.other), c.hit);
        EXPECT_EQ(CommonData::IsCollisionWIthRect(c.other, car), c.hit);
    }
}

TEST(CarGameUITest, BothCarsHitInOneFrameTurnRedAndTheGameFreezes) {
    MiniGameWorld w;
    Start(w);
    w.t->Frames(1);
    w.t->Screenshot("car_play");
    w.car->isNeedNewZhnagaiWu = false;
    float road = w.car->RoadPosition();
    // After the next scroll both obstacles' bottom edges stand one unit below
    // their car's top edge (600): their top edge at 719.
    int y = static_cast<int>(719 + 30 - road);
    w.car->zhangAiwuPosList_left = {PosInfo(405, y)};
    w.car->zhangAiwuPosList_right = {PosInfo(675, y)};
    w.t->Frames(1);
    EXPECT_EQ(w.car->gamestate, SmallGameState::end);
    EXPECT_EQ(w.car->car_left.Node()->Get<eng::Image>()->color, eng::Color(255, 0, 0, 255));
    EXPECT_EQ(w.car->car_right.Node()->Get<eng::Image>()->color, eng::Color(255, 0, 0, 255));
    std::string dist = w.t->GetText("cargame/header/distext");
    w.t->Frames(30);
    EXPECT_EQ(w.t->GetText("cargame/header/distext"), dist);
    EXPECT_FALSE(w.box->IsShowIng());
    w.t->Screenshot("car_end");
    ASSERT_TRUE(w.t->Click("cargame/backbtn"));
    EXPECT_FALSE(w.car->IsShowIng());
    w.car->Show();
    EXPECT_EQ(w.car->gamestate, SmallGameState::ready);
    EXPECT_EQ(w.car->car_left.Node()->Get<eng::Image>()->color, eng::colors::White);
    w.t->Frames(1);
    w.t->Screenshot("car_ready");
}

TEST(CarGameUITest, TheRoadRunsLongWithAReusedPool) {
    MiniGameWorld w;
    eng::Random::Global().Seed(5);
    Start(w);
    // Up to 2000 frames, or the first hit.
    for (int f = 0; f < 2000 && w.car->gamestate == SmallGameState::play; ++f) {
        w.t->Frames(1);
        if (f % 50 == 0) {
            EXPECT_LT(w.car->zhangaiwunodePool.size(), 40u);
        }
    }
    // Whatever happened, the road moved on and the pool stayed small.
    EXPECT_LT(w.car->zhangaiwunodePool.size(), 40u);
    EXPECT_NE(w.t->GetText("cargame/header/distext"), "0m");
}

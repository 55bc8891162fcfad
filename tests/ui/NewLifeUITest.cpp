// The birth screen: the timed reveal, the reroll and the birth achievements.
#include <gtest/gtest.h>

#include "ShellTestEnv.h"
#include "ui/FlyUI.h"
#include "core/CommonData.h"
#include "economy/ChengJiuInfo.h"
#include "economy/ChengJiuManager.h"
#include "people/GeneInfo.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"

namespace {
// From the loading screen to the open birth screen.
void OpenBirth(ShellTestEnv& env) {
    ASSERT_TRUE(env.WaitForStart());
    ASSERT_TRUE(env.T().Click("saferect/loadui/startgamebtn"));
    ASSERT_TRUE(env.Birth()->IsShowIng());
}
}  // namespace

TEST(NewLifeUITest, RowsAppearOneByOneThenTheButtons) {
    ShellTestEnv env;
    OpenBirth(env);
    NewLifeUI* b = env.Birth();
    EXPECT_TRUE(GuanXIUI::IsHideEditName);
    EXPECT_FALSE(env.game->Fly()->IsShowIng());
    PeopleInfo* self = env.Player();
    // Father, mother, the siblings, the player last.
    ASSERT_GE(b->showpeolist.size(), 3u);
    EXPECT_EQ(b->showpeolist[0], self->Father());
    EXPECT_EQ(b->showpeolist[1], self->Mother());
    EXPECT_EQ(self->TempChengHu, type_self);
    const int n = static_cast<int>(b->showpeolist.size());
    // Row k at 0.6 (k - 1) s, the reroll at 0.6 n s, the confirm 0.3 s later.
    EXPECT_EQ(b->RevealedCount(), 1);
    env.T().Seconds(0.6 * (n - 1) - 0.05);
    EXPECT_EQ(b->RevealedCount(), n - 1);
    env.T().Seconds(0.1);
    EXPECT_EQ(b->RevealedCount(), n);
    EXPECT_FALSE(b->IsRandomShown());
    env.T().Seconds(0.6);
    EXPECT_TRUE(b->IsRandomShown());
    EXPECT_FALSE(b->IsSureShown());
    env.T().Seconds(0.3);
    EXPECT_TRUE(b->IsSureShown());
    EXPECT_TRUE(env.T().IsActive("saferect/newlifeui/sureNode"));
}

TEST(NewLifeUITest, AQuickRerollShowsTheConfirmOnlyAfterTheNewFamily) {
    ShellTestEnv env;
    OpenBirth(env);
    NewLifeUI* b = env.Birth();
    ASSERT_TRUE(env.FramesUntil([&] { return b->IsRandomShown(); }));
    EXPECT_FALSE(b->IsSureShown());
    // The reroll in the 0.3 s before the confirm; no ad unit, so at once.
    PeopleInfo* before = env.Player();
    const int seedBefore = env.Data()->gameinitseed;
    ASSERT_TRUE(env.T().Click("saferect/newlifeui/randomNode"));
    EXPECT_NE(env.Data()->gameinitseed, seedBefore);
    EXPECT_EQ(b->RevealedCount(), 1);
    const int n = static_cast<int>(b->showpeolist.size());
    // The old reveal would have shown the confirm here; the new one has not finished.
    env.T().Seconds(0.4);
    EXPECT_FALSE(b->IsSureShown());
    EXPECT_FALSE(b->IsRandomShown());
    env.T().Seconds(0.6 * n - 0.4 + 0.05);
    EXPECT_EQ(b->RevealedCount(), n);
    EXPECT_TRUE(b->IsRandomShown());
    EXPECT_FALSE(b->IsSureShown());
    env.T().Seconds(0.3);
    EXPECT_TRUE(b->IsSureShown());
    (void)before;
}

TEST(NewLifeUITest, AVideoClosedEarlyChangesNothing) {
    ShellTestEnv env({"unit-a"});
    OpenBirth(env);
    NewLifeUI* b = env.Birth();
    ASSERT_TRUE(env.FramesUntil([&] { return b->IsSureShown(); }));
    env.T().Seconds(1);  // the video is loaded by now
    const int seed = env.Data()->gameinitseed;
    PeopleInfo* self = env.Player();
    ASSERT_TRUE(env.T().Click("saferect/newlifeui/randomNode"));
    ASSERT_TRUE(eng::ads::RewardVideoSdk::IsShowing());
    env.T().Frames(2);
    eng::ads::RewardVideoSdk::PressClose();
    env.T().Seconds(0.5);
    EXPECT_EQ(env.Data()->gameinitseed, seed);
    EXPECT_EQ(env.Player(), self);
    EXPECT_TRUE(b->IsSureShown());
    EXPECT_EQ(b->RevealedCount(), static_cast<int>(b->showpeolist.size()));
}

TEST(NewLifeUITest, TheConfirmCreditsTheBirthAchievements) {
    struct Case {
        const char* name;
        int lastAttr;  // the value of the mood attribute; the others are 255
        bool juren, zhuru;
        int64_t full_xq, full_all, jurenzhuru;
    };
    const Case cases[] = {
        {"all at the cap, both genes", 255, true, true, 1, 1, 1},
        {"one attribute at 254, one gene", 254, true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellTestEnv env;
        OpenBirth(env);
        ASSERT_TRUE(env.FramesUntil([&] { return env.Birth()->IsSureShown(); }));
        PeopleInfo* self = env.Player();
        for (int a = 0; a < PeoAttr_count; ++a) self->SetPeoAttr(static_cast<PeoAttr>(a), 255);
        self->SetPeoAttr(PeoAttr_xq, c.lastAttr);
        if (c.juren && !self->GetGeneInfo(gene_juren)) self->AddGeneInfo(std::make_unique<GeneInfo>(gene_juren));
        if (c.zhuru && !self->GetGeneInfo(gene_zhuru)) self->AddGeneInfo(std::make_unique<GeneInfo>(gene_zhuru));
        // The new life's own draw may have given either gene already.
        if (!c.juren) self->geneList.Erase(gene_juren);
        if (!c.zhuru) self->geneList.Erase(gene_zhuru);
        ChengJiuManager* cj = env.Data()->chengjiuM.get();
        const auto star = static_cast<ChengJiuType>(ChengJiu_xingzuo_shuiping + static_cast<int>(self->GetXingZuo()));
        ASSERT_TRUE(env.T().Click("saferect/newlifeui/sureNode"));
        EXPECT_FALSE(GuanXIUI::IsHideEditName);
        EXPECT_TRUE(env.Func()->IsShowIng());
        EXPECT_FALSE(env.Birth()->IsShowIng());
        EXPECT_EQ(cj->GetCurProcess(star), 1);
        EXPECT_EQ(cj->GetCurProcess(ChengJiu_xiantian_full_qs), 1);
        EXPECT_EQ(cj->GetCurProcess(ChengJiu_xiantian_full_xq), c.full_xq);
        EXPECT_EQ(cj->GetCurProcess(ChengJiu_xiantian_full_all), c.full_all);
        EXPECT_EQ(cj->GetCurProcess(ChengJiu_jurenzhuru), c.jurenzhuru);
        // The year-start hooks ran, and the new life may now be saved.
        EXPECT_EQ(env.Data()->familyM->GetTili(), 300);
        EXPECT_TRUE(env.Root().SaveGame());
    }
}

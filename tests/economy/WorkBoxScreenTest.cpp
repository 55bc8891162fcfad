// The job card on the whole game: a relative's job with its terms, also at
// the top level; opened from the relatives screen, which hears of the close;
// the card forgets its person when closed.
#include <gtest/gtest.h>

#include <string>

#include "core/CommonData.h"
#include "economy/WorkBoxUI.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/ui/Text.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"
#include "ui/ShellTestEnv.h"

namespace {

struct WorkBoxScreen : ::testing::Test {
    ShellTestEnv env;
    WorkBoxUI* card = nullptr;
    PeopleInfo* dad = nullptr;
    void SetUp() override {
        ASSERT_TRUE(env.ToMainScreen());
        card = env.Root().GetScreen<WorkBoxUI>(ScreenId_WorkBoxUI);
        dad = env.Player()->Father();
        ASSERT_TRUE(card && dad);
        dad->TempChengHu = type_b;
    }
    void GiveDadJob(int id, int lvl, int cof) {
        WorkInfo* w = dad->GetWorkInfo();
        w->WorkId = id;
        w->SetLvl(lvl);
        w->Seed = 1234567;
        w->bosscofinfo.SetValue(cof);
        w->EntryTime = env.Data()->Day;
    }
};

}  // namespace

TEST_F(WorkBoxScreen, TheCardStillListsTermsAtTheTopLevel) {
    GiveDadJob(1, 30, 250);
    card->Show(dad);
    ASSERT_TRUE(card->IsShowIng());
    WorkInfo* w = dad->GetWorkInfo();
    EXPECT_EQ(card->targetnametext->GetText(), dad->GetName());
    EXPECT_EQ(card->chenghutext->GetText(), "(爸爸)");
    EXPECT_EQ(card->worknameText->GetText(), w->GetName());
    EXPECT_NE(w->GetName().find("(Lv.30)"), std::string::npos);
    EXPECT_EQ(card->entryTimeText->GetText(), "不满一年");
    EXPECT_EQ(card->workTimeText->GetText(), WorkManager::GetWorkTimeStr(*w));
    EXPECT_EQ(card->wagesText->GetText(), CommonData::MoneySplit(w->GetWages()));
    EXPECT_EQ(card->bosscoftext->GetText(), "领导好感度: 250/100");
    std::string terms;
    WorkManager::GetWorkTermStr(*w, dad, true, terms);
    ASSERT_FALSE(terms.empty());
    EXPECT_EQ(card->termsText->GetText(), "晋升要求: " + terms);
    EXPECT_NE(terms.find("领导好感度100+"), std::string::npos) << terms;
    env.T().Frames(1);
    env.T().Screenshot("workbox");
}

TEST_F(WorkBoxScreen, OpenedFromTheRelativesScreenWhichHearsOfTheCloseAndTheCardForgetsItsPerson) {
    GiveDadJob(1020, 7, 40);
    auto* rel = env.Root().GetScreen<GuanXIUI>(ScreenId_GuanXIUI);
    ASSERT_TRUE(rel);
    rel->selDateInfo = dad;
    rel->LootWorkEvent();
    ASSERT_TRUE(card->IsShowIng());
    EXPECT_EQ(card->targetPeo, dad);
    EXPECT_TRUE(card->onCloseEvent);
    EXPECT_EQ(card->worknameText->GetText(), "游戏开发工程师 (Lv.7)");
    EXPECT_EQ(card->bosscoftext->GetText(), "领导好感度: 40/100");
    // The terms are tested against the father: an unmet item shows red.
    EXPECT_NE(card->termsText->GetText().find("<color=red>"), std::string::npos);
    env.T().Frames(1);
    env.T().Screenshot("workbox_professional");

    bool heard = false;
    card->onCloseEvent = [&](int t) { heard = t == 0; };
    ASSERT_TRUE(env.T().Click("saferect/workboxui/backbtn"));
    EXPECT_TRUE(heard);
    EXPECT_FALSE(card->IsShowIng());
    EXPECT_EQ(card->targetPeo, nullptr);

    // Shown again without a person: the player's own card, and no old callback.
    card->Show();
    EXPECT_EQ(card->targetPeo, env.Player());
    EXPECT_FALSE(card->onCloseEvent);
    EXPECT_EQ(card->targetnametext->GetText(), env.Player()->GetName());
    // The player has no job: no seniority counted from day 0, no terms.
    EXPECT_EQ(card->worknameText->GetText(), "---");
    EXPECT_EQ(card->wagesText->GetText(), "¥0");
    EXPECT_EQ(card->entryTimeText->GetText(), "");
    EXPECT_EQ(card->termsText->GetText(), "");
    env.T().Frames(1);
    env.T().Screenshot("workbox_jobless");
}

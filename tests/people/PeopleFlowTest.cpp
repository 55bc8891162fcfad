// One road through the people screens in the whole game, by taps: company,
// a gift, a nanny, an outing; death; the heir picked, the estate split with a
// watched video; the heir plays a year; the saved game opens and saves the
// same file again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ShellFamily.h"
#include "core/ScreenRegistry.h"
#include "engine/Random.h"
#include "engine/ui/ScrollRect.h"
#include "people/FamilyManager.h"
#include "people/FriendUI.h"
#include "people/GuanXIUI.h"
#include "people/JiChengSelPeoUI.h"
#include "people/YiChanConfigUI.h"
#include "ui/ScroViewList.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Taps the person's row of a list: scrolls it to the top of the view first.
bool TapRow(ShellTestEnv& env, ScroViewList* list, PeopleInfo* p) {
    const auto& data = list->__tempDataInfoList;
    auto it = std::find(data.begin(), data.end(), p);
    if (it == data.end()) return false;
    list->scrollRect->SetContentOffset(
        {0, static_cast<float>(it - data.begin()) * (list->CellSizeH + static_cast<float>(list->SpaceRow))});
    env.T().Frames(1);
    for (ScroViewCell* c : list->cellList) {
        if (!c->IsUse() || c->CellData != p) continue;
        c->node()->SetName("tapped");  // rows share one name
        bool ok = env.T().Click(c->node()->Path());
        c->node()->SetName("row");
        return ok;
    }
    return false;
}

// Presses the shown box button with this caption, by tap.
bool PressButton(ShellTestEnv& env, const std::string& caption) {
    for (int k = 0; k < PopBoxInfo::btnSize; ++k)
        if (env.Box()->funcBtn[k].active && env.Box()->funcBtn[k].text == caption)
            return env.T().Click("saferect/popbox/plane/btnlist/" + std::to_string(k));
    return false;
}

}  // namespace

TEST(PeopleFlow, FromCompanyToTheHeirsSecondSave) {
    ShellTestEnv env({"unit-a"});  // one ad unit: the estate's video is really watched
    ASSERT_TRUE(env.ToMainScreen());
    eng::Random::InitState(20660411);
    ShellFamily f(env);
    PeopleInfo* pal = env.Data()->peopleM->GeneralPeopleInfo(true);
    pal->dateofBirth = ShellFamily::kToday - 41 * 360;
    pal->SurnameId = 30;
    pal->NameId = 200;
    f.self->ChangePeoPleGuanXi(pal, PeoPleGuanXi_friend);
    pal->ChangePeoPleGuanXi(f.self, PeoPleGuanXi_friend);
    FamilyManager* fm = env.Data()->familyM.get();
    env.Func()->UpdateInfo();
    env.T().Frames(1);

    // relatives: company with the mother, a gift and a nanny for the daughter
    ASSERT_TRUE(env.T().Click("saferect/funcui/funcgrid/qinrennode"));
    auto* rel = env.Root().GetScreen<GuanXIUI>(ScreenId_GuanXIUI);
    ASSERT_TRUE(rel->IsShowIng());
    ASSERT_TRUE(TapRow(env, rel->dateScroList, f.mother));
    ASSERT_TRUE(PressButton(env, "陪伴 (体力10)"));
    EXPECT_EQ(fm->GetTili(), 290);
    EXPECT_GT(f.mother->GetCofById(f.self->PeoPleID), 0);
    const int64_t before = f.self->Deposit();
    ASSERT_TRUE(TapRow(env, rel->dateScroList, f.daughter));
    ASSERT_TRUE(PressButton(env, "给零花钱 (体力10)"));
    EXPECT_GT(f.daughter->Deposit(), 0);
    EXPECT_EQ(f.self->Deposit(), before - f.daughter->Deposit());
    ASSERT_TRUE(TapRow(env, rel->dateScroList, f.daughter));
    ASSERT_TRUE(PressButton(env, "雇佣保姆"));
    ASSERT_TRUE(PressButton(env, "初级保姆(月薪:¥8,000)"));
    EXPECT_EQ(f.daughter->BaoMuType, BaoMuType_chuji);
    EXPECT_EQ(fm->GetTili(), 280);
    ASSERT_TRUE(env.T().Click("saferect/guanxiui/backbtn"));

    // friends: an outing
    ASSERT_TRUE(env.T().Click("saferect/funcui/funcgrid/friendnode"));
    auto* fr = env.Root().GetScreen<FriendUI>(ScreenId_FriendUI);
    ASSERT_TRUE(TapRow(env, fr->dateScroList, pal));
    ASSERT_TRUE(PressButton(env, "钓鱼 (体力12)"));
    EXPECT_EQ(fm->GetTili(), 268);
    EXPECT_GE(pal->GetCofById(f.self->PeoPleID), 10);
    ASSERT_TRUE(env.T().Click("saferect/friendui/backbtn"));

    // death, the heir, the estate
    const int64_t m = f.self->Deposit();
    f.self->SetDead(env.Data()->Day);
    env.Func()->RebornClick();
    ASSERT_TRUE(PressButton(env, "继承子女"));
    auto* picker = env.Root().GetScreen<JiChengSelPeoUI>(ScreenId_JiChengSelPeoUI);
    ASSERT_TRUE(picker->IsShowIng());
    ASSERT_TRUE(TapRow(env, picker->dateScroList, f.son));
    auto* estate = env.Root().GetScreen<YiChanConfigUI>(ScreenId_YiChanConfigUI);
    ASSERT_TRUE(estate->IsShowIng());
    ASSERT_TRUE(env.T().SetSlider("saferect/yichanconfigui/rows/targetNode/Slider", 25));
    ASSERT_TRUE(env.T().SetSlider("saferect/yichanconfigui/rows/spouceNode/Slider", 25));
    ASSERT_TRUE(env.T().SetSlider("saferect/yichanconfigui/rows/otherchildNode/Slider", 100));  // held at the rest
    EXPECT_EQ(estate->Share(0), 25);
    EXPECT_EQ(estate->Share(1), 25);
    EXPECT_EQ(estate->Share(2), 50);
    // the video: loaded, shown, watched to its end and closed; the division comes a frame later
    env.Ads().Ready();
    env.T().Seconds(eng::ads::RewardVideoSdk::GetFaults().loadDelay + 0.2);
    ASSERT_TRUE(env.T().Click("saferect/yichanconfigui/surebtn"));
    ASSERT_TRUE(eng::ads::RewardVideoSdk::IsShowing());
    EXPECT_TRUE(estate->IsShowIng());
    env.T().Seconds(eng::ads::RewardVideoSdk::GetFaults().videoSeconds + 0.5);
    eng::ads::RewardVideoSdk::PressClose();
    env.T().Seconds(0.2);
    EXPECT_FALSE(estate->IsShowIng());
    EXPECT_FALSE(picker->IsShowIng());
    EXPECT_EQ(env.Player(), f.son);
    EXPECT_EQ(f.son->Deposit(), YiChanConfigUI::ShareOf(m, 25));
    EXPECT_EQ(f.wife->Deposit(), YiChanConfigUI::ShareOf(m, 25));
    EXPECT_EQ(f.daughter->BaoMuType, BaoMuType_null);  // the late player's nannies go

    // the heir plays a year; the game saves, opens and saves the same file
    const int heirId = f.son->PeoPleID;
    ASSERT_TRUE(env.RunYear());
    ASSERT_TRUE(env.Root().SaveGame());
    const std::string path = env.Folder() + GameDataManager::FileName;
    const std::string first = ReadAll(path);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(env.Data()->OpenFile(), 0);
    EXPECT_EQ(env.Player()->PeoPleID, heirId);  // the records were read anew
    ASSERT_TRUE(env.Root().SaveGame());
    EXPECT_EQ(ReadAll(path), first);
}

// The friends and lovers screen: menus, outings, confession, proposal,
// break-up and the dead.
#include <gtest/gtest.h>

#include "RelativesWorld.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "people/FamilyManager.h"
#include "people/FriendUI.h"
#include "support/ScriptedRandom.h"
#include "support/LaidOutScreen.h"

namespace {

// A single player with one lover and two plain friends, shown on a laid-out screen. The marriage
// from the base world is cleared on both sides because a married player is refused when proposing.
// Each friendship is entered in both persons' lists, so that the test of the dead friend can see
// the entry go from the friend's side too. The screen is shown last, once the relations exist.
struct Friends : RelativesWorld {
    testsupport::LaidOutScreen<FriendUI> ui{"friend"};
    PeopleInfo* girl = nullptr;  // a lover
    PeopleInfo* pal = nullptr;   // a plain friend of the same sex
    PeopleInfo* lady = nullptr;  // a plain friend of the other sex
    Friends() {
        ui.Init();
        // the player is single here
        self->spoucelist.clear();
        wife->spoucelist.clear();
        girl = Make(true, 35);
        pal = Make(false, 41);
        lady = Make(true, 30);
        FamilyManager::QingLv(self, girl);
        self->ChangePeoPleGuanXi(pal, PeoPleGuanXi_friend);
        pal->ChangePeoPleGuanXi(self, PeoPleGuanXi_friend);
        self->ChangePeoPleGuanXi(lady, PeoPleGuanXi_friend);
        lady->ChangePeoPleGuanXi(self, PeoPleGuanXi_friend);
        ui.Show();
    }
    // Refreshes the list before the click, so that people added after the screen was shown, such
    // as the boy in the proposal test, are on it.
    void Tap(PeopleInfo* p) {
        ui.UpdateInfo();
        ui.DateCellClick(p, 0);
    }
};

const std::vector<std::string> kOutings = {"逛街 (体力18)", "钓鱼 (体力12)", "约个饭局 (体力13)", "看电影 (体力14)",
                                           "唱歌 (体力12)"};

// Works on a copy of the five outings, which open the menu of lovers and friends alike. The tail
// holds what depends on the relation, so two extra entries make a menu of seven.
std::vector<std::string> With(std::initializer_list<std::string> tail) {
    std::vector<std::string> v = kOutings;
    v.insert(v.end(), tail);
    return v;
}

}  // namespace

TEST(FriendUI, TheTableHasTenRows) {
    const std::vector<std::pair<std::string, int>> rows = {
        {"逛街 (体力18)", 18}, {"钓鱼 (体力12)", 12},    {"约个饭局 (体力13)", 13}, {"看电影 (体力14)", 14},
        {"唱歌 (体力12)", 12}, {"真情表白 (体力20)", 20}, {"求婚 (体力25)", 25},     {"分手 (体力15)", 15},
        {"不再联系 (体力5)", 5}, {"取消", 0}};
    // Has to stop the test on a mismatch, because the loop below turns each row index into a
    // PlayType.
    ASSERT_EQ(rows.size(), static_cast<size_t>(PlayType::count));
    for (size_t i = 0; i < rows.size(); ++i) {
        PlayInfo info = FriendUI::GetHuDongInfo(static_cast<PlayType>(i));
        EXPECT_EQ(info.name, rows[i].first);
        EXPECT_EQ(info.tili, rows[i].second);
    }
}

TEST(FriendUI, LoversFirstThenFriendsAndTheirMenus) {
    Friends w;
    ASSERT_EQ(w.ui.ShownList().size(), 3u);
    EXPECT_EQ(w.ui.ShownList()[0], w.girl);
    EXPECT_EQ(PeopleWorld::Titles(w.ui.ShownList()), (std::vector<std::string>{"女朋友", "普通朋友", "普通朋友"}));
    w.Tap(w.girl);
    EXPECT_EQ(w.Box()->destext, "你打算和「女朋友 " + w.girl->GetName() + "」干点什么？");
    EXPECT_EQ(w.Buttons(), With({"分手 (体力15)", "求婚 (体力25)", "取消"}));
    w.Tap(w.lady);
    EXPECT_EQ(w.Buttons(), With({"真情表白 (体力20)", "不再联系 (体力5)", "取消"}));
    w.Tap(w.pal);
    EXPECT_EQ(w.Buttons(), With({"不再联系 (体力5)", "取消"}));
    // a lover of the same sex: no proposal
    w.girl->Sex = false;
    // Five outings, the break-up and the cancel entry make 7; with the proposal it would be 8.
    EXPECT_EQ(FriendUI::MenuFor(w.girl, w.self).size(), 7u);
}

TEST(FriendUI, AnOutingRaisesTheAffection) {
    Friends w;
    testsupport::ScriptedRandom draws({19});
    w.Tap(w.girl);
    // The scripted 19 becomes the gain in affection, and the outing takes 18 of the 300 stamina,
    // leaving 282. The press returns 0 here, where only a toast follows; steps that put up another
    // box return 1.
    EXPECT_EQ(w.Press("逛街 (体力18)"), 0);
    EXPECT_EQ(w.fm->GetTili(), 282);
    EXPECT_EQ(w.Cof(w.girl), 19);
    EXPECT_EQ(w.Toast()->desText, "好感度 +19");
}

TEST(FriendUI, Confession) {
    {
        Friends w;
        // At 17 the friend is under age, so she refuses although her affection is 300. The stamina
        // is spent all the same: 300 - 20 = 280.
        w.lady->dateofBirth = w.kToday - 17 * 360;
        w.lady->SetCof(w.self->PeoPleID, 300);
        w.Tap(w.lady);
        EXPECT_EQ(w.Press("真情表白 (体力20)"), 1);
        EXPECT_EQ(w.Box()->titletext, "表白失败");
        EXPECT_EQ(w.Box()->destext,
                  "「" + w.lady->GetName() + "」对你说到:\n等我们都长大了再考虑吧～\n现在的我们应该以学习为重！");
        EXPECT_EQ(w.fm->GetTili(), 280);
    }
    // Probes both sides of the limit. With affection 150 and N = 100 the confession succeeds on a
    // draw below 50, so 49 wins and 50 loses. Either way the second scripted number must be used
    // up as well.
    for (int draw : {49, 50}) {
        Friends w;
        w.self->DelFriend(w.girl->PeoPleID);  // unattached: N = 100
        w.lady->SetCof(w.self->PeoPleID, 150);
        testsupport::ScriptedRandom draws({static_cast<double>(draw), 3});
        w.Tap(w.lady);
        w.Press("真情表白 (体力20)");
        EXPECT_EQ(w.Box()->titletext, draw == 49 ? "表白成功" : "表白失败");
        std::vector<CellDataInfo*> lovers;
        EXPECT_EQ(w.self->GetLoversList(lovers), draw == 49 ? 1 : 0);
        EXPECT_EQ(draws.Left(), 0u);
    }
    {
        // a person with another lover is attached
        Friends w;
        PeopleInfo* rival = w.Make(false, 30);
        FamilyManager::QingLv(w.lady, rival);
        w.Tap(w.lady);
        w.Press("真情表白 (体力20)");
        EXPECT_EQ(w.Box()->destext, "「" + w.lady->GetName() + "」对你说到:\n我已经有对象了，我们还是做朋友比较好～～");
    }
}

TEST(FriendUI, ProposalOfAFemalePlayer) {
    Friends w;
    w.self->Sex = true;
    // Both are made 18, so the amounts in the question are the base ones of the wedding cost
    // table, 128,000 and 155,000.
    w.self->dateofBirth = w.kToday - 18 * 360;
    PeopleInfo* boy = w.Make(false, 18);
    FamilyManager::QingLv(w.self, boy);
    w.self->DelFriend(w.girl->PeoPleID);
    boy->SetCof(w.self->PeoPleID, 240);
    w.Tap(boy);
    EXPECT_EQ(w.Press("求婚 (体力25)"), 1);
    EXPECT_EQ(w.Box()->destext,
              "你是否打算向「男朋友 " + boy->GetName() + "」求婚?\n对方结婚开销：¥155,000 \n给予彩礼:¥128,000");
    EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"确  定", "取  消", LgManager::GetEventLgById(217)}));
    testsupport::ScriptedRandom draws({99, 5});  // m = 90, N = 100: a draw of 99 fails
    // Button 0 of the proposal box confirms. The chance is drawn only now, not when the menu entry
    // is pressed.
    EXPECT_EQ(w.Box()->popBoxInfo.onClickEvent(0), 1);
    EXPECT_EQ(w.Box()->titletext, "求婚失败");
    EXPECT_EQ(boy->Spouse(), nullptr);
    testsupport::ScriptedRandom win({0, 5});
    w.Tap(boy);
    w.Press("求婚 (体力25)");
    // Read just before confirming, so the difference afterwards is the gift alone.
    int64_t savings = w.self->Deposit();
    EXPECT_EQ(w.Box()->popBoxInfo.onClickEvent(0), 1);
    EXPECT_EQ(w.Box()->titletext, "求婚成功");
    EXPECT_EQ(w.self->Deposit(), savings + 128000);
    // The man pays both sums, 155,000 + 128,000 = 283,000, and goes into debt for them. A partner
    // without money does not stop the wedding.
    EXPECT_EQ(boy->Deposit(), -283000);
    EXPECT_EQ(w.self->Spouse(), boy);
}

TEST(FriendUI, AShortPurseKeepsTheProposalOpenAndDrawsAfresh) {
    Friends w;
    w.self->SetInitDeposit(1000);
    w.girl->SetCof(w.self->PeoPleID, 240);
    w.Tap(w.girl);
    w.Press("求婚 (体力25)");
    // One number for each confirmation. The first press spends the 0 and ends in the toast about
    // the savings, the second spends the 1, and no money moves in either.
    testsupport::ScriptedRandom draws({0, 1});
    EXPECT_EQ(w.Box()->popBoxInfo.onClickEvent(0), 1);
    EXPECT_EQ(w.Toast()->desText, "存款不足");
    EXPECT_EQ(w.self->Deposit(), 1000);
    EXPECT_EQ(w.Box()->popBoxInfo.onClickEvent(0), 1);  // pressed again: a new draw
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_EQ(w.self->Spouse(), nullptr);
    EXPECT_EQ(w.Box()->popBoxInfo.onClickEvent(1), 0);
    // The 25 stamina are charged once, when the proposal is opened; confirming twice and
    // cancelling change nothing more.
    EXPECT_EQ(w.fm->GetTili(), 275);
}

TEST(FriendUI, AMarriedPlayerIsRefusedAfterPaying) {
    Friends w;
    // Married again after the screen is up, so the player has a wife and a lover at the same time.
    PeopleWorld::Marry(w.self, w.wife);
    w.Tap(w.girl);
    w.Press("求婚 (体力25)");
    EXPECT_EQ(w.Box()->destext, " 「" + w.girl->GetName() + "」对你说到:\n你都有了对象还来找我！\n真渣！！！");
    EXPECT_EQ(w.fm->GetTili(), 275);
}

TEST(FriendUI, BreakUpLeavesBothAffectionsLow) {
    Friends w;
    // The numbers are used in this order: conscience -1, reputation -2, the player's affection
    // -60, the girl's -119. A change in the order of the draws shows up as swapped values below.
    testsupport::ScriptedRandom draws({1, 2, 60, 119});
    w.Tap(w.girl);
    EXPECT_EQ(w.Press("分手 (体力15)"), 1);
    EXPECT_EQ(w.Box()->destext, "你狠心的抛弃了\n陪伴你许久的 「" + w.girl->GetName() + "」\n( 「良心 -1」「名声 -2」) ");
    EXPECT_EQ(w.girl->GetCofById(w.self->PeoPleID), -119);
    EXPECT_EQ(w.self->GetCofById(w.girl->PeoPleID), -60);
    w.Box()->BtnClickEvent(0);
    // The former lover stays on the list as a plain friend, so there are still three entries.
    EXPECT_EQ(PeopleWorld::Titles(w.ui.ShownList()), (std::vector<std::string>{"普通朋友", "普通朋友", "普通朋友"}));
}

TEST(FriendUI, ADeadFriendIsMournedAndDropped) {
    Friends w;
    w.pal->DateOfDead = w.kToday - 3;
    w.Tap(w.pal);
    EXPECT_EQ(w.Box()->destext, "「普通朋友" + w.pal->GetName() + "」不幸离世！\n逝者安息！");
    // No menu opens for the dead, so no stamina is spent. The friend leaves the list once the box
    // is closed, and the tie is removed on his side as well.
    EXPECT_EQ(w.fm->GetTili(), 300);
    w.Box()->BtnClickEvent(0);
    EXPECT_EQ(w.ui.ShownList().size(), 2u);
    EXPECT_FALSE(w.pal->friendlist.Contains(w.self->PeoPleID));
}

TEST(FriendUI, TapsWhileDeadGiveTheToast) {
    Friends w;
    // The player's own death is checked before the tapped person is looked at further: no box
    // opens, just the toast.
    w.self->DateOfDead = w.kToday;
    w.Tap(w.girl);
    EXPECT_FALSE(w.Box()->IsShowIng());
    EXPECT_EQ(w.Toast()->desText, "你已out！");
}

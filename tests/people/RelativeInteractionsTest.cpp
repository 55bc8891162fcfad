// The relatives screen's list and what the player can do with a relative.
#include <gtest/gtest.h>

#include "RelativesWorld.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "engine/ui/Toggle.h"
#include "events/XiaoHeiWuInfo.h"
#include "people/GuanXIUI.h"
#include "people/TianFuInfo.h"
#include "support/ScriptedRandom.h"
#include "support/LaidOutScreen.h"

namespace {

// A family world with the relatives screen laid out on top of it. The screen is a member, so it is
// built after the base world and destroyed before it, and Init runs once, before a test body
// touches the screen.
struct Relatives : RelativesWorld {
    testsupport::LaidOutScreen<GuanXIUI> ui{"guanxi"};
    Relatives() { ui.Init(); }
    // Goes the way a real tap goes: choose the tab, refresh the list, click the cell. The refresh
    // must come before the click, because titles and menus are taken from the stamps it writes.
    // Code 0 is the cell itself, -1 the rename button, and -10 and -11 the first and second talent
    // badge.
    void Tap(PeopleInfo* p, FunGuanXI tab = FunGuanXI_home, int code = 0) {
        ui.SetGuanXiFun(tab);
        ui.UpdateInfo();  // stamps the persons of the tab
        ui.DateCellClick(p, code);
    }
    // Gives an empty string when nothing has been logged, so that a missing record shows up as a
    // failed comparison instead of a read from an empty list.
    std::string LastRecord() const {
        const auto& lines = gdm->recordM->GetRecordStr();
        return lines.empty() ? std::string() : lines.back().showtext;
    }
};

// Turns a menu into its captions through the interaction table, so a test can compare what MenuFor
// returns without opening the box.
std::vector<std::string> Names(const std::vector<HuDongType>& list) {
    std::vector<std::string> out;
    for (HuDongType t : list) out.push_back(GuanXIUI::GetHuDongInfo(t).name);
    return out;
}

}  // namespace

// The daughter's death is set before the first Show, and the father is already dead in this world,
// so hiding the dead takes the list from seven titles to five.
TEST(RelativesScreen, HomeTabListsTheFamilyAndShowDeadHidesTheDeadButNeverThePlayer) {
    Relatives w;
    PeopleInfo* sonWife = w.Make(true, 17);
    PeopleWorld::Marry(w.son, sonWife);
    w.daughter->DateOfDead = w.kToday - 10;
    w.ui.Show();
    EXPECT_EQ(PeopleWorld::Titles(w.ui.ShownList()),
              (std::vector<std::string>{"爸爸", "妈妈", "妻子", "自己", "儿子", "儿媳妇", "女儿"}));
    w.ui.deathtog->OnClick();  // the show-dead switch tapped
    EXPECT_TRUE(w.ui.IsDeathHidden());
    EXPECT_EQ(PeopleWorld::Titles(w.ui.ShownList()),
              (std::vector<std::string>{"妈妈", "妻子", "自己", "儿子", "儿媳妇"}));
    // A death dated today already counts as dead, yet the player's own cell must stay in the list
    // while the dead are hidden.
    w.self->DateOfDead = w.kToday;
    w.ui.UpdateInfo();
    EXPECT_EQ(PeopleWorld::Titles(w.ui.ShownList()), (std::vector<std::string>{"妈妈", "妻子", "自己", "儿子", "儿媳妇"}));
    // the switch keeps its state between openings; a second click shows the dead again
    w.ui.Show();
    EXPECT_TRUE(w.ui.IsDeathHidden());
    w.ui.deathtog->OnClick();  // the show-dead switch tapped
    // Father and daughter are back, and the player, now dead too, is counted once: seven again.
    EXPECT_EQ(w.ui.ShownList().size(), 7u);
}

TEST(RelativesScreen, TabsOutsideTheSixDoNothing) {
    Relatives w;
    w.ui.Show();
    // Valid tab numbers run from 0 to 5, so 6 and -1 are the nearest values outside on either
    // side. A click on them must leave the current tab as it was.
    w.ui.FuncNodeClick(6);
    w.ui.FuncNodeClick(-1);
    EXPECT_EQ(w.ui.curguanxifun, FunGuanXI_home);
    // Setting the tab directly, past the click handler, gives an empty list rather than the
    // persons of the former tab.
    w.ui.SetGuanXiFun(FunGuanXI_count);
    w.ui.UpdateInfo();
    EXPECT_TRUE(w.ui.ShownList().empty());
}

// The death check comes ahead of the choice by code, so rename, talent badge and plain tap end in
// the same one-button notice.
TEST(RelativesScreen, DeadPersonsGiveTheDeathNoticeForEveryCode) {
    Relatives w;
    w.daughter->DateOfDead = w.kToday - 1;
    for (int code : {-1, -10, -12, 0}) {
        // Hidden before each tap, so that a box left open by the previous code cannot pass for a
        // new one.
        w.Box()->Hide();
        w.Tap(w.daughter, FunGuanXI_home, code);
        ASSERT_TRUE(w.Box()->IsShowIng()) << code;
        EXPECT_EQ(w.Box()->destext, "「" + w.daughter->GetName() + "」不幸离世！\n逝者安息！");
        EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"确  定"}));
    }
    w.Box()->BtnClickEvent(0);
    EXPECT_FALSE(w.Box()->IsShowIng());
}

TEST(RelativesScreen, TapsWhileDeadAreRefusedWithTheToast) {
    Relatives w;
    w.self->DateOfDead = w.kToday;
    w.Tap(w.wife);
    EXPECT_FALSE(w.Box()->IsShowIng());
    EXPECT_TRUE(w.Toast()->IsShowIng());
    EXPECT_EQ(w.Toast()->desText, "你已out！");
    // The tapped person is recorded as the selection even though the tap is refused.
    EXPECT_EQ(w.ui.selDateInfo, w.wife);
}

TEST(RelativesScreen, OwnCellShowsTheSelfLoveBoxAndRenameLogsTheOldName) {
    Relatives w;
    w.Tap(w.self);
    EXPECT_EQ(w.Box()->destext, LgManager::GetLgById(67));
    w.Box()->BtnClickEvent(0);
    w.Tap(w.son, FunGuanXI_home, -1);
    // The name is copied before the edit, since the record has to quote both the old and the new
    // one. The screen keeps its own copy in oldName from the moment of the tap.
    std::string old = w.son->GetName();
    EXPECT_EQ(w.ui.oldName, old);
    w.son->NameStr = "小明";
    size_t lines = w.gdm->recordM->GetRecordStr().size();
    // The name was changed by hand above, in place of the edit box. A callback code other than 0
    // must log nothing, and code 0 writes the record and shows the toast.
    EXPECT_EQ(w.ui.EidtCallBack(1, ""), 0);
    EXPECT_EQ(w.gdm->recordM->GetRecordStr().size(), lines);
    EXPECT_EQ(w.ui.EidtCallBack(0, ""), 0);
    EXPECT_EQ(w.LastRecord(), "「" + old + "」被你改名为「" + w.son->GetName() + "」!");
    EXPECT_EQ(w.Toast()->desText, "改名成功！");
}

// The row number is the HuDongType value, so a new type needs its row at the same place. The
// stamina cost stands both in the caption and in its own field, and the two have to agree.
TEST(RelativeInteractions, TheTableHasFifteenRowsWithTheirCaptions) {
    const std::vector<std::pair<std::string, int>> rows = {
        {"陪伴 (体力10)", 10}, {"一起玩耍 (体力10)", 10}, {"要零花钱 (体力10)", 10}, {"给零花钱 (体力10)", 10},
        {"送去读书", 0},        {"督促学习", 0},           {"催婚 (体力5)", 5},          {"亲密 (体力20)", 20},
        {"离婚 (体力20)", 20},  {"吵架 (体力20)", 20},     {"查看工作 (体力1)", 1},      {"雇佣保姆", 0},
        {"辞退保姆", 0},        {"给Ta相亲", 0},           {"取消", 0}};
    // Stops the test on a wrong count, because the loop below indexes the expected rows by type.
    ASSERT_EQ(rows.size(), static_cast<size_t>(HuDongType::count));
    for (size_t i = 0; i < rows.size(); ++i) {
        HuDongInfo info = GuanXIUI::GetHuDongInfo(static_cast<HuDongType>(i));
        EXPECT_EQ(info.name, rows[i].first) << i;
        EXPECT_EQ(info.tili, rows[i].second) << i;
    }
}

// Walks one person through changes of age, marriage, school and work, and checks how the menu
// follows. The order matters because the buttons are answered by position, with cancel last.
TEST(RelativeInteractions, MenusInButtonOrder) {
    Relatives w;
    w.Tap(w.wife);
    EXPECT_EQ(w.Box()->destext, "你打算和「妻子 " + w.wife->GetName() + "」干点什么？");
    EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"亲密 (体力20)", "陪伴 (体力10)", "给零花钱 (体力10)",
                                                     "吵架 (体力20)", "离婚 (体力20)", "查看工作 (体力1)", "取消"}));

    // a jobless son of 17 out of school; at 18 unwed the blind date takes the nanny's place
    w.son->dateofBirth = w.kToday - 17 * 360 - 5;
    w.Tap(w.son);
    EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"送去读书", "一起玩耍 (体力10)", "给零花钱 (体力10)", "雇佣保姆", "取消"}));
    w.son->BaoMuType = BaoMuType_chuji;
    EXPECT_EQ(Names(GuanXIUI::MenuFor(FunGuanXI_home, w.son))[3], "辞退保姆");
    // Exactly 18 years of 360 days, so the birthday itself already counts as 18.
    w.son->dateofBirth = w.kToday - 18 * 360;
    w.Tap(w.son);
    EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"送去读书", "一起玩耍 (体力10)", "给零花钱 (体力10)", "给Ta相亲", "取消"}));
    PeopleInfo* sonWife = w.Make(true, 18);
    PeopleWorld::Marry(w.son, sonWife);
    // A living wife takes the blind date away and nothing fills its place: five entries become
    // four. Her death brings it back at index 3.
    EXPECT_EQ(Names(GuanXIUI::MenuFor(FunGuanXI_home, w.son)).size(), 4u);
    sonWife->DateOfDead = w.kToday - 1;
    EXPECT_EQ(Names(GuanXIUI::MenuFor(FunGuanXI_home, w.son))[3], "给Ta相亲");

    // a student is urged to study; a doctor out of school gets no school action
    w.SonAtSeniorSchool();
    EXPECT_EQ(Names(GuanXIUI::MenuFor(FunGuanXI_home, w.son))[0], "督促学习");
    // Finishing school alone would bring back the offer to send him to study. The doctorate is
    // what removes the school entry, so playing together moves up to index 0.
    w.son->GetSchoolInfo()->IsFinish = true;
    w.son->XueLi = XueLi_boshi;
    EXPECT_EQ(Names(GuanXIUI::MenuFor(FunGuanXI_home, w.son))[0], "一起玩耍 (体力10)");

    // the mother, the other tabs
    w.Tap(w.mother);
    // The mother has no job yet, so there is no entry for looking at her work. It appears once
    // WorkId is set below.
    EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"陪伴 (体力10)", "要零花钱 (体力10)", "取消"}));
    w.mother->GetWorkInfo()->WorkId = WorkType_chushi;
    for (FunGuanXI tab : {FunGuanXI_zubei, FunGuanXI_fubei})
        EXPECT_EQ(Names(GuanXIUI::MenuFor(tab, w.mother)),
                  (std::vector<std::string>{"陪伴 (体力10)", "要零花钱 (体力10)", "查看工作 (体力1)", "取消"}));
    // The tab decides as well as the person: on the siblings tab the wife loses the intimacy,
    // quarrel, divorce and money entries she has on the home tab.
    EXPECT_EQ(Names(GuanXIUI::MenuFor(FunGuanXI_tongbei, w.wife)),
              (std::vector<std::string>{"一起玩耍 (体力10)", "查看工作 (体力1)", "取消"}));
    for (FunGuanXI tab : {FunGuanXI_sunbei, FunGuanXI_zhishengbei})
        EXPECT_EQ(Names(GuanXIUI::MenuFor(tab, w.daughter)),
                  (std::vector<std::string>{"一起玩耍 (体力10)", "给零花钱 (体力10)", "取消"}));
    // a husband is asked for money instead
    w.wife->TempChengHu = type_z;
    // MenuFor reads the stamp and the sex without a refresh, so both can be set by hand here. A
    // tap would stamp the person anew.
    w.wife->Sex = false;
    EXPECT_EQ(Names(GuanXIUI::MenuFor(FunGuanXI_home, w.wife))[2], "要零花钱 (体力10)");
}

TEST(RelativeInteractions, CompanyCostsStaminaAndCancelIsFree) {
    Relatives w;
    // One scripted draw for the whole test. Cancel must not use it, since the 7 is needed as the
    // affection gained from keeping company.
    testsupport::ScriptedRandom draws({7});
    w.Tap(w.mother);
    EXPECT_EQ(w.Press("取消"), 0);
    EXPECT_EQ(w.fm->GetTili(), 300);
    w.Tap(w.mother);
    EXPECT_EQ(w.Press("陪伴 (体力10)"), 0);
    EXPECT_EQ(w.fm->GetTili(), 290);
    EXPECT_EQ(w.Cof(w.mother), 7);
    EXPECT_EQ(w.Toast()->desText, "好感度 +7");
}

// With 5 stamina against a cost of 10, the press answers 1, which leaves the menu open, and
// neither stamina nor affection moves.
TEST(RelativeInteractions, ShortStaminaKeepsTheMenuAndSpendsNothing) {
    Relatives w;
    w.fm->SetTiLi(5);
    w.Tap(w.mother);
    EXPECT_EQ(w.Press("陪伴 (体力10)"), 1);
    EXPECT_EQ(w.fm->GetTili(), 5);
    EXPECT_EQ(w.Cof(w.mother), 0);
}

// The tab, not the kinship, decides who gains: the son is tapped on both tabs. On the home tab 29
// wins and 40 does not; on the siblings tab 40 wins and 50 does not.
TEST(RelativeInteractions, PlayTogetherGivesThePointToThePlayerOnlyOnTheSiblingsTab) {
    struct Case {
        FunGuanXI tab;
        int r;
        bool toRelative, toPlayer;
    };
    for (const Case& c : {Case{FunGuanXI_home, 29, true, false}, Case{FunGuanXI_home, 40, false, false},
                          Case{FunGuanXI_tongbei, 40, false, true}, Case{FunGuanXI_tongbei, 50, false, false}}) {
        // A fresh world for each case, so that mood and affection start from the same values.
        Relatives w;
        const bool gets = c.toRelative || c.toPlayer;
        // The draws are used in order: chance, then mood on a win alone, then affection. A losing
        // case must therefore leave the mood draw out, or the 6 would be taken as affection.
        std::vector<double> script = {static_cast<double>(c.r)};
        if (gets) script.push_back(6);  // mood
        script.push_back(4);
        testsupport::ScriptedRandom draws(script);
        w.Tap(w.son, c.tab);
        EXPECT_EQ(w.Press("一起玩耍 (体力10)"), 0);
        EXPECT_EQ(w.son->GetPeoAttr(PeoAttr_xq), c.toRelative ? 101 : 100);
        EXPECT_EQ(w.self->GetPeoAttr(PeoAttr_xq), c.toPlayer ? 101 : 100);
        EXPECT_EQ(w.Cof(w.son), 4);
        if (c.toPlayer) {
            EXPECT_EQ(w.Toast()->desText, "自己:「心情 +1」  好感度 +4");
        } else if (!gets) {
            EXPECT_EQ(w.Toast()->desText, "好感度 +4");
        }
        // Nothing left over shows that the action drew exactly as many numbers as the case
        // expects.
        EXPECT_EQ(draws.Left(), 0u);
    }
}

// Savings of 10000 are still too little and 10001 is enough to reach the chance roll. The refusal
// for lack of money comes after the stamina is taken.
TEST(RelativeInteractions, AskingForPocketMoney) {
    Relatives w;
    w.mother->SetInitDeposit(10000);
    w.Tap(w.mother);
    EXPECT_EQ(w.Press("要零花钱 (体力10)"), 1);
    EXPECT_EQ(w.Toast()->desText, "「妈妈」没有多余的钱给你!");
    EXPECT_EQ(w.fm->GetTili(), 290);  // spent all the same

    // 10001 rolls; affection 100 with a player of 40: chance 90, amount base 80 + R(205, 410) + 20
    w.mother->SetInitDeposit(10001);
    w.mother->SetCof(w.self->PeoPleID, 100);
    {
        // With a chance of 90, a draw of 90 just fails and the 89 used below just passes. The
        // braces end this script before the loop sets up its own.
        testsupport::ScriptedRandom draws({90});
        w.Tap(w.mother);
        EXPECT_EQ(w.Press("要零花钱 (体力10)"), 1);
        EXPECT_EQ(w.Toast()->desText, "「妈妈」拒绝给你任何资金!");
    }
    w.self->dateofBirth = w.kToday - 20 * 360;  // a player of 20 is paid 205..305
    for (double draw : {105.0, 209.0}) {
        testsupport::ScriptedRandom draws({89, draw});
        int64_t before = w.self->Deposit();
        // Refilled each time round, so that the check below can compare against a full 100000 less
        // what was paid. Money moves from mother to player without loss, and her affection stays
        // at 100.
        w.mother->SetInitDeposit(100000);
        w.Tap(w.mother);
        EXPECT_EQ(w.Press("要零花钱 (体力10)"), 0);
        int64_t got = w.self->Deposit() - before;
        EXPECT_EQ(got, draw == 105.0 ? 205 : 305);
        EXPECT_EQ(w.mother->Deposit(), 100000 - got);
        EXPECT_EQ(w.Cof(w.mother), 100);
    }
    EXPECT_EQ(w.Toast()->desText, "获得: ¥305");
}

// Savings of 5000 are refused while 6000 are accepted. In the third case the high affection asks
// for more than the player has, so the gift stops at the whole 6000 and leaves 0.
TEST(RelativeInteractions, GivingPocketMoneyNeverTakesMoreThanTheSavings) {
    struct Case {
        int64_t savings;
        int64_t cof;
        int64_t given;  // -1: refused
    };
    for (const Case& c : {Case{5000, 0, -1}, Case{100100000, 0, 1000}, Case{6000, 30000, 6000}, Case{6000, 0, 160}}) {
        Relatives w;
        w.self->SetInitDeposit(c.savings);
        w.daughter->SetCof(w.self->PeoPleID, c.cof);
        // the daughter of 10: r = R(88, 220)
        testsupport::ScriptedRandom draws({88, 3});
        w.Tap(w.daughter);
        int res = w.Press("给零花钱 (体力10)");
        // A refusal moves no money, and the gift checks after this branch do not apply to it.
        if (c.given < 0) {
            EXPECT_EQ(res, 1);
            EXPECT_EQ(w.self->Deposit(), c.savings);
            EXPECT_EQ(w.Toast()->desText, "存款不足");
            continue;
        }
        EXPECT_EQ(res, 0);
        EXPECT_EQ(w.self->Deposit(), c.savings - c.given) << c.savings;
        EXPECT_EQ(w.daughter->Deposit(), c.given);
        EXPECT_GE(w.self->Deposit(), 0);
        // The second scripted draw, 3, is the affection gained, added to whatever the case started
        // with.
        EXPECT_EQ(w.Cof(w.daughter), c.cof + 3);
    }
}

// The three refusals are met one at a time: each step lifts the previous obstacle before setting
// the next, so the message can only come from the one under test. The first two answer with a
// toast, the last with a box.
TEST(RelativeInteractions, SchoolRefusals) {
    Relatives w;
    w.daughter->dateofBirth = w.kToday - 2 * 360;
    w.Tap(w.daughter);
    EXPECT_EQ(w.Press("送去读书"), 1);
    EXPECT_EQ(w.Toast()->desText, "3岁以后才可以读书哦～");
    w.daughter->dateofBirth = w.kToday - 10 * 360;
    w.daughter->GetXiaoHeiWuInfo()->EnterCount = 1;
    w.Tap(w.daughter);
    EXPECT_EQ(w.Press("送去读书"), 1);
    EXPECT_NE(w.Toast()->desText.find("没有学校敢再收留他"), std::string::npos);
    w.daughter->GetXiaoHeiWuInfo()->EnterCount = 0;
    w.daughter->IsFinishLearn = true;
    w.Tap(w.daughter);
    EXPECT_EQ(w.Press("送去读书"), 1);
    EXPECT_EQ(w.Box()->destext, "孩子「" + w.daughter->GetName() + "」对你说到：\n我已经不想读书了！");
    w.Box()->BtnClickEvent(0);
    EXPECT_FALSE(w.Box()->IsShowIng());
    // None of the refused attempts cost stamina.
    EXPECT_EQ(w.fm->GetTili(), 300);
}

TEST(RelativeInteractions, NannyHireAndDismiss) {
    Relatives w;
    int64_t savings = w.self->Deposit();
    w.Tap(w.daughter);
    // The answer is 1 because the list of nannies has taken over the same box, which must stay
    // open.
    EXPECT_EQ(w.Press("雇佣保姆"), 1);
    EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"初级保姆(月薪:¥8,000)", "中级保姆(月薪:¥15,000)",
                                                     "高级保姆(月薪:¥30,000)", "特级保姆(月薪:¥50,000)", "取  消"}));
    // Buttons 0 to 3 are the grades and 4 is cancel, which must leave the daughter without a
    // nanny.
    w.Box()->BtnClickEvent(4);
    EXPECT_EQ(w.daughter->BaoMuType, BaoMuType_null);
    w.Tap(w.daughter);
    w.Press("雇佣保姆");
    w.Box()->BtnClickEvent(0);
    EXPECT_FALSE(w.Box()->IsShowIng());
    EXPECT_EQ(w.daughter->BaoMuType, BaoMuType_chuji);
    EXPECT_EQ(w.Toast()->desText, "雇佣成功");
    EXPECT_EQ(w.LastRecord(), "你给孩子「" + w.daughter->GetName() + "」找了一个「初级保姆」!\n月薪:¥8,000");
    // Hiring takes nothing at once; the monthly wage is just named in the record.
    EXPECT_EQ(w.self->Deposit(), savings);

    w.Tap(w.daughter);
    w.Press("辞退保姆");
    EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"确  定", "取  消"}));
    w.Box()->BtnClickEvent(1);
    EXPECT_EQ(w.daughter->BaoMuType, BaoMuType_chuji);
    w.Tap(w.daughter);
    w.Press("辞退保姆");
    w.Box()->BtnClickEvent(0);
    EXPECT_EQ(w.daughter->BaoMuType, BaoMuType_null);
    // The record still names the grade although the field is already cleared, so the name has to
    // be read before the reset.
    EXPECT_EQ(w.LastRecord(), "你开除了孩子「" + w.daughter->GetName() + "」的「初级保姆」!");
}

TEST(RelativeInteractions, TalentLevels) {
    Relatives w;
    // The son takes ownership of the talent, and the returned pointer is used to set and read its
    // level for the rest of the test.
    TianFuInfo* tf = w.son->AddTianFuInfo(std::make_unique<TianFuInfo>(tianfu_xueba));
    tf->SetTianFuLvl(99);
    w.Tap(w.son, FunGuanXI_home, -10);
    // Level 99 is the top, so the tap is answered by a toast and the box does not open.
    EXPECT_FALSE(w.Box()->IsShowIng());
    EXPECT_EQ(w.Toast()->desText, "该天赋等级已满！");
    // a badge past the count does nothing
    w.Toast()->Hide();
    w.Tap(w.son, FunGuanXI_home, -11);
    EXPECT_FALSE(w.Box()->IsShowIng());
    EXPECT_FALSE(w.Toast()->IsShowIng());

    // one tap to the top, free and always there
    tf->SetTianFuLvl(98);
    w.Tap(w.son, FunGuanXI_home, -10);
    EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"确  定", "取  消", "一键满级"}));
    w.Box()->BtnClickEvent(2);
    // From 98 the third button lands on 99, and the stamina check below shows that it cost none.
    EXPECT_EQ(tf->GetTianFuLvl(), 99);
    EXPECT_FALSE(w.Box()->IsShowIng());
    EXPECT_EQ(w.fm->GetTili(), 300);

    // a video granted inside PlayAds raises one level and closes the box
    tf->SetTianFuLvl(40);
    w.Tap(w.son, FunGuanXI_home, -10);
    EXPECT_NE(w.Box()->destext.find("提升「"), std::string::npos);
    // The callback runs before this click returns, so the new level and the closed box can be
    // checked straight away.
    w.Box()->BtnClickEvent(0);
    EXPECT_EQ(tf->GetTianFuLvl(), 41);
    EXPECT_FALSE(w.Box()->IsShowIng());
    EXPECT_EQ(w.Toast()->desText, "提升成功！");

    // a video answered on a later frame: a failure leaves all as it was, box open
    w.ads.reset();
    w.Tap(w.son, FunGuanXI_home, -10);
    // With the ad source gone the click only starts the wait. The box stays open, and the test
    // delivers the answers itself through the callback.
    w.Box()->BtnClickEvent(0);
    EXPECT_TRUE(w.Box()->IsShowIng());
    PalyAdsInfo failed;
    failed.asdState = AdsState_playError;
    w.ui.PlayAdsCallBack_AddTianfu(failed);
    EXPECT_EQ(tf->GetTianFuLvl(), 41);
    EXPECT_TRUE(w.Box()->IsShowIng());
    PalyAdsInfo ok;
    ok.asdState = AdsState_playOk;
    w.ui.PlayAdsCallBack_AddTianfu(ok);
    // The earlier failure did not use up the request: a later success still raises the same
    // talent, from 41 to 42.
    EXPECT_EQ(tf->GetTianFuLvl(), 42);
    EXPECT_FALSE(w.Box()->IsShowIng());

    // the player's own talent has its own wording
    w.self->AddTianFuInfo(std::make_unique<TianFuInfo>(tianfu_weiqi))->SetTianFuLvl(3);
    w.Tap(w.self, FunGuanXI_home, -10);
    // Searching backwards from position 0 can match only at the start, so this checks how the text
    // begins and leaves the rest open.
    EXPECT_EQ(w.Box()->destext.rfind("你是否打算为自己提升「", 0), 0u);
}

// The main screen: buttons by the player's state and birthdays, the school
// button's refusals, the dots, the touch mask and the rebirth box.
#include <gtest/gtest.h>

#include "ShellTestEnv.h"
#include "core/DataEnum.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "events/XiaoHeiWuInfo.h"
#include "economy/TaskInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "people/JiChengSelPeoUI.h"
#include "people/PeopleInfo.h"
#include "people/YiChanConfigUI.h"
#include "ui/SetUI.h"
#include "school/SchoolSelUI.h"

namespace {
// Names the buttons whose own active flag is set, in the order of the table below and not in
// screen order. The tests compare whole vectors, so an expected list must keep this order, which
// is why restart comes last. ActiveSelf does not ask about the parents, and a null node counts as
// not shown.
std::vector<std::string> Shown(FuncUI* f) {
    std::vector<std::pair<const char*, eng::Node*>> all = {
        {"zupu", f->zupunode}, {"qinren", f->qinrennode}, {"set", f->setnode}, {"chengjiu", f->chengjiunode},
        {"task", f->tasknode}, {"xuexiao", f->xuexiaonode}, {"friend", f->friendnode}, {"learn", f->learnListnode},
        {"skill", f->skillnode}, {"shichang", f->shichangdnode}, {"work", f->worknode},
        {"xiangqin", f->xiangqinjiaodnode}, {"xiaoheiwu", f->xiaoheiwunode}, {"restart", f->reStartNode}};
    std::vector<std::string> out;
    for (auto& [name, n] : all)
        if (n && n->ActiveSelf()) out.push_back(name);
    return out;
}
using V = std::vector<std::string>;
}  // namespace

// Walks one player through rising ages, then a doctorate, detention and death. Each step builds on
// the state the one before it left, so the order of the blocks matters.
TEST(FuncUITest, ButtonsFollowTheBirthdaysReached) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    PeopleInfo* p = env.Player();
    const int B = p->dateofBirth;
    const V first = {"zupu", "qinren", "set", "chengjiu", "task"};
    const V third = {"zupu", "qinren", "set", "chengjiu", "task", "xuexiao", "friend", "learn"};
    const V sixth = {"zupu", "qinren", "set", "chengjiu", "task", "xuexiao", "friend", "learn", "skill", "shichang"};
    // Each list extends the one before it, since ageing only adds buttons in this table.
    V work = sixth;
    work.push_back("work");
    V adult = work;
    adult.push_back("xiangqin");
    struct Case { int day; V shown; };
    // A year is 360 days, and the cases sit on both sides of most thresholds: 5760 is 16 * 360 and
    // 6480 is 18 * 360, so 5759 and 6479 are the last days before work and xiangqin appear. At B +
    // 359, one day short of the first birthday, no button shows.
    const Case cases[] = {
        {B + 359, {}},           {B + 360, first},        {B + 3 * 360 - 1, first}, {B + 3 * 360, third},
        {B + 6 * 360, sixth},    {B + 5759, sixth},       {B + 5760, work},         {B + 6479, work},
        {B + 6480, adult},
    };
    for (const Case& c : cases) {
        // The day is written directly and no year is run, so no events can change the player
        // between cases. UpdateTime then has to derive the buttons from the new day.
        env.Data()->Day = c.day;
        env.Root().UpdateTime();
        EXPECT_EQ(Shown(env.Func()), c.shown) << "day B+" << c.day - B;
    }
    // The school button goes for good at the doctorate.
    p->XueLi = XueLi_boshi;
    // The day is still B + 6480 from the last case, where the school button was showing, so its
    // absence can only come from the doctorate.
    env.Root().UpdateTime();
    EXPECT_FALSE(env.Func()->xuexiaonode->ActiveSelf());
    // Detained: only the detention room and its pictures.
    p->XueLi = XueLi_null;
    // The schooling is reset first so that the detention alone accounts for the missing school
    // button.
    p->EnterXiaoHeiWu(env.Data()->Day, 30);
    ASSERT_TRUE(p->IsEnterXiaoHeiWu());
    env.Root().UpdateInfo();
    EXPECT_EQ(Shown(env.Func()), V{"xiaoheiwu"});
    EXPECT_TRUE(env.Func()->xiaoheiwu_bg->ActiveSelf());
    EXPECT_TRUE(env.Func()->xiaoheiwu_head->ActiveSelf());
    env.T().Frames(2);
    env.T().Screenshot("func_xiaoheiwu");
    // Dead, at any age: no school, majors, work or blind dates.
    p->SetDead(env.Data()->Day);
    // The player is an adult and the test has not ended the detention, yet death wins: the
    // xiaoheiwu tile goes and restart appears.
    env.Root().UpdateInfo();
    EXPECT_EQ(Shown(env.Func()), (V{"zupu", "qinren", "set", "chengjiu", "task", "friend", "skill", "shichang", "restart"}));
}

// Checks the header on both sides of 18. With both parents dead the savings part still shows, with
// an amount of 0, and at 18 * 360 days the whole suffix disappears.
TEST(FuncUITest, HeaderOfAMinorShowsTheParentsSavings) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    PeopleInfo* p = env.Player();
    env.Data()->Day = p->dateofBirth + 17 * 360;
    p->Father()->SetDead(env.Data()->Day);
    p->Mother()->SetDead(env.Data()->Day);
    env.Root().UpdateInfo();
    EXPECT_EQ(env.T().GetText("saferect/funcui/header/postext"), p->GetPlaceName() + "  (父母存款: ¥0)");
    EXPECT_EQ(env.T().GetText("saferect/funcui/header/agetext"), "17岁");
    EXPECT_EQ(env.Func()->nametext->color, eng::Color(246, 207, 46));
    // The constellation picture is drawn from its file.
    EXPECT_EQ(env.Func()->xingzuoimg->Sprite(), DataEnum::GetXZFile(p->GetXingZuo()));
    EXPECT_TRUE(env.Func()->xingzuoimg->SpriteFound());
    EXPECT_EQ(env.Func()->xingzuoimg->label, p->GetXingZuoName());
    env.T().Frames(1);
    EXPECT_TRUE(env.T().Screenshot("func_minor_orphan"));
    env.Data()->Day = p->dateofBirth + 18 * 360;
    env.Root().UpdateInfo();
    EXPECT_EQ(env.T().GetText("saferect/funcui/header/postext"), p->GetPlaceName());
}

// The same click is tried in three states: too young, once detained, and admitted. The first toast
// has the age 3 formatted into its text.
TEST(FuncUITest, SchoolButtonRefusals) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    PeopleInfo* p = env.Player();
    FuncUI* f = env.Func();
    f->XueXiaoClick();
    EXPECT_EQ(env.Toast()->desText, eng::Format(LgManager::GetLgById(61), 3));
    // Four years old is past the minimum of 3, so age can no longer be the reason for the refusal
    // below.
    env.Data()->Day = p->dateofBirth + 4 * 360;
    // The dot is lit by hand before each of the next two clicks, to show that a click puts it out
    // whether it is refused or opens the school screen.
    f->UpdateSchoolYuanDian(true);
    p->xiaoheiwuinfo->EnterCount = 1;  // detained once, released since
    f->XueXiaoClick();
    EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(218));
    EXPECT_FALSE(f->IsSchoolYuanDian());
    p->xiaoheiwuinfo->EnterCount = 0;
    f->UpdateSchoolYuanDian(true);
    f->XueXiaoClick();
    auto* sel = env.Root().GetScreen<SchoolSelUI>(ScreenId_SchoolSelUI);
    EXPECT_TRUE(sel->IsShowIng());
    EXPECT_EQ(sel->targetPeo, p);
    EXPECT_FALSE(f->IsSchoolYuanDian());
}

TEST(FuncUITest, TheMaskTakesTheTapsWhileAYearRuns) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    eng::TestDriver& t = env.T();
    env.Data()->Day += 360;  // past the first birthday: the settings tile shows
    env.Root().UpdateInfo();
    // The driver lays out the canvas during a frame, so the newly shown tile needs one before it
    // can be hit.
    t.Frames(1);
    env.Func()->NextYearClick();
    ASSERT_TRUE(env.Root().TurnBased()->isBegin);
    // A box comes up during the year: the year halts, the box stays usable,
    // the tiles under the mask are out of reach.
    PopBoxInfo info;
    info.des = "测试";
    info.btnTitle[0] = "确  定";
    env.Box()->Show(info);
    t.Frames(2);
    // Click goes through hit testing and returns false when another widget covers the target,
    // which is what the mask must cause.
    EXPECT_FALSE(t.Click("saferect/funcui/funcgrid/setnode"));
    EXPECT_FALSE(t.Click("saferect/funcui/nextyearbtn"));
    EXPECT_FALSE(env.game->Set()->IsShowIng());
    t.Screenshot("func_year_box");
    EXPECT_TRUE(t.Click("saferect/popbox/plane/btnlist/0"));
    // Finishes the halted year; only then does the same tile take the click.
    ASSERT_TRUE(env.RunYear());
    t.Frames(1);
    EXPECT_TRUE(t.Click("saferect/funcui/funcgrid/setnode"));
    EXPECT_TRUE(env.game->Set()->IsShowIng());
}

TEST(FuncUITest, NextYearAndRebirthByThePlayersState) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    FuncUI* f = env.Func();
    // Alive: the rebirth button does nothing.
    f->RebornClick();
    EXPECT_FALSE(env.Box()->IsShowIng());
    env.Player()->SetDead(env.Data()->Day);
    env.Root().UpdateInfo();
    // Kept to show that the refused click did not move the calendar.
    const int day = env.Data()->Day;
    f->NextYearClick();
    EXPECT_FALSE(env.Root().TurnBased()->isBegin);
    EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(220));
    EXPECT_EQ(env.Data()->Day, day);
    env.T().Frames(1);
    env.T().Screenshot("toast_out");
    // The rebirth box: cancel closes it; the confirmation's cancel too.
    f->RebornClick();
    ASSERT_TRUE(env.Box()->IsShowIng());
    // Button 0 asks for confirmation, 1 opens the heir picker and 2 cancels. In the confirmation
    // box that follows button 0, cancel is button 1.
    EXPECT_EQ(env.Box()->ShownButtonCount(), 3);
    env.Box()->BtnClickEvent(2);
    EXPECT_FALSE(env.Box()->IsShowIng());
    f->RebornClick();
    env.Box()->BtnClickEvent(0);
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(368));
    env.Box()->BtnClickEvent(1);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_TRUE(env.Player()->IsDead());
    // The heir picker keeps the box behind it; leaving it shows the box again.
    f->RebornClick();
    env.Box()->BtnClickEvent(1);
    auto* picker = env.Root().GetScreen<JiChengSelPeoUI>(ScreenId_JiChengSelPeoUI);
    EXPECT_TRUE(picker->IsShowIng());
    EXPECT_TRUE(env.Box()->IsShowIng());
    picker->BackClick();
    EXPECT_TRUE(env.Box()->IsShowIng());
    // A dead pick opens no estate screen.
    PeopleInfo* mother = env.Player()->Mother();
    mother->SetDead(env.Data()->Day);
    // Calls the picker's handler directly. The pick is stored even though it is refused, so
    // jiChengTargetPeo alone does not mean that an heir was accepted.
    f->JiChengSelClick(mother, 0);
    EXPECT_EQ(f->jiChengTargetPeo, mother);
    EXPECT_FALSE(env.Root().GetScreen<YiChanConfigUI>(ScreenId_YiChanConfigUI)->IsShowIng());
}

TEST(FuncUITest, TheTaskDotFollowsTheDailyTasks) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    FuncUI* f = env.Func();
    f->UpdateTaskYuanDian(false);
    // Invokes the static callback itself, so no real task has to be completed.
    TaskInfo::onUpdateTaskYuanDian(true);  // a task reached its goal
    EXPECT_TRUE(f->IsTaskYuanDian());
    // The task button first shows at one year old, so the day moves on before the click that
    // clears the dot.
    env.Data()->Day += 360;
    env.Root().UpdateInfo();
    f->TaskClick();
    EXPECT_FALSE(f->IsTaskYuanDian());
}

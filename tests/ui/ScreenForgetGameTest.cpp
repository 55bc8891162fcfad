// A new life and an opened game replace every person, house and job: no
// screen may keep one of the game before, whether it was showing or hidden
// when the game changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/LgManager.h"
#include "economy/HouseInfo.h"
#include "economy/HouseListUI.h"
#include "economy/HouseManager.h"
#include "economy/TiShengUI.h"
#include "economy/WorkBoxUI.h"
#include "economy/WorkUI.h"
#include "engine/Format.h"
#include "people/FriendUI.h"
#include "people/GuanXIUI.h"
#include "people/PeoPleListUI.h"
#include "people/PeopleInfo.h"
#include "people/XiangQinJiaoUI.h"
#include "school/SchoolUI.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"

namespace {

int Rows(ScroViewList* list) { return static_cast<int>(list->__tempDataInfoList.size()); }

// How the game before goes: a new life, or a saved game opened again.
struct Replacement {
    const char* name;
    std::function<void(ShellTestEnv&)> before;  // what it needs before the screens open
    std::function<void(ShellTestEnv&)> replace;
};

const Replacement kReplacements[] = {
    {"a new life", [](ShellTestEnv&) {},
     [](ShellTestEnv& env) {
         env.Root().RandomPlayerInfo();
         env.Root().YearBeginEvent();
         env.Data()->ConfirmNewLife();
     }},
    {"an opened game", [](ShellTestEnv& env) { ASSERT_TRUE(env.Root().SaveGame()); },
     [](ShellTestEnv& env) { ASSERT_EQ(env.Data()->OpenFile(), 0); }},
};

}  // namespace

// The house screen, open while the game changes, then opened again from the
// shop: its buyer is the player of now, not a person of the game before.
TEST(ScreenForgetGame, TheHouseScreenBuysForThePlayerOfNow) {
    for (const Replacement& r : kReplacements) {
        ShellTestEnv env;
        ASSERT_TRUE(env.ToMainScreen());
        auto* ui = env.Root().GetScreen<HouseListUI>(ScreenId_HouseListUI);
        ASSERT_TRUE(ui);
        r.before(env);
        ui->Show();
        r.replace(env);
        EXPECT_FALSE(ui->IsShowIng()) << r.name;
        HouseManager* hm = env.Data()->houseM.get();
        if (hm->selllist.empty()) hm->GeneralSellList();
        ui->Show();
        HouseInfo* house = hm->GetHouseInfo(hm->selllist.front());
        ASSERT_TRUE(house);
        env.Player()->AddMoney(house->GetPrice() + 100);
        ui->DateCellClick(house, 0);
        EXPECT_EQ(env.Box()->destext,
                  eng::Format(LgManager::GetLgById(189), house->GetName(), CommonData::MoneySplit(house->GetPrice())))
            << r.name;
    }
}

// Every screen that keeps records between showings, opened on persons,
// houses, jobs and rows of the game before: the change closes it and leaves
// none of them on it (nor an opener's callback).
TEST(ScreenForgetGame, NoScreenKeepsARecordOfTheGameBefore) {
    for (const Replacement& r : kReplacements) {
        ShellTestEnv env;
        ASSERT_TRUE(env.ToMainScreen());
        GameManager& gm = env.Root();
        r.before(env);
        PeopleInfo* self = env.Player();
        PeopleInfo* father = self->Father();
        ASSERT_TRUE(father);
        auto* house = gm.GetScreen<HouseListUI>(ScreenId_HouseListUI);
        auto* work = gm.GetScreen<WorkUI>(ScreenId_WorkUI);
        auto* course = gm.GetScreen<TiShengUI>(ScreenId_TiShengUI);
        auto* job = gm.GetScreen<WorkBoxUI>(ScreenId_WorkBoxUI);
        auto* school = gm.GetScreen<SchoolUI>(ScreenId_SchoolUI);
        auto* list = gm.GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI);
        auto* kin = gm.GetScreen<GuanXIUI>(ScreenId_GuanXIUI);
        auto* friends = gm.GetScreen<FriendUI>(ScreenId_FriendUI);
        auto* dates = gm.GetScreen<XiangQinJiaoUI>(ScreenId_XiangQinJiaoUI);
        ASSERT_TRUE(house && work && course && job && school && list && kin && friends && dates);

        env.Data()->houseM->GeneralSellList();
        house->Show(father);
        work->Show();
        course->Show(father);
        job->Show(father);
        school->Show(self);
        int closed = 0;
        PeopleListInfo request;
        request.dateInfoList = {father, self};
        request.onCloseEvent = [&closed](int) { ++closed; };
        list->Show(request);
        kin->Show();
        friends->Show();
        dates->Show(self);
        ASSERT_GT(Rows(house->marketdateScroList), 0);
        ASSERT_GT(Rows(work->dateScroList), 0);
        ASSERT_EQ(Rows(list->dateScroList), 2);
        ASSERT_FALSE(kin->ShownList().empty());

        r.replace(env);
        SCOPED_TRACE(r.name);
        // The person kind: buyers, students, applicants, course takers.
        EXPECT_EQ(house->targetpeo, nullptr);
        EXPECT_EQ(work->targetpeo, nullptr);
        EXPECT_EQ(course->targetPeo, nullptr);
        EXPECT_EQ(job->targetPeo, nullptr);
        EXPECT_EQ(school->targetpeo, nullptr);
        EXPECT_EQ(school->targetSchool, nullptr);
        EXPECT_EQ(dates->targetPeo, nullptr);
        // The picked records: a house, a job, a person of a list.
        EXPECT_EQ(house->selDateInfo, nullptr);
        EXPECT_EQ(work->selDateInfo, nullptr);
        EXPECT_EQ(list->selDateInfo, nullptr);
        EXPECT_EQ(kin->selDateInfo, nullptr);
        // The rows bound to records.
        EXPECT_EQ(Rows(house->marketdateScroList), 0);
        EXPECT_EQ(Rows(work->dateScroList), 0);
        EXPECT_EQ(Rows(list->dateScroList), 0);
        EXPECT_TRUE(list->commoninfo.dateInfoList.empty());
        EXPECT_TRUE(kin->ShownList().empty());
        EXPECT_TRUE(friends->ShownList().empty());
        // An opener's callback goes with its game, without being called.
        EXPECT_FALSE(list->commoninfo.onCloseEvent);
        EXPECT_EQ(closed, 0);
        for (ScreenBase* s : std::vector<ScreenBase*>{house, work, course, job, school, list, kin, friends, dates})
            EXPECT_FALSE(s->IsShowIng()) << s->LayoutName();
        // The main screen stays, on the life of now.
        EXPECT_TRUE(env.Func()->IsShowIng());
    }
}

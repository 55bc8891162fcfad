#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PeopleWorld.h"
#include "engine/Xml.h"
#include "events/XiaoHeiWuInfo.h"

// On the days without a rule of the year or the month the registry's day
// loop visits only the player and the persons with a rule of their own
// running: these tests hold that those rules still act on such days.

namespace {

// Day 101 of the year: with the fixture's rule days at 0, a quiet day.
constexpr int kQuietDay = PeopleWorld::kStartDay + 100;

void LiveDay(PeopleWorld& w) {
    w.pm->DailySettlement(CommonData::GetTimeInfo(w.gdm->Day));
    ++w.gdm->Day;
}

}  // namespace

TEST(PeopleDayLoopTest, TheRulesOfAQuietDayStillAct) {
    PeopleWorld w;
    w.gdm->Day = kQuietDay;
    ASSERT_TRUE(PeopleInfo::IsQuietDay(CommonData::GetTimeInfo(kQuietDay)));
    PeopleInfo* player = w.Make(false, 30);
    w.SetPlayer(player);

    PeopleInfo* husband = w.Make(false, 32);
    PeopleInfo* mother = w.Make(true, 28);
    PeopleWorld::Marry(husband, mother);
    mother->HuaiYunTime = kQuietDay - 270;  // due today
    mother->HuaiYunId = husband->PeoPleID;

    PeopleInfo* detained = w.Make(false, 40);
    detained->EnterXiaoHeiWu(kQuietDay - 100, 100);  // free today

    PeopleInfo* grown = w.Make(true, 20);
    grown->TempIsAdult = true;
    grown->BaoMuType = BaoMuType_gaoji;

    PeopleInfo* child = w.Make(true, 5);
    child->BaoMuType = BaoMuType_gaoji;

    const int before = w.pm->Count();
    LiveDay(w);
    EXPECT_EQ(mother->HuaiYunTime, 0);
    EXPECT_EQ(mother->GetChildNum(false), 1);
    EXPECT_EQ(w.pm->Count(), before + 1);
    EXPECT_FALSE(detained->IsEnterXiaoHeiWu());
    EXPECT_EQ(grown->BaoMuType, BaoMuType_null);
    EXPECT_EQ(child->BaoMuType, BaoMuType_gaoji);  // a child keeps the nanny
}

// A detention read back from a game file ends on its day, the dark-room
// record having been written, not entered, in this game.
TEST(PeopleDayLoopTest, ADetentionReadFromAFileEndsOnItsDay) {
    PeopleWorld w;
    w.gdm->Day = kQuietDay;
    PeopleInfo* p = w.Make(false, 40);
    p->EnterXiaoHeiWu(kQuietDay - 50, 51);  // free tomorrow
    const int id = p->PeoPleID;

    const std::string text = "<r>" + w.pm->Save() + "</r>";
    eng::XmlDoc doc;
    ASSERT_TRUE(eng::ParseXml(doc, text));
    w.pm->Open(doc.child("r").child("peoplemanager"));
    PeopleInfo* back = w.pm->GetPeopleInfo(id);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->IsEnterXiaoHeiWu());

    LiveDay(w);
    EXPECT_TRUE(back->IsEnterXiaoHeiWu());
    LiveDay(w);
    EXPECT_FALSE(back->IsEnterXiaoHeiWu());
    EXPECT_EQ(back->GetXiaoHeiWuInfo()->EnterCount, 1);
}

// After the registry's first day the quiet days visit only the persons the
// loop watches: a pregnancy or a detention begun between two days still acts
// on its quiet day, also when a person before them has left the registry.
TEST(PeopleDayLoopTest, APregnancyOrDetentionBegunBetweenDaysActsOnItsQuietDay) {
    for (bool removeEarlier : {false, true}) {
        PeopleWorld w;
        w.gdm->Day = kQuietDay;
        PeopleInfo* player = w.Make(false, 30);
        w.SetPlayer(player);
        PeopleInfo* early = w.Make(true, 60);
        PeopleInfo* husband = w.Make(false, 32);
        PeopleInfo* mother = w.Make(true, 28);
        PeopleWorld::Marry(husband, mother);
        PeopleInfo* detained = w.Make(false, 40);
        LiveDay(w);  // the first day walks the whole registry

        ASSERT_TRUE(PeopleInfo::IsQuietDay(CommonData::GetTimeInfo(w.gdm->Day)));
        ASSERT_TRUE(PeopleInfo::IsQuietDay(CommonData::GetTimeInfo(w.gdm->Day + 1)));
        mother->HuaiYunEvent(husband, w.gdm->Day + 1 - 270);  // due tomorrow
        detained->EnterXiaoHeiWu(w.gdm->Day - 10, 11);        // free tomorrow
        if (removeEarlier) w.pm->RemovePeople(early);
        const int before = w.pm->Count();

        LiveDay(w);
        EXPECT_NE(mother->HuaiYunTime, 0) << removeEarlier;
        EXPECT_TRUE(detained->IsEnterXiaoHeiWu()) << removeEarlier;
        LiveDay(w);
        EXPECT_EQ(mother->HuaiYunTime, 0) << removeEarlier;
        EXPECT_EQ(mother->GetChildNum(false), 1) << removeEarlier;
        EXPECT_EQ(w.pm->Count(), before + 1) << removeEarlier;
        EXPECT_FALSE(detained->IsEnterXiaoHeiWu()) << removeEarlier;
    }
}

// A quiet day's rule given past the reporting (here by writing the field)
// is found by the check the tests run with, not silently skipped.
TEST(PeopleDayLoopTest, AnUnreportedQuietDayRuleIsCaughtByTheCheck) {
    ASSERT_TRUE(PeopleManager::checkQuietWatch);
    PeopleWorld w;
    w.gdm->Day = kQuietDay;
    w.SetPlayer(w.Make(false, 30));
    PeopleInfo* husband = w.Make(false, 32);
    PeopleInfo* mother = w.Make(true, 28);
    PeopleWorld::Marry(husband, mother);
    LiveDay(w);
    mother->HuaiYunTime = w.gdm->Day - 100;
    mother->HuaiYunId = husband->PeoPleID;
    EXPECT_THROW(LiveDay(w), std::logic_error);
}

// Two hundred years of lives through heirs with the real life events: every
// box is answered by a seeded pick among its buttons, the queue is stepped
// before and after each day's settlement as the year runner does.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>

#include "engine/Log.h"
#include "core/ScreenRegistry.h"
#include "engine/Random.h"
#include "events/XiaoHeiWuInfo.h"
#include "events/ShiLiCeShiEvent.h"
#include "events/minigames/HanZIGameUI.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"
#include "engine/Clock.h"
#include "people/PeopleLongRun.h"
#include "ui/PopBoxUI.h"

namespace {

constexpr int kYears = 200;

// Event types that only tell: they may still show after the player's death.
bool IsNotice(const std::string& type) {
    static const std::set<std::string> notices = {
        "event_tips", "evnnt_xugouworld", "event_motherbornchild_normal", "event_motherbornchild_nanchan",
        "event_selfbornchild_normal", "event_selfnanchan", "event_selfqizinanchan"};
    return notices.count(type) > 0;
}

struct EventLongRun : LongRunWorld {
    eng::RandomGen answers{777};
    PopBoxUI* box = GameManager::Instance->PopBoxUI();
    int boxes = 0;
    std::set<std::string> typesShown;
    std::string fault;

    explicit EventLongRun(int seed) : LongRunWorld(seed) {}

    // The type named by the last "更新事件" line of the log.
    static std::string HaltedType(const eng::LogCapture& log) {
        for (auto it = log.lines().rbegin(); it != log.lines().rend(); ++it) {
            size_t k = it->find("-eventtype:");
            if (it->find("更新事件") != std::string::npos && k != std::string::npos) return it->substr(k + 11);
        }
        return "";
    }

    // One call of the queue as the runner makes it, repeated while it asks
    // the year to wait, answering each box with seeded presses.
    bool Step(int day, eng::LogCapture& log) {
        for (int calls = 0; w.gem->UpdateEvent(day); ++calls) {
            if (calls > 50) return Fail("the queue kept the year waiting on day " + std::to_string(day));
            std::string type = HaltedType(log);
            typesShown.insert(type);
            if (!PeopleInfo::IsCanUse(w.fm->SelfInfo) && box->IsShowIng() && !IsNotice(type))
                return Fail("a box of " + type + " waits on a dead player");
            for (int presses = 0; box->IsShowIng(); ++presses) {
                if (presses > 40) return Fail("a box of " + type + " takes no answer");
                int shown[PopBoxInfo::btnSize];
                int n = 0;
                for (int k = 0; k < PopBoxInfo::btnSize; ++k)
                    if (box->funcBtn[k].active) shown[n++] = k;
                if (n == 0) return Fail("a box without buttons: " + type);
                ++boxes;
                box->BtnClickEvent(shown[answers.Range(0, n)]);
                PlayMiniGame();
            }
            log.Clear();
        }
        return true;
    }
    // The spotting game the eyesight test opens, played to a seeded outcome.
    // This world has no game screen, so the test's end comes straight back.
    void PlayMiniGame() {
        if (GameManager::Instance->GetScreen<HanZIGameUI>(ScreenId_HanZIGameUI)) return;
        for (auto& ev : w.gem->gameEventList)
            if (!ev->IsDone && ev->EventType == event_shiliceshi && ev->StepDay > 0)
                static_cast<ShiLiCeShiEvent*>(ev.get())->GameEndCallback(answers.Range(0, 2) == 0);
    }
    bool Fail(const std::string& why) {
        fault = why;
        return false;
    }

    // Day 1 through day 360 and the year end.
    bool LiveEventYear() {
        eng::LogCapture log;
        for (int i = 0; i < 360; ++i) {
            const int day = w.gdm->Day;
            TimeInfo t = CommonData::GetTimeInfo(day);
            if (!Step(day, log)) return false;
            w.gdm->DailySettlement(t);
            if (!Step(day, log)) return false;
            if (t.yearday == 1) {
                for (auto& ev : w.gem->gameEventList)
                    if (!ev->IsDone && ev->BeginDay < day)
                        return Fail(std::string("an event of an earlier year is queued: ") +
                                    GameEventTypeName(ev->EventType));
            }
            if (t.yearday == 360) w.fm->YearBeginEvent();
            w.gdm->NextDay();
        }
        ++years;
        Choose();
        Enrol();
        return true;
    }

    // The player goes to the next school up to senior school, as a player
    // would pick one on the school screen, so the school-year events come.
    void Enrol() {
        PeopleInfo* p = w.fm->SelfInfo;
        if (!PeopleInfo::IsCanUse(p) || p->Age() < 3 || p->IsStudent() || p->IsFinishLearn) return;
        if (p->XueLi >= 4 || p->GetXiaoHeiWuInfo()->EnterCount > 0) return;
        std::vector<std::unique_ptr<SchoolInfo>> schools;
        SchoolManager::GetSchoolByLvl(static_cast<int>(p->XueLi) + 1, schools, false);
        if (!schools.empty()) p->GotoSchool(schools[answers.Range(0, static_cast<int>(schools.size()))].get(), w.gdm->Day, 0);
    }
};

}  // namespace

TEST(EventLongRun, TwoHundredYearsWithTheRealEvents) {
    EventLongRun run(20260102);
    eng::Stopwatch sw;
    for (int y = 0; y < kYears; ++y) {
        ASSERT_TRUE(run.LiveEventYear()) << "year " << y << ": " << run.fault;
        ASSERT_EQ(run.CheckInvariants(), "") << "year " << y;
    }
    EXPECT_EQ(run.years, kYears);
    EXPECT_GT(run.boxes, kYears);
    EXPECT_GT(run.typesShown.size(), 15u);
    const double msPerYear = static_cast<double>(sw.ElapsedMilliseconds()) / kYears;
    RecordProperty("ms_per_year", static_cast<int>(msPerYear));
    std::cout << "years " << run.years << " boxes " << run.boxes << " kinds " << run.typesShown.size() << " heirs "
              << run.heirs << " new lives " << run.newLives << " ms per year " << msPerYear << "\n";
    for (const std::string& t : run.typesShown) std::cout << t << " ";
    std::cout << "\n";
}

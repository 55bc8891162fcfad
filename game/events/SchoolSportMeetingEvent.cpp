/*
 * Runs a race over many Update calls, with step holding the progress. The first call asks whether
 * to take part and the click stores the button in seltype; the following calls only count, until
 * step 75 decides the entry or the first heat. A runner who gets through is judged once more on
 * the next call, for the prize. Both rounds compare a random roll with the level of the player's
 * Skill_paobu.
 */
#include "events/SchoolSportMeetingEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/TianFuManager.h"
#include "economy/SkillInfo.h"
#include "school/SchoolInfo.h"

SchoolSportMeetingEvent::SchoolSportMeetingEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_Sportmeeting;
    Priority = low;
}

namespace {
// A missing person or a skill never learned counts as level 0, which fails both rounds.
int RunLevel(PeopleInfo* p) {
    SkillInfo* s = p ? p->GetSkillInfo(Skill_paobu) : nullptr;
    return s ? s->Level : 0;
}
}  // namespace

bool SchoolSportMeetingEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    if (!self) return false;
    if (step == 0) {
        step = 1;
        std::string text = LgManager::GetEventLgById(85);
        // The click only notes the choice and leaves the event running; its effect comes when step
        // reaches 75.
        EventHelpers::RecordAndShow(text, {LgManager::GetEventLgById(86), LgManager::GetEventLgById(87)}, [this](int i) {
            seltype = i;
            return 0;
        });
        return true;
    }
    // Step goes from 1 to 75 in 74 silent calls, so the 76th call of Update is the first one to
    // decide anything.
    if (step < 75) {
        ++step;
        return false;
    }
    std::vector<PeoAttrInfo> changes;
    std::string out;
    if (step == 75) {
        step = 76;
        // The first button means staying out: a small gain and the end of the event. Since seltype
        // starts at 0, this also applies if no choice was stored.
        if (seltype == 0) {
            changes.emplace_back(PeoAttr_xq, 1);
            self->AddPeoAttr(changes);
            out = LgManager::GetEventLgById(92) + "\n" + DataEnum::PeoAttrChange(changes);
            EventHelpers::Conclude(this, out);
            return true;
        }
        int L = RunLevel(self);
        int d = eng::Random::Range(0, 100);
        int b = eng::Random::Range(1, 3);
        // Rolls run from 0 to 99. Level 2 always fails, level 5 passes on 0 to 59, which is 60 in
        // 100, and from level 9 the limit of 108 lets everyone through.
        if (L < 3 || d >= 12 * L) {
            changes.emplace_back(PeoAttr_xq, -b);
            self->AddPeoAttr(changes);
            out = eng::Format(LgManager::GetEventLgById(89), eng::Random::Range(2, 8)) + "\n" +
                  DataEnum::PeoAttrChange(changes);
            EventHelpers::Conclude(this, out);
            return true;
        }
        changes.emplace_back(PeoAttr_xq, b);
        changes.emplace_back(PeoAttr_ms, eng::Random::Range(1, 3));
        self->AddPeoAttr(changes);
        out = LgManager::GetEventLgById(88) + "\n" + DataEnum::PeoAttrChange(changes);
        // This box must not conclude the event, because step is now 76 and the next Update runs
        // the final.
        EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [](int) { return 0; });
        return true;
    }
    step = 77;
    int L = RunLevel(self);
    int d = eng::Random::Range(0, 100);
    // The final is harder: below level 7 it cannot be won, level 7 wins on 0 to 62, which is 63 in
    // 100, and from level 12 the win is certain.
    if (L >= 7 && d < 9 * L) {
        changes.emplace_back(PeoAttr_xq, eng::Random::Range(3, 8));
        changes.emplace_back(PeoAttr_ms, eng::Random::Range(3, 8));
        self->AddPeoAttr(changes);
        int64_t prize = GetMoney();
        out = eng::Format(LgManager::GetEventLgById(90), CommonData::MoneySplit(prize)) + "\n" +
              DataEnum::PeoAttrChange(changes);
        EventHelpers::Conclude(this, out);
        self->AddMoney(prize);
    } else {
        changes.emplace_back(PeoAttr_xq, -eng::Random::Range(1, 3));
        self->AddPeoAttr(changes);
        out = LgManager::GetEventLgById(91) + "\n" + DataEnum::PeoAttrChange(changes);
        EventHelpers::Conclude(this, out);
    }
    return true;
}

int64_t SchoolSportMeetingEvent::GetMoney() const {
    PeopleInfo* self = GameContext::Player();
    const SchoolInfo* s = self ? self->GetSchoolInfo() : nullptr;
    // Only school level 4 gets the lower prize; any other level, or having no school at all, gives
    // 5000.
    return s && s->GetSchLvl() == 4 ? 2000 : 5000;
}

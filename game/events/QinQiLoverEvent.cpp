/*
 * Tells the player about a relative's new partner and lets them accept or refuse a dinner. Update
 * requires both people and shows three buttons, which XunWenBoxClick handles: viewing the couple
 * leaves the question open, while the other two change both people's feelings towards the player
 * and open a result box. That box's OK finishes the event through BoxClick.
 */
#include "events/QinQiLoverEvent.h"

#include <vector>

#include "core/DataEnum.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/PeopleInfo.h"

QinQiLoverEvent::QinQiLoverEvent(int beginTime, std::string _chenghustr, PeopleInfo* _targetpeo0,
                                 PeopleInfo* _targetpeo1)
    : GameEvent(beginTime), chenghuname(std::move(_chenghustr)), targetpeo_0(_targetpeo0), targetpeo_1(_targetpeo1) {
    EndDay = -1;
    EventType = event_QinqiLover;
    Priority = low;
}

bool QinQiLoverEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    if (!targetpeo_0 || !targetpeo_1) {
        IsDone = true;
        return false;
    }
    std::string text =
        eng::Format(LgManager::GetEventLgById(221), chenghuname, targetpeo_0->GetName(), targetpeo_1->GetName());
    EventHelpers::Show("", text,
                       {LgManager::GetLgById(140), LgManager::GetEventLgById(222), LgManager::GetEventLgById(223)},
                       [this](int i) { return XunWenBoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int QinQiLoverEvent::XunWenBoxClick(int index) {
    if (index == 0) {
        // The list's title has two wordings, chosen by the relative's Sex. Returning 1 without
        // touching any state leaves the choice still to be made.
        EventHelpers::ShowPeopleUnstamped(
            eng::Format(LgManager::GetLgById(targetpeo_0->Sex ? 301 : 300), chenghuname, targetpeo_0->GetName()),
            {targetpeo_0, targetpeo_1});
        return 1;
    }
    PeopleInfo* self = GameContext::Player();
    const int pid = self ? self->PeoPleID : 0;
    // Rolled once for either answer and used for the relative: 5 to 9, added on acceptance and
    // subtracted on refusal. The partner gets a separate roll, so the two amounts can differ.
    const int a = eng::Random::Range(5, 10);
    std::string out;
    if (index == 1) {
        targetpeo_0->AddCof(pid, a);
        targetpeo_1->AddCof(pid, eng::Random::Range(5, 10));
        std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, eng::Random::Range(1, 4))};
        // Rolls 0 to 19 succeed, which is 20 in 100. The next line rolls again for itself, so a
        // dinner can bring both extras or none.
        if (eng::Random::Range(0, 100) <= 19) changes.emplace_back(PeoAttr_qs, eng::Random::Range(1, 4));
        if (eng::Random::Range(0, 100) <= 19) changes.emplace_back(PeoAttr_ms, eng::Random::Range(1, 4));
        if (self) self->AddPeoAttr(changes);
        out = LgManager::GetEventLgById(224) + "\n" + DataEnum::PeoAttrChange(changes);
    } else {
        // Refusing costs 5 to 9 with the relative but 3 to 7 with the partner, and leaves the
        // player's own attributes alone.
        targetpeo_0->AddCof(pid, -a);
        targetpeo_1->AddCof(pid, -eng::Random::Range(3, 8));
        out = LgManager::GetEventLgById(225);
    }
    EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    return 1;
}

int QinQiLoverEvent::BoxClick(int index) { return EventHelpers::Finish(this); }

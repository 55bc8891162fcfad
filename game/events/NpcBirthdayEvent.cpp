/*
 * Reports someone's birthday and lets the player choose between a paid gift, a free answer and a
 * hurtful one. The constructor receives the form of address and the gift's price; Update shows
 * them, and BoxClick turns the answer into a change of regard. The price on the button and the
 * amount charged are both read from hongbao.
 */
#include "events/NpcBirthdayEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"

NpcBirthdayEvent::NpcBirthdayEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr, int64_t v) : GameEvent(beginTime), targetPeo(_targetpeo), chenghustr(std::move(_chenghustr)) {
    EndDay = -1;
    EventType = event_NpcBirthday;
    Priority = low;
    hongbao.SetValue(v);
}

bool NpcBirthdayEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    // Ends the event without a box, so BoxClick can rely on a target when it is reached from that
    // box.
    if (!targetPeo) {
        IsDone = true;
        return false;
    }
    std::string name = targetPeo->GetName();
    int age = targetPeo->Age();
    std::string text = eng::Format(LgManager::GetEventLgById(188), LgManager::GetGameDayStr(day), chenghustr, name, age);
    EventHelpers::Show("", text,
                   {eng::Format(LgManager::GetEventLgById(189), CommonData::MoneySplit(hongbao.GetShowValue())),
                    LgManager::GetEventLgById(190), LgManager::GetEventLgById(191)},
                       [this](int i) { return BoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int NpcBirthdayEvent::BoxClick(int index) {
    int a = 0;
    if (index == 0) {
        a = eng::Random::Range(5, 10);
        // A non-zero result, or no manager, leaves before the regard changes and before Finish, so
        // the event is not ended and the drawn gain is dropped. A later click on this answer draws
        // a new one.
        if (!GameManager::Instance || GameManager::Instance->CostMoneyAndTili(hongbao.GetShowValue(), 0, true) != 0)
            return 1;
    } else if (index == 1) {
        a = eng::Random::Range(1, 3);
    } else {
        // Any index other than 0 or 1 lands here; the positive draw is negated, so 8 becomes a
        // change of -8.
        a = -eng::Random::Range(6, 12);
    }
    EventHelpers::ChangeCofToast(targetPeo, a);
    return EventHelpers::Finish(this);
}

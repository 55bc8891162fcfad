/*
 * Announces newborn children with a tally and offers a list of them. Update counts the dead and
 * the Sex values in childlist and puts the totals into the text, worded differently when the
 * player is the parent named by targetpeo. BoxClick either opens the list and keeps the notice up,
 * or finishes the event.
 */
#include "events/SelfBornChildNormalEvent.h"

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

SelfBornChildNormalEvent::SelfBornChildNormalEvent(int beginTime, PeopleInfo* info, const std::vector<PeopleInfo*>& templist) : GameEvent(beginTime), targetpeo(info), childlist(templist) {
    EndDay = -1;
    EventType = event_selfbornchild_normal;
    Priority = low;
}

bool SelfBornChildNormalEvent::Update(int day) {
    // The time stamp is taken from the event's BeginDay, so a notice shown on a later day still
    // carries the original date.
    std::string stamp = LgManager::RadomTimestr(CommonData::GetTimeInfo(BeginDay));
    int n = static_cast<int>(childlist.size()), d = 0, g = 0;
    for (PeopleInfo* c : childlist) {
        if (!c) continue;
        if (c->DateOfDead > 0) ++d;
        if (c->Sex) ++g;
    }
    PeopleInfo* self = GameContext::Player();
    int line = targetpeo && targetpeo == self ? 170 : 171;
    std::string text = eng::Format("{0}\n{1}\n{2}\n{3}", stamp, eng::Format(LgManager::GetLgById(line), n),
                                   eng::Format(LgManager::GetLgById(175), n - d, d, n - g, g), LgManager::GetLgById(172));
    EventHelpers::Show(LgManager::GetLgById(174), text, {LgManager::GetLgById(173), EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int SelfBornChildNormalEvent::BoxClick(int index) {
    if (index == 0) {
        for (PeopleInfo* c : childlist) {
            if (!c) continue;
            // These fields are filled in before ShowPeople opens the list, so each child already
            // carries its title and Sex by then.
            c->TempChengHu = type_c;
            c->TempSex = c->Sex;
        }
        EventHelpers::ShowPeople(LgManager::GetLgById(174), childlist);
        return 1;
    }
    return EventHelpers::Finish(this);
}

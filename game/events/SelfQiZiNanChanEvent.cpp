/*
 * Lowers the player's mood, then tells of the wife's death in a one-button notice that also goes
 * to the record. Update does all of this in one go, and the button merely finishes the event
 * through BoxClick.
 */
#include "events/SelfQiZiNanChanEvent.h"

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
#include "people/PeopleManager.h"

SelfQiZiNanChanEvent::SelfQiZiNanChanEvent(int beginTime, PeopleInfo* info, BirthState state) : GameEvent(beginTime), birthstate(state), targetpeo(info) {
    EndDay = -1;
    EventType = event_selfqizinanchan;
    Priority = low;
}

bool SelfQiZiNanChanEvent::Update(int day) {
    std::string stamp = LgManager::RadomTimestr(CommonData::GetTimeInfo(BeginDay));
    // The upper bound is exclusive, so the loss is 5 to 10 points.
    std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, -eng::Random::Range(5, 11))};
    // The loss takes effect before the box is answered; without a player it is skipped, yet the
    // notice still appears.
    if (PeopleInfo* self = GameContext::Player()) self->AddPeoAttr(changes);
    std::string text = stamp + "\n" +
                       eng::Format(LgManager::GetEventLgById(birthstate == death_mother ? 153 : 154),
                                   targetpeo ? targetpeo->GetName() : std::string()) +
                       "\n" + DataEnum::PeoAttrChange(changes);
    EventHelpers::Show("", text, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int SelfQiZiNanChanEvent::BoxClick(int index) { return EventHelpers::Finish(this); }

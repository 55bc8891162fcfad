/*
 * Announces that the player's mother has had a baby and applies a small attribute gain. Update
 * does all the work before the box appears: it draws and applies the gain, builds the text, shows
 * it and records it. The button only leads to BoxClick, which ends the event.
 */
#include "events/MotherBornChildNormalEvent.h"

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

MotherBornChildNormalEvent::MotherBornChildNormalEvent(int beginTime, PeopleInfo* people) : GameEvent(beginTime), child(people) {
    EndDay = -1;
    EventType = event_motherbornchild_normal;
    Priority = low;
}

bool MotherBornChildNormalEvent::Update(int day) {
    // Dated by the event's own BeginDay rather than the day passed in, so an event handled later
    // still carries its begin day.
    std::string stamp = LgManager::RadomTimestr(CommonData::GetTimeInfo(BeginDay));
    std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, eng::Random::Range(1, 5))};
    // A missing player does not stop the notice; only the gain is skipped.
    if (PeopleInfo* self = GameContext::Player()) self->AddPeoAttr(changes);
    // The child's sex selects the form of address. A null child leaves title and name empty
    // instead of ending the event.
    std::string title = child ? ChengHuUI::GetChengHu(child->Sex ? type_j : type_x, child->Sex, false) : "";
    std::string text = stamp + "\n" +
                       eng::Format(LgManager::GetEventLgById(147), title, child ? child->GetName() : std::string()) +
                       "\n" + DataEnum::PeoAttrChange(changes);
    EventHelpers::Show("", text, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int MotherBornChildNormalEvent::BoxClick(int index) { return EventHelpers::Finish(this); }

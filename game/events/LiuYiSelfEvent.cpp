/*
 * Lets one of the player's parents give a present and raises that parent's regard for the player.
 * Update picks a usable parent, applies the gain and only then shows the text, so the OK button
 * merely ends the event. With neither parent usable it ends without a box.
 */
#include "events/LiuYiSelfEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "people/TianFuManager.h"

LiuYiSelfEvent::LiuYiSelfEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_zhousui_self_6_1;
    Priority = low;
}

bool LiuYiSelfEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    if (!self) return false;
    PeopleInfo* f = self->Father();
    PeopleInfo* m = self->Mother();
    bool fok = PeopleInfo::IsCanUse(f), mok = PeopleInfo::IsCanUse(m);
    if (!fok && !mok) {
        IsDone = true;
        return false;
    }
    // Odd ages prefer the father, even ages the mother, and the other parent steps in when the
    // preferred one is not usable. At age 7 with no usable father this is false and the mother
    // gives; the check above guarantees that she is usable.
    bool useFather = self->Age() % 2 == 1 ? fok : !mok;
    PeopleInfo* giver = useFather ? f : m;
    // Must be set before the text is built, because GetChengHu is given this value.
    giver->TempChengHu = useFather ? type_b : type_m;
    int gift = 19 + eng::Random::Range(0, 10);
    int gain = eng::Random::Range(2, 6);
    // Stored on the giver under the player's id, not the other way round.
    giver->AddCof(self->PeoPleID, gain);
    std::string text = eng::Format(LgManager::GetEventLgById(gift), ChengHuUI::GetChengHu(giver->TempChengHu, false, false),
                                   giver->GetName()) +
                       "\n(" + LgManager::HaoGanDuStr(gain) + ")";
    EventHelpers::RecordAndShow(text, {EventHelpers::OkText()}, [this](int) { return EventHelpers::FinishQuiet(this); });
    return true;
}

/*
 * Asks the player to choose a stream and applies the answer to the current school. Everything
 * after the question happens in the box callback: the school is split, the choice recorded, the
 * main screen updated and the event finished.
 */
#include "events/WenLiFenKeEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenInterfaces.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "school/SchoolInfo.h"

WenLiFenKeEvent::WenLiFenKeEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_wenlifenke;
    Priority = medium;
}

bool WenLiFenKeEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    EventHelpers::Show("", LgManager::GetLgById(93), {LgManager::GetLgById(94), LgManager::GetLgById(95)}, [this](int i) {
        PeopleInfo* self = GameContext::Player();
        // A missing player or school skips only the split; the choice is still recorded and the
        // event still ends.
        SchoolInfo* s = self ? self->GetSchoolInfo() : nullptr;
        // Index 1, the second button, is arts; any other index counts as science.
        if (i == 1) {
            if (s) s->FenKe(KeMuType_wenke);
            EventHelpers::Record(LgManager::GetLgById(97));
        } else {
            if (s) s->FenKe(KeMuType_like);
            EventHelpers::Record(LgManager::GetLgById(96));
        }
        if (IMainScreen* main = GameContext::MainScreen()) main->UpdateSchoolYuanDian(true);
        return EventHelpers::Finish(this);
    });
    return true;
}

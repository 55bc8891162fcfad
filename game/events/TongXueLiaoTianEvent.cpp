/*
 * Shows a chat offer from a classmate with two buttons and, if the player accepts, a reply that
 * depends on the sexes of the two. Update sets up the name and the box; the box callback picks the
 * reply and ends the event. No attribute or relation is changed here.
 */
#include "events/TongXueLiaoTianEvent.h"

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

TongXueLiaoTianEvent::TongXueLiaoTianEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_tongxueliaotian;
    Priority = low;
}

bool TongXueLiaoTianEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    std::string name = EventHelpers::Classmate(sex, surnameid, nameid, 50);
    std::string text = eng::Format(LgManager::GetEventLgById(103), name);
    EventHelpers::RecordAndShow(text, {LgManager::GetEventLgById(sex ? 104 : 105), LgManager::GetEventLgById(106)},
                            [this, name](int i) {
                                // Any button but the first ends the event without a reply.
                                if (i != 0) return EventHelpers::FinishQuiet(this);
                                int r = eng::Random::Range(0, 3);
                                PeopleInfo* p = GameContext::Player();
                                bool other = p && p->Sex != sex;
                                // For the other sex the draw of 0 to 2 picks a text from 107 to
                                // 109, so r = 2 gives 109. The same sex, or no player, always
                                // gives 110.
                                std::string out = eng::Format(LgManager::GetEventLgById(other ? 107 + r : 110), name);
                                EventHelpers::Conclude(this, out);
                                return 1;
                            });
    return true;
}

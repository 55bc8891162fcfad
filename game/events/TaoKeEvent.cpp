/*
 * Presents a classmate's proposal with three answers and settles each of them in the box callback.
 * The sex and name ids handed to Classmate in Update stay in the event, so AddFriend can later
 * create a person who matches the name in the text.
 */
#include "events/TaoKeEvent.h"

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
#include "school/SchoolInfo.h"

TaoKeEvent::TaoKeEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_taoke;
    Priority = low;
}

void TaoKeEvent::AddFriend(int cof) {
    PeopleInfo* p = GameContext::Player();
    // Without a player or a school no person is made, though the outcome text is still shown.
    if (!p || !p->GetSchoolInfo()) return;
    PeopleInfo* mate = p->GetSchoolInfo()->GeneralDeskMate(p, sex);
    if (!mate) return;
    // The new person's own name is overwritten with the ids behind the name the player has already
    // read.
    mate->SurnameId = surnameid;
    mate->NameId = nameid;
    mate->AddCof(p->PeoPleID, cof);
    p->ChangePeoPleGuanXi(mate, PeoPleGuanXi_friend);
}

bool TaoKeEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    std::string name = EventHelpers::Classmate(sex, surnameid, nameid, 10);
    std::string text = eng::Format(LgManager::GetEventLgById(111), name);
    EventHelpers::RecordAndShow(
        text, {LgManager::GetEventLgById(112), LgManager::GetEventLgById(113), LgManager::GetEventLgById(114)},
        [this, name](int i) {
            // The second answer ends the event with no outcome text and no new acquaintance.
            if (i == 1) return EventHelpers::FinishQuiet(this);
            std::string out;
            if (i == 0) {
                // Draws 0 to 6 out of 0 to 99, a 7 percent chance, give text 115 and no friend;
                // the rest give 116 and an affection of 20 to 49.
                if (eng::Random::Range(0, 100) < 7) {
                    out = eng::Format(LgManager::GetEventLgById(115), name);
                } else {
                    out = eng::Format(LgManager::GetEventLgById(116), name);
                    AddFriend(eng::Random::Range(20, 50));
                }
                EventHelpers::Conclude(this, out);
            } else {
                out = eng::Format(LgManager::GetEventLgById(117), name);
                EventHelpers::Conclude(this, out);
                AddFriend(eng::Random::Range(-50, -10));
            }
            return 1;
        });
    return true;
}

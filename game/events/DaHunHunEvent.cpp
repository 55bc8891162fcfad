/*
 * Puts up a question with three answers and handles them all in one lambda. Most outcomes change
 * the player's attributes and end through Conclude. The second answer can instead lead to
 * EnterXiaoHeiWu for some years, a path that empties the whole event queue and therefore finishes
 * without touching this event again.
 */
#include "events/DaHunHunEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "names/PeopleName.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "events/GameEventManager.h"

DaHunHunEvent::DaHunHunEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_dahunhun;
    Priority = low;
}

bool DaHunHunEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    std::string text = LgManager::GetEventLgById(132);
    EventHelpers::RecordAndShow(
        text, {LgManager::GetEventLgById(133), LgManager::GetEventLgById(134), LgManager::GetEventLgById(135)},
        [this](int i) {
            // Fetched anew at the click, since the check in Update was made when the box went up.
            PeopleInfo* p = GameContext::Player();
            std::vector<PeoAttrInfo> changes;
            std::string out;
            std::string btn = EventHelpers::OkText();
            if (i == 0) {
                // Draws 0 to 69 give 1 or 2 of one attribute; the other 30 percent give 2 to 4 of
                // two.
                if (eng::Random::Range(0, 100) < 70) {
                    changes.emplace_back(PeoAttr_lx, eng::Random::Range(1, 3));
                    out = LgManager::GetEventLgById(136);
                } else {
                    changes.emplace_back(PeoAttr_xq, eng::Random::Range(2, 5));
                    changes.emplace_back(PeoAttr_lx, eng::Random::Range(2, 5));
                    out = LgManager::GetEventLgById(137);
                }
            } else if (i == 1) {
                // Draws 30 to 99, a 70 percent chance, cost 3 to 7 years. The rest go on to the
                // ordinary attribute changes.
                if (eng::Random::Range(0, 100) >= 30) {
                    int years = eng::Random::Range(3, 8);
                    out = eng::Format(LgManager::GetEventLgById(140), years);
                    btn = LgManager::GetEventLgById(142);
                    // Logged by hand because Conclude, which would do it, ties its button to the
                    // event.
                    EventHelpers::Record(out);
                    // The queue is emptied below, this event with it: the
                    // box's button must not reach back into it.
                    EventHelpers::Show("", out, {btn}, [](int) {
                        if (GameManager::Instance) GameManager::Instance->UpdateInfo();
                        return 0;
                    });
                    GameDataManager* d = GameContext::Data();
                    if (d) {
                        // Outside a running pass this destroys the event at once, so the lines
                        // after it use only locals, not members.
                        d->GameEventM()->RemoveAllEvent();
                        // A year counts as 360 days here: 3 years become 1080 days and 7 become
                        // 2520.
                        if (p) p->EnterXiaoHeiWu(d->Day, years * 360);
                        // Raised last, because an unforced event added after this is dropped,
                        // including one added while EnterXiaoHeiWu runs.
                        d->GameEventM()->IsStopAddEvent = true;
                    }
                    return 1;
                }
                changes.emplace_back(PeoAttr_xq, eng::Random::Range(3, 6));
                changes.emplace_back(PeoAttr_lx, eng::Random::Range(3, 6));
                out = LgManager::GetEventLgById(139);
            } else {
                changes.emplace_back(PeoAttr_lx, -eng::Random::Range(3, 6));
                out = LgManager::GetEventLgById(141);
            }
            if (p) p->AddPeoAttr(changes);
            out += "\n" + DataEnum::PeoAttrChange(changes);
            EventHelpers::Conclude(this, out, btn);
            return 1;
        });
    return true;
}

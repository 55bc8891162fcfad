/*
 * Plays out a chess game in class as a chain of boxes. The callback in Update settles the first
 * two answers at once with a draw; the third applies its gain, then shows a result box and after
 * that a fight box, whose answer goes to Fight. The event is concluded only at the end of the
 * chosen route, so it stays open between the boxes. Each step captures the event pointer, which
 * must stay valid until the last answer.
 */
#include "events/LearnIngPlayXiangqiEvent.h"

#include <algorithm>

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
#include "people/TianFuManager.h"
#include "economy/SkillInfo.h"
#include "economy/SkillManager.h"

LearnIngPlayXiangqiEvent::LearnIngPlayXiangqiEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_learningplayxiangqi;
    Priority = low;
}

namespace {
// Bundles Conclude with the callback's return value, so that a branch can end the event in one
// return statement.
int Done(LearnIngPlayXiangqiEvent* ev, const std::string& out) {
    EventHelpers::Conclude(ev, out);
    return 1;
}

// Only builds the list of three losses; the caller has to apply it and print it. Each loss has its
// own draw.
std::vector<PeoAttrInfo> Beating() {
    std::vector<PeoAttrInfo> c;
    c.emplace_back(PeoAttr_xq, -eng::Random::Range(1, 3));
    c.emplace_back(PeoAttr_ms, -eng::Random::Range(1, 3));
    c.emplace_back(PeoAttr_jk, -eng::Random::Range(1, 3));
    return c;
}

// Answer 0 fights and may win; the other answers take the beating without a win draw. A missing
// player ends the event with no result text.
int Fight(LearnIngPlayXiangqiEvent* ev, int i) {
    PeopleInfo* p = GameContext::Player();
    if (!p) return EventHelpers::Finish(ev);
    std::vector<PeoAttrInfo> changes;
    std::string out;
    if (i == 0) {
        SkillInfo* s = p->GetSkillInfo(Skill_lianwu);
        // A player without the skill counts as level 0 and can still win.
        int L = s ? s->Level : 0;
        int draw = EventHelpers::SeededRange(0, 100);
        std::string mine = SkillManager::GetSkillLvlStr(Skill_lianwu, L);
        // Each skill level adds 5 to the winning range: at level 0 a draw below 30 wins, at level
        // 4 a draw below 50. From level 14 the limit is 100 or more.
        if (draw < 30 + 5 * L) {
            changes.emplace_back(PeoAttr_xq, eng::Random::Range(2, 5));
            changes.emplace_back(PeoAttr_ms, eng::Random::Range(2, 5));
            p->AddPeoAttr(changes);
            out = eng::Format(LgManager::GetEventLgById(81), SkillManager::GetSkillLvlStr(Skill_lianwu, 0), mine);
        } else {
            changes = Beating();
            p->AddPeoAttr(changes);
            // Serves the message only, as the fight is already lost; counting up from the player's
            // level keeps the opponent from looking weaker.
            int theirs = L + eng::Random::Range(0, 2);
            out = eng::Format(LgManager::GetEventLgById(82), SkillManager::GetSkillLvlStr(Skill_lianwu, theirs), mine);
        }
    } else {
        changes = Beating();
        p->AddPeoAttr(changes);
        out = LgManager::GetEventLgById(i == 1 ? 83 : 84);
    }
    // Shared ending of the three answers; each branch above has already applied its changes.
    return Done(ev, out + "\n" + DataEnum::PeoAttrChange(changes));
}
}  // namespace

bool LearnIngPlayXiangqiEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    std::string text = LgManager::GetEventLgById(68);
    EventHelpers::RecordAndShow(
        text, {LgManager::GetEventLgById(69), LgManager::GetEventLgById(70), LgManager::GetEventLgById(71)},
        [this](int i) {
            PeopleInfo* p = GameContext::Player();
            if (!p) return EventHelpers::Finish(this);
            if (i == 0) {
                // A draw of 50 or more ends the event with a text and no change.
                if (EventHelpers::SeededRange(0, 100) >= 50) return Done(this, LgManager::GetEventLgById(73));
                int gain = eng::Random::Range(1, 4);
                // The cap is applied to the sum: 253 plus a gain of 3 is stored as 255.
                p->SetPeoAttr(PeoAttr_xq, std::min(255, p->GetPeoAttr(PeoAttr_xq) + gain));
                return Done(this, LgManager::GetEventLgById(72) + "\n" +
                                      DataEnum::PeoAttrChange(PeoAttrInfo(PeoAttr_xq, gain)));
            }
            if (i == 1) {
                int draw = EventHelpers::SeededRange(0, 100);
                // The talent needs a draw of 75 or more and a player who does not own it yet. An
                // owner always takes the loss, whatever the draw, so it is not added twice.
                if (draw < 75 || p->GetTianFu(tianfu_xiangqi)) {
                    int loss = eng::Random::Range(2, 6);
                    p->SetPeoAttr(PeoAttr_xq, p->GetPeoAttr(PeoAttr_xq) - loss);
                    return Done(this, LgManager::GetEventLgById(74) + "\n" +
                                          DataEnum::PeoAttrChange(PeoAttrInfo(PeoAttr_xq, -loss)));
                }
                TianFuInfo* t = TianFuManager::AddTianFu(p, tianfu_xiangqi);
                return Done(this, eng::Format(LgManager::GetEventLgById(75), t ? t->GetName() : std::string()));
            }
            std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, eng::Random::Range(1, 3)),
                                             PeoAttrInfo(PeoAttr_ms, eng::Random::Range(1, 3))};
            // Applied before the next box opens, so this gain stands whatever the fight brings.
            p->AddPeoAttr(changes);
            std::string out = LgManager::GetEventLgById(76) + "\n" + DataEnum::PeoAttrChange(changes);
            // Opened in place of Done: the OK answer leads on to the fight, and concluding here
            // would end the event before it.
            EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [this](int) {
                std::string fight = LgManager::GetEventLgById(77);
                EventHelpers::RecordAndShow(
                    fight,
                    {LgManager::GetEventLgById(78), LgManager::GetEventLgById(79), LgManager::GetEventLgById(80)},
                    [this](int k) { return Fight(this, k); });
                return 1;
            });
            return 1;
        });
    return true;
}

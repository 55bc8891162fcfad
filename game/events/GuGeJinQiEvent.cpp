/*
 * Sells the player a manual at a fixed price, which may bring a talent. Update builds the
 * question, and its callback settles the answer: the first one refuses, any other pays and then
 * draws the outcome. Both routes end in Conclude, while a player who cannot pay leaves the
 * callback earlier, with the event not concluded.
 */
#include "events/GuGeJinQiEvent.h"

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

GuGeJinQiEvent::GuGeJinQiEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_gugejingqi;
    Priority = low;
}

bool GuGeJinQiEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    const int64_t kPrice = GetCostMoney();
    std::string text = eng::Format(LgManager::GetEventLgById(52), CommonData::MoneySplit(kPrice));
    EventHelpers::RecordAndShow(text, {LgManager::GetEventLgById(53), LgManager::GetEventLgById(54)}, [this](int i) {
        if (i == 0) {
            std::string out = LgManager::GetEventLgById(55);
            EventHelpers::Conclude(this, out, LgManager::GetEventLgById(60));
            return 1;
        }
        PeopleInfo* p = GameContext::Player();
        // Comes before the charge and the draw, so a failed check changes neither money nor
        // attributes.
        if (!p || !EventHelpers::CanPay(GetCostMoney())) return 1;
        p->AddMoney(-GetCostMoney());
        // The draw stands first in the test, so it is made even for a player who already has the
        // talent. A draw of 39 can find it, 40 cannot; an owner always lands in the losing branch,
        // so the talent is not added twice here.
        isfindTianfu = EventHelpers::SeededRange(0, 100) < 40 && !p->GetTianFu(tianf_gugejingqi);
        std::vector<PeoAttrInfo> changes;
        std::string out;
        std::string btn;
        if (isfindTianfu) {
            // A null result still gives a message, with an empty name.
            TianFuInfo* t = TianFuManager::AddTianFu(p, tianf_gugejingqi);
            changes.emplace_back(PeoAttr_xq, eng::Random::Range(3, 8));
            p->AddPeoAttr(changes);
            out = eng::Format(LgManager::GetEventLgById(57), t ? t->GetName() : std::string()) + "\n" +
                  DataEnum::PeoAttrChange(changes);
            btn = LgManager::GetEventLgById(58);
        } else {
            changes.emplace_back(PeoAttr_xq, -eng::Random::Range(3, 8));
            p->AddPeoAttr(changes);
            out = LgManager::GetEventLgById(56) + "\n" + DataEnum::PeoAttrChange(changes);
            btn = LgManager::GetEventLgById(59);
        }
        EventHelpers::Conclude(this, out, btn);
        return 1;
    });
    return true;
}

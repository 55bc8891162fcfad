/*
 * Puts up a find of money with three answers and settles the one chosen. Update draws the sum once
 * and stores it in money, so the box text and the later payment use the same figure. The callback
 * gathers attribute changes and a result text for the answer, applies and prints that one list,
 * and concludes. Only the first answer pays.
 */
#include "events/JianQianEvent.h"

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

JianQianEvent::JianQianEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_jianqian;
    Priority = low;
}

bool JianQianEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    // Integer division drops the last digit, so a draw of 1237 becomes 1230.
    money.SetValue(eng::Random::Range(1000, 2000) / 10 * 10);
    std::string text = eng::Format(LgManager::GetEventLgById(61), CommonData::MoneySplit(money.GetShowValue()));
    EventHelpers::Show("", text,
                   {LgManager::GetEventLgById(62), LgManager::GetEventLgById(63), LgManager::GetEventLgById(64)},
                   [this](int i) {
                       // Fetched inside the callback, so no player pointer from Update has to stay
                       // valid until the answer.
                       PeopleInfo* p = GameContext::Player();
                       std::vector<PeoAttrInfo> changes;
                       std::string out;
                       if (i == 0) {
                           changes.emplace_back(PeoAttr_lx, -eng::Random::Range(3, 6));
                           out = LgManager::GetEventLgById(65);
                       } else if (i == 1) {
                           changes.emplace_back(PeoAttr_xq, eng::Random::Range(1, 5));
                           changes.emplace_back(PeoAttr_ms, eng::Random::Range(1, 5));
                           out = LgManager::GetEventLgById(66);
                       } else {
                           changes.emplace_back(PeoAttr_xq, eng::Random::Range(1, 4));
                           changes.emplace_back(PeoAttr_lx, -eng::Random::Range(3, 6));
                           out = LgManager::GetEventLgById(67);
                       }
                       // Without a player the changes and the money are skipped, but the result
                       // text and Conclude still run.
                       if (p) p->AddPeoAttr(changes);
                       out += "\n" + DataEnum::PeoAttrChange(changes);
                       EventHelpers::Conclude(this, out);
                       // Paid after Conclude, so the event must still exist at this point, since
                       // money is its member.
                       if (i == 0 && p) p->AddMoney(money.GetShowValue());
                       return 1;
                   });
    return true;
}

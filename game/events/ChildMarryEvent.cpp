#include "events/ChildMarryEvent.h"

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

ChildMarryEvent::ChildMarryEvent(int beginTime, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1, int64_t givem) : GameEvent(beginTime), targetpeo_0(_targetpeo0), targetpeo_1(_targetpeo1) {
    EndDay = -1;
    EventType = event_childMarry;
    Priority = low;
    givemoney.SetValue(givem);
}

bool ChildMarryEvent::Update(int day) {
    if (!targetpeo_0 || !targetpeo_1) {
        IsDone = true;
        return false;
    }
    PeopleInfo* self = GameContext::Player();
    int64_t big = givemoney.GetShowValue();
    int64_t small = big / 100;
    PeopleInfo* man = targetpeo_0->Sex ? targetpeo_1 : targetpeo_0;
    PeopleInfo* woman = targetpeo_0->Sex ? targetpeo_0 : targetpeo_1;
    std::string parent = ChengHuUI::GetChengHu(self && self->Sex ? type_m : type_b, self && self->Sex, false);
    std::string text = eng::Format(LgManager::GetEventLgById(162), targetpeo_0->GetName(),
                                   eng::Format("{0} & {1}", man->GetName(), woman->GetName()), parent);
    if (targetpeo_0->GetTotalSpouceSize() != 1)
        text += eng::Format(LgManager::GetLgById(355), targetpeo_0->GetTotalSpouceSize());
    EventHelpers::Show("", text,
                   {LgManager::GetLgById(211), eng::Format(LgManager::GetEventLgById(163), CommonData::MoneySplit(big)),
                    eng::Format(LgManager::GetEventLgById(164), CommonData::MoneySplit(small)),
                    LgManager::GetEventLgById(165)},
                   [this, big, small, man, woman](int i) {
                       PeopleInfo* self = GameContext::Player();
                       int pid = self ? self->PeoPleID : 0;
                       std::vector<PeoAttrInfo> changes;
                       std::string out;
                       if (i == 0) {
                           EventHelpers::ShowPeople(LgManager::GetLgById(212), {man, woman});
                           return 1;
                       } else if (i == 1) {
                           if (!EventHelpers::CanPay(big)) return 1;
                           self->AddMoney(-big);
                           changes.emplace_back(PeoAttr_qs, eng::Random::Range(2, 8));
                           changes.emplace_back(PeoAttr_ms, eng::Random::Range(5, 10));
                           targetpeo_0->AddCof(pid, eng::Random::Range(10, 20));
                           targetpeo_1->AddCof(pid, eng::Random::Range(15, 25));
                           out = LgManager::GetEventLgById(166);
                       } else if (i == 2) {
                           if (!EventHelpers::CanPay(small)) return 1;
                           self->AddMoney(-small);
                           changes.emplace_back(PeoAttr_ms, -eng::Random::Range(2, 6));
                           out = LgManager::GetEventLgById(167);
                       } else {
                           changes.emplace_back(PeoAttr_qs, -eng::Random::Range(2, 8));
                           changes.emplace_back(PeoAttr_ms, -eng::Random::Range(5, 10));
                           targetpeo_0->AddCof(pid, -eng::Random::Range(20, 40));
                           targetpeo_1->AddCof(pid, -eng::Random::Range(25, 45));
                           out = LgManager::GetEventLgById(168);
                       }
                       if (self) self->AddPeoAttr(changes);
                       out += "\n" + DataEnum::PeoAttrChange(changes);
                       EventHelpers::Conclude(this, out);
                       return 1;
                   });
    EventHelpers::Record(text);
    return true;
}

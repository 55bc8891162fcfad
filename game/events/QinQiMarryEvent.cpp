#include "events/QinQiMarryEvent.h"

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

QinQiMarryEvent::QinQiMarryEvent(int beginTime, std::string _chenghustr, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1, int64_t givem) : GameEvent(beginTime), chenghuname(std::move(_chenghustr)), targetpeo_0(_targetpeo0), targetpeo_1(_targetpeo1) {
    EndDay = -1;
    EventType = event_QinqiMarry;
    Priority = low;
    givemoney.SetValue(givem);
}

namespace {
std::string Couple(PeopleInfo* a, PeopleInfo* b) {
    if (a->Sex) std::swap(a, b);
    return eng::Format("{0} & {1}", a->GetName(), b->GetName());
}
}  // namespace

bool QinQiMarryEvent::Update(int day) {
    if (!targetpeo_0 || !targetpeo_1) {
        IsDone = true;
        return false;
    }
    int64_t gift = givemoney.GetShowValue();
    int64_t attend = gift + 10 * targetpeo_0->Age() + 15 * targetpeo_1->Age();
    std::string text = eng::Format(LgManager::GetEventLgById(93), chenghuname, Couple(targetpeo_0, targetpeo_1));
    if (targetpeo_0->GetTotalSpouceSize() != 1)
        text += eng::Format(LgManager::GetLgById(355), targetpeo_0->GetTotalSpouceSize());
    EventHelpers::Show("", text,
                   {LgManager::GetLgById(211), eng::Format(LgManager::GetEventLgById(96), CommonData::MoneySplit(attend)),
                    eng::Format(LgManager::GetEventLgById(95), CommonData::MoneySplit(gift)), LgManager::GetEventLgById(94)},
                   [this, gift, attend](int i) {
                       PeopleInfo* self = GameContext::Player();
                       int pid = self ? self->PeoPleID : 0;
                       std::string out;
                       if (i == 0) {
                           PeopleInfo* man = targetpeo_0->Sex ? targetpeo_1 : targetpeo_0;
                           PeopleInfo* woman = targetpeo_0->Sex ? targetpeo_0 : targetpeo_1;
                           EventHelpers::ShowPeople(LgManager::GetLgById(212), {man, woman});
                           return 1;
                       } else if (i == 1) {
                           if (!EventHelpers::CanPay(attend)) return 1;
                           self->AddMoney(-attend);
                           int a = eng::Random::Range(10, 20);
                           targetpeo_0->AddCof(pid, a);
                           targetpeo_1->AddCof(pid, eng::Random::Range(10, 20));
                           out = LgManager::GetEventLgById(99) + eng::Format("\n({0})", LgManager::HaoGanDuStr(a));
                       } else if (i == 2) {
                           if (!EventHelpers::CanPay(gift)) return 1;
                           self->AddMoney(-gift);
                           int a = eng::Random::Range(5, 10);
                           std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, eng::Random::Range(1, 4))};
                           self->AddPeoAttr(changes);
                           out = LgManager::GetEventLgById(98) +
                                 eng::Format("\n{0}\n({1})", DataEnum::PeoAttrChange(changes), LgManager::HaoGanDuStr(a));
                           targetpeo_0->AddCof(pid, a);
                       } else {
                           out = LgManager::GetEventLgById(97);
                       }
                       EventHelpers::Conclude(this, out);
                       return 1;
                   });
    EventHelpers::Record(text);
    return true;
}

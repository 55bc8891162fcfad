#include "events/QinQiLoverEvent.h"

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

QinQiLoverEvent::QinQiLoverEvent(int beginTime, std::string _chenghustr, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1) : GameEvent(beginTime), chenghuname(std::move(_chenghustr)), targetpeo_0(_targetpeo0), targetpeo_1(_targetpeo1) {
    EndDay = -1;
    EventType = event_QinqiLover;
    Priority = low;
}

bool QinQiLoverEvent::Update(int day) {
    if (!targetpeo_0 || !targetpeo_1) {
        IsDone = true;
        return false;
    }
    std::string text = eng::Format(LgManager::GetEventLgById(221), chenghuname, targetpeo_0->GetName(), targetpeo_1->GetName());
    EventHelpers::Show("", text,
                   {LgManager::GetLgById(140), LgManager::GetEventLgById(222), LgManager::GetEventLgById(223)},
                   [this](int i) {
                       if (i == 0) {
                           targetpeo_0->TempChengHu = type_null;
                           targetpeo_1->TempChengHu = type_null;
                           EventHelpers::ShowPeople(eng::Format(LgManager::GetLgById(targetpeo_0->Sex ? 301 : 300),
                                                            chenghuname, targetpeo_0->GetName()),
                                                {targetpeo_0, targetpeo_1});
                           return 1;
                       }
                       PeopleInfo* self = GameContext::Player();
                       int pid = self ? self->PeoPleID : 0;
                       int a = eng::Random::Range(5, 10);
                       std::string out;
                       if (i == 1) {
                           targetpeo_0->AddCof(pid, a);
                           targetpeo_1->AddCof(pid, eng::Random::Range(5, 10));
                           std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, eng::Random::Range(1, 4))};
                           if (eng::Random::Range(0, 100) <= 19) changes.emplace_back(PeoAttr_qs, eng::Random::Range(1, 4));
                           if (eng::Random::Range(0, 100) <= 19) changes.emplace_back(PeoAttr_ms, eng::Random::Range(1, 4));
                           if (self) self->AddPeoAttr(changes);
                           out = LgManager::GetEventLgById(224) + "\n" + DataEnum::PeoAttrChange(changes);
                       } else {
                           targetpeo_0->AddCof(pid, -a);
                           targetpeo_1->AddCof(pid, -eng::Random::Range(3, 8));
                           out = LgManager::GetEventLgById(225);
                       }
                       EventHelpers::Conclude(this, out);
                       return 1;
                   });
    EventHelpers::Record(text);
    return true;
}

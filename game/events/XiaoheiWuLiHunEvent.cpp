#include "events/XiaoheiWuLiHunEvent.h"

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

XiaoheiWuLiHunEvent::XiaoheiWuLiHunEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr, int64_t money) : GameEvent(beginTime), targetPeo(_targetpeo), chenghustr(std::move(_chenghustr)) {
    EndDay = -1;
    EventType = event_xiaoheiwu_lihun;
    Priority = very_low;
    juanzhoumoney.SetValue(money);
}

bool XiaoheiWuLiHunEvent::Update(int day) {
    std::string name = targetPeo ? targetPeo->GetName() : std::string();
    std::string text = eng::Format(LgManager::GetEventLgById(194), LgManager::GetGameDayStr(day), chenghustr, name,
                                   CommonData::MoneySplit(juanzhoumoney.GetShowValue()));
    EventHelpers::Show("", text, {LgManager::GetEventLgById(183)}, [this](int) {
        PeopleInfo* self = GameContext::Player();
        if (self && targetPeo) {
            FamilyManager::ForceLiHun(self, targetPeo);
            if (auto* d = GameContext::Data()) d->PeopleM()->RemovePlayerGuanXi(targetPeo->PeoPleID);
            self->AddMoney(-juanzhoumoney.GetShowValue());
        }
        return EventHelpers::Finish(this);
    });
    EventHelpers::Record(text);
    return true;
}

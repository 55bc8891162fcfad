/*
 * Tells the player that a partner has left with part of the savings, and carries this out once the
 * box is answered. Update builds one text from the day, the form of address, the partner's name
 * and the stored amount, and uses it for both the box and the record. Divorce, removal of the
 * relation and payment wait for BoxClick.
 */
#include "events/XiaoheiWuLiHunEvent.h"

#include <algorithm>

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
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"

XiaoheiWuLiHunEvent::XiaoheiWuLiHunEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr, int64_t money) : GameEvent(beginTime), targetPeo(_targetpeo), chenghustr(std::move(_chenghustr)) {
    EndDay = -1;
    EventType = event_xiaoheiwu_lihun;
    Priority = very_low;
    // Fixed now: what the savings held that day, never a credit for debts.
    juanzhoumoney.SetValue(std::max<int64_t>(0, money));
}

bool XiaoheiWuLiHunEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    // Without a partner there is nobody to name, so the event marks itself done and shows nothing.
    if (!targetPeo) {
        IsDone = true;
        return false;
    }
    std::string name = targetPeo->GetName();
    std::string text = eng::Format(LgManager::GetEventLgById(194), LgManager::GetGameDayStr(day), chenghustr, name,
                                   CommonData::MoneySplit(juanzhoumoney.GetShowValue()));
    EventHelpers::Show("", text, {LgManager::GetEventLgById(183)}, [this](int i) { return BoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int XiaoheiWuLiHunEvent::BoxClick(int index) {
    PeopleInfo* self = GameContext::Player();
    if (self && targetPeo) {
        FamilyManager::ForceLiHun(self, targetPeo);
        if (auto* d = GameContext::Data()) d->PeopleM()->RemovePlayerGuanXi(targetPeo->PeoPleID);
        // The constructor keeps the amount at zero or more, so this never adds money: 3000 stored
        // becomes AddMoney(-3000).
        self->AddMoney(-juanzhoumoney.GetShowValue());
    }
    return EventHelpers::Finish(this);
}

#include "events/GiveMoenyToPlayerEvent.h"

#include <algorithm>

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

GiveMoenyToPlayerEvent::GiveMoenyToPlayerEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_toplayermoney;
    Priority = very_low;
}

bool GiveMoenyToPlayerEvent::Update(int day) {
    PeopleInfo* p = GameContext::Player();
    int64_t dep = p ? p->Deposit() : 0;
    float amount = std::max(100000.0f, static_cast<float>(dep / 20 / 1000 * 1000));
    givemoney.SetValue(static_cast<int64_t>(amount));
    std::string text = eng::Format(LgManager::GetEventLgById(218), CommonData::MoneySplit(givemoney.GetShowValue()));
    EventHelpers::Show("", text, {LgManager::GetEventLgById(219), LgManager::GetEventLgById(220)}, [this](int i) {
        if (i != 0) return EventHelpers::Finish(this);
        EventHelpers::PlayAds([this]() {
            if (PeopleInfo* q = GameContext::Player()) q->AddMoney(givemoney.GetShowValue());
            if (GameManager::Instance && GameManager::Instance->PopBoxUI()) GameManager::Instance->PopBoxUI()->Hide();
            EventHelpers::Finish(this);
        });
        return 1;
    });
    return true;
}

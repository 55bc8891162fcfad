#include "events/AdultSelfEvent.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/PeopleInfo.h"

AdultSelfEvent::AdultSelfEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_adult_self_18;
    Priority = low;
}

bool AdultSelfEvent::Update(int day) {
    PeopleInfo* self = GameContext::Player();
    int64_t dep = self ? self->Deposit() : 0;
    float amount = std::max(131452.0f, static_cast<float>(dep / 10000) * 1000.0f);
    addm.SetValue(static_cast<int64_t>(amount));
    int phrase = 30 + eng::Random::Range(0, 9);
    std::string text = eng::Format("{0}\n「{1}」\n{2}", LgManager::GetEventLgById(29), LgManager::GetEventLgById(phrase),
                                   eng::Format(LgManager::GetEventLgById(39), CommonData::MoneySplit(addm.GetShowValue())));
    EventHelpers::RecordAndShow(text, {LgManager::GetLgById(119), LgManager::GetLgById(265)}, [this](int i) {
        if (i != 0) return EventHelpers::FinishQuiet(this);
        EventHelpers::PlayAds([this]() {
            if (PeopleInfo* p = GameContext::Player()) p->AddMoney(addm.GetShowValue());
            IsDone = true;
            if (GameManager::Instance && GameManager::Instance->PopBoxUI()) GameManager::Instance->PopBoxUI()->Hide();
        });
        return 1;
    });
    return true;
}

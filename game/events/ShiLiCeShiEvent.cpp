#include "events/ShiLiCeShiEvent.h"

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

ShiLiCeShiEvent::ShiLiCeShiEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_shiliceshi;
    Priority = low;
}

// The spotting game is not playable yet: the test's result is drawn.
bool ShiLiCeShiEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    std::string text = LgManager::GetEventLgById(129);
    EventHelpers::RecordAndShow(text, {EventHelpers::OkText()}, [this](int) {
        bool issucess = eng::Random::Range(0, 100) < 50;
        int a = eng::Random::Range(1, 4);
        std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, issucess ? a : -a)};
        if (PeopleInfo* p = GameContext::Player()) p->AddPeoAttr(changes);
        std::string out = LgManager::GetEventLgById(issucess ? 130 : 131) + "\n" + DataEnum::PeoAttrChange(changes);
        EventHelpers::Conclude(this, out);
        return 1;
    });
    return true;
}

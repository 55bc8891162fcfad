#include "events/GameEventManager.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/SaveFormatError.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

GameEventManager::~GameEventManager() = default;

void GameEventManager::AddGameEvent(std::unique_ptr<GameEvent> gameevent, bool isforce) {
    if (!gameevent) return;
    if (!isforce && IsStopAddEvent) return;
    eng::Log::Info(std::string("add gameevent:") + GameEventTypeName(gameevent->EventType));
    gameEventList.push_back(std::move(gameevent));
}

bool GameEventManager::EventBefore(const GameEvent& x, const GameEvent& y) {
    if (x.BeginDay != y.BeginDay) return x.BeginDay < y.BeginDay;
    if (x.Priority != y.Priority) return x.Priority > y.Priority;
    return x.EventType < y.EventType;
}

void GameEventManager::SortEvent() {
    std::stable_sort(gameEventList.begin(), gameEventList.end(),
                     [](const std::unique_ptr<GameEvent>& a, const std::unique_ptr<GameEvent>& b) {
                         return EventBefore(*a, *b);
                     });
}

void GameEventManager::RmoveDoneEvent() {
    for (size_t i = gameEventList.size(); i-- > 0;) {
        if (gameEventList[i]->IsDone) {
            std::unique_ptr<GameEvent> gone = std::move(gameEventList[i]);
            gameEventList.erase(gameEventList.begin() + static_cast<std::ptrdiff_t>(i));
            if (passDepth_ > 0) retired_.push_back(std::move(gone));
        }
    }
}

void GameEventManager::RemoveAllEvent() {
    if (passDepth_ > 0) {
        for (auto& e : gameEventList) retired_.push_back(std::move(e));
    }
    gameEventList.clear();
}

void GameEventManager::RemoveGameEvent(GameEvent* gameevent) {
    for (size_t i = 0; i < gameEventList.size(); ++i) {
        if (gameEventList[i].get() == gameevent) {
            std::unique_ptr<GameEvent> gone = std::move(gameEventList[i]);
            gameEventList.erase(gameEventList.begin() + static_cast<std::ptrdiff_t>(i));
            if (passDepth_ > 0) retired_.push_back(std::move(gone));
            return;
        }
    }
}

GameEvent* GameEventManager::TopGameEvent() const {
    return gameEventList.empty() ? nullptr : gameEventList.front().get();
}

bool GameEventManager::UpdateEvent(int day) {
    ++passDepth_;
    RmoveDoneEvent();
    SortEvent();
    GameEvent* halted = nullptr;
    for (size_t i = 0; i < gameEventList.size(); ++i) {
        GameEvent* ev = gameEventList[i].get();
        if (ev->IsDone) continue;
        if (ev->Step(day)) {
            halted = ev;
            break;
        }
    }
    if (halted) {
        TimeInfo t = CommonData::GetTimeInfo(halted->BeginDay);
        eng::Log::Info(eng::Format("更新事件：<{0}/{1}/{2}> = {3} -eventtype:{4}", t.year, t.month, t.day,
                                   halted->BeginDay, GameEventTypeName(halted->EventType)));
    }
    RmoveDoneEvent();
    if (--passDepth_ == 0) retired_.clear();
    return halted != nullptr;
}

void GameEventManager::DailySettlement(const TimeInfo& curtime) {
    // The calendar queues the dated life events of the player's year; the
    // events themselves are added with their classes. Nothing is queued for
    // a player who is absent or dead.
    ::GameDataManager* data = GameManager::GameDataManager();
    if (!data || !data->familyM) return;
    if (!PeopleInfo::IsCanUse(data->familyM->SelfInfo)) return;
}

std::string GameEventManager::Save() {
    return eng::Format("<gameeventmanager isstopevent=\"{0}\"   />", IsStopAddEvent ? 1 : 0);
}

void GameEventManager::Open(const eng::XmlNode& node) {
    eng::XmlAttr a = node.attribute("isstopevent");
    int32_t v = 0;
    if (!a || !eng::ParseInt32(a.value(), v)) throw SaveFormatError("gameeventmanager: bad isstopevent");
    IsStopAddEvent = (v == 1);
}

#pragma once
// The life-event queue with its stop flag and the event calendar.
#include <memory>
#include <string>
#include <vector>

#include "core/IDataManager.h"
#include "core/TimeInfo.h"
#include "events/GameEvent.h"

class GameEventManager : public IDataManager {
public:
    GameEventManager() = default;
    ~GameEventManager() override;
    // Moved as a whole when a game file is read.
    GameEventManager(GameEventManager&&) noexcept;
    GameEventManager& operator=(GameEventManager&&) noexcept;

    // The queue; it owns its events.
    std::vector<std::unique_ptr<GameEvent>> gameEventList;
    // While set, events not added as forced are dropped.
    bool IsStopAddEvent = false;

    // Queues the event, or drops it when the stop flag is set and it is not forced.
    void AddGameEvent(std::unique_ptr<GameEvent> gameevent, bool isforce);
    // One pass over the queue for that day; true when an event put up a box
    // (or asked the year to wait).
    bool UpdateEvent(int day);
    void RmoveDoneEvent();
    // Begin day ascending, then priority descending, then type ascending.
    void SortEvent();
    void RemoveAllEvent();
    int GetGameEventListSize() const { return static_cast<int>(gameEventList.size()); }
    void RemoveGameEvent(GameEvent* gameevent);
    GameEvent* TopGameEvent() const;
    GameEvent* CreateEvent(GameEventType type) { return nullptr; }
    GameEvent* CreatGameEventByType(GameEventType type) { return nullptr; }
    // The event calendar of one settled day.
    void DailySettlement(const TimeInfo& curtime);

    // ---- IDataManager ----
    void Init() override {}
    std::string FileKey() const override { return "gameeventmanager"; }
    std::string Save() override;
    // Throws SaveFormatError when `isstopevent` is missing or not a number.
    void Open(const eng::XmlNode& node) override;

    // The order of the queue: true when x goes before y.
    static bool EventBefore(const GameEvent& x, const GameEvent& y);

private:
    int passDepth_ = 0;
    // Events removed while a pass walks the queue wait here until it ends, so
    // that a step that empties the queue never destroys the running event.
    std::vector<std::unique_ptr<GameEvent>> retired_;
};

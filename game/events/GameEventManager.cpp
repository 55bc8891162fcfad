/*
 * Owns the queue of life events and steps it for a given day. DailySettlement queues what the
 * calendar calls for; UpdateEvent sorts the queue and steps the due events until one halts the day
 * with a box. An event may remove others, or itself, while its own Update runs, so events removed
 * during a pass wait in retired_ and are freed when the outermost pass ends. passDepth_ tells
 * whether a pass is running.
 */
#include "events/GameEventManager.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/SaveCodec.h"
#include "core/SaveFormatError.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/DaHunHunEvent.h"
#include "events/GiveMoenyToPlayerEvent.h"
#include "events/GuGeJinQiEvent.h"
#include "events/JianQianEvent.h"
#include "events/KaoShiChaoXiEvent.h"
#include "events/LearnIngPlayXiangqiEvent.h"
#include "events/LiuYiSelfEvent.h"
#include "events/SchoolSportMeetingEvent.h"
#include "events/SelfBornEvent.h"
#include "events/ShiLiCeShiEvent.h"
#include "events/TaoKeEvent.h"
#include "events/TongXueLiaoTianEvent.h"
#include "events/YEYChangGeEvent.h"
#include "events/YaTengEvent.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "school/SchoolInfo.h"

// Defined here, where GameEvent is a complete type, as destroying the owned events requires.
GameEventManager::~GameEventManager() = default;
GameEventManager::GameEventManager(GameEventManager&&) noexcept = default;
GameEventManager& GameEventManager::operator=(GameEventManager&&) noexcept = default;

// Takes ownership even when it refuses: an event dropped by the stop flag is destroyed on return,
// so a caller must not go on using a raw pointer to it. With isforce the flag is ignored.
void GameEventManager::AddGameEvent(std::unique_ptr<GameEvent> gameevent, bool isforce) {
    if (!gameevent) return;
    if (!isforce && IsStopAddEvent) return;
    eng::Log::Info(std::string("add gameevent:") + GameEventTypeName(gameevent->EventType));
    // Appended unsorted. An event added during a pass lands behind the current one, so the same
    // pass still reaches it unless a box halts the pass first.
    gameEventList.push_back(std::move(gameevent));
}

// The earlier day comes first, then the higher priority, then the lower type number: on the same
// day high (30) goes before low (10). Two events equal in all three give false both ways, as the
// sort requires.
bool GameEventManager::EventBefore(const GameEvent& x, const GameEvent& y) {
    if (x.BeginDay != y.BeginDay) return x.BeginDay < y.BeginDay;
    if (x.Priority != y.Priority) return x.Priority > y.Priority;
    return x.EventType < y.EventType;
}

void GameEventManager::SortEvent() {
    // The stable sort keeps events with equal keys in the order they had in the queue.
    std::stable_sort(gameEventList.begin(), gameEventList.end(),
                     [](const std::unique_ptr<GameEvent>& a, const std::unique_ptr<GameEvent>& b) {
                         return EventBefore(*a, *b);
                     });
}

void GameEventManager::RmoveDoneEvent() {
    // Runs from the back, so an erase shifts only entries already visited; testing before the
    // decrement ends the loop at 0 without the unsigned index wrapping into it.
    for (size_t i = gameEventList.size(); i-- > 0;) {
        if (gameEventList[i]->IsDone) {
            // Outside a pass the event is destroyed at the end of this block. Inside one it moves
            // to retired_, because its Step may still be on the call stack.
            std::unique_ptr<GameEvent> gone = std::move(gameEventList[i]);
            gameEventList.erase(gameEventList.begin() + static_cast<std::ptrdiff_t>(i));
            if (passDepth_ > 0) retired_.push_back(std::move(gone));
        }
    }
}

void GameEventManager::RemoveAllEvent() {
    // During a pass the caller may be one of these very events; keeping them alive lets its Update
    // return normally. The clear below then drops only the emptied pointers.
    if (passDepth_ > 0) {
        for (auto& e : gameEventList) retired_.push_back(std::move(e));
    }
    gameEventList.clear();
}

void GameEventManager::RemoveGameEvent(GameEvent* gameevent) {
    // Compares addresses and never reads through gameevent, so a null or unknown pointer removes
    // nothing.
    for (size_t i = 0; i < gameEventList.size(); ++i) {
        if (gameEventList[i].get() == gameevent) {
            std::unique_ptr<GameEvent> gone = std::move(gameEventList[i]);
            gameEventList.erase(gameEventList.begin() + static_cast<std::ptrdiff_t>(i));
            if (passDepth_ > 0) retired_.push_back(std::move(gone));
            return;
        }
    }
}

// The list keeps ownership of the returned event. It is the first in order only if nothing has
// been added since the last sort.
GameEvent* GameEventManager::TopGameEvent() const {
    return gameEventList.empty() ? nullptr : gameEventList.front().get();
}

// Events that put up no box all get their step in the same call; the first one that returns true
// stops the pass, and those behind it wait for a later call.
bool GameEventManager::UpdateEvent(int day) {
    // A counter and not a flag, so that a nested call does not free events an outer pass is still
    // using.
    ++passDepth_;
    RmoveDoneEvent();
    SortEvent();
    GameEvent* halted = nullptr;
    // Goes by index and reads the size each round, because a Step may add events or empty the
    // list, which would invalidate iterators.
    for (size_t i = 0; i < gameEventList.size(); ++i) {
        GameEvent* ev = gameEventList[i].get();
        // An event stepped earlier in this loop may have marked this one done since the cleaning
        // above.
        if (ev->IsDone) continue;
        if (ev->Step(day)) {
            halted = ev;
            break;
        }
    }
    if (halted) {
        // The halted event can be read even if its Step emptied the queue, as retired_ still holds
        // it.
        TimeInfo t = CommonData::GetTimeInfo(halted->BeginDay);
        eng::Log::Info(eng::Format("更新事件：<{0}/{1}/{2}> = {3} -eventtype:{4}", t.year, t.month, t.day,
                                   halted->BeginDay, GameEventTypeName(halted->EventType)));
    }
    // Removes what finished in this pass. It must come before the depth is lowered, so that a
    // nested pass retires these events instead of destroying them.
    RmoveDoneEvent();
    if (--passDepth_ == 0) retired_.clear();
    return halted != nullptr;
}

// Keeps no note of what it has queued, so a second call for the same day would queue the same
// event again.
void GameEventManager::DailySettlement(const TimeInfo& curtime) {
    // The calendar of the player's year: fixed dates, ages on a fixed date and
    // the school grade on 3 January. The dates differ, so at most one event is
    // queued per day; all are unforced, so the stop flag drops them.
    ::GameDataManager* data = GameManager::GameDataManager();
    if (!data || !data->FamilyM()) return;
    PeopleInfo* player = data->FamilyM()->SelfInfo;
    if (!PeopleInfo::IsCanUse(player)) return;

    const int today = curtime.totalDay;
    const int age = player->Age2(today);
    const int m = curtime.month;
    const int d = curtime.day;
    auto add = [this](std::unique_ptr<GameEvent> ev) { AddGameEvent(std::move(ev), false); };
    // Offsets drawn on the global stream: 0..n-1 days later.
    auto later = [today](int n) { return today + eng::Random::Range(0, n); };

    if (m == 1 && d == 1) {
        if (curtime.year == CommonData::GetBeginYear()) {
            eng::Log::Info("add SelfBornEvent");
            add(std::make_unique<SelfBornEvent>(today));
        }
    } else if (m == 6 && d == 1) {
        if (age >= 3 && age <= 6) add(std::make_unique<LiuYiSelfEvent>(today));
    } else if (m == 2 && d == 25) {
        // Three years after the begin year: a game begun in 2000 gets this in 2003.
        if (curtime.year - CommonData::GetBeginYear() == 3) add(std::make_unique<YaTengEvent>(today));
    } else if (m == 1 && d == 3) {
        const SchoolInfo* school = player->GetSchoolInfo();
        // Without a school both values stay 0, which matches no branch below.
        const int lvl = school ? school->GetSchLvl() : 0;
        const int grade = school ? school->GetGrade(today) : 0;
        if (lvl == 1) {
            // Set 118 days ahead without a draw: with today at 1000 it begins on day 1118.
            if (grade == 2) add(std::make_unique<YEYChangGeEvent>(today + 118));
        } else if (lvl == 2) {
            switch (grade) {
                // With today at 1000, the event begins on a day from 1000 to 1299 and waits in the
                // queue until then.
                case 1: add(std::make_unique<ShiLiCeShiEvent>(later(300))); break;
                case 2: add(std::make_unique<JianQianEvent>(later(300))); break;
                case 3: add(std::make_unique<LearnIngPlayXiangqiEvent>(later(300))); break;
                case 4: add(std::make_unique<TongXueLiaoTianEvent>(later(300))); break;
                case 6: add(std::make_unique<KaoShiChaoXiEvent>(later(300))); break;
                default: break;
            }
        } else if (lvl == 3) {
            switch (grade) {
                case 1: add(std::make_unique<ShiLiCeShiEvent>(later(300))); break;
                case 2: add(std::make_unique<TaoKeEvent>(later(300))); break;
                case 3: add(std::make_unique<TongXueLiaoTianEvent>(later(300))); break;
                default: break;
            }
        } else if (lvl == 4) {
            if (grade == 2) add(std::make_unique<KaoShiChaoXiEvent>(later(300)));
        }
    } else if (m == 7 && d == 25) {
        const SchoolInfo* school = player->GetSchoolInfo();
        const int lvl = school ? school->GetSchLvl() : 0;
        // The level test comes first: 4 or 5 can only come from a school that exists, so the
        // pointer needs no check of its own.
        if ((lvl == 4 || lvl == 5) && school->GetGrade(today) == 1)
            add(std::make_unique<SchoolSportMeetingEvent>(later(10)));
    } else if (m == 11 && d == 13) {
        if (age == 23 || age == 44) add(std::make_unique<GiveMoenyToPlayerEvent>(today));
    } else if (m == 10 && d == 27) {
        if (age == 15 || age == 25 || age == 45) add(std::make_unique<DaHunHunEvent>(today));
    } else if (m == 4 && d == 1) {
        if (age == 8) add(std::make_unique<GuGeJinQiEvent>(today));
    }
}

namespace {

// The stop flag, written 1 or 0; any other number reads as not stopped.
const SaveCodec<GameEventManager>& Codec() {
    using C = SaveCodec<GameEventManager>;
    static const C codec("gameeventmanager",
                         {
                             C::Int32(
                                 "isstopevent", [](const GameEventManager& m) -> int64_t { return m.IsStopAddEvent ? 1 : 0; },
                                 [](GameEventManager& m, int64_t v) { m.IsStopAddEvent = v == 1; }, SaveDomain::Any()),
                         });
    return codec;
}

}  // namespace

// Only the stop flag goes into this element; the queued events are not written here.
std::string GameEventManager::Save() { return Codec().Element("gameeventmanager", *this, "   />"); }

// Sets the flag alone and leaves the queue as it is.
void GameEventManager::Open(const eng::XmlNode& node) { Codec().Read(node, *this); }

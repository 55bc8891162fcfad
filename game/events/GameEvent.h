#pragma once
// Base of every life event: a dated item that waits in the event queue until
// its begin day comes, then takes one step per day until it is done.
#include <cstdint>
#include <string>

#include "engine/XmlFwd.h"

enum EventPriority : int {
    very_low = 0,
    low = 10,
    medium = 20,
    high = 30,
};

enum GameEventType : int {
    event_null = 0,
    event_tips = 1,
    event_selfborn = 2,
    event_biyeself = 3,
    event_wenlifenke = 4,
    event_zhousui_self = 5,
    event_zhousui_self_6_1 = 6,
    event_adult_self_18 = 7,
    event_yateng = 8,
    event_yey_changge = 9,
    event_gugejingqi = 10,
    event_jianqian = 11,
    event_learningplayxiangqi = 12,
    event_Sportmeeting = 13,
    event_QinqiLover = 14,
    event_QinqiMarry = 15,
    evnnt_xugouworld = 16,
    event_tongxueliaotian = 17,
    event_taoke = 18,
    event_kaoshichaoxi = 19,
    event_shiliceshi = 20,
    event_dahunhun = 21,
    event_self_chuyu = 22,
    event_motherbornchild_normal = 23,
    event_motherbornchild_nanchan = 24,
    event_selfbornchild_normal = 25,
    event_selfnanchan = 26,
    event_selfqizinanchan = 27,
    event_childlovers = 28,
    event_childMarry = 29,
    event_npctoplayer = 30,
    event_jubaochildnogotoschool = 31,
    event_NpcBirthday = 32,
    event_playerBirthday = 33,
    event_xiaoheiwu_lihun = 34,
    event_xiaoheiwu_fenshou = 35,
    event_wenti = 36,
    event_yearendjiesuan = 37,
    event_faxianqingren = 38,
    event_childbiye = 39,
    event_toplayermoney = 40,
    GameEventType_count = 41,
};

// The enumeration name of a type ("event_tips"); "unKonw" outside the table.
const char* GameEventTypeName(int type);

class GameEvent {
public:
    explicit GameEvent(int beginday);
    virtual ~GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    EventPriority Priority = low;
    GameEventType EventType = event_null;

    // Read by anyone; set by the event itself (its constructor and callbacks).
    int32_t BeginDay = 0;
    int32_t EndDay = 0;
    int32_t StepDay = 0;
    bool IsDone = false;

    int32_t GetDuration() const { return EndDay - BeginDay; }
    int32_t GetWhatDay(int day) const { return day - BeginDay; }

    // day >= BeginDay + StepDay.
    virtual bool IsCanBegin(int day);
    // Marks the event done.
    virtual void Stop();
    // When the event may begin: counts the step and runs Update.
    virtual bool Step(int day);
    // The event's action for one step; true when a box is up and the year
    // must wait for the player.
    virtual bool Update(int day);
    // `<event type=".." beginday=".." endday=".." stepday=".." {extras} /> `
    virtual std::string Save();
    // Reads the four numbers (throws SaveFormatError on a bad one), then the extras.
    virtual void Open(const eng::XmlNode& elm);
    virtual std::string SaveOther();
    virtual void OpenOther(const eng::XmlNode& elm);

};

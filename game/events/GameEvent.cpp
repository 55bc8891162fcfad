#include "events/GameEvent.h"

#include <string>

#include "core/CommonData.h"
#include "core/SaveDomain.h"
#include "core/SaveFormatError.h"
#include "engine/Format.h"

namespace {
const char* const kTypeNames[GameEventType_count] = {
    "event_null",
    "event_tips",
    "event_selfborn",
    "event_biyeself",
    "event_wenlifenke",
    "event_zhousui_self",
    "event_zhousui_self_6_1",
    "event_adult_self_18",
    "event_yateng",
    "event_yey_changge",
    "event_gugejingqi",
    "event_jianqian",
    "event_learningplayxiangqi",
    "event_Sportmeeting",
    "event_QinqiLover",
    "event_QinqiMarry",
    "evnnt_xugouworld",
    "event_tongxueliaotian",
    "event_taoke",
    "event_kaoshichaoxi",
    "event_shiliceshi",
    "event_dahunhun",
    "event_self_chuyu",
    "event_motherbornchild_normal",
    "event_motherbornchild_nanchan",
    "event_selfbornchild_normal",
    "event_selfnanchan",
    "event_selfqizinanchan",
    "event_childlovers",
    "event_childMarry",
    "event_npctoplayer",
    "event_jubaochildnogotoschool",
    "event_NpcBirthday",
    "event_playerBirthday",
    "event_xiaoheiwu_lihun",
    "event_xiaoheiwu_fenshou",
    "event_wenti",
    "event_yearendjiesuan",
    "event_faxianqingren",
    "event_childbiye",
    "event_toplayermoney",
};

int32_t ReadInt(const eng::XmlNode& elm, const char* name) {
    eng::XmlAttr a = elm.attribute(name);
    int32_t v = 0;
    if (!a || !eng::ParseInt32(a.value(), v))
        throw SaveFormatError(std::string("event: bad ") + name);
    return v;
}
}  // namespace

const char* GameEventTypeName(int type) {
    if (type < 0 || type >= GameEventType_count) return "unKonw";
    return kTypeNames[type];
}

GameEvent::GameEvent(int beginday) : BeginDay(beginday), EndDay(beginday) {}

bool GameEvent::IsCanBegin(int day) { return day >= BeginDay + StepDay; }

void GameEvent::Stop() { IsDone = true; }

bool GameEvent::Step(int day) {
    if (!IsCanBegin(day)) return false;
    ++StepDay;
    return Update(day);
}

bool GameEvent::Update(int day) { return false; }

std::string GameEvent::Save() {
    return eng::Format("<event type=\"{0}\" beginday=\"{1}\" endday=\"{2}\" stepday=\"{3}\" {4} /> ",
                       static_cast<int>(EventType), BeginDay, EndDay, StepDay, SaveOther());
}

void GameEvent::Open(const eng::XmlNode& elm) {
    // A kind of the event table, days of the calendar (an end of -1: none),
    // and steps that cannot carry the begin day out of int32.
    const int32_t type = ReadInt(elm, "type");
    const int32_t begin = ReadInt(elm, "beginday");
    const int32_t end = ReadInt(elm, "endday");
    const int32_t step = ReadInt(elm, "stepday");
    if (type < 0 || type >= GameEventType_count) throw SaveFormatError("event: no such type " + std::to_string(type));
    if (!SaveDomain::Days().Holds(begin)) throw SaveFormatError("event: beginday outside the calendar");
    if (!SaveDomain::Days().Holds(end)) throw SaveFormatError("event: endday outside the calendar");
    if (step < 0 || step > 2 * CommonData::DayLimit) throw SaveFormatError("event: bad stepday");
    EventType = static_cast<GameEventType>(type);
    BeginDay = begin;
    EndDay = end;
    StepDay = step;
    OpenOther(elm);
}

std::string GameEvent::SaveOther() { return ""; }

void GameEvent::OpenOther(const eng::XmlNode& elm) {}

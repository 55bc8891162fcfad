/*
 * Implements the base life event: when it may step, how steps are counted and how it is saved.
 * Step checks the day, counts and calls Update, which subclasses override to act. Save and Open
 * share one codec for the four numbers and leave a subclass's own values to SaveOther and
 * OpenOther. IsDone and Priority are not among those numbers.
 */
#include "events/GameEvent.h"

#include <string>

#include "core/CommonData.h"
#include "core/SaveCodec.h"
#include "core/SaveFormatError.h"
#include "engine/Format.h"

namespace {
// Indexed by the GameEventType value, so the order must follow the enumeration. A kind added there
// without a name here leaves a null entry at the end.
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

}  // namespace

const char* GameEventTypeName(int type) {
    if (type < 0 || type >= GameEventType_count) return "unKonw";
    return kTypeNames[type];
}

// Unless a subclass sets another end, the event ends on its begin day and GetDuration gives 0.
GameEvent::GameEvent(int beginday) : BeginDay(beginday), EndDay(beginday) {}

// Each step moves the next one a day on: an event of day 100 steps first on day 100 and then, with
// StepDay 1, not before day 101.
bool GameEvent::IsCanBegin(int day) { return day >= BeginDay + StepDay; }

void GameEvent::Stop() { IsDone = true; }

bool GameEvent::Step(int day) {
    if (!IsCanBegin(day)) return false;
    // Counted before Update, which therefore sees 1 in the first step; the step is used up
    // whatever Update returns.
    ++StepDay;
    return Update(day);
}

bool GameEvent::Update(int day) { return false; }

namespace {

// A kind of the event table, days of the calendar (an end of -1: none), and
// steps that cannot carry the begin day out of int32; a kind's own values
// follow (SaveOther, OpenOther).
const SaveCodec<GameEvent>& Codec() {
    using C = SaveCodec<GameEvent>;
    // Built once on first use; Save and Open both go through it, so names and ranges cannot drift
    // apart.
    static const C codec("event", {
                                      C::Int32("type", &GameEvent::EventType, SaveDomain::Range(0, GameEventType_count - 1)),
                                      C::Int32("beginday", &GameEvent::BeginDay, SaveDomain::Days()),
                                      C::Int32("endday", &GameEvent::EndDay, SaveDomain::Days()),
                                      C::Int32("stepday", &GameEvent::StepDay, SaveDomain::Range(0, 2 * CommonData::DayLimit)),
                                  });
    return codec;
}

}  // namespace

std::string GameEvent::Save() {
    SaveWriter w;
    w.Begin("event");
    Codec().Write(w, *this);
    // The extras stand inside the still open tag, so SaveOther must return attributes, not child
    // elements.
    w.Raw(" " + SaveOther() + " /> ");
    return w.Take();
}

void GameEvent::Open(const eng::XmlNode& elm) {
    // The numbers come first, so OpenOther can rely on them; a bad one throws before it runs.
    Codec().Read(elm, *this);
    OpenOther(elm);
}

std::string GameEvent::SaveOther() { return ""; }

void GameEvent::OpenOther(const eng::XmlNode& elm) {}

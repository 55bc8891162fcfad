/*
 * Keeps a person's detention dates, ends the term when it is due, and saves and loads the record.
 * DailySettlement releases other people directly through ChuYu, but for the player it queues a
 * release event instead.
 */
#include "events/XiaoHeiWuInfo.h"

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/SaveCodec.h"
#include "engine/Log.h"
#include "events/GameEventManager.h"
#include "events/SelfChuYuEvent.h"
#include "people/PeopleInfo.h"

void XiaoHeiWuInfo::ChuYu(PeopleInfo* info) {
    // A zero BeginDay is what marks a person as free; EnterCount is kept as the history.
    BeginDay = 0;
    EndDay = 0;
    if (info && info->IsPlayer()) {
        if (auto* gdm = GameManager::GameDataManager()) gdm->GameEventM()->IsStopAddEvent = false;
    }
}

void XiaoHeiWuInfo::DailySettlement(const TimeInfo& curtime, PeopleInfo* targetpeo) {
    // With EndDay 500 nothing happens on day 499, and the release comes on day 500 or the first
    // check after it.
    if (BeginDay <= 0 || curtime.totalDay < EndDay || !targetpeo) return;
    eng::Log::Info("出狱～～" + targetpeo->GetName());
    if (!targetpeo->IsPlayer()) {
        ChuYu(targetpeo);
        return;
    }
    auto* gdm = GameManager::GameDataManager();
    if (!gdm) return;
    // New events are let in again before the release event is queued. The player's dates are left
    // as they are here.
    gdm->GameEventM()->IsStopAddEvent = false;
    gdm->GameEventM()->AddGameEvent(std::make_unique<SelfChuYuEvent>(curtime.totalDay), false);
}

namespace {

// Save and Open share this one table, so attribute names and ranges agree in both directions.
const SaveCodec<XiaoHeiWuInfo>& Codec() {
    using C = SaveCodec<XiaoHeiWuInfo>;
    static const C codec("detention record", {
                                                 C::Int32("bt", &XiaoHeiWuInfo::BeginDay, SaveDomain::Range(0, CommonData::DayLimit)),
                                                 C::Int32("et", &XiaoHeiWuInfo::EndDay, SaveDomain::Range(0, CommonData::DayLimit)),
                                                 C::Int32("ec", &XiaoHeiWuInfo::EnterCount, SaveDomain::Range(0, CommonData::DayLimit)),
                                             });
    return codec;
}

}  // namespace

std::string XiaoHeiWuInfo::Save() const {
    // A person never detained writes nothing, but a freed one with EnterCount 2 is still saved to
    // keep the count.
    if (BeginDay <= 0 && EnterCount == 0) return "";
    return Codec().Element("xhw", *this, "/>");
}

void XiaoHeiWuInfo::Open(const eng::XmlNode& e) { Codec().Read(e, *this); }

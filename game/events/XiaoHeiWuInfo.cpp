#include "events/XiaoHeiWuInfo.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/SaveFormatError.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "events/GameEventManager.h"
#include "events/SelfChuYuEvent.h"
#include "people/PeopleInfo.h"

void XiaoHeiWuInfo::ChuYu(PeopleInfo* info) {
    BeginDay = 0;
    EndDay = 0;
    if (info && info->IsPlayer()) {
        if (auto* gdm = GameManager::GameDataManager()) gdm->GameEventM()->IsStopAddEvent = false;
    }
}

void XiaoHeiWuInfo::DailySettlement(const TimeInfo& curtime, PeopleInfo* targetpeo) {
    if (BeginDay <= 0 || curtime.totalDay < EndDay || !targetpeo) return;
    eng::Log::Info("出狱～～" + targetpeo->GetName());
    if (!targetpeo->IsPlayer()) {
        ChuYu(targetpeo);
        return;
    }
    auto* gdm = GameManager::GameDataManager();
    if (!gdm) return;
    gdm->GameEventM()->IsStopAddEvent = false;
    gdm->GameEventM()->AddGameEvent(std::make_unique<SelfChuYuEvent>(curtime.totalDay), false);
}

std::string XiaoHeiWuInfo::Save() const {
    if (BeginDay <= 0 && EnterCount == 0) return "";
    return eng::Format("<xhw bt=\"{0}\" et=\"{1}\" ec=\"{2}\"/>", BeginDay, EndDay, EnterCount);
}

void XiaoHeiWuInfo::Open(const eng::XmlNode& e) {
    int32_t bt = 0, et = 0, ec = 0;
    if (!eng::ParseInt32(e.attribute("bt").value(), bt) || !eng::ParseInt32(e.attribute("et").value(), et) ||
        !eng::ParseInt32(e.attribute("ec").value(), ec))
        throw SaveFormatError("detention record: bad attribute");
    BeginDay = bt;
    EndDay = et;
    EnterCount = ec;
}

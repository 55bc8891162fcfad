#include "events/YearEndJieSuanEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/PeopleInfo.h"

YearEndJieSuanEvent::YearEndJieSuanEvent(int beginTime, std::string desstr, int64_t cost) : GameEvent(beginTime), tipsstr(std::move(desstr)) {
    EndDay = -1;
    EventType = event_yearendjiesuan;
    Priority = very_low;
    costmoney.SetValue(cost);
}

namespace {
int Settle(YearEndJieSuanEvent* ev) {
    PeopleInfo* self = GameContext::Player();
    if (self) self->AddMoney(ev->costmoney.GetShowValue());
    EventHelpers::Finish(ev);
    if (self && self->Deposit() <= 4999) {
        std::vector<CellDataInfo*> children;
        self->GetChildrenList(children, true);
        bool left = false;
        for (CellDataInfo* c : children) {
            auto* child = static_cast<PeopleInfo*>(c);
            if (child->BaoMuType != BaoMuType_null) {
                child->BaoMuType = BaoMuType_null;
                left = true;
            }
        }
        if (left) EventHelpers::Record(LgManager::GetLgById(319));
    }
    return 0;
}
}  // namespace

bool YearEndJieSuanEvent::Update(int day) {
    PeopleInfo* self = GameContext::Player();
    if (!PeopleInfo::IsCanUse(self)) {
        IsDone = true;
        return false;
    }
    if (self->Age() < 30) {
        EventHelpers::Show("", tipsstr, {EventHelpers::OkText()}, [this](int) { return Settle(this); });
    } else {
        Settle(this);
    }
    EventHelpers::Record(tipsstr);
    return true;
}

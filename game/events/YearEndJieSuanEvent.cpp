/*
 * Books a prepared balance to the player and records its text. Update either waits for the box or
 * calls BoxClick itself, so both ways share the same booking and the same check on the savings.
 */
#include "events/YearEndJieSuanEvent.h"

#include <vector>

#include "core/LgManager.h"
#include "events/EventHelpers.h"
#include "people/PeopleInfo.h"

YearEndJieSuanEvent::YearEndJieSuanEvent(int beginTime, std::string desstr, int64_t cost)
    : GameEvent(beginTime), tipsstr(std::move(desstr)) {
    EndDay = -1;
    EventType = event_yearendjiesuan;
    Priority = very_low;
    costmoney.SetValue(cost);
}

bool YearEndJieSuanEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    if (!self) return false;
    // From 30 on the account is booked at once; the year goes on next frame.
    if (self->Age() < 30) {
        EventHelpers::Show("", tipsstr, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    } else {
        // Called directly, so a line about the nannies enters the record before the account's own
        // text.
        BoxClick(0);
    }
    EventHelpers::Record(tipsstr);
    return true;
}

int YearEndJieSuanEvent::BoxClick(int index) {
    PeopleInfo* self = GameContext::Player();
    if (self) self->AddMoney(costmoney.GetShowValue());
    EventHelpers::Finish(this);
    // Read after the booking, so the new balance decides. From here on only the player is used,
    // not the finished event's fields.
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
        // One line is recorded however many children lose their nanny.
        if (left) EventHelpers::Record(LgManager::GetLgById(319));
    }
    return 0;
}

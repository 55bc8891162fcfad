/*
 * Announces a wedding and lets the player choose a gift or stay away. Update logs and shows the
 * invitation; XunWenBoxClick charges the gift, changes attributes and affection, and shows the
 * outcome, whose button ends the event through BoxClick. The prices on the buttons and the sums
 * charged both come from GetCostMoney, so they agree.
 */
#include "events/ChildMarryEvent.h"

#include <vector>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/PeopleInfo.h"

ChildMarryEvent::ChildMarryEvent(int beginTime, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1, int64_t givem)
    : GameEvent(beginTime), targetpeo_0(_targetpeo0), targetpeo_1(_targetpeo1) {
    EndDay = -1;
    EventType = event_childMarry;
    Priority = low;
    givemoney.SetValue(givem);
}

// The division is in whole numbers: a big gift of 8888 makes a small one of 88, and one below 100
// makes it 0.
int64_t ChildMarryEvent::GetCostMoney(int type) const {
    return type != 0 ? givemoney.GetShowValue() : givemoney.GetShowValue() / 100;
}

bool ChildMarryEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    if (!self) return false;
    if (!targetpeo_0 || !targetpeo_1) {
        IsDone = true;
        return false;
    }
    // The title follows the player's own sex: type_m for a woman, type_b for a man.
    std::string parent = ChengHuUI::GetChengHu(self->Sex ? type_m : type_b, self->Sex, false);
    std::string text = eng::Format(LgManager::GetEventLgById(162), targetpeo_0->GetName(),
                                   EventHelpers::Couple(targetpeo_0, targetpeo_1), parent);
    // A total of 2 adds a sentence carrying that 2; a total of exactly 1 adds nothing.
    if (targetpeo_0->GetTotalSpouceSize() != 1)
        text += eng::Format(LgManager::GetLgById(355), targetpeo_0->GetTotalSpouceSize());
    EventHelpers::Show("", text,
                       {LgManager::GetLgById(211),
                        eng::Format(LgManager::GetEventLgById(163), CommonData::MoneySplit(GetCostMoney(1))),
                        eng::Format(LgManager::GetEventLgById(164), CommonData::MoneySplit(GetCostMoney(0))),
                        LgManager::GetEventLgById(165)},
                       [this](int i) { return XunWenBoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int ChildMarryEvent::XunWenBoxClick(int index) {
    PeopleInfo* self = GameContext::Player();
    const int pid = self ? self->PeoPleID : 0;
    std::vector<PeoAttrInfo> changes;
    std::string out;
    if (index == 0) {
        EventHelpers::ShowCouple(targetpeo_0, targetpeo_1);
        return 1;
    } else if (index == 1) {
        const int64_t big = GetCostMoney(1);
        // CanPay has already shown its toast on a refusal, and no money has moved, so the handler
        // leaves without an outcome. It is true only when there is a player, which is why self is
        // used unchecked below.
        if (!EventHelpers::CanPay(big)) return 1;
        self->AddMoney(-big);
        changes.emplace_back(PeoAttr_qs, eng::Random::Range(2, 8));
        changes.emplace_back(PeoAttr_ms, eng::Random::Range(5, 10));
        targetpeo_0->AddCof(pid, eng::Random::Range(10, 20));
        targetpeo_1->AddCof(pid, eng::Random::Range(15, 25));
        out = LgManager::GetEventLgById(166);
    } else if (index == 2) {
        const int64_t small = GetCostMoney(0);
        if (!EventHelpers::CanPay(small)) return 1;
        self->AddMoney(-small);
        // The small gift costs 2 to 5 of this attribute and leaves the couple's affection alone.
        changes.emplace_back(PeoAttr_ms, -eng::Random::Range(2, 6));
        out = LgManager::GetEventLgById(167);
    } else {
        changes.emplace_back(PeoAttr_qs, -eng::Random::Range(2, 8));
        changes.emplace_back(PeoAttr_ms, -eng::Random::Range(5, 10));
        // Staying away takes no money but lowers affection by 20 to 39 for the child and 25 to 44
        // for the spouse.
        targetpeo_0->AddCof(pid, -eng::Random::Range(20, 40));
        targetpeo_1->AddCof(pid, -eng::Random::Range(25, 45));
        out = LgManager::GetEventLgById(168);
    }
    // The same list is applied here and described in the outcome text, so a new answer only has to
    // fill changes.
    if (self) self->AddPeoAttr(changes);
    out += "\n" + DataEnum::PeoAttrChange(changes);
    EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    return 1;
}

int ChildMarryEvent::BoxClick(int index) { return EventHelpers::Finish(this); }

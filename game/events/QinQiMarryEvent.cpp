/*
 * Invites the player to a wedding and takes payment for attending or for sending a gift. Update
 * shows the couple and both prices, and XunWenBoxClick charges the chosen one, with GetCostMoney
 * giving the figure in both places. A choice the player cannot pay for changes nothing and leaves
 * the invitation open. Paid choices and declining open a result box whose OK finishes the event.
 */
#include "events/QinQiMarryEvent.h"

#include <vector>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/PeopleInfo.h"

QinQiMarryEvent::QinQiMarryEvent(int beginTime, std::string _chenghustr, PeopleInfo* _targetpeo0,
                                 PeopleInfo* _targetpeo1, int64_t givem)
    : GameEvent(beginTime), chenghuname(std::move(_chenghustr)), targetpeo_0(_targetpeo0), targetpeo_1(_targetpeo1) {
    EndDay = -1;
    EventType = event_QinqiMarry;
    Priority = low;
    givemoney.SetValue(givem);
}

// With a gift of 1000, a relative aged 30 and a spouse aged 28, attending costs 1000 + 300 + 420 =
// 1720. Any type but 0 reads both people, so neither may be null; Update makes sure of that before
// it asks for prices.
int64_t QinQiMarryEvent::GetCostMoney(int type) const {
    if (type == 0) return givemoney.GetShowValue();
    return givemoney.GetShowValue() + 10 * targetpeo_0->Age() + 15 * targetpeo_1->Age();
}

bool QinQiMarryEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    if (!targetpeo_0 || !targetpeo_1) {
        IsDone = true;
        return false;
    }
    std::string text = eng::Format(LgManager::GetEventLgById(93), chenghuname,
                                   EventHelpers::Couple(targetpeo_0, targetpeo_1));
    // The extra line with the count is left out when the relative's total is exactly 1.
    if (targetpeo_0->GetTotalSpouceSize() != 1)
        text += eng::Format(LgManager::GetLgById(355), targetpeo_0->GetTotalSpouceSize());
    // The order of the buttons fixes the index in XunWenBoxClick: the dearer attending price is
    // button 1 and the plain gift is button 2, the reverse of GetCostMoney's type values.
    EventHelpers::Show("", text,
                       {LgManager::GetLgById(211),
                        eng::Format(LgManager::GetEventLgById(96), CommonData::MoneySplit(GetCostMoney(1))),
                        eng::Format(LgManager::GetEventLgById(95), CommonData::MoneySplit(GetCostMoney(0))),
                        LgManager::GetEventLgById(94)},
                       [this](int i) { return XunWenBoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int QinQiMarryEvent::XunWenBoxClick(int index) {
    PeopleInfo* self = GameContext::Player();
    const int pid = self ? self->PeoPleID : 0;
    std::string out;
    if (index == 0) {
        EventHelpers::ShowCouple(targetpeo_0, targetpeo_1);
        return 1;
    } else if (index == 1) {
        const int64_t cost = GetCostMoney(1);
        // Must come before AddMoney and the affection changes, so that a refused payment has no
        // side effects.
        if (!EventHelpers::CanPay(cost)) return 1;
        self->AddMoney(-cost);
        const int a = eng::Random::Range(10, 20);
        targetpeo_0->AddCof(pid, a);
        targetpeo_1->AddCof(pid, eng::Random::Range(10, 20));
        // The text reports the relative's gain alone; the spouse's 10 to 19 is a separate roll
        // that is not shown.
        out = LgManager::GetEventLgById(99) + eng::Format("\n({0})", LgManager::HaoGanDuStr(a));
    } else if (index == 2) {
        const int64_t gift = GetCostMoney(0);
        if (!EventHelpers::CanPay(gift)) return 1;
        self->AddMoney(-gift);
        const int a = eng::Random::Range(5, 10);
        std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, eng::Random::Range(1, 4))};
        self->AddPeoAttr(changes);
        out = LgManager::GetEventLgById(98) +
              eng::Format("\n{0}\n({1})", DataEnum::PeoAttrChange(changes), LgManager::HaoGanDuStr(a));
        // A gift without attending earns 5 to 9 from the relative, half the range of attending,
        // and nothing from the spouse.
        targetpeo_0->AddCof(pid, a);
    } else {
        out = LgManager::GetEventLgById(97);
    }
    EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    return 1;
}

int QinQiMarryEvent::BoxClick(int index) { return EventHelpers::Finish(this); }

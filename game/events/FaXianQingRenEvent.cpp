/*
 * Settles what happens when the spouse learns of a lover. Update draws between lost affection and
 * divorce, applies the result at once and then shows a box that only reports it. The click reaches
 * BoxClick, which after a divorce also removes the spouse from the player's relations before it
 * finishes the event.
 */
#include "events/FaXianQingRenEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"

FaXianQingRenEvent::FaXianQingRenEvent(int beginTime, PeopleInfo* _spoucepeo, PeopleInfo* _targetpeo) : GameEvent(beginTime), spoucepeo(_spoucepeo), targetpeo(_targetpeo) {
    EndDay = -1;
    EventType = event_faxianqingren;
    Priority = low;
}

bool FaXianQingRenEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    // PlayerOrStop has already marked the event done for a missing player; the mark below is
    // needed for a missing spouse or lover.
    if (!self || !spoucepeo || !targetpeo) {
        IsDone = true;
        return false;
    }
    std::string st = ChengHuUI::GetChengHu(spoucepeo->Sex ? type_q : type_z, spoucepeo->Sex, false);
    std::string lt = ChengHuUI::GetChengHu(targetpeo->Sex ? type_gf : type_bf, targetpeo->Sex, false);
    // Draws 0 to 29 mean divorce, a 30 percent chance. The result is a member because BoxClick
    // needs it after Update has returned.
    islihun = eng::Random::Range(0, 100) < 30;
    std::vector<PeoAttrInfo> changes;
    // Takes 5 to 9 from each of the three attributes; both branches use it, so a divorce costs the
    // same range.
    auto draw = [&]() {
        changes.emplace_back(PeoAttr_lx, -eng::Random::Range(5, 10));
        changes.emplace_back(PeoAttr_xq, -eng::Random::Range(5, 10));
        changes.emplace_back(PeoAttr_ms, -eng::Random::Range(5, 10));
    };
    std::string text;
    if (!islihun) {
        draw();
        self->AddPeoAttr(changes);
        text = eng::Format(LgManager::GetEventLgById(203), st, spoucepeo->GetName(), lt, targetpeo->GetName()) + "\n" +
               DataEnum::PeoAttrChange(changes);
        // Only a marriage that lasts loses affection, by 20 to 39.
        spoucepeo->AddCof(self->PeoPleID, -eng::Random::Range(20, 40));
    } else {
        text = eng::Format(LgManager::GetEventLgById(204), st, spoucepeo->GetName(), lt, targetpeo->GetName());
        draw();
        self->AddPeoAttr(changes);
        // Both savings are read before LiHun, since the report sets them beside the player's
        // savings after it.
        int64_t before0 = self->Deposit();
        int64_t before1 = spoucepeo->Deposit();
        FamilyManager::LiHun(self, spoucepeo);
        std::string money = eng::Format(LgManager::GetLgById(275), spoucepeo->GetName(), CommonData::MoneySplit(before0),
                                        CommonData::MoneySplit(before1), CommonData::MoneySplit(self->Deposit()),
                                        self->GetChildNum(true), spoucepeo->GetChildNum(true));
        text += "\n" + money + "\n" + DataEnum::PeoAttrChange(changes);
    }
    EventHelpers::Show("", text, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int FaXianQingRenEvent::BoxClick(int index) {
    if (islihun) {
        // Left until the click, so this removal does not happen while the report is still up.
        // Without game data it is skipped and the event still finishes.
        if (auto* d = GameContext::Data()) d->PeopleM()->RemovePlayerGuanXi(spoucepeo->PeoPleID);
    }
    return EventHelpers::Finish(this);
}

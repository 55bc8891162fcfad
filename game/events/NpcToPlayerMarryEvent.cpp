/*
 * Puts a marriage proposal to the player and settles the answer. Update drops the event if either
 * side is missing or has a living spouse; otherwise it stores the title in chenghu and shows the
 * offer with its amounts. XunWenBoxClick then handles the four buttons: viewing changes nothing,
 * while accepting or refusing applies its effects at once and opens a result box whose OK reaches
 * BoxClick, which finishes the event. Both people are raw pointers that the clicks use again after
 * Update has returned.
 */
#include "events/NpcToPlayerMarryEvent.h"

#include <vector>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

NpcToPlayerMarryEvent::NpcToPlayerMarryEvent(int beginTime, PeopleInfo* npcpeo, PeopleInfo* player)
    : GameEvent(beginTime), targetpeo_npc(npcpeo), targetpeo_player(player) {
    EndDay = -1;
    EventType = event_npctoplayer;
    Priority = low;
}

namespace {
// A spouse whose DateOfDead is above 0 is dead and does not count, so a widowed person can still
// marry. A null person counts as having no living spouse.
bool HasLivingSpouse(PeopleInfo* p) {
    PeopleInfo* s = p ? p->Spouse() : nullptr;
    return s && s->DateOfDead <= 0;
}
}  // namespace

bool NpcToPlayerMarryEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    PeopleInfo* npc = targetpeo_npc;
    PeopleInfo* player = targetpeo_player;
    // Either side married meanwhile: the proposal is gone without a word.
    if (!npc || !player || HasLivingSpouse(npc) || HasLivingSpouse(player)) {
        IsDone = true;
        return false;
    }
    // Kept in a member because the button clicks, which run later, put the same title into their
    // own texts.
    chenghu = ChengHuUI::GetChengHu(player->Sex ? type_bf : type_gf, npc->Sex, false);
    int64_t caili = 0, cost = 0;
    FamilyManager::GetJieHunCost(npc, player, caili, cost);
    std::string text;
    std::string b2, b3;
    if (player->Sex) {
        text = eng::Format(LgManager::GetEventLgById(175), chenghu, npc->GetName(), CommonData::MoneySplit(caili));
        b2 = LgManager::GetEventLgById(176);
        b3 = LgManager::GetEventLgById(177);
    } else {
        text = eng::Format(LgManager::GetEventLgById(169), chenghu, npc->GetName(), CommonData::MoneySplit(cost),
                           CommonData::MoneySplit(caili));
        b2 = LgManager::GetEventLgById(171);
        b3 = LgManager::GetEventLgById(172);
    }
    EventHelpers::Show("", text, {LgManager::GetLgById(140), LgManager::GetEventLgById(170), b2, b3},
                       [this](int i) { return XunWenBoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int NpcToPlayerMarryEvent::XunWenBoxClick(int index) {
    PeopleInfo* npc = targetpeo_npc;
    PeopleInfo* player = targetpeo_player;
    if (index == 0) {
        EventHelpers::ShowPeopleUnstamped(chenghu, {npc});
        return 1;
    }
    std::vector<PeoAttrInfo> changes;
    std::string out;
    if (index == 1) {
        int64_t caili = 0, cost = 0;
        // The amounts are fetched again here, not carried over from Update. With caili 1000 and
        // cost 500, a player with Sex set gains 1000 while the partner loses 1500; otherwise the
        // player alone pays 1500.
        FamilyManager::GetJieHunCost(npc, player, caili, cost);
        if (player->Sex) {
            // The partner pays without a check; the savings may go below zero.
            npc->AddMoney(-(caili + cost));
            player->AddMoney(caili);
        } else {
            // Checked before anything is changed, so a player who is short of money loses nothing
            // and can still pick another button.
            if (player->Deposit() < caili + cost) {
                GameContext::Toast(LgManager::GetLgById(39), true);
                return 1;
            }
            player->AddMoney(-(caili + cost));
        }
        changes.emplace_back(PeoAttr_xq, eng::Random::Range(2, 8));
        changes.emplace_back(PeoAttr_ms, eng::Random::Range(5, 10));
        player->AddPeoAttr(changes);
        player->AddCof(npc->PeoPleID, eng::Random::Range(10, 20));
        npc->AddCof(player->PeoPleID, eng::Random::Range(10, 20));
        out = eng::Format(LgManager::GetEventLgById(173), npc->GetName()) + "\n" + DataEnum::PeoAttrChange(changes);
        EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
        // The marriage takes effect in the same click that opens the result box; it does not wait
        // for OK.
        FamilyManager::JieHun(npc, player);
        return 1;
    }
    // The mild refusal: Range leaves out its upper bound, so 0 to 89 is 90 rolls in 100. It passes
    // -20 to -39 to SetCof and the couple stays together. Button 3, the other 10 rolls, and button
    // 2 when the player's Sex is unset take the harsh branch, with -100 to -199, attribute losses
    // and a break-up through FenShou.
    if (index == 2 && player->Sex && eng::Random::Range(0, 100) <= 89) {
        npc->SetCof(player->PeoPleID, -eng::Random::Range(20, 40));
        player->SetCof(npc->PeoPleID, -eng::Random::Range(20, 40));
        out = eng::Format(LgManager::GetEventLgById(178), chenghu, npc->GetName());
    } else {
        changes.emplace_back(PeoAttr_xq, -eng::Random::Range(2, 8));
        changes.emplace_back(PeoAttr_ms, -eng::Random::Range(5, 10));
        changes.emplace_back(PeoAttr_lx, -eng::Random::Range(5, 10));
        player->AddPeoAttr(changes);
        player->SetCof(npc->PeoPleID, -eng::Random::Range(100, 200));
        npc->SetCof(player->PeoPleID, -eng::Random::Range(100, 200));
        out = eng::Format(LgManager::GetEventLgById(174), chenghu, npc->GetName()) + "\n" +
              DataEnum::PeoAttrChange(changes);
        FamilyManager::FenShou(player, npc);
    }
    EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    return 1;
}

int NpcToPlayerMarryEvent::BoxClick(int index) { return EventHelpers::Finish(this); }

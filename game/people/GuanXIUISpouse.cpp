// The relatives screen: intimacy, divorce and quarrel with the spouse. Each
// applies its effects as its result box is built; the box's answer only
// refreshes the list.
#include <algorithm>
#include <vector>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "people/FamilyManager.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"

namespace kit = PeopleScreenKit;

namespace {
int R(int a, int b) { return eng::Random::Range(a, b); }
}  // namespace

// Three tests run in order: pregnancy, room for children, then a roll on affection. The first one
// that fails ends the event with its own box. Returns 0 only when the player or the partner is
// missing, otherwise 1 after a box.
int GuanXIUI::QinMiEvent() {
    PeopleInfo* self = GameContext::Player();
    PeopleInfo* partner = selDateInfo;
    if (!self || !partner) return 0;
    const std::string name = partner->GetName();
    if (self->IsHuaiYun() || partner->IsHuaiYun()) {
        ShowResultBox("", eng::Format(LgManager::GetLgById(231), name));
        return 1;
    }
    const int h = self->GetHouseCanZhuPeo();
    const int k = self->GetChildNum(true);
    // This test concerns only a player whose Sex is false and whose h is at most k + 2. With k =
    // 1, h = 4 skips it and h = 3 does not.
    if (!(h > k + 2 || self->Sex)) {
        int r = R(0, 100);
        // The refusal threshold grows with k: for k = 2 it is 9 * 2 + 40 = 58 while h is above 0,
        // and 20 * 2 + 20 = 60 when h is 0.
        int threshold = h > 0 ? std::min(98, 9 * k + 40) : std::min(95, 20 * k + 20);
        if (r < threshold) {
            ShowResultBox("", eng::Format(LgManager::GetLgById(h > 0 ? 282 : 284), name));
            return 1;
        }
    }
    const int64_t c = kit::CofToPlayer(partner);
    const int64_t n = self->GetChildNum(false);
    // Affection 80 with n = 2 gives 80 - 50 - 10 = 20, or 30 when Sex is true. No lower bound is
    // needed, as 0 or less can't beat a roll that starts at 0.
    double chance = static_cast<double>(std::min<int64_t>(90, c - (self->Sex ? 40 : 50) - 5 * n));
    if (chance > R(0, 100)) {
        std::vector<PeoAttrInfo> changes;
        changes.emplace_back(PeoAttr_xq, R(1, 4));
        changes.emplace_back(PeoAttr_jk, R(1, 4));
        self->AddPeoAttr(changes);
        int v = R(1, 5);
        std::string des = eng::Format(LgManager::GetLgById(225), name, v) + "\n" + DataEnum::PeoAttrChange(changes);
        kit::AddCofToPlayer(partner, v);
        // Only a true result adds a second message and writes the record; any other success is
        // shown in the box alone.
        if (FamilyManager::Qinmi(self, partner, GameContext::Today(), true)) {
            des += "\n" + eng::Format(LgManager::GetLgById(self->Sex ? 226 : 227), name);
            kit::Record(des);
        }
        ShowResultBox("", des);
    } else {
        int d = R(1, 5);
        int pick = R(0, 3);
        kit::AddCofToPlayer(partner, -d);
        ShowResultBox("", eng::Format(LgManager::GetLgById(228 + pick), name, d));
    }
    return 1;
}

int GuanXIUI::LiHunEvent() {
    PeopleInfo* self = GameContext::Player();
    PeopleInfo* partner = selDateInfo;
    if (!self || !partner) return 0;
    const std::string name = partner->GetName();
    const int64_t c = kit::CofToPlayer(partner);
    // Low affection makes divorce easier: 30 gives 50, 100 is raised to 1 and -20 is held at 90.
    // The 5 for Sex comes after the clamp, so the chance can reach 95.
    int64_t chance = std::min<int64_t>(90, std::max<int64_t>(1, 80 - c)) + (self->Sex ? 5 : 0);
    if (self->IsHuaiYun() || partner->IsHuaiYun()) {
        ShowResultBox("", eng::Format(LgManager::GetLgById(232), name));
        return 1;
    }
    // A refusal costs nothing: no attribute, affection or money has been touched yet.
    if (static_cast<double>(chance) <= R(0, 100)) {
        ShowResultBox("", eng::Format(LgManager::GetLgById(233), name));
        return 1;
    }
    std::vector<PeoAttrInfo> changes;
    changes.emplace_back(PeoAttr_lx, -R(5, 10));
    changes.emplace_back(PeoAttr_xq, -R(5, 10));
    changes.emplace_back(PeoAttr_ms, -R(5, 10));
    self->AddPeoAttr(changes);
    // Both deposits must be read before FamilyManager::LiHun, because the text sets them beside
    // the player's deposit afterwards.
    const int64_t selfBefore = self->Deposit();
    const int64_t partnerBefore = partner->Deposit();
    FamilyManager::LiHun(self, partner);
    std::string des = eng::Format(LgManager::GetLgById(235), name, CommonData::MoneySplit(selfBefore),
                                  CommonData::MoneySplit(partnerBefore), CommonData::MoneySplit(self->Deposit()),
                                  self->GetChildNum(true), partner->GetChildNum(true)) +
                      "\n" + DataEnum::PeoAttrChange(changes);
    ShowResultBox(LgManager::GetLgById(234), des, 236);
    kit::Record(des);
    return 1;
}

// A quarrel has no pregnancy test and no success roll, so every call with a player and a partner
// lowers three attributes and then affection.
int GuanXIUI::ChaoJiaEvent() {
    PeopleInfo* self = GameContext::Player();
    PeopleInfo* partner = selDateInfo;
    if (!self || !partner) return 0;
    std::vector<PeoAttrInfo> changes;
    changes.emplace_back(PeoAttr_lx, -R(2, 8));
    changes.emplace_back(PeoAttr_xq, -R(2, 8));
    changes.emplace_back(PeoAttr_ms, -R(2, 8));
    self->AddPeoAttr(changes);
    ShowResultBox("", eng::Format(LgManager::GetLgById(285), partner->GetName()) + "\n" +
                          DataEnum::PeoAttrChange(changes));
    kit::AddCofToPlayer(partner, -R(10, 20));
    return 1;
}

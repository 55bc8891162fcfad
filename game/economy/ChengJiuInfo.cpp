/*
 * Answers questions about one achievement by joining its fixed table row with the live counter and
 * claim list in ChengJiuManager. No progress is kept here, so each call reads the current state. A
 * claim runs through LingQuReward, which pays the player first and then marks the type as claimed
 * in the manager.
 */
#include "economy/ChengJiuInfo.h"

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/SkillManager.h"
#include "engine/Format.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

namespace {
ChengJiuManager* Manager() {
    auto* gdm = GameManager::GameDataManager();
    return gdm ? gdm->ChengJiuM() : nullptr;
}
}  // namespace

std::string ChengJiuInfo::GetName() {
    // The table leaves the names of 10 to 21 empty, so they come from the enum: type 15 gives
    // XingZuo index 5.
    if (ChengJiutype >= 10 && ChengJiutype <= 21) return DataEnum::XingZuoName(static_cast<XingZuo>(ChengJiutype - 10));
    return ChengJiuManager::GetChengJiuTempInfo(ChengJiutype).name;
}

std::string ChengJiuInfo::GetDes() const {
    const ChengJiuTempInfo& row = ChengJiuManager::GetChengJiuTempInfo(ChengJiutype);
    long long need = row.neednum;
    int v = ChengJiutype;
    // In the three ranges {0} is a name and {1} the target; elsewhere {0} is the target. Type 25
    // gives PeoAttr 3, and types 32 to 46 give skill ids 1 to 15, counted from 1.
    if (v >= 10 && v <= 21) return eng::Format(row.des, DataEnum::XingZuoName(static_cast<XingZuo>(v - 10)), need);
    if (v >= 22 && v <= 28) return eng::Format(row.des, DataEnum::PeoAttrName(static_cast<PeoAttr>(v - 22)), need);
    if (v >= 32 && v <= 46) return eng::Format(row.des, SkillManager::GetSkillName(v - 31), need);
    return eng::Format(row.des, need);
}

void ChengJiuInfo::GetCurValue(int64_t& cur, int64_t& max) const {
    ChengJiuManager* m = Manager();
    // Without a manager the progress is 0, and since each target in the table is at least 1,
    // IsFinish is then false.
    cur = m ? m->GetCurProcess(ChengJiutype) : 0;
    max = ChengJiuManager::GetChengJiuTempInfo(ChengJiutype).neednum;
}

bool ChengJiuInfo::IsFinish() const {
    int64_t cur = 0, max = 0;
    GetCurValue(cur, max);
    return cur >= max;
}

bool ChengJiuInfo::IsHadLingQu() const {
    ChengJiuManager* m = Manager();
    return m && m->IsHadLingQu(ChengJiutype);
}

RewardInfo ChengJiuInfo::GetRewardInfo() const {
    const ChengJiuTempInfo& row = ChengJiuManager::GetChengJiuTempInfo(ChengJiutype);
    return RewardInfo{row.rewardtype, row.rewardnum};
}

std::string ChengJiuInfo::GetRewardStr() const {
    RewardInfo r = GetRewardInfo();
    if (r.type == RewardType_money) return eng::Format("总资金:+{0}", CommonData::MoneySplit(std::to_string(r.rewardvalue)));
    if (r.type == RewardType_life) return eng::Format("寿命:+{0}天", static_cast<long long>(r.rewardvalue));
    return "";
}

// Checks neither IsFinish nor IsHadLingQu, so the caller must test both first, as
// ChengJiuUI::DateCellClick does, or the reward is paid again.
bool ChengJiuInfo::LingQuReward() {
    ChengJiuManager* m = Manager();
    PeopleInfo* self = GameContext::Player();
    // Paid only to a living player, and recorded only once paid, so a claim
    // never goes into a dead record.
    if (!m || !PeopleInfo::IsCanUse(self)) return false;
    RewardInfo r = GetRewardInfo();
    if (r.type == RewardType_money) self->AddMoney(r.rewardvalue);
    else if (r.type == RewardType_life) self->DateOfYuJiDead += static_cast<int32_t>(r.rewardvalue);
    m->SetHadLingQu(ChengJiutype);
    GameContext::Toast(GetRewardStr(), false);
    return true;
}

/*
 * Defines the achievement ids, the reward types and the list entry that shows one achievement. An
 * entry carries only its id; name, target, progress and claim state are looked up through it on
 * each call. The same ids index the achievement table and key the counters and claims in the save
 * file, so the three must stay in step.
 */
#pragma once
// One row of the achievement list: everything it shows is read from the
// achievement manager and its table.
#include <cstdint>
#include <string>

#include "core/CellDataInfo.h"

// The numbers are saved in the achievement file and are also the table's row numbers, so
// renumbering would attach old counters and claims to other achievements. Ranges matter too:
// ChengJiuInfo subtracts 10, 22 or 31 to reach an enum value or skill id, so 34 means skill 3.
enum ChengJiuType : int32_t {
    ChengJiuType_begin = 0,
    chengjiu_playads = 1,
    ChengJiu_gaiming = 2,
    ChengJiu_tavilodaxue_benke = 3,
    ChengJiu_tavilodaxue_suoshi = 4,
    ChengJiu_tavilodaxue_boshi = 5,
    ChengJiu_child_tavilodaxue_benke = 6,
    ChengJiu_child_tavilodaxue_suoshi = 7,
    ChengJiu_child_tavilodaxue_boshi = 8,
    ChengJiu_jicheng = 9,
    ChengJiu_xingzuo_shuiping = 10,
    ChengJiu_xingzuo_shuangyu = 11,
    ChengJiu_xingzuo_baiyang = 12,
    ChengJiu_xingzuo_jinniu = 13,
    ChengJiu_xingzuo_shuangzi = 14,
    ChengJiu_xingzuo_juxie = 15,
    ChengJiu_xingzuo_shizi = 16,
    ChengJiu_xingzuo_chunv = 17,
    ChengJiu_xingzuo_tiancheng = 18,
    ChengJiu_xingzuo_tianxie = 19,
    ChengJiu_xingzuo_sheshou = 20,
    ChengJiu_xingzuo_mojie = 21,
    ChengJiu_xiantian_full_qs = 22,
    ChengJiu_xiantian_full_zs = 23,
    ChengJiu_xiantian_full_yz = 24,
    ChengJiu_xiantian_full_lx = 25,
    ChengJiu_xiantian_full_jk = 26,
    ChengJiu_xiantian_full_ms = 27,
    ChengJiu_xiantian_full_xq = 28,
    ChengJiu_xiantian_full_all = 29,
    ChengJiu_xiantian_xueba = 30,
    ChengJiu_life_150 = 31,
    ChengJiu_skill_xiangqi = 32,
    ChengJiu_skill_guojixiangqi = 33,
    ChengJiu_skill_weiqi = 34,
    ChengJiu_skill_wuzhiqi = 35,
    ChengJiu_skill_pingpangqiu = 36,
    ChengJiu_skill_zuqiu = 37,
    ChengJiu_skill_lanqiu = 38,
    ChengJiu_skill_yumaoqiu = 39,
    ChengJiu_skill_paobu = 40,
    ChengJiu_skill_lianwu = 41,
    ChengJiu_skill_changge = 42,
    ChengJiu_skill_tiaowu = 43,
    ChengJiu_skill_bingyu = 44,
    ChengJiu_skill_shenhhaimoyu = 45,
    ChengJiu_skill_guyongbing = 46,
    ChengJiu_fupin_100 = 47,
    ChengJiu_refreshwork_20 = 48,
    ChengJiu_workup_50 = 49,
    ChengJiu_workleaveoff_50 = 50,
    ChengJiu_adpot_10 = 51,
    ChengJiu_jurenzhuru = 52,
    // Upper bound, not an achievement: the file reader rejects ids from 53 up, while the list runs
    // over 1 to 52.
    ChengJiuType_count = 53,
};

enum RewardType : int32_t {
    RewardType_money = 0,
    RewardType_life = 1,
};

struct RewardInfo {
    RewardType type = RewardType_money;
    int64_t rewardvalue = 0;
};

class ChengJiuInfo : public CellDataInfo {
public:
    explicit ChengJiuInfo(ChengJiuType t = ChengJiuType_begin) : ChengJiutype(t) {}

    // The only state of an entry, and what ChengJiuUI uses to find its selection again after a
    // rebuild.
    ChengJiuType ChengJiutype;

    std::string GetName() override;
    std::string GetDes() const;
    void GetCurValue(int64_t& cur, int64_t& max) const;
    bool IsFinish() const;
    bool IsHadLingQu() const;
    RewardInfo GetRewardInfo() const;
    std::string GetRewardStr() const;
    // Pays the reward to the living player and records the claim; false
    // (nothing paid, nothing recorded) without one.
    bool LingQuReward();
};

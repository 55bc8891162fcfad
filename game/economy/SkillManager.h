#pragma once
// The fifteen skills: the skill table, the title ladders and the level
// counts. No state of its own: skills live in the person records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SectionlessManager.h"
#include "people/TianFuInfo.h"

class SkillInfo;

enum SkillType : int32_t {
    Skill_null = 0,
    Skill_xiangqi = 1,
    Skill_guojixiangqi = 2,
    Skill_weiqi = 3,
    Skill_wuzhiqi = 4,
    Skill_pingpangqiu = 5,
    Skill_zuqiu = 6,
    Skill_lanqiu = 7,
    Skill_yumaoqiu = 8,
    Skill_paobu = 9,
    Skill_lianwu = 10,
    Skill_changge = 11,
    Skill_tiaowu = 12,
    skill_bingyu = 13,
    Skill_shenhhaimoyu = 14,
    Skill_guyongbing = 15,
    ShillType_count = 16,
};

// A row of the skill table.
struct SkillTempInfo {
    int32_t skillid = 0;
    std::string name;
    int32_t difftate = 0;  // difficulty of the experience curve
    int32_t tili = 0;      // stamina per practice
    int32_t money = 0;
    std::string filepath;  // icon name below "skill/"
    TianFuType tianfuid = tianf_count;
};

class SkillManager : public SectionlessManager {
public:
    static const std::vector<SkillTempInfo>& skillTempInfo_arr();
    // An id of 16 or more (or below 0) gives row 0.
    static const SkillTempInfo& GetSkillTempInfo(int skillid);
    static const std::string& GetSkillName(int skillid) { return GetSkillTempInfo(skillid).name; }
    // Appends 15 new blank records with ids 1..15 (the caller owns them).
    static void GetSkillList(std::vector<std::unique_ptr<SkillInfo>>& datelist);

    static int GetSkillMaxLvl(int skillid);
    static std::string GetSkillLvlStr(int skillid, int lvl);

    static int GetMaxXiqngQiLvl() { return 45; }
    static int GetGuoJiCiangQiLvl();
    static int GetMaxWeiQiLvl() { return 17; }
    static int GetMaxPaoBuLvl();
    static int GetMaxWuGongLvl();
    static int GetMaxGuYongBingLvl();
    static int GetMaxCommonSkillLvl();
    static std::string XiangQiName(int lvl);
    static std::string GuoJiXiangQiName(int lvl);
    static std::string WeiQiName(int lvl);
    static std::string PaoBuName(int lvl);
    static std::string WuGongName(int lvl);
    static std::string GuYongBingName(int lvl);
    static std::string CommonSkillName(int lvl);

    static const std::vector<std::string>& xiangqiname_cn();
    static const std::vector<std::string>& guojixiangqiname_cn();
    static const std::vector<std::string>& weiqiname_cn();
    static const std::vector<std::string>& paobuname_cn();
    static const std::vector<std::string>& wugonggname_cn();
    static const std::vector<std::string>& guyongbingname_cn();
    static const std::vector<std::string>& commonskillname_cn();
};

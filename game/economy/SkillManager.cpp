/*
 * Answers three questions about a skill id: its table row, how many levels it has, and what a
 * level is called. Six skills have a title ladder of their own and the others share the common
 * one; GetSkillMaxLvl and GetSkillLvlStr make that choice separately and must agree. The name
 * functions clamp the level to their ladder, so a level out of range gets the first or last title.
 * Levels count from 0, while the numbers inside the titles start at 1.
 */
#include "economy/SkillManager.h"

#include <algorithm>

#include "economy/SkillInfo.h"
#include "engine/Format.h"

// The position of a row must equal its skillid, because GetSkillTempInfo indexes by id without
// comparing the field. Row 0 is a filler, also returned for unknown ids.
const std::vector<SkillTempInfo>& SkillManager::skillTempInfo_arr() {
    static const std::vector<SkillTempInfo> t = {
        {0, "name", 0, 15, 0, "", tianf_count},
        {1, "中国象棋", 85, 15, 0, "xiangqi", tianfu_xiangqi},
        {2, "国际象棋", 95, 15, 0, "guojixiangqi", tianfu_guojixiangqi},
        {3, "围棋", 95, 15, 0, "weiqi", tianfu_weiqi},
        {4, "五子棋", 75, 15, 0, "wuziqi", tianfu_wuziqi},
        {5, "乒乓球", 85, 15, 0, "pingpangqiu", tianfu_pingpangqiu},
        {6, "足球", 87, 15, 0, "zuqiu", tianfu_zuqiu},
        {7, "篮球", 85, 15, 0, "lanqiu", tianfu_lanqiu},
        {8, "羽毛球", 82, 15, 0, "yumaoqiu", tianfu_yumaoqiu},
        {9, "跑步", 86, 15, 0, "paobu", tianfu_paobu},
        {10, "武术", 95, 15, 0, "wushu", tianf_gugejingqi},
        {11, "唱歌", 88, 15, 0, "changge", tianfu_changge},
        {12, "跳舞", 88, 15, 0, "tiaowu", tianfu_tiaowu},
        {13, "玩雪", 88, 15, 0, "xueren", tianfu_kangdong},
        {14, "潜水", 88, 15, 0, "qianshui", tianfu_kangyaqiang},
        {15, "兵法之道", 110, 15, 0, "shibing", tianfu_yuanshuai},
    };
    return t;
}

const SkillTempInfo& SkillManager::GetSkillTempInfo(int skillid) {
    const auto& t = skillTempInfo_arr();
    if (skillid < 0 || skillid >= static_cast<int>(t.size())) return t[0];
    return t[static_cast<size_t>(skillid)];
}

// The list is added to, not cleared, so a second call with the same vector doubles the records.
// The bound 15 is written out and has to follow the skill table and SkillType.
void SkillManager::GetSkillList(std::vector<std::unique_ptr<SkillInfo>>& datelist) {
    for (int id = 1; id <= 15; ++id) {
        auto s = std::make_unique<SkillInfo>();
        s->SkillId = static_cast<SkillType>(id);
        datelist.push_back(std::move(s));
    }
}


// The three stages cover 9, 27 and 9 levels, which makes the 45 of GetMaxXiqngQiLvl.
const std::vector<std::string>& SkillManager::xiangqiname_cn() {
    static const std::vector<std::string> t = {"学", "业", "神"};
    return t;
}
const std::vector<std::string>& SkillManager::guojixiangqiname_cn() {
    static const std::vector<std::string> t = {"六级棋士", "五级棋士", "四级棋士", "三级棋士", "二级棋士",
                                               "一级棋士", "候补大师", "大师",     "三级运动员", "二级运动员",
                                               "一级运动员", "国家大师", "特级大师"};
    return t;
}
// Patterns, not finished titles: WeiQiName fills in 8 grades of the first and 9 of the second, 17
// levels in all.
const std::vector<std::string>& SkillManager::weiqiname_cn() {
    static const std::vector<std::string> t = {"业余{0}级", "专业{0}段"};
    return t;
}
const std::vector<std::string>& SkillManager::paobuname_cn() {
    static const std::vector<std::string> t = {"初级跑者", "中级跑者", "高级跑者", "顶级跑者", "超凡跑者", "风速侠",
                                               "新星",     "光谱",     "银影侠",   "快银",     "惊奇队长", "奔跑者"};
    return t;
}
const std::vector<std::string>& SkillManager::wugonggname_cn() {
    static const std::vector<std::string> t = {"后天{0}级",     "先天{0}级", "宗师{0}级",     "大宗师{0}级",
                                               "武道金丹{0}级", "元婴{0}级", "武道元神{0}级"};
    return t;
}
// Built by a lambda on the first call: 9 single titles, 13 ranks with 6 grades each, and one final
// title give 88 entries, indices 0 to 87. Index 9 is the first grade of the first rank.
const std::vector<std::string>& SkillManager::guyongbingname_cn() {
    static const std::vector<std::string> t = [] {
        std::vector<std::string> v = {"列兵1", "列兵2", "三等兵", "二等兵", "一等兵",
                                      "上等兵1", "上等兵2", "上等兵3", "上等兵4"};
        const char* ranks[] = {"下士", "中士", "上士", "少尉", "中尉", "上尉", "少校",
                               "中校", "上校", "大校", "少将", "中将", "上将"};
        for (const char* r : ranks)
            for (int i = 1; i <= 6; ++i) v.push_back(std::string(r) + std::to_string(i));
        v.push_back("元帅");
        return v;
    }();
    return t;
}
const std::vector<std::string>& SkillManager::commonskillname_cn() {
    static const std::vector<std::string> t = {"黑铁{0}级", "青铜{0}级", "白银{0}级", "黄金{0}级", "铂金{0}级",
                                               "翡翠{0}级", "砖石{0}级", "超凡{0}级", "王者{0}级"};
    return t;
}

// These give the number of levels, not the highest one. They follow the length of the title lists,
// while the clamps in the name functions are written as numbers, so a longer list needs its clamp
// changed too.
int SkillManager::GetGuoJiCiangQiLvl() { return static_cast<int>(guojixiangqiname_cn().size()); }
int SkillManager::GetMaxPaoBuLvl() { return 3 * static_cast<int>(paobuname_cn().size()); }
int SkillManager::GetMaxWuGongLvl() { return 9 * static_cast<int>(wugonggname_cn().size()); }
int SkillManager::GetMaxGuYongBingLvl() { return static_cast<int>(guyongbingname_cn().size()); }
int SkillManager::GetMaxCommonSkillLvl() { return 9 * static_cast<int>(commonskillname_cn().size()); }

// Ids without a case, including 0 and unknown ones, get the common ladder of 81 levels.
int SkillManager::GetSkillMaxLvl(int skillid) {
    switch (skillid) {
        case Skill_xiangqi: return GetMaxXiqngQiLvl();
        case Skill_guojixiangqi: return GetGuoJiCiangQiLvl();
        case Skill_weiqi: return GetMaxWeiQiLvl();
        case Skill_paobu: return GetMaxPaoBuLvl();
        case Skill_lianwu: return GetMaxWuGongLvl();
        case Skill_guyongbing: return GetMaxGuYongBingLvl();
        default: return GetMaxCommonSkillLvl();
    }
}

// Level 20 lies in the middle stage: j = 20 - 9 = 11, so the numbers are 11 / 3 + 1 = 4 and 11 % 3
// + 1 = 3, giving "业4-3".
std::string SkillManager::XiangQiName(int lvl) {
    lvl = std::clamp(lvl, 0, 44);
    int w = 0, j = lvl;
    if (lvl >= 36) {
        w = 2;
        j = lvl - 36;
    } else if (lvl >= 9) {
        w = 1;
        j = lvl - 9;
    }
    return eng::Format("{0}{1}-{2}", xiangqiname_cn()[static_cast<size_t>(w)], j / 3 + 1, j % 3 + 1);
}
std::string SkillManager::GuoJiXiangQiName(int lvl) {
    return guojixiangqiname_cn()[static_cast<size_t>(std::clamp(lvl, 0, 12))];
}
// Level 7 is the last amateur grade, 8; level 8 starts the professional ones at 8 - 7 = 1, and
// level 16 ends them at 9.
std::string SkillManager::WeiQiName(int lvl) {
    lvl = std::clamp(lvl, 0, 16);
    if (lvl < 8) return eng::Format(weiqiname_cn()[0], lvl + 1);
    return eng::Format(weiqiname_cn()[1], lvl - 7);
}
// Three steps per title: level 7 gives title index 2 with the second suffix. The clamp must come
// first, as a negative level would make lvl % 3 a negative index.
std::string SkillManager::PaoBuName(int lvl) {
    static const char* suffix[3] = {"Ⅰ", "Ⅱ", "Ⅲ"};
    lvl = std::clamp(lvl, 0, 35);
    return paobuname_cn()[static_cast<size_t>(std::min(lvl / 3, 11))] + " " + suffix[lvl % 3];
}
// Nine steps per title: level 20 gives title index 2 and step 3, "宗师3级".
std::string SkillManager::WuGongName(int lvl) {
    lvl = std::clamp(lvl, 0, 62);
    return eng::Format(wugonggname_cn()[static_cast<size_t>(lvl / 9)], lvl % 9 + 1);
}
std::string SkillManager::GuYongBingName(int lvl) {
    return guyongbingname_cn()[static_cast<size_t>(std::clamp(lvl, 0, 87))];
}
// The same split by nine as in WuGongName, over nine titles: level 80 is step 9 of the last one.
std::string SkillManager::CommonSkillName(int lvl) {
    lvl = std::clamp(lvl, 0, 80);
    return eng::Format(commonskillname_cn()[static_cast<size_t>(lvl / 9)], lvl % 9 + 1);
}

std::string SkillManager::GetSkillLvlStr(int skillid, int lvl) {
    switch (skillid) {
        case Skill_xiangqi: return XiangQiName(lvl);
        case Skill_guojixiangqi: return GuoJiXiangQiName(lvl);
        case Skill_weiqi: return WeiQiName(lvl);
        case Skill_paobu: return PaoBuName(lvl);
        case Skill_lianwu: return WuGongName(lvl);
        case Skill_guyongbing: return GuYongBingName(lvl);
        default: return CommonSkillName(lvl);
    }
}

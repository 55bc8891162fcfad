/*
 * Maps school ids and level numbers to names, fees, exam sheets, entrance lines and study gains.
 * An id encodes its level and its row, so lookups split it by hundreds, pick one of the seven
 * level tables and index it. The per-level arrays supply years, knowledge caps and class shares,
 * and the study, age and generated-knowledge formulas build on them. The exam sheet has two uses:
 * its full marks give the entrance line of the next level, and its rows weight how a year's study
 * is split over subjects. Apart from the constant tables nothing is kept here; results go to the
 * caller or into the school record passed in.
 */
#include "school/SchoolManager.h"

#include <algorithm>
#include <cmath>

#include "core/CommonData.h"
#include "engine/Random.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"

// ---- tables ----

const std::vector<SchoolTempInfo>& SchoolManager::schoolTempInfo_yey() {
    // Rows must stay in id order without gaps, because GetSchoolTempInfo uses id % 100 as the
    // index. Row 0 is the answer for "no school", so this table's first real school is id 1, while
    // the other levels start at row 0. The number after the name is the entrance fraction, then
    // come the yearly fee and the education quality. The last row is an end marker that is not
    // offered but serves as the fallback for ids past the table.
    static const std::vector<SchoolTempInfo> t = {
        SchoolTempInfo(0, "xxx", 0.0f, 0LL, 0.0f, "???"),
        SchoolTempInfo(1, "连心园幼儿园", 0.0f, 1000LL, 0.7f, "村级"),
        SchoolTempInfo(2, "启卓幼儿园", 0.0f, 2000LL, 0.8f, "镇级"),
        SchoolTempInfo(3, "乐贝多幼儿园", 0.0f, 3000LL, 0.9f, "县级"),
        SchoolTempInfo(4, "哈贝谷幼儿园", 0.0f, 4000LL, 0.93f, "市级"),
        SchoolTempInfo(5, "穆瑾幼儿园", 0.0f, 5000LL, 0.95f, "省级"),
        SchoolTempInfo(6, "艾莉丝幼儿园", 0.0f, 10000LL, 0.99f, "国家级"),
        SchoolTempInfo(7, "贵族幼儿园", 0.0f, 10000000LL, 0.98f, "贵族专属"),
        SchoolTempInfo(8, "幼儿园end", 0.0f, 0LL, 0.0f, "???"),
    };
    return t;
}

const std::vector<SchoolTempInfo>& SchoolManager::schoolTempInfo_xiaoxue() {
    // There is no placeholder row here: id 100 is row 0 and already a real school. A fraction of 0
    // throughout means that no primary school has an entrance line.
    static const std::vector<SchoolTempInfo> t = {
        SchoolTempInfo(100, "怀少小学", 0.0f, 1000LL, 0.7f, "村级"),
        SchoolTempInfo(101, "圣哲小学", 0.0f, 3000LL, 0.8f, "镇级"),
        SchoolTempInfo(102, "逸云小学", 0.0f, 5000LL, 0.9f, "县级"),
        SchoolTempInfo(103, "塞缪小学", 0.0f, 7000LL, 0.93f, "市级"),
        SchoolTempInfo(104, "巴奥德小学", 0.0f, 10000LL, 0.95f, "省级"),
        SchoolTempInfo(105, "艾莉丝小学", 0.0f, 20000LL, 0.99f, "国家级"),
        SchoolTempInfo(106, "贵族小学", 0.0f, 50000000LL, 0.98f, "贵族专属"),
        SchoolTempInfo(107, "小学end", 0.0f, 0LL, 0.0f, "???"),
    };
    return t;
}

const std::vector<SchoolTempInfo>& SchoolManager::schoolTempInfo_chuzhong() {
    // The first two rows have no entrance line; from id 202 on the fraction applies to the primary
    // exam's 300 marks, so 0.65 asks for 195.
    static const std::vector<SchoolTempInfo> t = {
        SchoolTempInfo(200, "怀少中学", 0.0f, 1000LL, 0.5f, "镇级"),
        SchoolTempInfo(201, "圣哲中学", 0.0f, 4000LL, 0.6f, "县级"),
        SchoolTempInfo(202, "逸云中学", 0.65f, 7000LL, 0.7f, "市级"),
        SchoolTempInfo(203, "塞缪中学", 0.8f, 9000LL, 0.75f, "省级"),
        SchoolTempInfo(204, "兰州第一中学", 0.89f, 13000LL, 0.88f, "国家级"),
        SchoolTempInfo(205, "邯郸一中", 0.9f, 17000LL, 0.89f, "国家级"),
        SchoolTempInfo(206, "绵阳南山中学", 0.91f, 20000LL, 0.91f, "国家级"),
        SchoolTempInfo(207, "南开中学", 0.92f, 25000LL, 0.93f, "国家级"),
        SchoolTempInfo(208, "成都外国语学院", 0.93f, 35000LL, 0.94f, "国家级"),
        SchoolTempInfo(209, "绵阳中学", 0.94f, 45000LL, 0.95f, "国家级"),
        SchoolTempInfo(210, "重庆市巴蜀中学", 0.95f, 55000LL, 0.96f, "国家级"),
        SchoolTempInfo(211, "人大附中", 0.96f, 65000LL, 0.97f, "国家级"),
        SchoolTempInfo(212, "成都七中", 0.97f, 75000LL, 0.98f, "国家级"),
        SchoolTempInfo(213, "衡水中学", 0.98f, 85000LL, 0.99f, "国家级"),
        SchoolTempInfo(214, "TaViLo初中", 1.0f, 0LL, 1.0f, "世界级"),
        SchoolTempInfo(215, "贵族初中", 0.0f, 100000000LL, 0.98f, "贵族专属"),
        SchoolTempInfo(216, "初中end", 0.0f, 0LL, 0.0f, "???"),
    };
    return t;
}

const std::vector<SchoolTempInfo>& SchoolManager::schoolTempInfo_gaozhong() {
    // A new school needs a matching change in three places: the enum in the header, the end ids in
    // OfferRange, and the id in IsGuiZu if the noble row moves.
    static const std::vector<SchoolTempInfo> t = {
        SchoolTempInfo(300, "怀少中学", 0.4f, 5000LL, 0.5f, "镇级"),
        SchoolTempInfo(301, "圣哲中学", 0.55f, 7000LL, 0.6f, "县级"),
        SchoolTempInfo(302, "逸云中学", 0.66f, 9000LL, 0.7f, "市级"),
        SchoolTempInfo(303, "塞缪中学", 0.77f, 15000LL, 0.74f, "省级"),
        SchoolTempInfo(304, "兰州第一中学", 0.89f, 20000LL, 0.88f, "国家级"),
        SchoolTempInfo(305, "邯郸一中", 0.9f, 30000LL, 0.89f, "国家级"),
        SchoolTempInfo(306, "绵阳南山中学", 0.91f, 40000LL, 0.9f, "国家级"),
        SchoolTempInfo(307, "南开中学", 0.92f, 50000LL, 0.91f, "国家级"),
        SchoolTempInfo(308, "成都外国语学院", 0.93f, 60000LL, 0.92f, "国家级"),
        SchoolTempInfo(309, "绵阳中学", 0.94f, 70000LL, 0.93f, "国家级"),
        SchoolTempInfo(310, "重庆市巴蜀中学", 0.95f, 80000LL, 0.94f, "国家级"),
        SchoolTempInfo(311, "人大附中", 0.96f, 90000LL, 0.955f, "国家级"),
        SchoolTempInfo(312, "成都七中", 0.97f, 10000LL, 0.97f, "国家级"),
        SchoolTempInfo(313, "衡水中学", 0.98f, 11000LL, 0.98f, "国家级"),
        SchoolTempInfo(314, "TaViLo高中", 1.0f, 0LL, 1.0f, "世界级"),
        SchoolTempInfo(315, "贵族高中", 0.0f, 500000000LL, 0.98f, "贵族专属"),
        SchoolTempInfo(316, "高中end", 0.0f, 0LL, 0.0f, "???"),
    };
    return t;
}

const std::vector<SchoolTempInfo>& SchoolManager::schoolTempInfo_benke() {
    // A fraction of 1.0, as in row 413, puts the line at full marks: 750 of 750 in the
    // senior-school exam.
    static const std::vector<SchoolTempInfo> t = {
        SchoolTempInfo(400, "怀少大学", 0.62f, 10000LL, 0.6f, "镇级"),
        SchoolTempInfo(401, "圣哲大学", 0.72f, 15000LL, 0.65f, "县级"),
        SchoolTempInfo(402, "逸云大学", 0.81f, 20000LL, 0.68f, "市级"),
        SchoolTempInfo(403, "塞缪大学", 0.84f, 25000LL, 0.72f, "省级"),
        SchoolTempInfo(404, "南京大学", 0.9f, 30000LL, 0.9f, "国家级"),
        SchoolTempInfo(405, "中国科学技术大学", 0.91f, 45000LL, 0.91f, "国家级"),
        SchoolTempInfo(406, "上海交通大学", 0.92f, 50000LL, 0.92f, "国家级"),
        SchoolTempInfo(407, "浙江大学", 0.93f, 60000LL, 0.93f, "国家级"),
        SchoolTempInfo(408, "复旦大学", 0.94f, 70000LL, 0.94f, "国家级"),
        SchoolTempInfo(409, "北京大学", 0.95f, 80000LL, 0.95f, "国家级"),
        SchoolTempInfo(410, "清华大学", 0.96f, 90000LL, 0.96f, "国家级"),
        SchoolTempInfo(411, "哈佛大学", 0.97f, 100000LL, 0.97f, "国家级"),
        SchoolTempInfo(412, "麻省理工学院", 0.982f, 110000LL, 0.98f, "国家级"),
        SchoolTempInfo(413, "TaViLo大学", 1.0f, 0LL, 1.0f, "世界级"),
        SchoolTempInfo(414, "贵族大学", 0.0f, 1000000000LL, 0.98f, "贵族专属"),
        SchoolTempInfo(415, "大学end", 0.0f, 0LL, 0.0f, "???"),
    };
    return t;
}

const std::vector<SchoolTempInfo>& SchoolManager::schoolTempInfo_shuosi() {
    // Lines at this level are taken from the undergraduate exam of 450 marks, so row 500 asks for
    // 0.78 * 450 = 351.
    static const std::vector<SchoolTempInfo> t = {
        SchoolTempInfo(500, "怀少大学", 0.78f, 15000LL, 0.5f, "镇级"),
        SchoolTempInfo(501, "圣哲大学", 0.81f, 25000LL, 0.6f, "县级"),
        SchoolTempInfo(502, "逸云大学", 0.85f, 35000LL, 0.67f, "市级"),
        SchoolTempInfo(503, "塞缪大学", 0.88f, 45000LL, 0.7f, "省级"),
        SchoolTempInfo(504, "南京大学", 0.9f, 55000LL, 0.891f, "国家级"),
        SchoolTempInfo(505, "中国科学技术大学", 0.91f, 65000LL, 0.9f, "国家级"),
        SchoolTempInfo(506, "上海交通大学", 0.92f, 75000LL, 0.91f, "国家级"),
        SchoolTempInfo(507, "浙江大学", 0.93f, 85000LL, 0.92f, "国家级"),
        SchoolTempInfo(508, "复旦大学", 0.94f, 95000LL, 0.93f, "国家级"),
        SchoolTempInfo(509, "北京大学", 0.95f, 110000LL, 0.94f, "国家级"),
        SchoolTempInfo(510, "清华大学", 0.96f, 120000LL, 0.95f, "国家级"),
        SchoolTempInfo(511, "哈佛大学", 0.97f, 140000LL, 0.96f, "国家级"),
        SchoolTempInfo(512, "麻省理工学院", 0.98f, 200000LL, 0.97f, "国家级"),
        SchoolTempInfo(513, "TaViLo大学", 1.0f, 0LL, 1.0f, "世界级"),
        SchoolTempInfo(514, "贵族大学", 0.0f, 2000000000LL, 0.98f, "贵族专属"),
        SchoolTempInfo(515, "硕士end", 0.0f, 0LL, 0.0f, "???"),
    };
    return t;
}

const std::vector<SchoolTempInfo>& SchoolManager::schoolTempInfo_boshi() {
    // The fee of row 614 does not fit in 32 bits, so any sum built on money has to stay 64-bit.
    static const std::vector<SchoolTempInfo> t = {
        SchoolTempInfo(600, "怀少大学", 0.87f, 20000LL, 0.48f, "镇级"),
        SchoolTempInfo(601, "圣哲大学", 0.88f, 25000LL, 0.55f, "县级"),
        SchoolTempInfo(602, "逸云大学", 0.89f, 30000LL, 0.61f, "市级"),
        SchoolTempInfo(603, "塞缪大学", 0.9f, 40000LL, 0.65f, "省级"),
        SchoolTempInfo(604, "南京大学", 0.91f, 50000LL, 0.89f, "国家级"),
        SchoolTempInfo(605, "中国科学技术大学", 0.92f, 60000LL, 0.9f, "国家级"),
        SchoolTempInfo(606, "上海交通大学", 0.93f, 70000LL, 0.91f, "国家级"),
        SchoolTempInfo(607, "浙江大学", 0.94f, 80000LL, 0.92f, "国家级"),
        SchoolTempInfo(608, "复旦大学", 0.95f, 90000LL, 0.93f, "国家级"),
        SchoolTempInfo(609, "北京大学", 0.96f, 100000LL, 0.94f, "国家级"),
        SchoolTempInfo(610, "清华大学", 0.97f, 150000LL, 0.95f, "国家级"),
        SchoolTempInfo(611, "哈佛大学", 0.98f, 200000LL, 0.97f, "国家级"),
        SchoolTempInfo(612, "麻省理工学院", 0.99f, 250000LL, 0.98f, "国家级"),
        SchoolTempInfo(613, "TaViLo大学", 1.0f, 0LL, 1.0f, "世界级"),
        SchoolTempInfo(614, "贵族大学", 0.0f, 5000000000LL, 0.98f, "贵族专属"),
        SchoolTempInfo(615, "博士end", 0.0f, 0LL, 0.0f, "???"),
    };
    return t;
}

const std::vector<SchoolLearnTempInfo>& SchoolManager::schoollearnTempInfo() {
    // The row index equals the subject number, and GetSchoolActivityTempInfo depends on that. Rows
    // 0, 11, 31, 32 and 44 are placeholders or range markers, not subjects to study, and the major
    // list steps around them.
    static const std::vector<SchoolLearnTempInfo> t = {
        SchoolLearnTempInfo(0, "xx", 0),
        SchoolLearnTempInfo(1, "日常", 15),
        SchoolLearnTempInfo(2, "语文", 15),
        SchoolLearnTempInfo(3, "数学", 15),
        SchoolLearnTempInfo(4, "英语", 15),
        SchoolLearnTempInfo(5, "化学", 12),
        SchoolLearnTempInfo(6, "物理", 13),
        SchoolLearnTempInfo(7, "生物", 10),
        SchoolLearnTempInfo(8, "历史", 10),
        SchoolLearnTempInfo(9, "政治", 10),
        SchoolLearnTempInfo(10, "地理", 10),
        SchoolLearnTempInfo(11, "理科—专业知识开始", 30),
        SchoolLearnTempInfo(12, "金融经济学", 30),
        SchoolLearnTempInfo(13, "数学与应用数学", 35),
        SchoolLearnTempInfo(14, "物理学", 30),
        SchoolLearnTempInfo(15, "航空航天工程", 30),
        SchoolLearnTempInfo(16, "国际经济与贸易", 30),
        SchoolLearnTempInfo(17, "计算机科学与技术", 35),
        SchoolLearnTempInfo(18, "生物科学", 30),
        SchoolLearnTempInfo(19, "应用化学", 30),
        SchoolLearnTempInfo(20, "电子信息科学与技术", 30),
        SchoolLearnTempInfo(21, "临床医学", 30),
        SchoolLearnTempInfo(22, "口腔医学", 30),
        SchoolLearnTempInfo(23, "儿科学", 30),
        SchoolLearnTempInfo(24, "眼视光医学", 30),
        SchoolLearnTempInfo(25, "医学影像学", 30),
        SchoolLearnTempInfo(26, "康复治疗学", 30),
        SchoolLearnTempInfo(27, "预防医学", 30),
        SchoolLearnTempInfo(28, "基础医学", 30),
        SchoolLearnTempInfo(29, "法医学", 30),
        SchoolLearnTempInfo(30, "生物医学工程", 30),
        SchoolLearnTempInfo(31, "理科-专业知识结束", 30),
        SchoolLearnTempInfo(32, "文科-专业知识结束", 20),
        SchoolLearnTempInfo(33, "汉语言文学", 25),
        SchoolLearnTempInfo(34, "哲学", 25),
        SchoolLearnTempInfo(35, "政治学与行政学", 25),
        SchoolLearnTempInfo(36, "城乡规划", 25),
        SchoolLearnTempInfo(37, "社会学", 25),
        SchoolLearnTempInfo(38, "新闻传播学", 25),
        SchoolLearnTempInfo(39, "历史学", 25),
        SchoolLearnTempInfo(40, "考古学", 25),
        SchoolLearnTempInfo(41, "护理学", 25),
        SchoolLearnTempInfo(42, "会计", 25),
        SchoolLearnTempInfo(43, "美术", 25),
        SchoolLearnTempInfo(44, "文科-专业知识结束", 25),
    };
    return t;
}

namespace {
// Per-level constants, indexed by level 0..9.
constexpr int kYears[10] = {0, 3, 6, 3, 3, 4, 3, 3, 0, 0};
// Knowledge cap for one year of the level; GetSchoolLearnLvlMax multiplies it by the years, so
// level 2 gives 6 * 10000 = 60000.
constexpr int kLearnCap[10] = {0, 900, 10000, 20000, 30000, 30000, 40000, 50000, 0, 0};
// Part of a year's cap that class study can give. The remainder is left to extra study: 0.12 at
// level 2, or 1200 of 10000.
constexpr float kClassShare[10] = {0, 0.9f, 0.88f, 0.86f, 0.85f, 0.84f, 0.83f, 0.8f, 0, 0};
// Points for the whole level, returned without multiplying by years, unlike the next row.
constexpr float kAttrPoints[10] = {0, 10, 30, 50, 70, 90, 110, 130, 0, 0};
constexpr int kSwPerYear[10] = {0, 10, 50, 100, 150, 200, 250, 320, 0, 0};

// Guards the ten-element arrays above; a caller with a level outside 0..9 gets 0 instead of an
// out-of-bounds read.
bool LvlOk(int l) { return l >= 0 && l < 10; }

// In the default rounding mode ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
// std::round would move ties away from zero and change results.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Level 1 has no case of its own and shares the default with any unknown level, so callers must
// check the range first if that matters.
const std::vector<SchoolTempInfo>& LevelTable(int lvl) {
    switch (lvl) {
        case 2: return SchoolManager::schoolTempInfo_xiaoxue();
        case 3: return SchoolManager::schoolTempInfo_chuzhong();
        case 4: return SchoolManager::schoolTempInfo_gaozhong();
        case 5: return SchoolManager::schoolTempInfo_benke();
        case 6: return SchoolManager::schoolTempInfo_shuosi();
        case 7: return SchoolManager::schoolTempInfo_boshi();
        default: return SchoolManager::schoolTempInfo_yey();
    }
}

// One word per school year from level 1 to level 7, laid end to end: 3 + 6 + 3 + 3 + 4 + 3 + 3 =
// 25. The length and order must follow kYears, or GetSchoolGradeStr picks the wrong word.
const char* const kGradeWords[25] = {"小班", "中班", "大班", "一年级", "二年级", "三年级", "四年级", "五年级",
                                     "六年级", "初一", "初二", "初三", "高一", "高二", "高三", "大一",
                                     "大二", "大三", "大四", "研一", "研二", "研三", "博一", "博二", "博三"};

// Sums the years of the levels before sclvl, not counting sclvl itself: level 3 gives 3 + 6 = 9.
// Level 1 and below give 0.
int YearsBelow(int sclvl) {
    int s = 0;
    for (int l = 1; l < sclvl && l < 10; ++l) s += kYears[l];
    return s;
}
}  // namespace

int SchoolManager::GetSchoolYearNum(int l) { return LvlOk(l) ? kYears[l] : 0; }
int SchoolManager::GetSchoolLearnLvlMax(int l) { return LvlOk(l) ? kYears[l] * kLearnCap[l] : 0; }
void SchoolManager::GetSchoolLearnRate(int l, float& r) { r = LvlOk(l) ? kClassShare[l] : 0.0f; }
float SchoolManager::GetSchoolLearnRate(int l) { return LvlOk(l) ? kClassShare[l] : 0.0f; }
float SchoolManager::GetSchoolAddAttrPoint(int l) { return LvlOk(l) ? kAttrPoints[l] : 0.0f; }
int SchoolManager::GetSchoolAddSW(int l) { return LvlOk(l) ? kYears[l] * kSwPerYear[l] : 0; }

// The grade counts from 1, so the first year of level 2 gives 1 + 3 + 3 = 7.
int SchoolManager::GetStudentAge(int sclvl, int nianji) { return nianji + YearsBelow(sclvl) + 3; }

std::string SchoolManager::GetSchoolGradeStr(int sclvl, int nianji) {
    // Grade 1 of level 3 gives 1 + 9 - 1 = 9, the first junior-school word. Grades beyond the last
    // year stay on the last word, and a grade of 0 at level 1 is raised to the first.
    int idx = std::min(24, nianji + YearsBelow(sclvl) - 1);
    if (idx < 0) idx = 0;
    return kGradeWords[idx];
}

// Id 0 needs its own case, since 0 / 100 + 1 would place "no school" in level 1 beside ids 1 to 8.
int SchoolManager::GetSchoolLvlById(int schoolid) { return schoolid == 0 ? 0 : schoolid / 100 + 1; }

// Returns a row for every id, never null; zero, negative ids and ids from 700 up get the
// placeholder row. The reference points into a static table, so it stays valid after the call. Id
// 313 gives h = 3, hence table 4 and row 13.
const SchoolTempInfo& SchoolManager::GetSchoolTempInfo(int schoolid) {
    const auto& yey = schoolTempInfo_yey();
    if (schoolid <= 0) return yey[0];
    int h = schoolid / 100;
    if (h > 6) return yey[0];
    const auto& t = LevelTable(h + 1);
    size_t row = static_cast<size_t>(schoolid % 100);
    // An id past the end of its table names no school: the last row stands in.
    return row < t.size() ? t[row] : t.back();
}

// These are the rows just before each table's end marker, the same ones OfferRange drops when
// isaddguizu is false. Keep the two in step.
bool SchoolManager::IsGuiZu(int id) {
    return id == 7 || id == 106 || id == 215 || id == 315 || id == 414 || id == 514 || id == 614;
}

// An unknown subject number falls back to row 0, so callers can use the reference without a check.
const SchoolLearnTempInfo& SchoolManager::GetSchoolActivityTempInfo(int type) {
    const auto& t = schoollearnTempInfo();
    if (type < 0 || type >= static_cast<int>(t.size())) return t[0];
    return t[static_cast<size_t>(type)];
}

const std::string& SchoolManager::GetSchoolActivityName(int type) { return GetSchoolActivityTempInfo(type).name; }

// Appends to the list without clearing it, and adds nothing for ids below university level. Any
// stream other than arts, the unsplit one included, gets the science majors. The loop bounds leave
// out the marker rows 11, 31, 32 and 44.
void SchoolManager::GetDaxueZhuanYeList(int schoolid, int kemutype, std::vector<SchoolLearnType>& datelist) {
    if (schoolid < 400) return;
    if (kemutype == KeMuType_wenke) {
        for (int i = 33; i <= 43; ++i) datelist.push_back(static_cast<SchoolLearnType>(i));
    } else {
        for (int i = 12; i <= 30; ++i) datelist.push_back(static_cast<SchoolLearnType>(i));
    }
}

std::unique_ptr<SchoolInfo> SchoolManager::CreateSchool(int type) { return CreateSchool(type, eng::Random::Global()); }

// Takes exactly one draw from rng per school, which is what keeps a seeded series of offers
// repeatable. The header only forward-declares SchoolInfo, so code that destroys the returned
// pointer must include its full definition.
std::unique_ptr<SchoolInfo> SchoolManager::CreateSchool(int type, eng::RandomGen& rng) {
    auto s = std::make_unique<SchoolInfo>();
    s->SchoolType = type;
    s->Seed = rng.Range(0, 10000000);
    return s;
}

namespace {
// Gives the half-open id range [first, end) of a level. Level 3 gives 200 to 215 with the noble
// school and 200 to 214 without it; the end marker 216 is left out both ways. On false the outputs
// are not written.
bool OfferRange(int sclvl, bool isaddguizu, int& first, int& end) {
    static const int kFirst[8] = {0, 1, 100, 200, 300, 400, 500, 600};
    static const int kEnd[8] = {0, 8, 107, 216, 316, 415, 515, 615};
    if (sclvl < 1 || sclvl > 7) return false;
    first = kFirst[sclvl];
    end = kEnd[sclvl] - (isaddguizu ? 0 : 1);
    return true;
}
}  // namespace

int SchoolManager::GetSchoolByLvl(int sclvl, std::vector<std::unique_ptr<SchoolInfo>>& datalist, bool isaddguizu) {
    return GetSchoolByLvl(sclvl, datalist, isaddguizu, eng::Random::Global());
}

int SchoolManager::GetSchoolByLvl(int sclvl, std::vector<std::unique_ptr<SchoolInfo>>& datalist, bool isaddguizu,
                                  eng::RandomGen& rng) {
    int first = 0, end = 0;
    if (OfferRange(sclvl, isaddguizu, first, end)) {
        for (int id = first; id < end; ++id) datalist.push_back(CreateSchool(id, rng));
    }
    // This is the size of the whole list, so entries already there before the call are counted
    // too; an invalid level adds none.
    return static_cast<int>(datalist.size());
}

int SchoolManager::GetSchoolKaoShiList(int sclvl, std::vector<KaoShiResultInfo>& datalist, int extdata,
                                       int zhuanye) {
    // The third value is the subject's full marks and the last its question count; each row starts
    // unfinished with no correct answers.
    auto add = [&](int t, int full, int num) { datalist.emplace_back(t, false, full, 0, num); };
    switch (sclvl) {
        case 1:
            add(Learn_zonghelianxi, 100, 3);
            break;
        case 2:
            add(Learn_chinese, 100, 1);
            add(Learn_math, 100, 1);
            add(Learn_english, 100, 1);
            break;
        case 3:
            add(Learn_chinese, 150, 1);
            add(Learn_math, 150, 1);
            add(Learn_english, 150, 1);
            add(Learn_wuli, 100, 1);
            add(Learn_huaxue, 100, 1);
            add(Learn_shengwu, 100, 1);
            add(Learn_lishi, 100, 1);
            add(Learn_zhengzhi, 100, 1);
            add(Learn_dili, 100, 1);
            break;
        // Both streams add 300 marks to the 450 of the three common subjects, so either one totals
        // 750. An unsplit sheet holds all nine subjects and totals 1050.
        case 4:
            add(Learn_chinese, 150, 1);
            add(Learn_math, 150, 1);
            add(Learn_english, 150, 1);
            if (extdata == KeMuType_all || extdata == KeMuType_like) {
                add(Learn_wuli, 110, 1);
                add(Learn_huaxue, 100, 1);
                add(Learn_shengwu, 90, 1);
            }
            if (extdata == KeMuType_all || extdata == KeMuType_wenke) {
                add(Learn_lishi, 100, 1);
                add(Learn_zhengzhi, 100, 1);
                add(Learn_dili, 100, 1);
            }
            break;
        // From university on there is a single paper in the person's major; level 0 shares this
        // case. The zhuanye argument matters only here.
        case 0:
        case 5:
        case 6:
        case 7:
            add(zhuanye, 450, 3);
            break;
        default:
            break;
    }
    return static_cast<int>(datalist.size());
}

int SchoolManager::GetSchoolTotalKaoshiFenShu(int schlvl) {
    std::vector<KaoShiResultInfo> list;
    // Level 4 is counted for the science stream, since the unsplit sheet would give 1050 instead
    // of the 750 one student can reach. The major is passed as 0 because only the marks are
    // summed.
    GetSchoolKaoShiList(schlvl, list, schlvl == 4 ? 1 : 0, 0);
    int total = 0;
    for (const auto& r : list) total += r.totalfenshu;
    return total;
}

int SchoolManager::GetSchoolEnterFSX(int schoolid) {
    float f = GetSchoolTempInfo(schoolid).fsx;
    if (f < 0.02f || GetSchoolLvlById(schoolid) == 0) return 0;
    // schoolid / 100 is one less than the school's level, so the marks come from the exam that
    // ends the level before: id 405 uses level 4 and its 750 marks.
    int total = GetSchoolTotalKaoshiFenShu(schoolid / 100);
    // Keeping the product in a float affects ties. For id 405, 0.91f * 750 is stored as exactly
    // 682.5 and rounds to the even 682; in double it would lie slightly above and give 683.
    float prod = f * static_cast<float>(total);
    int line = static_cast<int>(std::nearbyint(prod));
    return std::min(total, line);
}

// Estimates the knowledge gathered over all levels up to xueli, class part plus extra part. Extra
// study is scaled by both factors, class study by jiaoyulvl alone. With xueli 1, jiaoyulvl 1 and
// kewailvl 0.5 the cap of 2700 gives 2430 + 135 = 2565. An xueli of 0 gives 0, and levels 8 and 9
// add nothing.
int SchoolManager::GetLearnLvlByXueLi(int xueli, float jiaoyulvl, float kewailvl) {
    int sum = 0;
    for (int l = 1; l <= xueli && l < 10; ++l) {
        float m = static_cast<float>(GetSchoolLearnLvlMax(l));
        float r = kClassShare[l];
        float a = r * m * jiaoyulvl;
        float rest = 1.0f - r;
        float b = rest * m * jiaoyulvl * kewailvl;
        // The two parts are truncated separately for each level, so adding them before the cast
        // could raise the result by one.
        sum += static_cast<int>(a) + static_cast<int>(b);
    }
    return sum;
}

// ---- study ----

int SchoolManager::HandleStudy(SchoolInfo* s, float p, int type, SchoolLearnInfo* learninfo) {
    return HandleStudy(s, p, type, learninfo, eng::Random::Global());
}

int SchoolManager::HandleStudy(SchoolInfo* s, float p, int type, SchoolLearnInfo* learninfo, eng::RandomGen& rng) {
    if (!s) return 0;
    int L = s->GetSchLvl();
    int Y = GetSchoolYearNum(L);
    float q = s->GetJiaoYuLvl();
    float r = GetSchoolLearnRate(L);
    // Brings the level's cap back to one year; the check avoids dividing by zero for levels
    // without years.
    float a = Y > 0 ? static_cast<float>(GetSchoolLearnLvlMax(L)) / static_cast<float>(Y) : 0.0f;
    std::vector<SchoolLearnInfo*> cur;
    s->GetCurLearnList(cur);
    if (type != 0 && type != 2) {
        // extra study
        float c = static_cast<float>(std::max<size_t>(1, cur.size()));
        // The share of the extra-study room gained by one action, centred on 0.284 at level 2 and
        // slightly lower at higher levels. The clamp stops an outlying draw from giving a tiny,
        // negative or oversized gain.
        float m = CommonData::NormalRand(0.3f - 0.008f * static_cast<float>(L), 0.02f, rng);
        m = std::clamp(m, 0.1f, 0.6f);
        // The room left by class study is split over the current subjects. At level 2 with quality
        // 0.8, p 1, three subjects and m 0.28 this is 0.8 * 1200 * 0.28 / 3 = 89.6, added as 90.
        // An empty subject list counts as one, and without learninfo the amount is still returned.
        float x = q * (a - a * r) * p * m / c;
        int X = RoundHalfEven(x);
        if (learninfo) learninfo->AddLearnLevel(X);
        return X;
    }
    // Class study reaches only the class share of the year, while type 2 takes the full year: 8800
    // against 10000 at level 2.
    float A = type == 0 ? a * r : a;
    float lo = q * A * p * 0.9f;
    float hi = q * A * p * 1.1f;
    // The year's total varies by 10 percent either way; with quality 0.8 and p 1, level 2 class
    // study lies between about 6336 and 7744. It is drawn before the per-subject factors, and that
    // order matters for seeded results.
    float T = rng.Range(lo, hi);
    std::vector<KaoShiResultInfo> E;
    GetSchoolKaoShiList(L, E, 0, s->GetZhuanYe());
    float W = 0;
    for (const auto& e : E) W += static_cast<float>(e.totalfenshu);
    W = std::max(1.0f, W);
    for (size_t i = 0; i < cur.size(); ++i) {
        // Subjects are matched to exam rows by position, not by type, so the order of both lists
        // matters. A subject beyond the last row gains nothing and uses no draw.
        if (i >= E.size()) continue;
        float n = CommonData::NormalRand(1.0f, 0.1f, rng);
        float w = static_cast<float>(E[i].totalfenshu);
        // Each subject takes its share of the marks, varied by its own factor: with T 7040, one of
        // three 100-mark subjects gains about 2347.
        cur[i]->AddLearnLevel(RoundHalfEven(T * n * w / W));
    }
    // Returns the drawn total, not the sum of the subject gains, which can differ through the
    // random factors and rounding.
    return static_cast<int>(T);
}

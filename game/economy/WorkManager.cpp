/*
 * Holds the fixed job table and derives a job's terms and wage from it by job, level and seed; the
 * market and people's careers are built on that. Equal seeds give equal terms, so records keep a
 * seed and not their terms. GetWorkTerminfo builds the full list, while MeetsTerms walks the same
 * draws and stops at the first term not met, so both must keep one order. CheckWork promotes a
 * person or sends them through FindWork_Npc to FindWork, which writes the new job into the
 * person's record. RecordWork reports both kinds of change for the player's parents and spouse.
 */
#include "economy/WorkManager.h"

#include <algorithm>
#include <map>
#include <cmath>
#include <set>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/SaveCodec.h"
#include "core/SaveFormatError.h"
#include "economy/SkillInfo.h"
#include "economy/SkillManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/GameEventManager.h"
#include "events/TipsEvent.h"
#include "people/ChengHuUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "people/FamilyManager.h"
#include "people/TianFuManager.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"

namespace {

// Each row gives id, name, knowledge factors and wages for levels 0 and 30, attribute bounds for
// levels 0 and 30, major, skill, and the major's factors for levels 0 and 30. GetWorkAnchorInfo
// finds rows by position, so they must stay in id order without gaps: 9 rows for 1 to 9, 109 for
// 1000 to 1108, 14 for 10000 to 10013. A skill other than 0 makes it a skill job, and the major
// counts only when skill is 0.
const std::vector<WorkAnchorInfo>& Anchors() {
    // clang-format off
    static const std::vector<WorkAnchorInfo> t = {
        {1, "厨师", 0.1f, 0.8f, 2500, 50000, {{PeoAttr_yz, 30, 90}, {PeoAttr_lx, 45, 120}, {PeoAttr_jk, 50, 150}}, 0, 0, 0.0f, 0.0f},
        {2, "小学老师", 0.5f, 1.2f, 2800, 70000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 45, 170}, {PeoAttr_yz, 32, 200}, {PeoAttr_lx, 60, 200}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 20, 170}, {PeoAttr_xq, 50, 180}}, 0, 0, 0.0f, 0.0f},
        {3, "初中老师", 0.7f, 1.5f, 3200, 80000, {{PeoAttr_qs, 41, 200}, {PeoAttr_zs, 45, 180}, {PeoAttr_yz, 34, 200}, {PeoAttr_lx, 65, 200}, {PeoAttr_jk, 31, 150}, {PeoAttr_ms, 21, 170}, {PeoAttr_xq, 51, 190}}, 0, 0, 0.0f, 0.0f},
        {4, "高中老师", 0.9f, 1.7f, 3800, 90000, {{PeoAttr_qs, 48, 210}, {PeoAttr_zs, 47, 190}, {PeoAttr_yz, 35, 205}, {PeoAttr_lx, 66, 208}, {PeoAttr_jk, 32, 170}, {PeoAttr_ms, 23, 180}, {PeoAttr_xq, 52, 200}}, 0, 0, 0.0f, 0.0f},
        {5, "大学老师", 0.8f, 2.0f, 5000, 120000, {{PeoAttr_qs, 50, 220}, {PeoAttr_zs, 50, 200}, {PeoAttr_yz, 40, 215}, {PeoAttr_lx, 70, 218}, {PeoAttr_jk, 38, 190}, {PeoAttr_ms, 30, 200}, {PeoAttr_xq, 60, 220}}, 0, 0, 0.0f, 0.0f},
        {6, "大学教授", 1.0f, 2.0f, 8000, 150000, {{PeoAttr_qs, 60, 230}, {PeoAttr_zs, 55, 220}, {PeoAttr_yz, 45, 225}, {PeoAttr_lx, 73, 228}, {PeoAttr_jk, 42, 200}, {PeoAttr_ms, 36, 210}, {PeoAttr_xq, 64, 220}}, 0, 0, 0.0f, 0.0f},
        {7, "销售人员", 0.1f, 1.2f, 2200, 65000, {{PeoAttr_qs, 69, 220}, {PeoAttr_zs, 30, 150}, {PeoAttr_yz, 50, 224}, {PeoAttr_ms, 20, 230}}, 0, 0, 0.0f, 0.0f},
        {8, "司机", 0.08f, 1.0f, 2400, 86000, {{PeoAttr_zs, 30, 140}, {PeoAttr_yz, 20, 100}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 75, 220}, {PeoAttr_xq, 50, 190}}, 0, 0, 0.0f, 0.0f},
        {9, "清洁工", 0.0f, 0.3f, 1500, 32000, {{PeoAttr_zs, 10, 100}, {PeoAttr_yz, 10, 90}, {PeoAttr_lx, 20, 140}, {PeoAttr_jk, 30, 150}, {PeoAttr_xq, 50, 160}}, 0, 0, 0.0f, 0.0f},
        {1000, "投资顾问", 0.1f, 2.0f, 4500, 160000, {{PeoAttr_qs, 45, 200}, {PeoAttr_zs, 50, 200}, {PeoAttr_yz, 46, 210}, {PeoAttr_ms, 41, 210}}, 12, 0, 0.3f, 1.0f},
        {1001, "基金管理员", 0.1f, 2.0f, 4500, 160000, {{PeoAttr_qs, 45, 200}, {PeoAttr_zs, 50, 200}, {PeoAttr_yz, 46, 210}, {PeoAttr_ms, 41, 210}}, 12, 0, 0.3f, 1.0f},
        {1002, "证券投资员", 0.1f, 2.0f, 4500, 160000, {{PeoAttr_qs, 45, 200}, {PeoAttr_zs, 50, 200}, {PeoAttr_yz, 46, 210}, {PeoAttr_ms, 41, 210}}, 12, 0, 0.3f, 1.0f},
        {1003, "算法工程师", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 20, 150}, {PeoAttr_ms, 41, 220}}, 13, 0, 0.4f, 1.1f},
        {1004, "大数据工程师", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 20, 150}, {PeoAttr_ms, 41, 220}}, 13, 0, 0.4f, 1.1f},
        {1005, "数据挖掘工程师", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 20, 150}, {PeoAttr_ms, 41, 220}}, 13, 0, 0.4f, 1.1f},
        {1006, "数据分析师", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 20, 150}, {PeoAttr_ms, 41, 220}}, 13, 0, 0.4f, 1.1f},
        {1007, "新能源研究员", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 20, 150}, {PeoAttr_ms, 41, 220}}, 14, 0, 0.3f, 1.1f},
        {1008, "机械设计师", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 20, 150}, {PeoAttr_ms, 41, 220}}, 14, 0, 0.4f, 1.1f},
        {1009, "光学工程师", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 20, 150}, {PeoAttr_ms, 41, 220}}, 14, 0, 0.4f, 1.1f},
        {1010, "核武器研究", 0.1f, 2.1f, 8000, 260000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 80, 250}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 70, 250}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 41, 250}}, 14, 0, 0.42f, 1.5f},
        {1011, "航空技术开发", 0.1f, 2.0f, 6000, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 80, 250}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 70, 250}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 41, 250}}, 15, 0, 0.4f, 1.0f},
        {1012, "航空工程设计", 0.1f, 2.0f, 6000, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 80, 250}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 70, 250}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 41, 250}}, 15, 0, 0.4f, 1.0f},
        {1013, "飞机系统工程师", 0.1f, 2.0f, 6000, 180000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 80, 250}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 70, 250}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 41, 250}}, 15, 0, 0.4f, 1.0f},
        {1014, "航空新能源开发", 0.1f, 2.0f, 7000, 200000, {{PeoAttr_qs, 45, 150}, {PeoAttr_zs, 80, 250}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 70, 250}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 51, 250}}, 15, 0, 0.4f, 1.0f},
        {1015, "商务助理", 0.1f, 2.0f, 6000, 180000, {{PeoAttr_qs, 60, 210}, {PeoAttr_zs, 50, 160}, {PeoAttr_yz, 60, 220}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 55, 210}}, 16, 0, 0.4f, 1.0f},
        {1016, "外贸专员", 0.1f, 2.0f, 6000, 180000, {{PeoAttr_qs, 60, 210}, {PeoAttr_zs, 50, 160}, {PeoAttr_yz, 60, 220}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 55, 210}}, 16, 0, 0.3f, 1.0f},
        {1017, "外贸经理", 0.1f, 2.0f, 6000, 180000, {{PeoAttr_qs, 60, 210}, {PeoAttr_zs, 50, 160}, {PeoAttr_yz, 60, 220}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 55, 210}}, 16, 0, 0.3f, 0.5f},
        {1018, "大宗商品业务经理", 0.1f, 2.0f, 6500, 190000, {{PeoAttr_qs, 60, 210}, {PeoAttr_zs, 50, 160}, {PeoAttr_yz, 60, 220}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 55, 210}}, 16, 0, 0.3f, 1.0f},
        {1019, "商务专员", 0.1f, 2.0f, 6000, 180000, {{PeoAttr_qs, 60, 210}, {PeoAttr_zs, 50, 160}, {PeoAttr_yz, 60, 220}, {PeoAttr_jk, 50, 240}, {PeoAttr_ms, 55, 210}}, 16, 0, 0.3f, 1.0f},
        {1020, "游戏开发工程师", 0.1f, 2.0f, 4800, 270000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 250}, {PeoAttr_ms, 55, 220}}, 17, 0, 0.3f, 1.2f},
        {1021, "计算机软件开发工程师", 0.1f, 2.0f, 5200, 250000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 250}, {PeoAttr_ms, 55, 220}}, 17, 0, 0.3f, 1.3f},
        {1022, "计算机系统设计工程师", 0.1f, 2.0f, 6200, 280000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 250}, {PeoAttr_lx, 60, 150}, {PeoAttr_ms, 55, 220}}, 17, 0, 0.3f, 1.4f},
        {1023, "数据库工程师", 0.1f, 2.0f, 5200, 230000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 250}, {PeoAttr_lx, 60, 150}, {PeoAttr_ms, 55, 220}}, 17, 0, 0.3f, 1.1f},
        {1024, "黑客", 0.2f, 2.2f, 10000, 380000, {{PeoAttr_zs, 80, 255}, {PeoAttr_ms, 55, 255}}, 17, 0, 0.8f, 2.0f},
        {1025, "药品研究", 0.1f, 2.0f, 5000, 220000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 60, 200}, {PeoAttr_jk, 60, 150}, {PeoAttr_ms, 55, 200}}, 18, 0, 0.3f, 1.0f},
        {1026, "食品研究", 0.1f, 2.0f, 5000, 220000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 18, 0, 0.3f, 1.0f},
        {1027, "农业研究", 0.1f, 2.0f, 4500, 240000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 18, 0, 0.3f, 1.1f},
        {1028, "环保研究", 0.1f, 2.0f, 5000, 220000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 18, 0, 0.3f, 1.0f},
        {1029, "材料研究", 0.1f, 1.76f, 5000, 220000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 19, 0, 0.3f, 1.0f},
        {1030, "化工工艺工程师", 0.1f, 1.76f, 5000, 220000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 19, 0, 0.3f, 1.0f},
        {1031, "石油化工研究员", 0.1f, 1.76f, 5000, 200000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 19, 0, 0.3f, 1.0f},
        {1032, "商品检验员", 0.8f, 1.76f, 5300, 170000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 19, 0, 0.32f, 1.0f},
        {1033, "有机合成研究员", 0.1f, 1.7f, 5000, 220000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 19, 0, 0.31f, 1.0f},
        {1034, "化验师", 0.1f, 1.7f, 4800, 200000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 19, 0, 0.28f, 0.9f},
        {1035, "化妆品研发工程师", 0.1f, 1.7f, 5000, 210000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 19, 0, 0.3f, 0.95f},
        {1036, "有机合成研究员", 0.1f, 2.0f, 5000, 210000, {{PeoAttr_qs, 20, 180}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 19, 0, 0.3f, 0.99f},
        {1037, "嵌入式开发人员", 0.1f, 2.0f, 3500, 230000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 20, 0, 0.3f, 1.2f},
        {1038, "电子工程师", 0.1f, 2.0f, 3500, 230000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 20, 0, 0.3f, 1.2f},
        {1039, "测试工程师", 0.1f, 1.6f, 3000, 180000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 20, 0, 0.3f, 1.0f},
        {1040, "集成电路工程师", 0.1f, 2.0f, 5500, 230000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 20, 0, 0.3f, 1.4f},
        {1041, "维护工程师", 0.1f, 1.8f, 4000, 190000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 60, 180}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 190}}, 20, 0, 0.3f, 1.0f},
        {1042, "IT技术支持工程师", 0.1f, 2.0f, 5000, 230000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 20, 0, 0.3f, 1.0f},
        {1043, "网络工程师", 0.1f, 2.0f, 4500, 230000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 60, 210}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 210}}, 20, 0, 0.3f, 1.0f},
        {1044, "运维工程师", 0.5f, 1.5f, 3900, 170000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 70, 210}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 55, 200}}, 20, 0, 0.28f, 0.8f},
        {1045, "临床医生", 0.11f, 2.0f, 5500, 210000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 90, 240}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 70, 240}}, 21, 0, 0.4f, 1.0f},
        {1046, "口腔医生", 0.1f, 2.0f, 5500, 240000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 90, 240}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 70, 240}}, 22, 0, 0.4f, 1.1f},
        {1047, "儿科医生", 0.1f, 2.0f, 5700, 250000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 90, 240}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 70, 240}}, 23, 0, 0.44f, 1.2f},
        {1048, "眼科医生", 0.1f, 2.0f, 5500, 220000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 90, 240}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 70, 240}}, 24, 0, 0.35f, 1.1f},
        {1049, "医学影像医生", 0.1f, 2.0f, 5200, 200000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 90, 240}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 70, 240}}, 25, 0, 0.3f, 1.0f},
        {1050, "康复中心指医生", 0.1f, 2.0f, 5000, 190000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 90, 240}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 70, 240}}, 26, 0, 0.3f, 1.0f},
        {1051, "疾病防疫医生", 0.1f, 2.0f, 5000, 100000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 90, 240}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 70, 240}}, 27, 0, 0.3f, 1.0f},
        {1052, "医生顾问", 0.1f, 2.0f, 5000, 190000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 90, 240}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 70, 240}}, 28, 0, 0.3f, 1.0f},
        {1053, "法医", 0.1f, 2.0f, 5000, 200000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 90, 240}, {PeoAttr_jk, 70, 180}, {PeoAttr_ms, 70, 240}}, 29, 0, 0.3f, 1.0f},
        {1054, "药品研发师", 0.1f, 2.0f, 5500, 210000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 200}, {PeoAttr_lx, 100, 240}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 30, 0, 0.3f, 1.0f},
        {1055, "文案策划员", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 33, 0, 0.3f, 1.0f},
        {1056, "编辑", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 33, 0, 0.3f, 0.9f},
        {1057, "编导", 0.1f, 2.0f, 4500, 180000, {{PeoAttr_qs, 20, 150}, {PeoAttr_zs, 50, 150}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 33, 0, 0.3f, 0.9f},
        {1058, "新闻", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 50, 200}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 70, 200}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 33, 0, 0.3f, 1.0f},
        {1059, "语言研究员", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 50, 200}, {PeoAttr_zs, 60, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_ms, 70, 240}}, 33, 0, 0.3f, 1.0f},
        {1060, "文学研究员", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 50, 200}, {PeoAttr_zs, 60, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 33, 0, 0.3f, 1.0f},
        {1061, "哲学撰稿编辑", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 50, 200}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 70, 200}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 34, 0, 0.3f, 1.0f},
        {1062, "哲学类图书策划编辑", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 50, 200}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 70, 200}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 34, 0, 0.3f, 0.9f},
        {1063, "哲学顾问", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 60, 200}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 70, 200}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 34, 0, 0.3f, 0.9f},
        {1064, "政治学与行政学顾问", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 60, 240}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 70, 200}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 35, 0, 0.3f, 0.9f},
        {1065, "政策评估员", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 60, 240}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 70, 200}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 35, 0, 0.3f, 0.9f},
        {1066, "行政管理员", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 60, 240}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 70, 200}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 35, 0, 0.3f, 1.0f},
        {1067, "文秘员", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 70, 240}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 70, 200}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 70, 190}, {PeoAttr_ms, 70, 240}}, 35, 0, 0.3f, 1.0f},
        {1068, "建筑规划师", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 36, 0, 0.3f, 1.0f},
        {1069, "房地产筹划师", 0.1f, 2.0f, 3500, 190000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 36, 0, 0.3f, 1.0f},
        {1070, "园林设计师", 0.1f, 2.0f, 4000, 200000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 36, 0, 0.3f, 1.0f},
        {1071, "景观设计师", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 36, 0, 0.3f, 0.9f},
        {1072, "经济发展规划师", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 36, 0, 0.3f, 0.99f},
        {1073, "区域规划师", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 36, 0, 0.3f, 0.9f},
        {1074, "城市开发师", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 36, 0, 0.3f, 1.0f},
        {1075, "城乡规划管理", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 36, 0, 0.3f, 1.0f},
        {1076, "社会科学文字编辑", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 40, 190}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 60, 190}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 37, 0, 0.3f, 1.0f},
        {1077, "客户经理", 0.1f, 2.0f, 3500, 190000, {{PeoAttr_qs, 60, 210}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 37, 0, 0.3f, 1.0f},
        {1078, "人事专员", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 60, 210}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 37, 0, 0.3f, 1.0f},
        {1079, "新媒体运营", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 60, 210}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 37, 0, 0.3f, 1.0f},
        {1080, "人事主管", 0.1f, 2.0f, 4000, 180000, {{PeoAttr_qs, 60, 210}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 30, 180}, {PeoAttr_lx, 40, 160}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 37, 0, 0.3f, 1.0f},
        {1081, "节目主持人", 0.1f, 2.0f, 5500, 250000, {{PeoAttr_qs, 80, 250}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 100, 250}, {PeoAttr_lx, 60, 240}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 38, 0, 0.3f, 1.0f},
        {1082, "电台播音员", 0.1f, 2.0f, 5500, 250000, {{PeoAttr_qs, 80, 250}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 100, 250}, {PeoAttr_lx, 60, 240}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 38, 0, 0.3f, 1.0f},
        {1083, "新闻记者", 0.1f, 2.0f, 4100, 200000, {{PeoAttr_qs, 80, 250}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 70, 200}, {PeoAttr_lx, 60, 240}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 38, 0, 0.3f, 1.0f},
        {1084, "广告导演", 0.1f, 2.0f, 5500, 250000, {{PeoAttr_qs, 40, 210}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 60, 200}, {PeoAttr_lx, 60, 180}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 38, 0, 0.3f, 1.0f},
        {1085, "博物馆科研员", 0.1f, 2.0f, 4500, 200000, {{PeoAttr_qs, 30, 170}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 39, 0, 0.3f, 1.0f},
        {1086, "图书馆科研员", 0.1f, 2.0f, 3500, 200000, {{PeoAttr_qs, 80, 250}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 39, 0, 0.3f, 1.0f},
        {1087, "文物保护员", 0.1f, 2.0f, 4500, 200000, {{PeoAttr_qs, 50, 170}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 80, 240}, {PeoAttr_jk, 40, 180}, {PeoAttr_ms, 70, 240}}, 40, 0, 0.3f, 1.0f},
        {1088, "古玩鉴定员", 0.1f, 2.0f, 4500, 200000, {{PeoAttr_qs, 40, 120}, {PeoAttr_zs, 60, 190}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 180}, {PeoAttr_ms, 90, 250}}, 40, 0, 0.3f, 1.0f},
        {1089, "文物拍卖员", 0.1f, 2.0f, 4500, 200000, {{PeoAttr_qs, 40, 100}, {PeoAttr_zs, 50, 150}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 40, 0, 0.3f, 1.0f},
        {1090, "古学教学研究", 0.1f, 2.0f, 4500, 200000, {{PeoAttr_qs, 40, 100}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 40, 0, 0.3f, 1.0f},
        {1091, "考古科研人员", 0.1f, 2.0f, 4500, 200000, {{PeoAttr_qs, 40, 100}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 40, 0, 0.3f, 1.0f},
        {1092, "护士", 0.1f, 2.0f, 3100, 180000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 40, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 41, 0, 0.3f, 0.9f},
        {1093, "美容师", 0.1f, 2.0f, 3300, 190000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 40, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 41, 0, 0.3f, 1.0f},
        {1094, "美容导师", 0.1f, 2.0f, 3800, 200000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 40, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 41, 0, 0.3f, 1.0f},
        {1095, "医院代表", 0.1f, 2.0f, 3300, 210000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 60, 250}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 41, 0, 0.3f, 1.0f},
        {1096, "导医", 0.1f, 2.0f, 3500, 190000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 240}, {PeoAttr_yz, 60, 190}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 41, 0, 0.3f, 1.0f},
        {1097, "财务人员", 0.1f, 2.0f, 3300, 170000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 42, 0, 0.3f, 1.0f},
        {1098, "管理会计", 0.1f, 2.0f, 3400, 170000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 42, 0, 0.3f, 0.99f},
        {1099, "审计", 0.1f, 2.0f, 3300, 170000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 42, 0, 0.3f, 0.99f},
        {1100, "法务会计", 0.1f, 2.0f, 3350, 170000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 42, 0, 0.31f, 0.95f},
        {1101, "税收会计", 0.1f, 2.0f, 3300, 170000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 42, 0, 0.3f, 0.99f},
        {1102, "商业资讯师", 0.1f, 2.0f, 3900, 190000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 42, 0, 0.4f, 1.0f},
        {1103, "预算制定师", 0.1f, 2.0f, 3300, 170000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 42, 0, 0.3f, 1.0f},
        {1104, "破产清算师", 0.1f, 2.0f, 3300, 170000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 42, 0, 0.3f, 1.0f},
        {1105, "ui设计师", 0.1f, 2.0f, 3300, 170000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 43, 0, 0.3f, 1.0f},
        {1106, "场景绘制师", 0.1f, 2.0f, 3500, 190000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 43, 0, 0.3f, 0.96f},
        {1107, "人物原画绘制师", 0.1f, 2.0f, 4300, 200000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 43, 0, 0.4f, 1.1f},
        {1108, "App设计师", 0.1f, 2.0f, 3500, 190000, {{PeoAttr_qs, 50, 190}, {PeoAttr_zs, 70, 230}, {PeoAttr_yz, 20, 150}, {PeoAttr_lx, 60, 220}, {PeoAttr_jk, 30, 150}, {PeoAttr_ms, 70, 240}}, 43, 0, 0.32f, 1.0f},
        {10000, "象棋棋手", 0.05f, 0.5f, 2500, 190000, {}, 0, 1, 0.0f, 0.0f},
        {10001, "围棋棋手", 0.05f, 0.5f, 2000, 220000, {}, 0, 3, 0.0f, 0.0f},
        {10002, "五子棋棋手", 0.05f, 0.5f, 2000, 150000, {}, 0, 4, 0.0f, 0.0f},
        {10003, "乒乓球选手", 0.05f, 0.5f, 2200, 180000, {}, 0, 5, 0.0f, 0.0f},
        {10004, "足球运动员", 0.05f, 0.5f, 2000, 180000, {}, 0, 6, 0.0f, 0.0f},
        {10005, "篮球运动员", 0.05f, 0.5f, 2100, 190000, {}, 0, 7, 0.0f, 0.0f},
        {10006, "羽毛球运动员", 0.05f, 0.5f, 2000, 170000, {}, 0, 8, 0.0f, 0.0f},
        {10007, "跑步运动员", 0.05f, 0.5f, 2000, 160000, {}, 0, 9, 0.0f, 0.0f},
        {10008, "练武运动员", 0.05f, 0.5f, 2000, 230000, {}, 0, 10, 0.0f, 0.0f},
        {10009, "歌手", 0.05f, 0.5f, 2000, 145000, {}, 0, 11, 0.0f, 0.0f},
        {10010, "舞者", 0.05f, 0.5f, 2000, 155000, {}, 0, 12, 0.0f, 0.0f},
        {10011, "金矿首席技术人员", 0.05f, 0.5f, 2000, 185000, {}, 0, 13, 0.0f, 0.0f},
        {10012, "深海工作者", 0.05f, 0.5f, 2000, 178000, {}, 0, 14, 0.0f, 0.0f},
        {10013, "雇佣兵", 0.05f, 0.5f, 8000, 400000, {{PeoAttr_lx, 100, 10}, {PeoAttr_jk, 100, 230}, {PeoAttr_ms, 100, 10}}, 0, 15, 0.0f, 0.0f},
    };
    // clang-format on
    return t;
}

// The normal draws behind a job's terms, in the order the builders make them.
// Each standard normal is drawn from the generator once and kept: the terms of
// every level of one job record come from the same seeded stream, read from
// its start, so a search that tries one offer at several levels draws each
// number once and only scales it again. A draw with a deviation of 0 or less
// takes nothing from the stream, as NormalRand does.
class TermDraws {
public:
    // room for the draws of a job's highest levels, so the stream grows
    // without moving
    explicit TermDraws(eng::RandomGen& rng) : rng_(rng) { kept_.reserve(64); }
    // Back to the first draw of the stream.
    void Rewind() { pos_ = 0; }
    // NormalRand(u, d) on the stream.
    float Normal(float u, float d) {
        if (d <= 0.0f) return u;
        // Only a draw beyond the longest walk so far reaches the generator. After Rewind the kept
        // numbers are served first, in the same order.
        if (pos_ == kept_.size()) {
            // Two named locals fix which uniform is drawn first; as two arguments of one call, C++
            // would leave that order open and results could differ between compilers.
            const float u1 = rng_.Range(0.0f, 1.0f);
            const float u2 = rng_.Range(0.0f, 1.0f);
            kept_.push_back(CommonData::StandardNormalFrom(u1, u2));
        }
        return kept_[pos_++] * d + u;
    }

private:
    // Not owned: the generator has to outlive this object, and drawing from it elsewhere in
    // between would shift the stream.
    eng::RandomGen& rng_;
    std::vector<float> kept_;
    size_t pos_ = 0;
};

// A stream of its own for one seed.
class SeededTermDraws : public TermDraws {
public:
    // The base is built before rng_, so it receives a reference to a generator that does not exist
    // yet. That works because the base constructor only stores it; it must not draw there. A copy
    // of this object would still draw from the source's generator.
    explicit SeededTermDraws(int seed) : TermDraws(rng_), rng_(seed) {}

private:
    eng::RandomGen rng_;
};

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// std::round would give 3 for the first and so shift some wages and bounds.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Knowledge requirement of a job level.
int InitLearnValue(float v0, float v1, int worklvl, TermDraws& draws) {
    // a sum over the fixed school tables
    static const float base = static_cast<float>(SchoolManager::GetLearnLvlByXueLi(XueLi_benke, 1, 1));
    // Both ends are drawn whatever the level, each with a deviation of 1% of its factor. A factor
    // of 0, as k0 of job 9, has no deviation and takes nothing from the stream.
    float r0 = draws.Normal(v0, 0.01f * v0);
    float r1 = draws.Normal(v1, 0.01f * v1);
    float k0 = r0, k30 = r1;
    // If chance put the level 30 end below the level 0 end, the plain factors replace both, so the
    // requirement does not fall as the level rises.
    if (r1 < r0) {
        k0 = v0;
        k30 = v1;
    }
    int x = static_cast<int>(CommonData::LinearFunc(0, 30, k0 * base, k30 * base, static_cast<float>(worklvl)));
    // Rounds down to tens up to 9999 and to hundreds above: 9876 becomes 9870 and 12345 becomes
    // 12300.
    return x <= 9999 ? x - x % 10 : x - x % 100;
}

// Monthly wage of a job level.
int InitWorkWages(int wages0, int wages1, int worklvl, TermDraws& draws) {
    // The mean rise per level over 30 levels, as a whole number. For job 1 it is (50000 - 2500) /
    // 30 = 1583.33, so 1583.
    float step = static_cast<float>(RoundEven(static_cast<float>(wages1 - wages0) / 30.0f));
    float r = draws.Normal(static_cast<float>(wages0), 0.05f * static_cast<float>(wages0));
    // One draw per level on top of the starting wage, so level n takes n + 1 draws. With the same
    // seed, a higher level repeats the lower level's path and adds to it, which is why a promotion
    // continues from the old wage instead of drawing a new one.
    for (int i = 0; i < worklvl; ++i) r = r + draws.Normal(step, 0.01f * step);
    int c = static_cast<int>(r);
    // Rounds down, more coarsely for higher pay. Job 1 at level 3 without chance makes 2500 + 3 *
    // 1583 = 7249, which becomes 7200; 4083 would become 4080 and 18330 would become 18300.
    if (c <= 4999) return c - c % 10;
    if (r < 10000.0f) return c - c % 50;
    return c - c % 100;
}

// Bound on one attribute at a job level.
int InitPetAttrValue(int v0, int vmax, int worklvl, TermDraws& draws) {
    float r = draws.Normal(static_cast<float>(v0), 1.0f);
    // May be negative: job 10013 lowers two bounds from 100 to 10, a step of -3, so level 10 lies
    // around 70.
    float step = static_cast<float>(vmax - v0) / 30.0f;
    for (int i = 0; i < worklvl; ++i) r = r + draws.Normal(step, 1.0f);
    // A bound above what an attribute can reach could never be met, so it is held at the
    // attribute's maximum.
    return std::min(RoundEven(r), CommonData::PeoAttrMax());
}

// The skill level a skill job asks, and from job level 15 on the talent tied
// to the skill with the talent level asked; draws nothing.
struct SkillTerms {
    int skilllvl = 0;
    // False up to job level 14; tianfu and tianfulvl then carry no meaning.
    bool hastianfu = false;
    int tianfu = 0;
    int tianfulvl = 0;
};

// Splits the job's 30 levels in two. Up to 14 the skill level asked climbs from a quarter of the
// skill's top level; from 15 on the skill stays at its cap and the talent level climbs instead.
SkillTerms InitTianfuValue(int skillid, int worklvl) {
    SkillTerms r;
    int m = SkillManager::GetSkillMaxLvl(skillid);
    int q = m / 4;
    int c = 0;
    if (worklvl <= 14) {
        // For a skill with a top level of 20, q is 5: job level 0 asks 5, level 3 asks 0.2 * 15 +
        // 5 = 8 and level 6 asks 11.
        c = static_cast<int>(static_cast<float>(worklvl) / 15.0f * static_cast<float>(m - q) + static_cast<float>(q));
    } else {
        r.hastianfu = true;
        r.tianfu = SkillManager::GetSkillTempInfo(skillid).tianfuid;
        // Job level 15 asks talent level 0, which still means the person must have the talent;
        // level 30 asks the talent's top level.
        r.tianfulvl = static_cast<int>(static_cast<float>(worklvl - 15) / 15.0f *
                                       static_cast<float>(TianFuManager::GetTianFuMaxLvl()));
        c = m;
    }
    // Never asks for the skill's very top level: with a top of 20, job levels from 15 on ask 19.
    r.skilllvl = std::min(m - 1, c);
    return r;
}

// Knowledge of the major required at a job level.
int InitZhuanyeLearnValue(int worklvl, float v0, float v1, TermDraws& draws) {
    float a = static_cast<float>(SchoolManager::GetSchoolLearnLvlMax(5));
    float b = static_cast<float>(SchoolManager::GetSchoolLearnLvlMax(6));
    float c = static_cast<float>(SchoolManager::GetSchoolLearnLvlMax(7));
    float r0 = draws.Normal(v0, 0.01f * v0);
    float r1 = draws.Normal(v1, 0.01f * v1);
    float m0 = r0, m30 = r1;
    // The same guard as in InitLearnValue: ends drawn in the wrong order give way to the plain
    // factors. Both draws are used up either way.
    if (r1 < r0) {
        m0 = v0;
        m30 = v1;
    }
    int x = static_cast<int>(CommonData::LinearFunc(0, 30, m0 * a, m30 * (a + b + c), static_cast<float>(worklvl)));
    // Rounds down to hundreds at every size, so 8765 becomes 8700.
    return x - x % 100;
}

// Whether a person meets each kind of term (no person meets none but the
// knowledge term of 0, which is never asked).
struct TermTest {
    const PeopleInfo* peo;
    int workid;
    bool Knowledge(int v) const { return peo && peo->GetLearnLevel() >= v; }
    // The mercenary's conscience and fame are upper bounds.
    bool IsUpperBound(PeoAttr at) const {
        return workid == workType_skill_guyongbing && (at == PeoAttr_lx || at == PeoAttr_ms);
    }
    bool Attr(PeoAttr at, int v) const {
        int have = peo ? peo->GetPeoAttr(at) : 0;
        // Equal counts as met on both sides. For job 10013 with a bound of 70, an upper-bounded
        // attribute of 70 passes and 71 fails.
        return IsUpperBound(at) ? have <= v : have >= v;
    }
    // A skill the person has not learnt fails even when level 0 is asked.
    bool Skill(int skillid, int lvl) const {
        SkillInfo* s = peo ? peo->GetSkillInfo(skillid) : nullptr;
        return s && s->Level >= lvl;
    }
    // Compares the learning in that one major, not the person's general knowledge; no school
    // record or no entry for the major fails.
    bool Major(int learntype, int v) const {
        SchoolInfo* si = peo ? peo->GetSchoolInfo() : nullptr;
        SchoolLearnInfo* li = si ? si->GetLearnInfo(learntype) : nullptr;
        return li && li->GetLearnLevel() >= v;
    }
    // Fails without the talent, whatever level is asked.
    bool Talent(int tianfu, int lvl) const {
        TianFuInfo* tf = peo ? peo->GetTianFu(static_cast<TianFuType>(tianfu)) : nullptr;
        return tf && tf->GetTianFuLvl() >= lvl;
    }
};

// Whether the person meets every term of the job at the level (the favour
// term aside) and, with `paidNow` of 0 or more, would be paid more than that.
// The terms come from the job's own generator in their usual order and the
// check stops at the first one not met: no draw of the global generator is
// involved, so stopping early changes nothing but the time taken. `draws` is
// the stream of the record's seed, read from its start.
bool MeetsTerms(int workid, int worklvl, TermDraws& draws, const PeopleInfo* peo, int64_t paidNow) {
    const WorkAnchorInfo* a = WorkManager::GetWorkAnchorInfo(workid);
    // A job without a row has no terms and no wage: it passes a plain check and fails as soon as a
    // wage has to be beaten.
    if (!a) return paidNow < 0;
    const TermTest test{peo, workid};
    // The skill terms come first because they take no draws, so a person without the skill is
    // turned away before the stream is touched.
    if (a->skill != 0) {
        SkillTerms st = InitTianfuValue(a->skill, worklvl);
        if (!test.Skill(a->skill, st.skilllvl)) return false;
        if (st.hastianfu && !test.Talent(st.tianfu, st.tianfulvl)) return false;
    }
    // The caller may already have read this stream for another level; each level has to start at
    // the first draw again.
    draws.Rewind();
    // From here the order must be that of GetWorkTerminfo: knowledge, wage, attributes, major.
    // Moving one would test people against terms other than those shown.
    int learnvalue = InitLearnValue(a->k0, a->k30, worklvl, draws);
    if (learnvalue > 0 && !test.Knowledge(learnvalue)) return false;
    int wages = InitWorkWages(a->w0, a->w30, worklvl, draws);
    // The offer must pay more; an equal wage is refused. Someone earning 0 therefore takes any
    // positive wage, and -1 leaves the wage out.
    if (paidNow >= 0 && paidNow >= wages) return false;
    for (const auto& at : a->attrs)
        if (!test.Attr(at.attr, InitPetAttrValue(at.v0, at.v30, worklvl, draws))) return false;
    // Skill jobs do not ask for a major. For the others this is the last draw, so leaving it out
    // for a job without a major shifts nothing.
    if (a->skill == 0 && a->major != 0 && !test.Major(a->major, InitZhuanyeLearnValue(worklvl, a->m0, a->m30, draws)))
        return false;
    return true;
}

// The result has one row per id from first to last with both marker rows included, so callers can
// index it with id - first. An id without a job row gets an empty name but keeps its place.
std::vector<WorkTempInfo> BuildNames(int first, int last, const char* firstname, const char* lastname) {
    std::vector<WorkTempInfo> t;
    t.emplace_back(first, firstname);
    for (int id = first + 1; id < last; ++id) {
        const WorkAnchorInfo* a = WorkManager::GetWorkAnchorInfo(id);
        t.emplace_back(id, a ? a->name : "");
    }
    t.emplace_back(last, lastname);
    return t;
}

// The player's kin title of a person for the job notices, "" for anyone else.
std::string KinTitle(PeopleInfo* peo) {
    auto* gdm = GameManager::GameDataManager();
    if (!gdm || !peo) return "";
    PeopleManager* pm = gdm->PeopleM();
    if (pm->IsPlayerFather(peo)) return ChengHuUI::GetChengHu(type_b, peo->Sex, false);
    if (pm->IsPlayerMother(peo)) return ChengHuUI::GetChengHu(type_m, peo->Sex, false);
    if (pm->IsPlayerSpouce(peo)) return ChengHuUI::GetChengHu(peo->Sex ? type_q : type_z, peo->Sex, false);
    return "";
}

}  // namespace

// ---- tables ----

const WorkAnchorInfo* WorkManager::GetWorkAnchorInfo(int workid) {
    // Turns an id into a row position: 1 to 9 become 0 to 8, 1000 to 1108 become 9 to 117 and
    // 10000 to 10013 become 118 to 131. Id 1021, for example, is row 30.
    const auto& t = Anchors();
    int idx = -1;
    if (workid >= 1 && workid <= 9) idx = workid - 1;
    else if (workid >= 1000 && workid <= 1108) idx = 9 + (workid - 1000);
    else if (workid >= 10000 && workid <= 10013) idx = 118 + (workid - 10000);
    // Null is the normal answer for 0, markers and unknown ids, and callers read it as no terms or
    // no wage. The size check guards against a table shorter than the positions assume.
    if (idx < 0 || idx >= static_cast<int>(t.size())) return nullptr;
    return &t[static_cast<size_t>(idx)];
}

const std::vector<WorkTempInfo>& WorkManager::workTempInfo_normal_arr() {
    // Built on first use and then kept, which is why GetWorkTempInfo can return references into
    // it.
    static const std::vector<WorkTempInfo> t = BuildNames(0, 10, "name", "正常职业end");
    return t;
}
const std::vector<WorkTempInfo>& WorkManager::workTempInfo_zhuanye_arr() {
    static const std::vector<WorkTempInfo> t = BuildNames(999, 1109, "专业work——begin", "专业work——end");
    return t;
}
const std::vector<WorkTempInfo>& WorkManager::workTempInfo_skill_arr() {
    static const std::vector<WorkTempInfo> t = BuildNames(9999, 10014, "技能型职业begin", "技能型职业end");
    return t;
}

const WorkTempInfo& WorkManager::GetWorkTempInfo(int workid) {
    // Markers count as known, so showing the record of a person without a job, id 0, logs nothing.
    const bool known = (workid >= 0 && workid <= 10) || (workid >= 999 && workid <= 1109) ||
                       (workid >= 9999 && workid <= 10014);
    if (!known) {
        // Only ids of the three tables are ever stored; an id from a hand-made
        // save reads a marker row (no terms, no wage). Told once per id.
        static std::set<int> told;
        if (told.insert(workid).second)
            eng::Log::Error(eng::Format("job tables: unknown job id {0}, shown as a placeholder", workid));
    }
    if (workid < 11) {
        const auto& t = workTempInfo_normal_arr();
        // The clamp serves negative ids: -5 reads row 0.
        return t[static_cast<size_t>(std::clamp(workid, 0, static_cast<int>(t.size()) - 1))];
    }
    if (workid >= 999 && workid <= 1109) return workTempInfo_zhuanye_arr()[static_cast<size_t>(workid - 999)];
    const auto& t = workTempInfo_skill_arr();
    // Ids that fit no block also end here and are clamped to a marker: 500 gives a negative
    // position and reads the row of 9999, 20000 reads the row of 10014.
    return t[static_cast<size_t>(std::clamp(workid - 9999, 0, static_cast<int>(t.size()) - 1))];
}

// Appends to the list and does not clear it, so callers pass an empty one. Skill jobs are not
// offered under any major.
void WorkManager::GetWorkTypeByLearnType(int learntype, std::vector<int>& worktypelist) {
    if (learntype == Learn_null) {
        for (int id = 1; id <= 9; ++id) worktypelist.push_back(id);
        return;
    }
    // the professional jobs of each major, from the fixed table, in id order
    static const std::map<int, std::vector<int>> byMajor = [] {
        // Built once, since the table does not change. Walking the ids upwards keeps each list in
        // id order, which matters because FindWork shuffles by position: another starting order
        // would give other results for the same random numbers.
        std::map<int, std::vector<int>> m;
        for (int id = 1000; id <= 1108; ++id)
            if (const WorkAnchorInfo* a = GetWorkAnchorInfo(id)) m[a->major].push_back(id);
        return m;
    }();
    auto it = byMajor.find(learntype);
    // A major without jobs leaves the list as it was, and FindWork finds nothing in an empty list.
    if (it != byMajor.end()) worktypelist.insert(worktypelist.end(), it->second.begin(), it->second.end());
}

// ---- terms ----

WorkTermInfo WorkManager::GetWorkTerminfo(int workid, int worklvl, int seed) {
    // A seeded computation: its own generator, the global one is left alone.
    eng::RandomGen rng(seed);
    return GetWorkTerminfo(workid, worklvl, rng);
}

// Works out all terms of a job at a level. The caller's generator must stand at the start of the
// record's seed; afterwards it has moved by a number of draws that depends on job and level. Job 1
// at level 5 takes 2 draws for knowledge, 6 for the wage and 6 for each of its 3 attributes, 26
// normals in all.
WorkTermInfo WorkManager::GetWorkTerminfo(int workid, int worklvl, eng::RandomGen& rng) {
    WorkTermInfo info(0);
    const WorkAnchorInfo* a = GetWorkAnchorInfo(workid);
    if (!a) return info;
    TermDraws draws(rng);
    if (a->skill != 0) {
        // Takes no draws, so its place before the knowledge term does not affect the numbers
        // below.
        SkillTerms st = InitTianfuValue(a->skill, worklvl);
        if (st.hastianfu) info.tianfulist.emplace_back(st.tianfu, st.tianfulvl);
        info.skilllist.emplace_back(a->skill, st.skilllvl);
    }
    // Knowledge, wage, attributes, major: this order is part of what a seed means. Changing it
    // would alter the terms and wages of jobs already held in saves.
    info.learnvalue = InitLearnValue(a->k0, a->k30, worklvl, draws);
    info.wages = InitWorkWages(a->w0, a->w30, worklvl, draws);
    for (const auto& at : a->attrs)
        info.peopleattrlist.emplace_back(static_cast<int>(at.attr), InitPetAttrValue(at.v0, at.v30, worklvl, draws));
    // The same condition as in MeetsTerms; the two must change together.
    if (a->skill == 0 && a->major != 0)
        info.learnlist.emplace_back(a->major, InitZhuanyeLearnValue(worklvl, a->m0, a->m30, draws));
    return info;
}

int WorkManager::GetWorkWages(int workid, int worklvl, int seed) {
    eng::RandomGen rng(seed);
    return GetWorkWages(workid, worklvl, rng);
}

// Gives the same wage as the full terms for the same seed, without drawing attributes or major.
int WorkManager::GetWorkWages(int workid, int worklvl, eng::RandomGen& rng) {
    const WorkAnchorInfo* a = GetWorkAnchorInfo(workid);
    if (!a) return 0;
    TermDraws draws(rng);
    // The result is thrown away, but its draws come before the wage's in the stream. Without this
    // call the wage would read the knowledge term's numbers and differ from the one in
    // GetWorkTerminfo.
    InitLearnValue(a->k0, a->k30, worklvl, draws);
    return InitWorkWages(a->w0, a->w30, worklvl, draws);
}

WorkTermInfo WorkManager::GetWorkTerminfo(const WorkInfo& work) {
    return GetWorkTerminfo(work.WorkId, work.GetLvl(), work.Seed);
}

// Appends one bracketed item per term to termsStr and returns whether all listed terms are met.
// Unlike MeetsTerms it goes on after a failure, because the reader needs the whole list; unmet
// items are put in red.
bool WorkManager::GetWorkTermStr(const WorkInfo& workInfo, PeopleInfo* peo, bool isaddmyd, std::string& termsStr) {
    WorkTermInfo t = GetWorkTerminfo(workInfo);
    const TermTest test{peo, workInfo.WorkId};
    int unmet = 0;
    auto add = [&](const std::string& item, bool ok) {
        termsStr += "「";
        if (ok) {
            termsStr += item;
        } else {
            termsStr += "<color=red>" + item + "</color>";
            ++unmet;
        }
        termsStr += "」";
    };
    // With isaddmyd false the favour is neither shown nor counted in the result.
    if (isaddmyd) add(eng::Format("{0}{1}+", LgManager::GetLgById(151), t.bossmyd), workInfo.GetCOF() >= t.bossmyd);
    // A knowledge value of 0 asks nothing, so it is left out, just as MeetsTerms passes over it.
    if (t.learnvalue > 0) add(eng::Format("{0}{1}+", LgManager::GetLgById(23), t.learnvalue), test.Knowledge(t.learnvalue));
    for (const auto& d : t.peopleattrlist) {
        PeoAttr at = static_cast<PeoAttr>(d.v1);
        // The trailing sign tells the direction: minus marks a value not to be exceeded, plus one
        // to be reached.
        add(eng::Format(test.IsUpperBound(at) ? "{0}{1}-" : "{0}{1}+", DataEnum::PeoAttrName(at), d.v2), test.Attr(at, d.v2));
    }
    for (const auto& d : t.skilllist)
        add(eng::Format("【{0}】{1}+", SkillManager::GetSkillName(d.v1), SkillManager::GetSkillLvlStr(d.v1, d.v2)),
            test.Skill(d.v1, d.v2));
    for (const auto& d : t.learnlist)
        add(eng::Format("《{0}》{1}{2}+", SchoolManager::GetSchoolActivityName(d.v1), LgManager::GetLgById(150), d.v2),
            test.Major(d.v1, d.v2));
    for (const auto& d : t.tianfulist)
        add(eng::Format("{0}“{1}”+", LgManager::GetLgById(17),
                        TianFuManager::GetTianFuName(static_cast<TianFuType>(d.v1), d.v2)),
            test.Talent(d.v1, d.v2));
    return unmet == 0;
}

// Tests the record at its present level. For a promotion this means that the terms of the level
// held now, not of the next one, have to be met.
bool WorkManager::IsFuHe(const WorkInfo& workinfo, PeopleInfo* targetpeo, bool isaddmyd) {
    // the favour term first: it draws nothing
    if (isaddmyd && workinfo.GetCOF() < WorkTermInfo::kBossMyd) return false;
    SeededTermDraws draws(workinfo.Seed);
    // The -1 switches the wage comparison off, as a person is not asked to earn more than in the
    // job being tested.
    return MeetsTerms(workinfo.WorkId, workinfo.GetLvl(), draws, targetpeo, -1);
}

std::string WorkManager::GetWorkTimeStr(const WorkInfo& workinfo) {
    return eng::Format("{0}:00~{1}:00({2})", 8, 19, LgManager::GetLgById(103 + workinfo.WorkRestType));
}

// ---- market ----

void WorkManager::RefreshWorklist() {
    // Drawn from the global generator; from then on this one number stands for the whole market.
    Seed = eng::Random::Range(MinSeed, MaxSeed);
    // Destroys the offers, so pointers handed out by GetMarketWorkList end here. The new ones are
    // built at the next InitMarketWork.
    marketworklist.clear();
}

// Takes its numbers from the global generator, so such an offer cannot be repeated from the market
// seed.
std::unique_ptr<WorkInfo> WorkManager::CreateWorkInfo(int type) { return CreateWorkInfo(type, eng::Random::Global()); }

// Makes an offer that nobody holds yet. The order of the draws is fixed: seed, hours, rest, level.
// Reordering them would change every market built from a stored seed.
std::unique_ptr<WorkInfo> WorkManager::CreateWorkInfo(int type, eng::RandomGen& rng) {
    auto w = std::make_unique<WorkInfo>();
    w->Seed = rng.Range(0, 10000000);
    // The upper bound is left out, so this gives 0 to 4, the valid values of WorkTimeType.
    w->WorkTimeType = rng.Range(0, 5);
    w->WorkRestType = rng.Range(0, 3);
    w->WorkId = type;
    w->SetLvl(rng.Range(0, 8));
    // Replaces the level of 0 to 7 with 0 or 1 for the basic jobs. The first level draw is still
    // taken, so a basic job uses five numbers of the stream and the others four; skipping it would
    // shift all offers that follow.
    if (type <= 9) w->SetLvl(rng.Range(0, 2));
    return w;
}

void WorkManager::InitMarketWork() {
    // Builds once and then keeps the offers, so the callers can ask on every visit; only an empty
    // list is filled.
    if (!marketworklist.empty()) return;
    // The market seed fixes every offer: its own generator.
    eng::RandomGen rng(Seed);
    // All offers share one generator, so the order of the three blocks is part of the seed's
    // meaning. One pass makes 14 + 9 + 109 = 132 offers, one for each job.
    for (int id = 10000; id <= 10013; ++id) marketworklist.push_back(CreateWorkInfo(id, rng));
    for (int id = 1; id <= 9; ++id) marketworklist.push_back(CreateWorkInfo(id, rng));
    for (int id = 1000; id <= 1108; ++id) marketworklist.push_back(CreateWorkInfo(id, rng));
    // Each build takes the next number, so a rebuilt market differs from the one before it even
    // when the seed is the same.
    marketEdition_ = ++lastEdition_;
}

void WorkManager::GetMarketWorkList(std::vector<CellDataInfo*>& datelist) {
    InitMarketWork();
    // Hands out plain pointers; the market keeps ownership, and they hold until the list is
    // cleared. The list is added to, not replaced.
    for (auto& w : marketworklist) datelist.push_back(w.get());
}

// ---- careers ----

void WorkManager::CheckWork(PeopleInfo* peo, const TimeInfo& curtime) {
    if (!peo) return;
    InitMarketWork();
    WorkInfo* job = peo->GetWorkInfo();
    if (!job) return;
    if (job->GetLvl() >= 30) return;
    if (job->WorkId == WorkType_null) {
        FindWork_Npc(peo, curtime);
        return;
    }
    // A graduate does not stay in one of the basic jobs: 90 draws of 100 end it, and a later step
    // can look for a job of the major. No promotion is tried in the other 10 either, as the return
    // stands outside the inner test.
    if (job->WorkId >= 1 && job->WorkId <= 9 && peo->XueLi >= XueLi_benke) {
        if (eng::Random::Range(0, 100) < 90) {
            peo->ResetWorkInfo();
        }
        return;
    }
    // Passes for 0 to 96, so 97 draws of 100 try a promotion and 3 go on to a job search.
    if (eng::Random::Range(0, 100) <= 96) {
        // Favour is not asked here, unlike in IsCanUpLvl.
        if (IsFuHe(*job, peo, false)) {
            job->UpLvl();
            // After UpLvl, so that the wage in the notice is the new one. The null new job marks
            // it as a promotion.
            RecordWork(peo, job, nullptr, curtime);
        }
        return;
    }
    FindWork_Npc(peo, curtime);
}

// Someone with a degree is tried on the jobs of their major first and may then fall back on the
// basic ones; without a degree only the basic jobs are open. Returns null when nothing was taken.
WorkInfo* WorkManager::FindWork_Npc(PeopleInfo* peo, const TimeInfo& curtime) {
    int chance = 100;
    if (peo->XueLi >= XueLi_benke) {
        std::vector<SchoolLearnInfo*> all;
        if (SchoolInfo* si = peo->GetSchoolInfo()) si->GetAllLearnList(all);
        std::vector<int> ids;
        // Only the last entry of the learning list decides the major. With no entry the ids stay
        // empty and FindWork returns null at once.
        if (!all.empty()) GetWorkTypeByLearnType(all.back()->LearnType, ids);
        if (WorkInfo* w = FindWork(peo, ids, curtime)) return w;
        // A graduate who found nothing in the major tries a basic job in only 30 draws of 100.
        chance = 30;
    }
    // Draws are 0 to 99, so a chance of 100 always passes; the number is drawn all the same.
    if (eng::Random::Range(0, 100) < chance) {
        std::vector<int> ids;
        GetWorkTypeByLearnType(Learn_null, ids);
        return FindWork(peo, ids, curtime);
    }
    return nullptr;
}

// Tries the jobs in random order and takes the first offer that the person qualifies for and that
// pays more than now. On success it overwrites the person's own record, which must exist, and
// returns the offer it was copied from.
WorkInfo* WorkManager::FindWork(PeopleInfo* peo, const std::vector<int>& worktypelist, const TimeInfo& curtime) {
    if (worktypelist.empty() || !peo) return nullptr;
    std::vector<int> ids = worktypelist;
    // A shuffle in place: position i swaps with a random one from i to the end, so every order is
    // equally likely and no job is tried twice. It works on a copy, since the caller's list is
    // const.
    for (size_t i = 0; i < ids.size(); ++i) {
        size_t j = static_cast<size_t>(eng::Random::Range(static_cast<int32_t>(i), static_cast<int32_t>(ids.size())));
        std::swap(ids[i], ids[j]);
    }
    // Read once before the search, because the record it comes from is overwritten on success.
    int64_t curwage = peo->GetWages();
    for (int id : ids) {
        // One offer serves all levels tried below; the level it was created with is replaced.
        auto offer = CreateWorkInfo(id);
        // every level of the offer is drawn from the offer's seed
        SeededTermDraws draws(offer->Seed);
        // From the top down, so the best level that is both tried and met wins. Level 10 is the
        // highest at which anyone is hired this way.
        for (int lvl = 10; lvl >= 0; --lvl) {
            offer->SetLvl(lvl);
            // Each level is skipped in half of the cases. If someone qualifies for levels 0 to 4,
            // they get level 4 with a chance of 1/2, level 3 with 1/4 and so on, and miss this job
            // with 1/32.
            if (eng::Random::Range(0, 100) >= 50) continue;
            // the terms without the favour, and a better wage than now
            if (!MeetsTerms(id, offer->GetLvl(), draws, peo, curwage)) continue;
            // Before the copy: the old job passed here is the person's own record, and after
            // CopyWork the notice would name the new job twice.
            RecordWork(peo, peo->GetWorkInfo(), offer.get(), curtime);
            peo->GetWorkInfo()->CopyWork(*offer);
            // CopyWork leaves the hiring day alone, so without this line the seniority of the old
            // job would carry over.
            peo->GetWorkInfo()->EntryTime = curtime.totalDay;
            // Keeps the offer alive for the caller. The pointer holds until the next successful
            // search replaces it, and changing what it points to does not change the person's job.
            lastFound_ = std::move(offer);
            return lastFound_.get();
        }
    }
    return nullptr;
}

// Tells the player about a relative's job. A new job without an old one reads as hired, with an
// old one as changed, and an old one alone as promoted, so callers choose the wording by which
// pointer they leave null.
void WorkManager::RecordWork(PeopleInfo* peo, const WorkInfo* oldwork, const WorkInfo* newwork,
                             const TimeInfo& curtime) {
    auto* gdm = GameManager::GameDataManager();
    // Without a usable player there is nobody to tell, and the kin titles are seen from the
    // player.
    if (!gdm || !PeopleInfo::IsCanUse(gdm->FamilyM()->SelfInfo)) return;
    std::string title = KinTitle(peo);
    if (title.empty()) return;
    std::string text;
    if (newwork) {
        // A record with no job counts like no record, so a person out of work is reported as hired
        // and not as changing jobs.
        bool hadjob = oldwork && oldwork->WorkId != WorkType_null;
        if (!hadjob) {
            text = eng::Format(LgManager::GetEventLgById(184), title, peo->GetName(), newwork->GetName(),
                               CommonData::MoneySplit(newwork->GetWages()));
        } else {
            text = eng::Format(LgManager::GetEventLgById(185), title, peo->GetName(), newwork->GetName(),
                               CommonData::MoneySplit(newwork->GetWages()), oldwork->GetName(),
                               CommonData::MoneySplit(oldwork->GetWages()));
        }
    } else if (oldwork) {
        // The record has been raised already, so GetWages gives the pay after the promotion.
        text = eng::Format(LgManager::GetEventLgById(186), title, peo->GetName(),
                           CommonData::MoneySplit(oldwork->GetWages()));
    } else {
        return;
    }
    // The event takes over the finished text, so later changes to the job do not alter the notice.
    gdm->GameEventM()->AddGameEvent(std::make_unique<TipsEvent>(curtime.totalDay, text), false);
}

// ---- section ----

namespace {

// 0 before the first market; afterwards a draw of RefreshWorklist.
const SaveCodec<WorkManager>& Codec() {
    using C = SaveCodec<WorkManager>;
    // Only the seed is stored, because InitMarketWork can build every offer from it. The bound is
    // MaxSeed - 1 since the draw in RefreshWorklist leaves MaxSeed out.
    static const C codec("workmanager", {
                                            C::Int32("sd", &WorkManager::Seed,
                                                     SaveDomain::Range(WorkManager::MinSeed, WorkManager::MaxSeed - 1)),
                                        });
    return codec;
}

}  // namespace

std::string WorkManager::Save() { return Codec().Element("workmanager", *this, " />"); }

// Reads the seed alone and builds no offers; that is left to the first call that needs the market.
void WorkManager::Open(const eng::XmlNode& node) { Codec().Read(node, *this); }

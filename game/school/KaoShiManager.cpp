#include "school/KaoShiManager.h"

#include <algorithm>
#include <numeric>

#include "engine/Random.h"
#include "school/KaoShiInfo.h"
#include "school/SchoolManager.h"

// The banks hold only their first questions so far; the rest of the
// questions are still to be written.
#define KAOSHI_BANK(NAME, ...)                                          \
    const std::vector<KaoShiTempInfo>& KaoShiManager::NAME() {         \
        static const std::vector<KaoShiTempInfo> t = {__VA_ARGS__};    \
        return t;                                                      \
    }

KAOSHI_BANK(kaoshiTempInfo_youeryuan_yuwen, KaoShiTempInfo("1+1=？", "0", "3", "4", "2", 3, ""))
KAOSHI_BANK(kaoshiTempInfo_xiaoxue_yuwen,
            KaoShiTempInfo("“姑苏城外寒山寺”中的“姑苏”是指？", "杭州", "苏州", "徐州", "广州", 1, ""))
KAOSHI_BANK(kaoshiTempInfo_xiaoxue_shuxue,
            KaoShiTempInfo("7千克铁和7千克棉花相比，（ ）重 ？", "铁", "棉花", "一样", "不一定", 2, ""))
KAOSHI_BANK(kaoshiTempInfo_xiaoxue_yingyu, KaoShiTempInfo("R的小写字母____？", "r", "v", "i", "n", 0, ""),
            KaoShiTempInfo("OPQ选出字母的小写形式____？", "qpb", "obq", "opq", "obq", 2, ""))
KAOSHI_BANK(kaoshiTempInfo_chuzhong_shuxue,
            KaoShiTempInfo("圆的半径扩大为原来的3倍，它的面积是原来的()倍?", "3", "6", "9", "12", 2, ""))
KAOSHI_BANK(kaoshiTempInfo_chuzhong_wuli,
            KaoShiTempInfo("小明把一个中央有圆孔的铜垫片加热，他发现中央的圆孔？", "变大", "变小", "不变", "不知道", 0, ""))
KAOSHI_BANK(kaoshiTempInfo_chuzhong_huaxue,
            KaoShiTempInfo("造成煤气中毒的气体是？", "一氧化碳", "二氧化碳", "氧气", "氮气", 0, ""))
KAOSHI_BANK(kaoshiTempInfo_chuzhong_zhengzhi,
            KaoShiTempInfo("起诉虐待案件应是什么部门受理？", "人民检查院", "人民法院", "公安机关", "民政机关", 1, ""))
KAOSHI_BANK(kaoshiTempInfo_chuzhong_dili, KaoShiTempInfo("世界面积最小的大洋", "太平洋", "北冰洋", "印度洋", "大西洋", 1, ""))
KAOSHI_BANK(kaoshiTempInfo_chuzhong_lishi, KaoShiTempInfo("我国第一部纪传体通史是", "春秋", "史记", "资治通鉴", "左传", 1, ""))
KAOSHI_BANK(kaoshiTempInfo_chuzhong_shengwu,
            KaoShiTempInfo("下列蔬菜中富含铁质营养的是？", "大豆", "白菜", "土豆", "菠菜", 3, ""))
KAOSHI_BANK(kaoshiTempInfo_benke_0,
            KaoShiTempInfo("电子游戏中，EXP通常指代的是什么？", "气血值", "法力值", "暴击值", "经验值", 3, ""))

#undef KAOSHI_BANK

const std::vector<KaoShiTempInfo>& KaoShiManager::GetKaoShiBank(int schoolid, int learntype) {
    int lvl = SchoolManager::GetSchoolLvlById(schoolid);
    if (lvl == 1) return kaoshiTempInfo_youeryuan_yuwen();
    if (lvl == 2) {
        if (learntype == Learn_math) return kaoshiTempInfo_xiaoxue_shuxue();
        if (learntype == Learn_chinese) return kaoshiTempInfo_xiaoxue_yuwen();
        return kaoshiTempInfo_xiaoxue_yingyu();
    }
    if (lvl == 3 || lvl == 4) {
        switch (learntype) {
            case Learn_chinese: return kaoshiTempInfo_xiaoxue_yuwen();
            case Learn_math: return kaoshiTempInfo_chuzhong_shuxue();
            case Learn_english: return kaoshiTempInfo_xiaoxue_yingyu();
            case Learn_huaxue: return kaoshiTempInfo_chuzhong_huaxue();
            case Learn_wuli: return kaoshiTempInfo_chuzhong_wuli();
            case Learn_lishi: return kaoshiTempInfo_chuzhong_lishi();
            case Learn_zhengzhi: return kaoshiTempInfo_chuzhong_zhengzhi();
            case Learn_dili: return kaoshiTempInfo_chuzhong_dili();
            default: return kaoshiTempInfo_chuzhong_shengwu();
        }
    }
    return kaoshiTempInfo_benke_0();
}

const KaoShiTempInfo* KaoShiManager::GetKaoShiTempInfo(int schoolid, int learntype, int titleid) {
    const auto& bank = GetKaoShiBank(schoolid, learntype);
    if (titleid < 0 || titleid >= static_cast<int>(bank.size())) return nullptr;
    return &bank[static_cast<size_t>(titleid)];
}

void KaoShiManager::GetKaoShiList(int schoolid, int learntype, std::vector<std::unique_ptr<KaoShiInfo>>& datelist,
                                  int externdate, int kaotinum) {
    const auto& bank = KaoShiManager::GetKaoShiBank(schoolid, learntype);
    if (bank.empty() || kaotinum <= 0) return;
    std::vector<int> order(bank.size());
    std::iota(order.begin(), order.end(), 0);
    const int32_t n = static_cast<int32_t>(order.size());
    for (int32_t i = 0; i < n; ++i) {
        int32_t j = eng::Random::Range(i, n);
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
    const int count = std::min<int>(kaotinum, n);
    for (int k = 0; k < count; ++k) {
        auto q = std::make_unique<KaoShiInfo>();
        q->CurSchoolType = schoolid;
        q->CurSchoolLearnType = learntype;
        q->CurExternData = externdate;
        q->TitleId = order[static_cast<size_t>(k)];
        q->Number = k + 1;
        q->CurSelIndex = 0;
        datelist.push_back(std::move(q));
    }
}


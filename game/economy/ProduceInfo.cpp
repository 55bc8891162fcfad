#include "economy/ProduceInfo.h"

#include <algorithm>

#include "core/SaveFormatError.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"

namespace {
const char* const kClubDes[4] = {"为贵族人们提供世界级的摩托车娱乐、比赛", "为贵族人们提供世界级的超级跑车娱乐、比赛",
                                 "为贵族人们提供世界级的飞机娱乐、比赛", "为贵族人们提供世界级的摩托车骑玩娱乐、比赛"};
const char* const kResortDes = "为贵族人们提供美轮美奂的旅游胜地";
// Row counts of the four goods categories the clubs ask for.
const int kGoodsRows[4] = {12, 11, 10, 10};

int64_t Lerp(int64_t a, int64_t b, int lvl) {
    return static_cast<int64_t>(WorkManager::LinearInterpolation(0, 30, static_cast<float>(a), static_cast<float>(b),
                                                                 static_cast<float>(lvl)));
}
}  // namespace

const std::vector<ProduceTempInfo>& ProduceInfo::producetempinfarr() {
    static const std::vector<ProduceTempInfo> t = [] {
        struct R {
            const char* name;
            int64_t f0, f30, r0, r30, i0, i30;
        };
        const R rows[14] = {
            {"摩托车俱乐部", 1500, 20000, 5, 35, 40, 300},
            {"超跑俱乐部", 2000, 30000, 8, 40, 60, 400},
            {"飞机俱乐部", 3000, 40000, 10, 50, 70, 500},
            {"轮船俱乐部", 4000, 50000, 12, 60, 65, 580},
            {"开曼群岛旅游胜地", 5000, 100000, 14, 70, 100, 1000},
            {"瓦胡岛旅游胜地", 6000, 130000, 16, 80, 300, 1200},
            {"马尔代夫群岛旅游胜地", 7000, 160000, 18, 90, 400, 1400},
            {"圣卢西亚旅游胜地", 8000, 200000, 21, 97, 500, 1600},
            {"格林纳丁斯群岛旅游胜地", 9000, 250000, 23, 101, 600, 1800},
            {"圣托里尼岛旅游胜地", 11000, 300000, 24, 104, 700, 2100},
            {"尤卡坦半岛旅游胜地", 13000, 380000, 25, 107, 800, 2400},
            {"塔希提岛旅游胜地", 15000, 480000, 27, 111, 1000, 3000},
            {"海曼岛旅游胜地", 20000, 600000, 30, 117, 1500, 3800},
            {"塞舌尔群岛旅游胜地", 40000, 800000, 33, 121, 2000, 4500},
        };
        std::vector<ProduceTempInfo> v;
        for (int i = 0; i < 14; ++i) {
            ProduceTempInfo p;
            p.type = static_cast<ProduceType>(i);
            p.name = rows[i].name;
            p.des = i < 4 ? kClubDes[i] : kResortDes;
            p.fame0 = rows[i].f0;
            p.fame30 = rows[i].f30;
            p.rate0 = rows[i].r0;
            p.rate30 = rows[i].r30;
            p.income0 = rows[i].i0;
            p.income30 = rows[i].i30;
            v.push_back(p);
        }
        return v;
    }();
    return t;
}

const ProduceTempInfo& ProduceInfo::GetproduceTempInfo() const {
    const auto& t = producetempinfarr();
    int i = std::clamp(static_cast<int>(Producetype), 0, static_cast<int>(t.size()) - 1);
    return t[static_cast<size_t>(i)];
}

ProduceTermInfo ProduceInfo::GetproduceTermInfo(ProduceType type, int lvl) {
    ProduceTermInfo r;
    int ti = static_cast<int>(type);
    if (ti < 0 || ti > 13) return r;
    const ProduceTempInfo& row = producetempinfarr()[static_cast<size_t>(ti)];
    r.needshengwang = Lerp(row.fame0, row.fame30, lvl);
    int64_t rate = Lerp(row.rate0, row.rate30, lvl);
    int64_t u = Lerp(row.income0, row.income30, lvl);
    r.income = u * 120000;
    r.needmoneyrate = r.income * rate;
    if (ti < 4) r.needshechipinid = lvl < kGoodsRows[ti] ? ti * 100 + lvl : -1;
    else r.needshechipinid = lvl == 0 ? 400 + (ti - 4) : -1;
    return r;
}

ProduceTermInfo ProduceInfo::GetproduceTermInfo() const { return GetproduceTermInfo(Producetype, GetLevel()); }

std::string ProduceInfo::Save() const {
    return eng::Format("<produce type=\"{0}\" lvl=\"{1}\"></produce>", static_cast<int>(Producetype), GetLevel());
}

void ProduceInfo::Open(const eng::XmlNode& e) {
    int32_t t = 0;
    int64_t l = 0;
    if (!eng::ParseInt32(e.attribute("type").value(), t) || !eng::ParseInt64(e.attribute("lvl").value(), l))
        throw SaveFormatError("produce record: bad attribute");
    Producetype = static_cast<ProduceType>(t);
    level.SetValue(l);
}

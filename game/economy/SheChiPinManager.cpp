/*
 * Keeps what the family owns: luxury goods by id, industries with their levels, and relief
 * projects, along with their saving, loading and rules. An industry step starts at
 * GetproduceTermInfo, which works out fame, goods, cost and income from the level, goes through
 * GetproduceTermStr, which tests fame and goods, and ends in UpLvlProduce. Callers must test the
 * terms and charge the money first, as UpLvlProduce does neither. The industry and relief lists
 * given to screens hold raw pointers to the manager's records, so they must be dropped before
 * DelAllData or Open.
 */
#include "economy/SheChiPinManager.h"

#include <algorithm>
#include <cstring>

#include "core/GameContext.h"
#include "core/LgManager.h"
#include "core/SaveFormatError.h"
#include "core/SaveNode.h"
#include "economy/SheChiPinCellInfo.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Xml.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

// An empty list is left out altogether, so a new game without relief records saves just the
// section's tags; Open takes a left-out list as empty.
std::string SheChiPinManager::Save() {
    std::string s = "<shichipininfo>\n";
    if (!ownList.empty()) s += PeopleInfo::ListToString("own", ownList) + "\n";
    if (!ownproducelist.empty()) {
        s += "<ownproduces>";
        for (const auto& p : ownproducelist) s += "\n" + p->Save();
        s += "\n</ownproduces>\n";
    }
    if (!fupinList.empty()) {
        s += "<fupinglist>";
        for (const auto& it : fupinList) s += "\n" + it.second->Save();
        s += "\n</fupinglist>\n";
    }
    s += "</shichipininfo>\n";
    return s;
}

void SheChiPinManager::Open(const eng::XmlNode& dataelm) {
    // All three collections start empty, so a section read twice can never
    // double the industries or their income. What the writer never writes
    // (an unknown goods id, an industry outside the table or its levels, a
    // relief id outside 0..8, any id twice) refuses the file.
    DelAllData();
    // Each of the three lists at most once, and nothing else.
    const SaveNode section(dataelm, "shichipininfo");
    for (const SaveNode& list : section.Children({"own", "ownproduces", "fupinglist"})) {
        const eng::XmlNode c = list.Node();
        if (std::strcmp(c.name(), "own") == 0) {
            std::vector<int32_t> ids;
            PeopleInfo::StringToList(c, ids);
            for (int32_t id : ids) {
                // The id's hundreds pick the category whose range it must fall in: 105 is tested
                // against the cars, from 100 up. A negative such as -5 divides to category 0,
                // hence the separate sign test.
                int begin = 0, end = 0;
                GetSheChiPinRange(static_cast<SheChiType>(id / 100), begin, end);
                if (id < 0 || id < begin || id >= end) throw SaveFormatError("own: no such goods " + std::to_string(id));
                // Ids are added one by one, so this lookup sees those already read from the same
                // list.
                if (IsOwn(id)) throw SaveFormatError("own: goods " + std::to_string(id) + " twice");
                ownList.push_back(id);
            }
        } else if (std::strcmp(c.name(), "ownproduces") == 0) {
            for (const SaveNode& p : list.Records("produce")) {
                auto info = std::make_unique<ProduceInfo>();
                info->Open(p.Node());
                if (IsOwnProduce(info->Producetype)) throw SaveFormatError("produce: type twice");
                ownproducelist.push_back(std::move(info));
            }
        } else if (std::strcmp(c.name(), "fupinglist") == 0) {
            for (const SaveNode& p : list.Records("fupin")) {
                auto info = std::make_unique<FuPinCellInfo>();
                info->Open(p.Node());
                int id = info->GoodsId;
                if (id < 0 || id >= FuPinCount) throw SaveFormatError("fupin: no such project " + std::to_string(id));
                if (!fupinList.TryAdd(id, std::move(info)).second) throw SaveFormatError("fupin: project twice");
            }
        } else {
            list.Refuse(std::string("unknown element ") + c.name());
        }
    }
}

void SheChiPinManager::DelAllData() {
    ownList.clear();
    ownproducelist.clear();
    fupinList.Clear();
}

bool SheChiPinManager::IsOwn(int goodsid) const {
    return std::find(ownList.begin(), ownList.end(), goodsid) != ownList.end();
}

void SheChiPinManager::BuyGoods(int goodsid) {
    // Only records ownership: no price is charged here, and buying the same id again changes
    // nothing.
    if (!IsOwn(goodsid)) ownList.push_back(goodsid);
}

void SheChiPinManager::GetSheChiPin(SheChiType type, std::vector<std::unique_ptr<CellDataInfo>>& datalist) const {
    int begin = 0, end = 0;
    GetSheChiPinRange(type, begin, end);
    for (int id = begin; id < end; ++id) {
        auto row = std::make_unique<SheChiPinCellInfo>(id);
        row->IsOwn = IsOwn(id);
        datalist.push_back(std::move(row));
    }
}

int SheChiPinManager::GetOwnNumByType(SheChiType type) const {
    int begin = 0, end = 0;
    GetSheChiPinRange(type, begin, end);
    return static_cast<int>(std::count_if(ownList.begin(), ownList.end(), [&](int id) { return id >= begin && id < end; }));
}

// Open and UpLvlProduce keep to one record per type, so the first match is the answer. The pointer
// survives later additions, because the vector moves owning pointers and not the records.
ProduceInfo* SheChiPinManager::IsOwnProduce(ProduceType type) const {
    for (const auto& p : ownproducelist)
        if (p->Producetype == type) return p.get();
    return nullptr;
}

const std::vector<ProduceTempInfo>& SheChiPinManager::producetempinfarr() {
    static const std::vector<ProduceTempInfo> t = [] {
        const char* const clubs[4][2] = {
            {"摩托车俱乐部", "为贵族人们提供世界级的摩托车娱乐、比赛"},
            {"超跑俱乐部", "为贵族人们提供世界级的超级跑车娱乐、比赛"},
            {"飞机俱乐部", "为贵族人们提供世界级的飞机娱乐、比赛"},
            {"轮船俱乐部", "为贵族人们提供世界级的摩托车骑玩娱乐、比赛"},
        };
        const char* const resorts[10] = {"开曼群岛旅游胜地", "瓦胡岛旅游胜地", "马尔代夫群岛旅游胜地",
                                         "圣卢西亚旅游胜地", "格林纳丁斯群岛旅游胜地", "圣托里尼岛旅游胜地",
                                         "尤卡坦半岛旅游胜地", "塔希提岛旅游胜地", "海曼岛旅游胜地",
                                         "塞舌尔群岛旅游胜地"};
        std::vector<ProduceTempInfo> v;
        for (int i = 0; i < 4; ++i) v.emplace_back(static_cast<ProduceType>(i), clubs[i][0], clubs[i][1]);
        // Resorts follow the four clubs, so i = 0 becomes type 4. The row index must equal the
        // type value, because GetproduceTempInfo indexes by it.
        for (int i = 0; i < 10; ++i)
            v.emplace_back(static_cast<ProduceType>(4 + i), resorts[i], "为贵族人们提供美轮美奂的旅游胜地");
        return v;
    }();
    return t;
}

const ProduceTempInfo& SheChiPinManager::GetproduceTempInfo(ProduceType type) {
    const auto& t = producetempinfarr();
    const int i = std::clamp(static_cast<int>(type), 0, static_cast<int>(t.size()) - 1);
    return t[static_cast<size_t>(i)];
}

int SheChiPinManager::GetProduceList(std::vector<CellDataInfo*>& datelist,
                                     std::vector<std::unique_ptr<ProduceInfo>>& made) const {
    int created = 0;
    for (int i = 0; i < static_cast<int>(ProduceType::type_count); ++i) {
        const auto type = static_cast<ProduceType>(i);
        ProduceInfo* rec = IsOwnProduce(type);
        if (!rec) {
            // Level 0 records go to made and not to ownproducelist, so showing the list adds
            // nothing to the save.
            made.push_back(std::make_unique<ProduceInfo>());
            rec = made.back().get();
            rec->Producetype = type;
        }
        datelist.push_back(rec);
        if (rec->GetLevel() > 0) ++created;
    }
    return created;
}

namespace {
// What an industry's terms grow with: each pair is the value at level 0 and
// at level 30, on a straight line between them. Money comes in units of
// 120,000 yuan a year; a step costs the income times the multiplier.
struct ProduceLine {
    int64_t fame0, fame30;
    int64_t rate0, rate30;
    int64_t income0, income30;
};
// One row per ProduceType value, in that order. Row 0 at level 0 has fame 1500, multiplier 5 and
// income 40 units, or 4,800,000 yuan, so creating it costs 24,000,000.
constexpr ProduceLine kProduceLines[14] = {
    {1500, 20000, 5, 35, 40, 300},      {2000, 30000, 8, 40, 60, 400},      {3000, 40000, 10, 50, 70, 500},
    {4000, 50000, 12, 60, 65, 580},     {5000, 100000, 14, 70, 100, 1000},  {6000, 130000, 16, 80, 300, 1200},
    {7000, 160000, 18, 90, 400, 1400},  {8000, 200000, 21, 97, 500, 1600},  {9000, 250000, 23, 101, 600, 1800},
    {11000, 300000, 24, 104, 700, 2100}, {13000, 380000, 25, 107, 800, 2400}, {15000, 480000, 27, 111, 1000, 3000},
    {20000, 600000, 30, 117, 1500, 3800}, {40000, 800000, 33, 121, 2000, 4500},
};
constexpr int64_t kIncomeUnit = 120000;

int64_t Lerp(int64_t a, int64_t b, int lvl) {
    // The cast drops any fraction: row 0 at level 1 has fame 1500 + 18500 / 30 = 2116.67, giving
    // 2116.
    return static_cast<int64_t>(WorkManager::LinearInterpolation(0, 30, static_cast<float>(a), static_cast<float>(b),
                                                                 static_cast<float>(lvl)));
}

// The goods a club asks for at a level: the level's row of its category while
// the category has one.
int ClubGoodsRows(int type) {
    switch (type) {
        case 0: return SheChiPinManager::GetMTCSize();
        case 1: return SheChiPinManager::GetCarSize();
        case 2: return SheChiPinManager::GetFeiJiSize();
        default: return SheChiPinManager::GetLunChuanSize();
    }
}

std::string Red(const std::string& item) { return "<color=red>" + item + "</color>"; }
}  // namespace

ProduceTermInfo SheChiPinManager::GetproduceTermInfo(const ProduceInfo& info) const {
    ProduceTermInfo r;
    const int ti = static_cast<int>(info.Producetype);
    if (ti < 0 || ti >= static_cast<int>(ProduceType::type_count)) return r;
    const int lvl = info.GetLevel();
    const ProduceLine& row = kProduceLines[ti];
    r.needshengwang = Lerp(row.fame0, row.fame30, lvl);
    const int64_t rate = Lerp(row.rate0, row.rate30, lvl);
    // Units become yuan only after the interpolation, in 64-bit integers. Row 0 at level 15 earns
    // 170 units, or 20,400,000 yuan, and with multiplier 20 its next step costs 408,000,000.
    r.income = Lerp(row.income0, row.income30, lvl) * kIncomeUnit;
    r.needmoneyrate = r.income * rate;
    // A club at level 3 asks for row 3 of its own category, so the car club wants id 103, until
    // the rows run out. A resort asks for its island at creation alone: type 6 wants 402.
    if (ti < 4) r.needshechipinid = lvl < ClubGoodsRows(ti) ? ti * 100 + lvl : -1;
    else r.needshechipinid = lvl == 0 ? 400 + (ti - 4) : -1;
    return r;
}

bool SheChiPinManager::GetproduceTermStr(const ProduceInfo& info, std::string& termsStr) const {
    FamilyManager* family = GameContext::Family();
    const int64_t fame = family ? family->GetShengWang() : 0;
    const ProduceTermInfo terms = GetproduceTermInfo(info);
    bool met = true;
    if (terms.needshengwang > 0) {
        std::string item = eng::Format("{0}{1}+", LgManager::GetLgById(327), terms.needshengwang);
        if (fame < terms.needshengwang) {
            item = Red(item);
            met = false;
        }
        termsStr = eng::Format("{0}「{1}」", termsStr, item);
    }
    // Tests for 0 and up because goods id 0 is a real motorcycle; -1 means none.
    if (terms.needshechipinid >= 0) {
        std::string item =
            eng::Format("{0}“{1}”", LgManager::GetLgById(334), GetSheChiPinStruct(terms.needshechipinid).name);
        if (!IsOwn(terms.needshechipinid)) {
            item = Red(item);
            met = false;
        }
        termsStr = eng::Format("{0}「{1}」", termsStr, item);
    }
    return met;
}

// Runs the same code that builds the on-screen text, so the red items and this answer cannot
// disagree.
bool SheChiPinManager::IsFuHe(const ProduceInfo& info) const {
    std::string unused;
    return GetproduceTermStr(info, unused);
}

void SheChiPinManager::UpLvlProduce(ProduceInfo& info) {
    ProduceInfo* own = IsOwnProduce(info.Producetype);
    // The first step needs a record of the manager's own, because the passed one belongs to the
    // caller and may be freed at its next redraw. Level 0 is copied, then raised to 1 below.
    if (!own) {
        auto rec = std::make_unique<ProduceInfo>();
        rec->Producetype = info.Producetype;
        rec->level.SetValue(info.GetLevel());
        own = rec.get();
        ownproducelist.push_back(std::move(rec));
    }
    own->AddLvl();
    // For a created industry the caller may pass the stored record itself, already raised; a
    // separate one is brought in line.
    if (own != &info) info.level.SetValue(own->GetLevel());
}

int64_t SheChiPinManager::ProduceIncome() const {
    int64_t sum = 0;
    // Computed afresh from the present levels, so there is no stored total to keep in step.
    for (const auto& p : ownproducelist) sum += GetproduceTermInfo(*p).income;
    return sum;
}

void SheChiPinManager::RefreshFuPinState() {
    for (int id = 0; id < FuPinCount; ++id) {
        auto* rec = fupinList.Find(id);
        // Missing records are added, so afterwards ids 0..8 are all present, and old and new alike
        // are marked not owned.
        if (!rec) rec = fupinList.TryAdd(id, std::make_unique<FuPinCellInfo>(id)).first;
        (*rec)->IsOwn = false;
    }
}

int SheChiPinManager::GetFuPinList(std::vector<CellDataInfo*>& datalist) const {
    int funded = 0;
    // The map stays empty until Open or RefreshFuPinState fills it. It keeps ownership of the
    // records, so the receiver of datalist must not free them.
    for (const auto& it : fupinList) {
        datalist.push_back(it.second.get());
        if (it.second->IsOwn) ++funded;
    }
    return funded;
}

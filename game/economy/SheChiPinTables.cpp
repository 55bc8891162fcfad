// The static tables of the family assets: the five goods tables and the
// relief table. Names and prices are the game's; the descriptions and the
// stories come from assets/data/family_assets.txt.
#include <algorithm>

#include "economy/FamilyAssetTexts.h"
#include "economy/SheChiPinManager.h"

// A row's place in the table is the last two digits of its goods id, and the hundreds are the
// category, here 0. The number handed to GoodsDes is that same id, so a row inserted in the middle
// would move the later rows to other ids and away from their text keys. New rows belong at the
// end, and a table can hold at most 100 of them.
const std::vector<SheChiPinStruct>& SheChiPinManager::mTCInfo() {
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. The descriptions are fetched during that call and stored in the rows. The price 8 of
    // the first row means 8,000,000 yuan.
    static const std::vector<SheChiPinStruct> t = {
        {"川崎忍者H2", 8, FamilyAssetTexts::GoodsDes(0)},
        {"铃木隼", 18, FamilyAssetTexts::GoodsDes(1)},
        {"MV AgustaF4CC", 28, FamilyAssetTexts::GoodsDes(2)},
        {"Bimota Tesi 3D RaceCafe", 48, FamilyAssetTexts::GoodsDes(3)},
        {"Icon Sheene", 68, FamilyAssetTexts::GoodsDes(4)},
        {"Vyrus 987 C3 4V", 88, FamilyAssetTexts::GoodsDes(5)},
        {"Lazareth LM847", 99, FamilyAssetTexts::GoodsDes(6)},
        {"Lotus C-01", 128, FamilyAssetTexts::GoodsDes(7)},
        {"川崎H2r", 168, FamilyAssetTexts::GoodsDes(8)},
        {"MTT Y2K", 188, FamilyAssetTexts::GoodsDes(9)},
        {"Confederate B120 Wraith", 288, FamilyAssetTexts::GoodsDes(10)},
        {"道奇战斧", 588, FamilyAssetTexts::GoodsDes(11)},
    };
    return t;
}

// Goods ids 100 to 110. GetSheChiPinStruct also falls back to this table for hundreds it has no
// case for.
const std::vector<SheChiPinStruct>& SheChiPinManager::CarInfo() {
    static const std::vector<SheChiPinStruct> t = {
        {"法拉利拉斐尔", 68, FamilyAssetTexts::GoodsDes(100)},
        {"兰博基尼毒药", 88, FamilyAssetTexts::GoodsDes(101)},
        {"迈凯伦P1", 108, FamilyAssetTexts::GoodsDes(102)},
        {"阿波罗太阳神", 128, FamilyAssetTexts::GoodsDes(103)},
        {"帕加尼风之子", 188, FamilyAssetTexts::GoodsDes(104)},
        {"布加迪威龙", 288, FamilyAssetTexts::GoodsDes(105)},
        {"柯尼赛格CCR", 388, FamilyAssetTexts::GoodsDes(106)},
        {"轩尼诗毒蛇GT", 488, FamilyAssetTexts::GoodsDes(107)},
        {"西尔贝Ultimate Aero", 666, FamilyAssetTexts::GoodsDes(108)},
        {"Lykan hype", 888, FamilyAssetTexts::GoodsDes(109)},
        {"黄金跑车", 999, FamilyAssetTexts::GoodsDes(110)},
    };
    return t;
}

// Goods ids 300 to 309. This table stands before the planes in the source but after them in the
// ids, so the order of the functions says nothing about the category number.
const std::vector<SheChiPinStruct>& SheChiPinManager::lunchuanInfo() {
    static const std::vector<SheChiPinStruct> t = {
        {"海洋交响曲号", 108, FamilyAssetTexts::GoodsDes(300)},
        {"MSC OSCAR", 188, FamilyAssetTexts::GoodsDes(301)},
        {"EMMA MAERSK", 288, FamilyAssetTexts::GoodsDes(302)},
        {"MAERSK MC-KINNEY MOLLER", 488, FamilyAssetTexts::GoodsDes(303)},
        {"中海环球号（CSCL GLOBE）", 588, FamilyAssetTexts::GoodsDes(304)},
        {"OOCL HONG KONG", 688, FamilyAssetTexts::GoodsDes(305)},
        {"JMOL TRIUMPH", 888, FamilyAssetTexts::GoodsDes(306)},
        {"KNOCK NEVIS", 999, FamilyAssetTexts::GoodsDes(307)},
        {"PIONEERING SPIRIT", 1288, FamilyAssetTexts::GoodsDes(308)},
        {"PRELUDE FLNG", 1688, FamilyAssetTexts::GoodsDes(309)},
    };
    return t;
}

// Goods ids 200 to 209, as the text keys show.
const std::vector<SheChiPinStruct>& SheChiPinManager::feijiInfo() {
    static const std::vector<SheChiPinStruct> t = {
        {"JAS-39“鹰狮”", 188, FamilyAssetTexts::GoodsDes(200)},
        {"F16", 288, FamilyAssetTexts::GoodsDes(201)},
        {"歼10A", 488, FamilyAssetTexts::GoodsDes(202)},
        {"F-15", 588, FamilyAssetTexts::GoodsDes(203)},
        {"苏35", 688, FamilyAssetTexts::GoodsDes(204)},
        {"F/A-18", 788, FamilyAssetTexts::GoodsDes(205)},
        {"台风", 888, FamilyAssetTexts::GoodsDes(206)},
        {"阵风", 1099, FamilyAssetTexts::GoodsDes(207)},
        {"F22", 1888, FamilyAssetTexts::GoodsDes(208)},
        {"F35", 2888, FamilyAssetTexts::GoodsDes(209)},
    };
    return t;
}

// Goods ids 400 to 409. The dearest row, 9999, comes to 9,999,000,000 yuan, which no 32-bit
// integer holds; sums and prices taken from here need int64_t.
const std::vector<SheChiPinStruct>& SheChiPinManager::daoyuInfo() {
    static const std::vector<SheChiPinStruct> t = {
        {"开曼群岛", 800, FamilyAssetTexts::GoodsDes(400)},
        {"瓦胡岛", 980, FamilyAssetTexts::GoodsDes(401)},
        {"马尔代夫群岛", 1380, FamilyAssetTexts::GoodsDes(402)},
        {"圣卢西亚", 1680, FamilyAssetTexts::GoodsDes(403)},
        {"格林纳丁斯群岛", 1880, FamilyAssetTexts::GoodsDes(404)},
        {"圣托里尼岛", 2800, FamilyAssetTexts::GoodsDes(405)},
        {"尤卡坦半岛", 3800, FamilyAssetTexts::GoodsDes(406)},
        {"塔希提岛", 6800, FamilyAssetTexts::GoodsDes(407)},
        {"海曼岛", 8800, FamilyAssetTexts::GoodsDes(408)},
        {"塞舌尔群岛", 9999, FamilyAssetTexts::GoodsDes(409)},
    };
    return t;
}

// These rows are numbered from 0 with text keys of their own, read through FuPinDes. They have no
// goods id, so GetSheChiPinStruct cannot reach them.
const std::vector<FuPinStruct>& SheChiPinManager::fupinInfo() {
    static const std::vector<FuPinStruct> t = {
        {"空巢老人救助行动", 8, 50, FamilyAssetTexts::FuPinDes(0)},
        {"爱心包裹", 20, 150, FamilyAssetTexts::FuPinDes(1)},
        {"筑起大山学子上学梦", 30, 200, FamilyAssetTexts::FuPinDes(2)},
        {"山里娃的小小清洁包", 40, 300, FamilyAssetTexts::FuPinDes(3)},
        {"障碍儿童专注力", 50, 400, FamilyAssetTexts::FuPinDes(4)},
        {"读书寻梦计划", 60, 500, FamilyAssetTexts::FuPinDes(5)},
        {"大山孩子的梦想课桌", 70, 600, FamilyAssetTexts::FuPinDes(6)},
        {"阳光温暖陪伴计划", 80, 700, FamilyAssetTexts::FuPinDes(7)},
        {"给困境儿童爱的保障", 100, 800, FamilyAssetTexts::FuPinDes(8)},
    };
    return t;
}

namespace {
// Returns a reference into the table, not a copy. The table must have at least one row, because
// the upper bound of the clamp is size - 1.
template <class T>
const T& RowOf(const std::vector<T>& t, int index) {
    // An index outside the table gives the nearest end row instead of failing: in a table of 12
    // rows, -1 gives row 0 and 50 gives row 11.
    return t[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(t.size()) - 1))];
}
}  // namespace

// These lookups accept any index and report no error, so a caller that must tell a wrong index
// from a right one has to compare it with the table size first.
const SheChiPinStruct& SheChiPinManager::GetMTCInfo(int index) { return RowOf(mTCInfo(), index); }
const SheChiPinStruct& SheChiPinManager::GetCarInfo(int index) { return RowOf(CarInfo(), index); }
const SheChiPinStruct& SheChiPinManager::GetFeiJiInfo(int index) { return RowOf(feijiInfo(), index); }
const SheChiPinStruct& SheChiPinManager::GetLunChuanInfo(int index) { return RowOf(lunchuanInfo(), index); }
const SheChiPinStruct& SheChiPinManager::GetDaoYuinfo(int index) { return RowOf(daoyuInfo(), index); }
const FuPinStruct& SheChiPinManager::GetFuPinInfo(int index) { return RowOf(fupinInfo(), index); }

// Splits the id into category and row: 305 gives 3 and 5, the sixth ship. A row past the end is
// clamped within its category, so 250 gives the last plane.
const SheChiPinStruct& SheChiPinManager::GetSheChiPinStruct(int nid) {
    int index = nid % 100;
    switch (nid / 100) {
    case 0: return GetMTCInfo(index);
    case 2: return GetFeiJiInfo(index);
    case 3: return GetLunChuanInfo(index);
    case 4: return GetDaoYuinfo(index);
    // Takes category 1 and also every value without a case: 512 becomes car index 12, which is
    // clamped to the last car, row 10.
    default: return GetCarInfo(index);
    }
}

// Gives the ids of a category as a half-open range for a loop from beginid while below endid. A
// category value of 2 with ten rows gives 200 and 210, and 210 is no longer a valid id.
void SheChiPinManager::GetSheChiPinRange(SheChiType type, int& beginid, int& endid) {
    beginid = static_cast<int>(type) * 100;
    int rows = 0;
    switch (type) {
    case ShiChiType_motuoche: rows = GetMTCSize(); break;
    case ShiChiType_car: rows = GetCarSize(); break;
    case ShiChiType_feiji: rows = GetFeiJiSize(); break;
    case ShiChiType_lunchuan: rows = GetLunChuanSize(); break;
    case ShiChiType_daoyu: rows = GetDaoYuSize(); break;
    // An unlisted category keeps rows at 0, so both ends are equal and a loop over the range does
    // nothing.
    default: break;
    }
    endid = beginid + rows;
}

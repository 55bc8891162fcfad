/*
 * Owns the houses in a registry keyed by id and keeps a separate list of the ids on sale.
 * GeneralSellList replaces the yearly offer; a purchase takes an id off the sell list, and a sale
 * by its owner destroys the house. Ids come from a counter that must stay at or above every id in
 * the registry, which Open verifies. Operations that can destroy houses also change the edition,
 * which tells screens that their pointers may be stale.
 */
#include "economy/HouseManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/SaveCodec.h"
#include "core/SaveFormatError.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "people/PeopleInfo.h"

// GetHouseTempInfo looks rows up by position and saves store that position as the type, so
// reordering rows would turn existing houses into others.
const std::vector<HouseTempInfo>& HouseManager::houseTempInfo_arr() {
    static const std::vector<HouseTempInfo> t = {
        {0, "旭辉上城", 60, 2, "一室一厅"},
        {1, "天岳一号", 100, 3, "二室一厅"},
        {2, "现代城", 140, 4, "三室一厅"},
        {3, "滨江华府", 150, 4, "三室一厅"},
        {4, "星河one别墅", 1000, 6, "四居室"},
        {5, "桃花源别墅", 1200, 6, "四居室"},
        {6, "国际生态新城别墅", 1500, 6, "四居室"},
        {7, "原山小院别墅", 2000, 6, "四居室"},
        {8, "翡翠湾别墅", 2500, 6, "四居室"},
        {9, "玫瑰园别墅", 2700, 6, "四居室"},
        {10, "曲水风和别墅", 2900, 6, "四居室"},
        {11, "九曲河别墅", 3000, 6, "四居室"},
        {12, "长滩原麓别墅", 4000, 6, "四居室"},
        {13, "田园牧歌别墅", 5000, 6, "四居室"},
        {14, "锦绣玺岸别墅", 5500, 6, "四居室"},
        {15, "中俊天玺别墅", 6000, 6, "四居室"},
        {16, "阳光阿尔勒别墅", 7000, 6, "四居室"},
        {17, "南山院子别墅", 8000, 6, "四居室"},
        {18, "xxx", 999999999, 1, "xxxx"},
    };
    return t;
}

const HouseTempInfo& HouseManager::GetHouseTempInfo(int type) {
    const auto& t = houseTempInfo_arr();
    // Types outside the table never come from the market; the placeholder row stands in.
    if (type < 0 || type >= static_cast<int>(t.size())) return t.back();
    return t[static_cast<size_t>(type)];
}

namespace {

// The house counter: every id in the registry was issued by it, and the ids
// above it are room for every market to come.
const SaveCodec<HouseManager>& Codec() {
    using C = SaveCodec<HouseManager>;
    static const C codec("housemanager", {
                                             C::Int32("housekey", &HouseManager::__houseKey,
                                                      SaveDomain::Range(0, HouseManager::MaxHouseKey)),
                                         });
    return codec;
}

}  // namespace

std::string HouseManager::Save() {
    std::string s = Codec().Element("housemanager", *this, ">");
    s += "<houselist>";
    for (const auto& it : houseList) s += "\n" + it.second->Save();
    s += "\n</houselist>\n";
    // An empty sell list is left out, and Open reads its absence as nothing on sale. The house
    // list is written even when empty, because Open refuses a section without it.
    if (!selllist.empty()) s += PeopleInfo::ListToString("selllist", selllist);
    s += "</housemanager> ";
    return s;
}

void HouseManager::Open(const eng::XmlNode& node) {
    NewEdition();
    houseList.Clear();
    selllist.clear();
    const SaveNode section(node, "housemanager");
    Codec().Read(section, *this);
    const int32_t key = __houseKey;
    // The section holds one house list and at most one sell list.
    std::optional<SaveNode> list, sell;
    for (const SaveNode& c : section.Children({"houselist", "selllist"})) {
        if (c.Name() == "houselist") list = c;
        else if (c.Name() == "selllist") sell = c;
        else c.Refuse("unknown element " + c.Name());
    }
    if (!list) section.Refuse("no houselist");
    for (const SaveNode& c : list->Records("house")) {
        auto h = std::make_unique<HouseInfo>();
        h->Open(c.Node());
        // With a counter of 40, ids 1 to 40 are accepted; 41 is refused, being the id
        // GeneralHouseInfo would issue next.
        int id = h->HouseId;
        // Every id was issued by the counter: one at or above it would be
        // issued again to a new market house.
        if (id < 1 || id > key) throw SaveFormatError("housemanager: house id out of range " + std::to_string(id));
        if (!houseList.TryAdd(id, std::move(h)).second) throw SaveFormatError("housemanager: repeated house id");
    }
    if (sell) PeopleInfo::StringToList(sell->Node(), selllist);
    // Checked once the houses are read, as each id on sale must name one of them. A repeated id
    // would stay on offer after its purchase, since RemoveSellHouse erases a single entry.
    std::unordered_set<int32_t> onSale;
    for (int32_t id : selllist) {
        if (!GetHouseInfo(id)) throw SaveFormatError("housemanager: no house " + std::to_string(id) + " on sale");
        if (!onSale.insert(id).second) throw SaveFormatError("housemanager: house " + std::to_string(id) + " on sale twice");
    }
}

HouseInfo* HouseManager::GetHouseInfo(int houseKey) const {
    auto* p = houseList.Find(houseKey);
    return p ? p->get() : nullptr;
}

// Counts up before use, so the first id after a Reset is 1. The registry owns the new house; the
// returned pointer is for the caller to set the type, which is 0 until then.
HouseInfo* HouseManager::GeneralHouseInfo() {
    ++__houseKey;
    auto h = std::make_unique<HouseInfo>();
    h->HouseId = __houseKey;
    h->Seed = eng::Random::Range(HouseInfo::MinSeed, HouseInfo::MaxSeed);
    HouseInfo* raw = h.get();
    houseList.Put(raw->HouseId, std::move(h));
    return raw;
}

void HouseManager::GeneralSellList() {
    NewEdition();
    // Destroys the houses left unsold. Bought ones survive because RemoveSellHouse has already
    // taken their ids off this list.
    for (int id : selllist) houseList.Erase(id);
    selllist.clear();
    for (int i = 0; i < SellCount; ++i) {
        // Draws 0 to 17, which leaves out the placeholder row 18.
        int type = eng::Random::Range(0, 18);
        HouseInfo* h = GeneralHouseInfo();
        h->HouseType = type;
        selllist.push_back(h->HouseId);
    }
}

// Appends in offering order without clearing datalist, and skips an id that has no house.
void HouseManager::GetSellHouseList(std::vector<CellDataInfo*>& datalist) const {
    for (int id : selllist)
        if (HouseInfo* h = GetHouseInfo(id)) datalist.push_back(h);
}

// The house itself lives on, so pointers to it stay valid and the edition does not change.
void HouseManager::RemoveSellHouse(int houseid) {
    auto it = std::find(selllist.begin(), selllist.end(), houseid);
    if (it != selllist.end()) selllist.erase(it);
}

// Destroys the house, so callers must read what they need and drop their pointers first. The sell
// list is not touched.
void HouseManager::RemoveHouse(int houseid) {
    NewEdition();
    houseList.Erase(houseid);
}

void HouseManager::BuyHouse(HouseInfo* info, int day) {
    if (!info) return;
    info->BuyTime = day;
    info->BuyPrice = info->GetPrice();
}

// Ids start again from 1, but the edition goes on rising from a counter shared by all managers, so
// rows of the former game cannot match it.
void HouseManager::Reset() {
    NewEdition();
    __houseKey = 0;
    houseList.Clear();
    selllist.clear();
}

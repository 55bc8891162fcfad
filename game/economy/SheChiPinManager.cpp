#include "economy/SheChiPinManager.h"

#include <algorithm>
#include <cstring>

#include "core/SaveFormatError.h"
#include "economy/SheChiPinCellInfo.h"
#include "people/PeopleInfo.h"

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
    for (auto c = dataelm.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (std::strcmp(c.name(), "own") == 0) {
            std::vector<int32_t> ids;
            PeopleInfo::StringToList(c, ids);
            for (int32_t id : ids) {
                int begin = 0, end = 0;
                GetSheChiPinRange(static_cast<SheChiType>(id / 100), begin, end);
                if (id < 0 || id < begin || id >= end) throw SaveFormatError("own: no such goods " + std::to_string(id));
                if (IsOwn(id)) throw SaveFormatError("own: goods " + std::to_string(id) + " twice");
                ownList.push_back(id);
            }
        } else if (std::strcmp(c.name(), "ownproduces") == 0) {
            for (auto p = c.first_child(); p; p = p.next_sibling()) {
                if (p.type() != pugi::node_element) continue;
                auto info = std::make_unique<ProduceInfo>();
                info->Open(p);
                int type = static_cast<int>(info->Producetype);
                if (type < 0 || type >= static_cast<int>(ProduceType::type_count))
                    throw SaveFormatError("produce: no such type " + std::to_string(type));
                if (info->GetLevel() < 1 || info->GetLevel() > GetMaxProduceLvl())
                    throw SaveFormatError("produce: level out of range");
                if (IsOwnProduce(info->Producetype)) throw SaveFormatError("produce: type twice");
                ownproducelist.push_back(std::move(info));
            }
        } else if (std::strcmp(c.name(), "fupinglist") == 0) {
            for (auto p = c.first_child(); p; p = p.next_sibling()) {
                if (p.type() != pugi::node_element) continue;
                auto info = std::make_unique<FuPinCellInfo>();
                info->Open(p);
                int id = info->GoodsId;
                if (id < 0 || id >= FuPinCount) throw SaveFormatError("fupin: no such project " + std::to_string(id));
                if (!fupinList.TryAdd(id, std::move(info)).second) throw SaveFormatError("fupin: project twice");
            }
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

ProduceInfo* SheChiPinManager::IsOwnProduce(ProduceType type) const {
    for (const auto& p : ownproducelist)
        if (p->Producetype == type) return p.get();
    return nullptr;
}

int64_t SheChiPinManager::ProduceIncome() const {
    int64_t sum = 0;
    for (const auto& p : ownproducelist) sum += p->GetproduceTermInfo().income;
    return sum;
}

void SheChiPinManager::RefreshFuPinState() {
    for (int id = 0; id < FuPinCount; ++id) {
        auto* rec = fupinList.Find(id);
        if (!rec) rec = fupinList.TryAdd(id, std::make_unique<FuPinCellInfo>(id)).first;
        (*rec)->IsOwn = false;
    }
}

int SheChiPinManager::GetFuPinList(std::vector<CellDataInfo*>& datalist) const {
    int funded = 0;
    for (const auto& it : fupinList) {
        datalist.push_back(it.second.get());
        if (it.second->IsOwn) ++funded;
    }
    return funded;
}

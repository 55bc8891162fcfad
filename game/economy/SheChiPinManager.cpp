#include "economy/SheChiPinManager.h"

#include <algorithm>
#include <cstring>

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
    ownList.clear();
    for (auto c = dataelm.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (std::strcmp(c.name(), "own") == 0) {
            PeopleInfo::StringToList(c, ownList);
        } else if (std::strcmp(c.name(), "ownproduces") == 0) {
            for (auto p = c.first_child(); p; p = p.next_sibling()) {
                if (p.type() != pugi::node_element) continue;
                auto info = std::make_unique<ProduceInfo>();
                info->Open(p);
                ownproducelist.push_back(std::move(info));
            }
        } else if (std::strcmp(c.name(), "fupinglist") == 0) {
            for (auto p = c.first_child(); p; p = p.next_sibling()) {
                if (p.type() != pugi::node_element) continue;
                auto info = std::make_unique<FuPinCellInfo>();
                info->Open(p);
                int id = info->GoodsId;
                fupinList.Put(id, std::move(info));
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

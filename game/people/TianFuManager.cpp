/*
 * Keeps the talent table and draws new talents. A kind is used as a row position and not matched
 * against the stored id, so repeated ids do not disturb the names. AddTianFu and GetTianFuList
 * both go through CreateTienFu, which sets the level from two random draws, and pass the owned
 * result on to a person or to the caller's list.
 */
#include "people/TianFuManager.h"

#include "engine/Random.h"
#include "people/PeopleInfo.h"

const std::vector<TianFuTempInfo>& TianFuManager::tianfuTempInfo_arr() {
    // The id column is kept as stored (rows 4, 5 and 14 repeat an id).
    static const std::vector<TianFuTempInfo> arr = {
        {static_cast<TianFuType>(0), "学霸"},
        {static_cast<TianFuType>(1), "中国象棋"},
        {static_cast<TianFuType>(2), "国际象棋"},
        {static_cast<TianFuType>(3), "围棋"},
        {static_cast<TianFuType>(3), "五子棋"},
        {static_cast<TianFuType>(3), "乒乓球"},
        {static_cast<TianFuType>(6), "足球"},
        {static_cast<TianFuType>(7), "篮球"},
        {static_cast<TianFuType>(8), "羽毛球"},
        {static_cast<TianFuType>(9), "跑步"},
        {static_cast<TianFuType>(10), "骨骼惊奇"},
        {static_cast<TianFuType>(11), "唱歌"},
        {static_cast<TianFuType>(12), "跳舞"},
        {static_cast<TianFuType>(13), "抗冻"},
        {static_cast<TianFuType>(13), "抗压强"},
        {static_cast<TianFuType>(15), "统帅"},
        {static_cast<TianFuType>(16), "name"},
    };
    return arr;
}

TianFuTempInfo TianFuManager::GetTianFuTempInfo(TianFuType tianfuid) {
    const auto& arr = tianfuTempInfo_arr();
    int i = static_cast<int>(tianfuid);
    // A negative kind or one of 17 and up falls to the last row, so the index below is valid for
    // any value.
    if (i < 0 || i >= static_cast<int>(arr.size())) i = static_cast<int>(arr.size()) - 1;
    return arr[static_cast<size_t>(i)];
}

std::string TianFuManager::GetTianFuName(TianFuType tianfuid, int lvl) {
    return GetTianFuTempInfo(tianfuid).name + "Lv." + std::to_string(lvl);
}

std::unique_ptr<TianFuInfo> TianFuManager::CreateTienFu(TianFuType type) {
    auto info = std::make_unique<TianFuInfo>(type);
    int r = eng::Random::Range(0, 100);
    int m = 39;
    // The first draw sets the ceiling of the second: 85 gives m = 59, and the level lands in
    // 1..59, since Range leaves out its upper bound.
    if (r < 80) m = 39;
    else if (r < 90) m = 59;
    else if (r < 97) m = 79;
    else m = 19;
    info->SetTianFuLvl(eng::Random::Range(0, m) + 1);
    return info;
}

TianFuInfo* TianFuManager::AddTianFu(PeopleInfo* targetpeo, TianFuType tianfuid) {
    auto info = CreateTienFu(tianfuid);
    // Checked after the creation, so a null person still uses up two random draws; the talent is
    // freed on return.
    if (!targetpeo) return nullptr;
    return targetpeo->AddTianFuInfo(std::move(info));
}

void TianFuManager::GetTianFuList(std::vector<std::unique_ptr<TianFuInfo>>& datalist) {
    for (int k = 6; k <= 15; ++k) datalist.push_back(CreateTienFu(static_cast<TianFuType>(k)));
}

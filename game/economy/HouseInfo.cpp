/*
 * Prices, describes and saves a single house. The texts and base price come from the table row
 * picked by HouseType, while the market price is rebuilt from Seed and the year, so a save needs
 * the seed but not the current price.
 */
#include "economy/HouseInfo.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/SaveCodec.h"
#include "economy/HouseManager.h"
#include "engine/Format.h"
#include "engine/Random.h"

HouseInfo::HouseInfo(int hId) : HouseId(hId), Seed(eng::Random::Range(MinSeed, MaxSeed)) {}

const HouseTempInfo& HouseInfo::GetHouseTempInfo() const { return HouseManager::GetHouseTempInfo(HouseType); }
std::string HouseInfo::GetName() { return GetHouseTempInfo().name; }
std::string HouseInfo::GetDes() const { return GetHouseTempInfo().des; }
int HouseInfo::GetPeoNum() const { return GetHouseTempInfo().peonum; }

// Without game data the price is that of the first game year.
int64_t HouseInfo::GetPrice() const {
    auto* gdm = GameManager::GameDataManager();
    int year = gdm ? gdm->GetTimeInfo().year : CommonData::GetBeginYear();
    return GetPriceInYear(year);
}

// Walks the price one step a year from the base price, the first game year already taking one
// step. The same seed and year give the same result, so changing the number or order of draws
// would reprice the houses in existing saves.
int64_t HouseInfo::GetPriceInYear(int year) const {
    // The price walk replays from the house's seed: its own generator.
    eng::RandomGen rng(Seed);
    const HouseTempInfo& row = GetHouseTempInfo();
    int n = year - CommonData::GetBeginYear() + 1;
    float v = static_cast<float>(row.price * 10000);
    for (int i = 0; i < n; ++i) v = CommonData::NormalRand(v, v * 0.01f, rng);
    float f = static_cast<float>(row.price / 200);
    v = std::max(f, v);
    int64_t r = static_cast<int64_t>(v);
    // Integer division rounds down to a multiple of 5000: 612345 becomes 122 * 5000 = 610000.
    return r / 5000 * 5000;
}

namespace {

// A type of the market's draw, a seed of GeneralHouseInfo's draw, a purchase
// day of the calendar (0: never bought) and a price paid.
const SaveCodec<HouseInfo>& Codec() {
    using C = SaveCodec<HouseInfo>;
    static const C codec("house record",
                         {
                             C::Int32("id", &HouseInfo::HouseId, SaveDomain::Range(1, HouseManager::MaxHouseKey)),
                             C::Int32("type", &HouseInfo::HouseType, SaveDomain::Range(0, HouseType_cout - 1)),
                             C::Int32("seed", &HouseInfo::Seed,
                                      SaveDomain::Range(HouseInfo::MinSeed, HouseInfo::MaxSeed - 1)),
                             C::Int32("buytime", &HouseInfo::BuyTime, SaveDomain::Days()),
                             C::Int64("buyprice", &HouseInfo::BuyPrice, SaveDomain::Range(0, CommonData::MoneyLimit)),
                         });
    return codec;
}

}  // namespace

std::string HouseInfo::Save() const { return Codec().Element("house", *this, " />"); }

void HouseInfo::Open(const eng::XmlNode& e) { Codec().Read(e, *this); }

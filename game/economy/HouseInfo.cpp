#include "economy/HouseInfo.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/SaveDomain.h"
#include "core/SaveFormatError.h"
#include "economy/HouseManager.h"
#include "engine/Format.h"
#include "engine/Random.h"

HouseInfo::HouseInfo(int hId) : HouseId(hId), Seed(eng::Random::Range(MinSeed, MaxSeed)) {}

const HouseTempInfo& HouseInfo::GetHouseTempInfo() const { return HouseManager::GetHouseTempInfo(HouseType); }
std::string HouseInfo::GetName() { return GetHouseTempInfo().name; }
std::string HouseInfo::GetDes() const { return GetHouseTempInfo().des; }
int HouseInfo::GetPeoNum() const { return GetHouseTempInfo().peonum; }

int64_t HouseInfo::GetPrice() const {
    auto* gdm = GameManager::GameDataManager();
    int year = gdm ? gdm->GetTimeInfo().year : CommonData::GetBeginYear();
    return GetPriceInYear(year);
}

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
    return r / 5000 * 5000;
}

std::string HouseInfo::Save() const {
    return eng::Format("<house id=\"{0}\" type=\"{1}\" seed=\"{2}\" buytime=\"{3}\" buyprice=\"{4}\" />", HouseId,
                       HouseType, Seed, BuyTime, static_cast<long long>(BuyPrice));
}

void HouseInfo::Open(const eng::XmlNode& e) {
    int32_t id = 0, type = 0, seed = 0, bt = 0;
    int64_t bp = 0;
    if (!eng::ParseInt32(e.attribute("id").value(), id) || !eng::ParseInt32(e.attribute("type").value(), type) ||
        !eng::ParseInt32(e.attribute("seed").value(), seed) || !eng::ParseInt32(e.attribute("buytime").value(), bt) ||
        !eng::ParseInt64(e.attribute("buyprice").value(), bp))
        throw SaveFormatError("house record: bad attribute");
    // A type of the market's draw, a seed of GeneralHouseInfo's draw, a
    // purchase day of the calendar (0: never bought) and a price paid.
    if (type < 0 || type >= HouseType_cout) throw SaveFormatError("house record: unknown type");
    if (seed < MinSeed || seed >= MaxSeed) throw SaveFormatError("house record: bad seed");
    if (!SaveDomain::Days().Holds(bt)) throw SaveFormatError("house record: buytime outside the calendar");
    if (bp < 0 || bp > CommonData::MoneyLimit) throw SaveFormatError("house record: bad buyprice");
    HouseId = id;
    HouseType = type;
    Seed = seed;
    BuyTime = bt;
    BuyPrice = bp;
}

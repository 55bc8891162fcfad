#include "people/TianFuInfo.h"

#include <algorithm>

#include "core/SaveCodec.h"
#include "people/TianFuManager.h"

int TianFuInfo::GetTianFuLvl() const { return static_cast<int>(tianfulvl.GetShowValue()); }

void TianFuInfo::SetTianFuLvl(int v) {
    tianfulvl.SetValue(std::clamp(v, 1, TianFuManager::GetTianFuMaxLvl()));
}

void TianFuInfo::UpLvl() { SetTianFuLvl(GetTianFuLvl() + 1); }

void TianFuInfo::UpMaxLvl() { SetTianFuLvl(TianFuManager::GetTianFuMaxLvl()); }

TianFuTempInfo TianFuInfo::GetTianFuTempInfo() const { return TianFuManager::GetTianFuTempInfo(TianFuId); }

std::string TianFuInfo::GetName() { return TianFuManager::GetTianFuName(TianFuId, GetTianFuLvl()); }

namespace {

// The rules hold a level within 1..99; a level raised by hand past it loads
// as it is, as long as the level arithmetic has room.
constexpr int kLoadedLvlMax = 9999;

const SaveCodec<TianFuInfo>& Codec() {
    using C = SaveCodec<TianFuInfo>;
    static const C codec("talent", {
                                       C::Int32("id", &TianFuInfo::TianFuId, SaveDomain::Range(0, tianf_count - 1)),
                                       C::Masked64("lvl", &TianFuInfo::tianfulvl, SaveDomain::Range(1, kLoadedLvlMax)),
                                   });
    return codec;
}

}  // namespace

std::string TianFuInfo::Save() const { return Codec().Element("t", *this, "/>"); }

void TianFuInfo::Open(const eng::XmlNode& dateElm) { Codec().Read(dateElm, *this); }

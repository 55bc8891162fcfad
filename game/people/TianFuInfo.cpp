#include "people/TianFuInfo.h"

#include <algorithm>

#include "core/SaveFormatError.h"
#include "engine/Format.h"
#include "people/TianFuManager.h"

int TianFuInfo::GetTianFuLvl() const { return static_cast<int>(tianfulvl.GetShowValue()); }

void TianFuInfo::SetTianFuLvl(int v) {
    tianfulvl.SetValue(std::clamp(v, 1, TianFuManager::GetTianFuMaxLvl()));
}

void TianFuInfo::UpLvl() { SetTianFuLvl(GetTianFuLvl() + 1); }

void TianFuInfo::UpMaxLvl() { SetTianFuLvl(TianFuManager::GetTianFuMaxLvl()); }

TianFuTempInfo TianFuInfo::GetTianFuTempInfo() const { return TianFuManager::GetTianFuTempInfo(TianFuId); }

std::string TianFuInfo::GetName() { return TianFuManager::GetTianFuName(TianFuId, GetTianFuLvl()); }

std::string TianFuInfo::Save() const {
    return eng::Format("<t id=\"{0}\" lvl=\"{1}\"/>", static_cast<int>(TianFuId), tianfulvl.GetShowValue());
}

void TianFuInfo::Open(const eng::XmlNode& dateElm) {
    eng::XmlAttr a = dateElm.attribute("id");
    eng::XmlAttr l = dateElm.attribute("lvl");
    int32_t id = 0;
    int64_t lvl = 0;
    if (!a || !eng::ParseInt32(a.value(), id)) throw SaveFormatError("talent: bad id");
    if (id < 0 || id >= tianf_count) throw SaveFormatError("talent: unknown kind " + std::string(a.value()));
    if (!l || !eng::ParseInt64(l.value(), lvl)) throw SaveFormatError("talent: bad lvl");
    TianFuId = static_cast<TianFuType>(id);
    tianfulvl.SetValue(lvl);
}

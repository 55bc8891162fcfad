#include "people/GeneInfo.h"

#include "core/SaveFormatError.h"
#include "engine/Format.h"
#include "people/GeneManager.h"

GeneTempInfo GeneInfo::GetGeneTempInfo() const { return GeneManager::GetGeneTempInfo(GeneId); }

std::string GeneInfo::GetName() { return GetGeneTempInfo().name; }

std::string GeneInfo::Save() const { return eng::Format("<g id=\"{0}\"/>", static_cast<int>(GeneId)); }

void GeneInfo::Open(const eng::XmlNode& dateElm) {
    eng::XmlAttr a = dateElm.attribute("id");
    int32_t v = 0;
    if (!a || !eng::ParseInt32(a.value(), v)) throw SaveFormatError("gene: bad id");
    if (v < 0 || v >= gene_count) throw SaveFormatError("gene: unknown kind " + std::string(a.value()));
    GeneId = static_cast<GeneType>(v);
}

/*
 * Stores a gene in the save as its id alone; the name comes from the gene table whenever it is
 * asked for.
 */
#include "people/GeneInfo.h"

#include "core/SaveCodec.h"
#include "people/GeneManager.h"

GeneTempInfo GeneInfo::GetGeneTempInfo() const { return GeneManager::GetGeneTempInfo(GeneId); }

std::string GeneInfo::GetName() { return GetGeneTempInfo().name; }

namespace {

const SaveCodec<GeneInfo>& Codec() {
    using C = SaveCodec<GeneInfo>;
    // gene_count (20) is the table's placeholder row, so the accepted ids end at 19.
    static const C codec("gene", {C::Int32("id", &GeneInfo::GeneId, SaveDomain::Range(0, gene_count - 1))});
    return codec;
}

}  // namespace

std::string GeneInfo::Save() const { return Codec().Element("g", *this, "/>"); }

void GeneInfo::Open(const eng::XmlNode& dateElm) { Codec().Read(dateElm, *this); }

#pragma once
// A special gene a person carries, and the kinds of genes.
#include <string>

#include "engine/XmlFwd.h"
#include "core/CellDataInfo.h"

enum GeneType : int {
    gene_child_2 = 0,
    gene_child_3 = 1,
    gene_child_4 = 2,
    gene_erduoxiaokong = 3,
    gene_huangjinxueye = 4,
    gene_shuangcengjiemao = 5,
    gene_gaoxueya = 6,
    gene_tangniaobing = 7,
    gene_semang = 8,
    gene_zhuru = 9,
    gene_tangshi = 10,
    gene_baihua = 11,
    gene_goulou = 12,
    gene_juren = 13,
    gene_buyunbuxu = 14,
    gene_shouwanaocao = 15,
    gene_shuimianshao = 16,
    gene_buzhangrou = 17,
    gene_gutouchaomi = 18,
    gene_qianheren = 19,
    gene_count = 20,
};

// One row of the gene table.
struct GeneTempInfo {
    GeneType genetid = gene_count;
    std::string name;
    GeneTempInfo() = default;
    GeneTempInfo(GeneType id, std::string n) : genetid(id), name(std::move(n)) {}
};

class GeneInfo : public CellDataInfo {
public:
    GeneType GeneId = gene_child_2;

    GeneInfo() = default;
    explicit GeneInfo(GeneType id) : GeneId(id) {}

    GeneTempInfo GetGeneTempInfo() const;
    std::string GetName() override;
    // <g id="3"/>
    std::string Save() const;
    // Throws SaveFormatError when "id" is missing, not a number or not a gene.
    void Open(const eng::XmlNode& dateElm);
};

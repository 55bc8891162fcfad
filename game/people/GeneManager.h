#pragma once
// The gene table. The manager keeps no state: genes live in the persons.
#include <memory>
#include <string>
#include <vector>

#include "core/SectionlessManager.h"
#include "people/GeneInfo.h"

class GeneManager : public SectionlessManager {
public:
    static constexpr int GeneRowCount = 21;
    static const std::vector<GeneTempInfo>& geneTempInfo_arr();

    // Row `geneid` of the table; an id outside it gives the placeholder row.
    static GeneTempInfo GetGeneTempInfo(GeneType geneid);
    static int GetPeoGeneCount() { return 5; }
    // Appends 20 new records with GeneId 0..19.
    void GetGeneListList(std::vector<std::unique_ptr<GeneInfo>>& datalist);

    void DailySettlement() {}
};

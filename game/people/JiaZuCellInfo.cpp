/*
 * Fills and reads one generation: list entries are cast to people without a check, null ones are
 * dropped, and the first person added under an id stays.
 */
#include "people/JiaZuCellInfo.h"

#include "people/PeopleInfo.h"

void JiaZuCellInfo::AddPeoPleInfo(PeopleInfo* peoinfo) {
    if (peoinfo) peopleDict.TryAdd(peoinfo->PeoPleID, peoinfo);
}

void JiaZuCellInfo::AddPeoPleList(const std::vector<CellDataInfo*>& listinfo) {
    for (CellDataInfo* c : listinfo) AddPeoPleInfo(static_cast<PeopleInfo*>(c));
}

void JiaZuCellInfo::GetPeopleList(std::vector<PeopleInfo*>& out) const {
    for (const auto& it : peopleDict) out.push_back(it.second);
}

void JiaZuCellInfo::GetPeopleList(std::vector<CellDataInfo*>& out) const {
    for (const auto& it : peopleDict) out.push_back(it.second);
}

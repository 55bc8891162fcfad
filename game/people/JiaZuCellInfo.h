#pragma once
// One generation of the family tree: its members in the order the walk met
// them, each held once, and its number (1 for the family root).
#include <cstdint>
#include <vector>

#include "core/CellDataInfo.h"
#include "core/IdOrderedMap.h"

class PeopleInfo;

class JiaZuCellInfo : public CellDataInfo {
public:
    IdOrderedMap<int32_t, PeopleInfo*> peopleDict;
    int Layer = 0;
    // Never changed by the game: the tree shows every generation open.
    bool IsOpen = false;

    // Adds the person unless its id is already here.
    void AddPeoPleInfo(PeopleInfo* peoinfo);
    void AddPeoPleList(const std::vector<CellDataInfo*>& listinfo);
    int GetPeopleNum() const { return static_cast<int>(peopleDict.size()); }
    // Append the members in the order they were added.
    void GetPeopleList(std::vector<PeopleInfo*>& out) const;
    void GetPeopleList(std::vector<CellDataInfo*>& out) const;
};

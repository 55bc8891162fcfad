#pragma once
// Rows of the job tables and the terms of one job at one level.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Data_2.h"

// A row of a job-name table.
struct WorkTempInfo {
    int32_t workid = 0;
    std::string name;
    WorkTempInfo() = default;
    WorkTempInfo(int32_t id, std::string n) : workid(id), name(std::move(n)) {}
};

// What a job asks and pays at one level; regenerated from id, level and seed.
struct WorkTermInfo {
    int learnvalue = 0;  // overall knowledge required, 0 = none
    static constexpr int kBossMyd = 100;
    int bossmyd = kBossMyd;  // boss favour required for the player's promotion (the same for every job)
    int wages = 0;       // monthly wage
    std::vector<Data_2> peopleattrlist;  // (PeoAttr, bound)
    std::vector<Data_2> skilllist;       // (SkillType, level)
    std::vector<Data_2> learnlist;       // (SchoolLearnType, knowledge of the major)
    std::vector<Data_2> tianfulist;      // (TianFuType, talent level)
    WorkTermInfo() = default;
    explicit WorkTermInfo(int) {}
};

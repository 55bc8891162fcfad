#pragma once
// What a venue makes of the candidate it finds: how likely each education
// level is (the target's own level gets a bonus), the range of the seven
// attributes and the usual age.
#include <array>
#include <vector>

#include "people/XiangQinInfo.h"

struct XiangQinOuYuTemp {
    // Weights of the education levels 0..7.
    std::array<int, 8> weights{};
    // Added to the weight of the target's own level.
    int bonus = 0;
    // Each attribute is drawn from lo up to, not including, hi.
    int attrLo = 0;
    int attrHi = 0;
    // The mean of the age draw, in years.
    int meanAge = 0;

    // The row of a venue 0..3; any other type gives the agency's row.
    static const XiangQinOuYuTemp& Get(XiangQinType type);
    // The weights of the venue with the bonus on the target's level
    // (a level outside 0..7 gets no bonus).
    static std::vector<int> Weights(XiangQinType type, int targetXueLi);
};

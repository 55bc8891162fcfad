#pragma once
// The terms of an industry's next step from a level, and its yearly income
// at that level.
#include <cstdint>

struct ProduceTermInfo {
    int64_t needshengwang = 0;    // family fame needed
    int32_t needshechipinid = -1; // goods the family must own; -1 for none
    int64_t needmoneyrate = 0;    // what the step costs, in yuan
    int64_t income = 0;           // yearly income at this level, in yuan
};

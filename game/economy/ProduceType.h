#pragma once
// The family industries, which are also the rows of the industry table: four
// clubs, then the resorts of the islands 400..409.
#include <cstdint>

enum class ProduceType : int32_t {
    type_motuoche = 0,
    type_car = 1,
    type_feiji = 2,
    type_lunchuan = 3,
    type_daoyu_0 = 4,
    type_daoyu_1 = 5,
    type_daoyu_2 = 6,
    type_daoyu_3 = 7,
    type_daoyu_4 = 8,
    type_daoyu_5 = 9,
    type_daoyu_6 = 10,
    type_daoyu_7 = 11,
    type_daoyu_8 = 12,
    type_daoyu_9 = 13,
    type_count = 14,
};

#pragma once
// Nanny tiers and the row of one tier in the nanny table.
#include <cstdint>
#include <string>
#include <utility>

enum BaoMuType : int {
    BaoMuType_null = 0,  // no nanny
    BaoMuType_chuji = 1,
    BaoMuType_zhongji = 2,
    BaoMuType_gaoji = 3,
    BaoMuType_teji = 4,
    BaoMuType_count = 5,
};

struct BaoMuTempInfo {
    BaoMuType baomuid = BaoMuType_null;
    std::string name;
    int64_t moneycost = 0;    // monthly price in yuan
    float jiaoyulevel = 0.0f; // teaching strength
    BaoMuTempInfo() = default;
    BaoMuTempInfo(BaoMuType id, std::string n, int64_t cost, float level)
        : baomuid(id), name(std::move(n)), moneycost(cost), jiaoyulevel(level) {}
};

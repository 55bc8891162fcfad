#pragma once
// The girls' given names, in their fixed order. A woman stores the position of
// her given name (counted across the five arrays in the order below), and the
// game file saves it, so the arrays never change order or text.
// Read through PeopleName (name kind 1); this class offers no operation.

class GirlName {
public:
    static constexpr int kSize0 = 801;   // positions 0 to 800
    static constexpr int kSize1 = 960;   // 801 to 1760
    static constexpr int kSize2 = 758;   // 1761 to 2518
    static constexpr int kSize3 = 880;   // 2519 to 3398
    static constexpr int kSize4 = 760;   // 3399 to 4158

    static const char* const girlNameArr_cn_0[kSize0];
    static const char* const girlNameArr_cn_1[kSize1];
    static const char* const girlNameArr_cn_2[kSize2];
    static const char* const girlNameArr_cn_3[kSize3];
    static const char* const girlNameArr_cn_4[kSize4];

    GirlName() = delete;
};

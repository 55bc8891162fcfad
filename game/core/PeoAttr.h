#pragma once
// The seven attributes of a person and one change of an attribute.
#include <cstdint>

enum PeoAttr : int {
    PeoAttr_qs = 0,  // 情商
    PeoAttr_zs = 1,  // 智商
    PeoAttr_yz = 2,  // 颜值
    PeoAttr_lx = 3,  // 良心
    PeoAttr_jk = 4,  // 健康
    PeoAttr_ms = 5,  // 名声
    PeoAttr_xq = 6,  // 心情
    PeoAttr_count = 7,
};

struct PeoAttrInfo {
    PeoAttr peoAttr = PeoAttr_count;
    int32_t num = 0;
    PeoAttrInfo() = default;
    PeoAttrInfo(PeoAttr a, int32_t n) : peoAttr(a), num(n) {}
};

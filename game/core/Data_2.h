#pragma once
// A plain pair of integers (a kind and a level, a rank and a size ...).

struct Data_2 {
    int v1 = 0;
    int v2 = 0;
    Data_2() = default;
    Data_2(int _v1, int _v2) : v1(_v1), v2(_v2) {}
    bool operator==(const Data_2&) const = default;
};

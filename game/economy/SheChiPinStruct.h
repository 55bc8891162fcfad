#pragma once
// One luxury good of the goods tables: its name, its price in units of
// 1,000,000 yuan and its description.
#include <cstdint>
#include <string>

struct SheChiPinStruct {
    SheChiPinStruct() = default;
    SheChiPinStruct(std::string name_, int64_t price_, std::string des_)
        : name(std::move(name_)), price(price_), des(std::move(des_)) {}

    std::string name;
    int64_t price = 0;
    std::string des;

    // The price in yuan.
    int64_t Price() const { return price * 1000000; }
};

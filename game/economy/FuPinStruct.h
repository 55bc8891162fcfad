#pragma once
// One poverty-relief project of the relief table: its name, its price in
// units of 1,000,000 yuan, the family fame a funding without a video gives,
// and its story.
#include <cstdint>
#include <string>

struct FuPinStruct {
    FuPinStruct() = default;
    FuPinStruct(std::string name_, int64_t price_, int32_t addsw_, std::string des_)
        : name(std::move(name_)), price(price_), addsw(addsw_), des(std::move(des_)) {}

    std::string name;
    int64_t price = 0;
    int32_t addsw = 0;
    std::string des;

    // The price in yuan.
    int64_t Price() const { return price * 1000000; }
};

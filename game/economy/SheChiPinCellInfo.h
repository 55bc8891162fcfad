#pragma once
// One luxury good as a row of the goods list: its id, and whether the family
// owned it when the row was built.
#include <cstdint>
#include <string>

#include "core/CellDataInfo.h"
#include "economy/SheChiPinStruct.h"

class SheChiPinCellInfo : public CellDataInfo {
public:
    explicit SheChiPinCellInfo(int goodsid) : GoodsId(goodsid) {}

    int32_t GoodsId = 0;
    bool IsOwn = false;

    const SheChiPinStruct& GetInfo() const;
    std::string GetName() override { return GetInfo().name; }
    const std::string& GetDes() const { return GetInfo().des; }
    // The price in yuan.
    int64_t GetPrice() const { return GetInfo().Price(); }
};

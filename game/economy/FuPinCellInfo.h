#pragma once
// The family's state of one poverty-relief project.
#include <cstdint>
#include <string>

#include "core/TempData.h"
#include "engine/XmlFwd.h"
#include "core/CellDataInfo.h"
#include "economy/FuPinStruct.h"

class FuPinCellInfo : public CellDataInfo {
public:
    FuPinCellInfo() = default;
    explicit FuPinCellInfo(int id) : GoodsId(id) {}

    int32_t GoodsId = 0;   // the project id
    bool IsOwn = false;    // funded in the current game year
    TempData fupincount{true};
    // Far more years than a game can last.
    static constexpr int64_t MaxFuPinCount = 1000000000000000;

    int64_t GetFuPinCount() const { return fupincount.GetShowValue(); }
    void BeginFuPin() {
        IsOwn = true;
        fupincount.AddValue(1);
    }

    // The row of a project id, and this project's own row.
    static const FuPinStruct& GetFuPinStruct(int nid);
    const FuPinStruct& GetInfo() const { return GetFuPinStruct(GoodsId); }
    std::string GetName() override { return GetInfo().name; }
    int32_t GetAddSw() const { return GetInfo().addsw; }
    const std::string& GetDes() const { return GetInfo().des; }
    // The price in yuan.
    int64_t GetPrice() const { return GetInfo().Price(); }

    std::string Save() const;
    // Throws SaveFormatError when an attribute is missing or not a number.
    void Open(const eng::XmlNode& dateElm);
};

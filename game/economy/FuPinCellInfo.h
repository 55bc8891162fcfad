#pragma once
// The family's state of one poverty-relief project.
#include <cstdint>
#include <string>

#include "core/TempData.h"
#include "engine/Xml.h"
#include "core/CellDataInfo.h"

class FuPinCellInfo : public CellDataInfo {
public:
    FuPinCellInfo() = default;
    explicit FuPinCellInfo(int id) : GoodsId(id) {}

    int32_t GoodsId = 0;   // the project id
    bool IsOwn = false;    // funded in the current game year
    TempData fupincount{true};

    int64_t GetFuPinCount() const { return fupincount.GetShowValue(); }
    void BeginFuPin() {
        IsOwn = true;
        fupincount.AddValue(1);
    }

    std::string Save() const;
    // Throws SaveFormatError when an attribute is missing or not a number.
    void Open(const eng::XmlNode& dateElm);
};

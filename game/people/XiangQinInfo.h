#pragma once
// A blind-date venue as a list row.
#include <string>

#include "core/CellDataInfo.h"

enum XiangQinType : int {
    gongyuan = 0,      // park
    dianshi = 1,       // TV dating show
    jiuba = 2,         // bar
    tavilohunjia = 3,  // marriage agency
    count = 4,
};

// One venue row of the blind-date table.
struct XiangQinTempInfo {
    XiangQinType type = gongyuan;
    std::string name;
    int money = 0;
    int tili = 0;
    std::string filename;
    XiangQinTempInfo() = default;
    XiangQinTempInfo(XiangQinType t, std::string n, int m, int ti, std::string f)
        : type(t), name(std::move(n)), money(m), tili(ti), filename(std::move(f)) {}
};

class XiangQinInfo : public CellDataInfo {
public:
    XiangQinInfo() = default;
    explicit XiangQinInfo(::XiangQinType t) : XiangQinType(t) {}

    ::XiangQinType XiangQinType = gongyuan;

    const XiangQinTempInfo& GetXiangQinTempInfo() const;
    std::string GetName() override;
    int GetTili() const;
    int GetMoney() const;
    // "xiangqin/" + the venue's icon file.
    std::string GetIcon() const;
};

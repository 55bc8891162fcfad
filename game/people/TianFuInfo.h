#pragma once
// A talent of a person with its level 1..99, and the kinds of talents.
#include <string>

#include "core/TempData.h"
#include "engine/XmlFwd.h"
#include "core/CellDataInfo.h"

enum TianFuType : int {
    tianfu_xueba = 0,
    tianfu_xiangqi = 1,
    tianfu_guojixiangqi = 2,
    tianfu_weiqi = 3,
    tianfu_wuziqi = 4,
    tianfu_pingpangqiu = 5,
    tianfu_zuqiu = 6,
    tianfu_lanqiu = 7,
    tianfu_yumaoqiu = 8,
    tianfu_paobu = 9,
    tianf_gugejingqi = 10,
    tianfu_changge = 11,
    tianfu_tiaowu = 12,
    tianfu_kangdong = 13,
    tianfu_kangyaqiang = 14,
    tianfu_yuanshuai = 15,
    tianf_count = 16,
};

// One row of the talent table. The id column is kept as stored; lookups go
// by row position.
struct TianFuTempInfo {
    TianFuType tianfuid = tianf_count;
    std::string name;
    TianFuTempInfo() = default;
    TianFuTempInfo(TianFuType id, std::string n) : tianfuid(id), name(std::move(n)) {}
};

class TianFuInfo : public CellDataInfo {
public:
    TianFuType TianFuId = tianfu_xueba;
    TempData tianfulvl{true};

    TianFuInfo() = default;
    explicit TianFuInfo(TianFuType id) : TianFuId(id) {}

    int GetTianFuLvl() const;
    // Holds the level within 1..99.
    void SetTianFuLvl(int v);
    void UpLvl();
    void UpMaxLvl();
    TianFuTempInfo GetTianFuTempInfo() const;
    std::string GetName() override;
    // <t id="0" lvl="12"/>
    std::string Save() const;
    // The level is read as stored, without clamping. Throws SaveFormatError
    // on a missing or bad number or an unknown talent.
    void Open(const eng::XmlNode& dateElm);
};

#pragma once
// The family assets: owned luxury goods, family industries and the
// poverty-relief projects, saved as the section <shichipininfo>.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IDataManager.h"
#include "economy/FuPinCellInfo.h"
#include "economy/FuPinStruct.h"
#include "economy/ProduceInfo.h"
#include "economy/ProduceTempInfo.h"
#include "economy/ProduceTermInfo.h"
#include "economy/SheChiPinStruct.h"
#include "engine/XmlFwd.h"
#include "core/IdOrderedMap.h"

class CellDataInfo;

// The goods categories; a goods id is category * 100 + the row in its table.
enum SheChiType : int32_t {
    ShiChiType_motuoche = 0,  // motorcycles, ids 0..11
    ShiChiType_car = 1,       // super cars, ids 100..110
    ShiChiType_feiji = 2,     // fighter planes, ids 200..209
    ShiChiType_lunchuan = 3,  // ships, ids 300..309
    ShiChiType_daoyu = 4,     // islands, ids 400..409
    ShiChiType_count = 5,
};

class SheChiPinManager : public IDataManager {
public:
    SheChiPinManager() = default;

    std::vector<int32_t> ownList;                              // owned goods ids, in purchase order
    std::vector<std::unique_ptr<ProduceInfo>> ownproducelist;  // created industries, in creation order
    IdOrderedMap<int, std::unique_ptr<FuPinCellInfo>> fupinList;  // relief projects by id

    static constexpr int FuPinCount = 9;  // relief projects 0..8

    void Init() override {}
    std::string FileKey() const override { return "shichipininfo"; }
    // The section text, ending with a line feed.
    std::string Save() override;
    // Reads the section. Throws SaveFormatError on a damaged record.
    void Open(const eng::XmlNode& dataelm) override;
    // New game: no goods, no industries, no relief records.
    void DelAllData();
    // The yearly hook: every relief project is available again.
    void YearBeginEvent() { RefreshFuPinState(); }

    // ---- goods ----
    // The five goods tables, in the order they are declared, and the relief table.
    static const std::vector<SheChiPinStruct>& mTCInfo();
    static const std::vector<SheChiPinStruct>& CarInfo();
    static const std::vector<SheChiPinStruct>& lunchuanInfo();
    static const std::vector<SheChiPinStruct>& feijiInfo();
    static const std::vector<SheChiPinStruct>& daoyuInfo();
    static const std::vector<FuPinStruct>& fupinInfo();

    // The ids of a category: beginid .. endid - 1 (none for another value).
    static void GetSheChiPinRange(SheChiType type, int& beginid, int& endid);
    static int GetMTCSize() { return static_cast<int>(mTCInfo().size()); }
    static int GetCarSize() { return static_cast<int>(CarInfo().size()); }
    static int GetFeiJiSize() { return static_cast<int>(feijiInfo().size()); }
    static int GetLunChuanSize() { return static_cast<int>(lunchuanInfo().size()); }
    static int GetDaoYuSize() { return static_cast<int>(daoyuInfo().size()); }
    // A row of a table; an index past the last row gives the last row (a
    // negative one the first).
    static const SheChiPinStruct& GetMTCInfo(int index);
    static const SheChiPinStruct& GetCarInfo(int index);
    static const SheChiPinStruct& GetFeiJiInfo(int index);
    static const SheChiPinStruct& GetLunChuanInfo(int index);
    static const SheChiPinStruct& GetDaoYuinfo(int index);
    // The row of a goods id: the hundreds digit picks the table (0
    // motorcycles, 2 planes, 3 ships, 4 islands, any other the cars).
    static const SheChiPinStruct& GetSheChiPinStruct(int nid);
    bool IsOwn(int goodsid) const;
    void BuyGoods(int goodsid);
    // One row record per id of the category, in id order (the caller owns them).
    void GetSheChiPin(SheChiType type, std::vector<std::unique_ptr<CellDataInfo>>& datalist) const;
    int GetOwnNumByType(SheChiType type) const;

    // ---- industries ----
    static int GetMaxProduceLvl() { return 30; }
    // The industry table, 14 rows in type order.
    static const std::vector<ProduceTempInfo>& producetempinfarr();
    // The row of a type; a value past the last row gives the last row (a
    // negative one the first).
    static const ProduceTempInfo& GetproduceTempInfo(ProduceType type);
    // The created industry of a type, or null.
    ProduceInfo* IsOwnProduce(ProduceType type) const;
    // One row per type 0..13 in order: the created record of the type, or a
    // fresh record at level 0, made into `made` (the caller keeps it while the
    // rows are shown). Returns how many of the rows are created.
    int GetProduceList(std::vector<CellDataInfo*>& datelist, std::vector<std::unique_ptr<ProduceInfo>>& made) const;
    // The terms of the next step from the record's level, and its income at
    // that level.
    ProduceTermInfo GetproduceTermInfo(const ProduceInfo& info) const;
    // Appends the terms text (each item in corner brackets, an unmet one in
    // red) to termsStr; true when every term is met.
    bool GetproduceTermStr(const ProduceInfo& info, std::string& termsStr) const;
    bool IsFuHe(const ProduceInfo& info) const;
    // One level up for the industry of the record's type; the first step
    // creates it (a record of its own, appended in creation order). The
    // record passed shows the new level too.
    void UpLvlProduce(ProduceInfo& info);
    // The summed yearly income of the industries at their levels.
    int64_t ProduceIncome() const;

    // ---- relief ----
    static int GetFuPinSize() { return static_cast<int>(fupinInfo().size()); }
    static const FuPinStruct& GetFuPinInfo(int index);
    void RefreshFuPinState();
    int GetFuPinList(std::vector<CellDataInfo*>& datalist) const;
};

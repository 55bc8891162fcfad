#pragma once
// The family assets: owned luxury goods, family industries and the
// poverty-relief projects, saved as the section <shichipininfo>.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IDataManager.h"
#include "economy/FuPinCellInfo.h"
#include "economy/ProduceInfo.h"
#include "engine/Xml.h"
#include "core/IdOrderedMap.h"

class CellDataInfo;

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
    bool IsOwn(int goodsid) const;
    void BuyGoods(int goodsid);

    // ---- industries ----
    static int GetMaxProduceLvl() { return 30; }
    ProduceInfo* IsOwnProduce(ProduceType type) const;
    // The summed yearly income of the industries at their levels.
    int64_t ProduceIncome() const;

    // ---- relief ----
    void RefreshFuPinState();
    int GetFuPinList(std::vector<CellDataInfo*>& datalist) const;
};

#pragma once
// Fixed name tables: attribute names, nanny tiers, birthplaces, education
// levels and constellations, and the short attribute-change texts.
// Every getter clamps an index outside its table to the table's last row.
#include <string>
#include <vector>

#include "core/BaoMuTempInfo.h"
#include "core/PeoAttr.h"
#include "core/PlaceType.h"
#include "core/XingZuo.h"
#include "core/XueLiType.h"

namespace eng { class RandomGen; }

class DataEnum {
public:
    static const std::string unkonwstr;  // "unKonw"

    // The tables, filled on first use.
    static const std::vector<std::string>& peoAttrname_cn();        // 8 rows
    static const std::vector<BaoMuTempInfo>& baomutempinfoarr();    // 6 rows
    static const std::vector<std::string>& placename_cn();          // 28 rows
    static const std::vector<std::string>& xueliType_cn();          // 9 rows
    static const std::vector<std::string>& xingzuoname_cn();        // 13 rows
    static const std::vector<std::string>& xingzuodes_cn();         // 12 rows
    static const std::vector<XingZuoTime>& xingzuotime();           // 12 rows

    static const std::string& PeoAttrName(PeoAttr type);
    static const std::string& PlaceName(PlaceType type);
    static const std::string& GetXueLiType(XueLiType type);
    static const std::string& XingZuoName(XingZuo type);
    static const std::string& GetXingZuoDes(XingZuo xz);
    static BaoMuTempInfo GetBaoMuTempInfo(BaoMuType type);
    // The icon path of a constellation; "" outside 0..11.
    static std::string GetXZFile(XingZuo type);

    // A uniform birthplace.
    static PlaceType RandomPlace();
    static PlaceType RandomPlace(eng::RandomGen& rng);

    // The constellation of an absolute day number.
    static XingZuo GetXingZuo(int day);

    // "「情商 +5」"
    static std::string PeoAttrChange(const PeoAttrInfo& attrinfo);
    // "( 「情商 +5」「智商 -3」) "
    static std::string PeoAttrChange(const std::vector<PeoAttrInfo>& infoList);
};

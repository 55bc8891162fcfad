/*
 * Turns enum values into display text and icon paths, and works out constellations and random
 * birthplaces. Raw arrays are copied once into function-local static vectors, and the name,
 * description and nanny lookups index those vectors by enum value through one bounds-checked
 * helper. Row order is therefore part of the contract: moving a row changes what an enum value
 * shows. The attribute-change texts build on the name lookup.
 */
#include "core/DataEnum.h"

#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"

const std::string DataEnum::unkonwstr = "unKonw";

namespace {

const char* const kPeoAttrName[8] = {
    "情商", "智商", "颜值", "良心", "健康", "名声", "心情", "unKonw",
};

const char* const kPlaceName[28] = {
    "河北", "山西", "辽宁", "吉林", "黑龙江", "江苏", "浙江", "安徽", "福建", "江西",
    "山东", "河南", "湖北", "湖南", "广东", "海南", "四川", "贵州", "云南", "陕西",
    "甘肃", "青海", "台湾", "北京", "天津", "上海", "重庆", "unKonw",
};

const char* const kXueLiName[9] = {
    "无", "幼儿园", "小学", "初中", "高中", "本科", "硕士", "博士", "unKonw",
};

// This table has no placeholder row of its own, which keeps it parallel to the icon and
// description arrays; xingzuoname_cn appends one as index 12.
const char* const kXingZuoName[12] = {"水瓶座", "双鱼座", "白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座", "天秤座", "天蝎座", "射手座", "摩羯座"};
const char* const kXingZuoFile[12] = {
    "xingzuo/shuipingzuo",
    "xingzuo/shuangyuzuo",
    "xingzuo/baiyangzuo",
    "xingzuo/jinniuzuo",
    "xingzuo/shuangzizuo",
    "xingzuo/juxiezuo",
    "xingzuo/shizizuo",
    "xingzuo/chunvzuo",
    "xingzuo/tianpingzuo",
    "xingzuo/tianxiezuo",
    "xingzuo/sheshouzuo",
    "xingzuo/mojiezuo",
};
const char* const kXingZuoDes[12] = {
    "独创力、宽容、理想、先见之明、友爱、慈善、独立",
    "自觉、唯美的、柏拉图式的爱、幻想、牺牲奉献、 善良、好脾气",
    "充满希望、和蔼可亲、行动力、活力充沛、诚心诚意、天生长才、勇敢",
    "浪漫、决断能力、逻辑性思考、勤勉、灵巧、热心、忍耐心",
    "多样性、洞察力、开朗、反映机智、演技佳、宽大、魅力，善变",
    "第六感、主观、反应佳、想象力、慎重、执着、毅力",
    "自尊心、慈善、权利、思考、保护他人、忠诚心、热情",
    "有板有眼、服务、鉴赏力、完美主义、谦虚、头脑清晰、实际",
    "理想主义、公正、追求、社交手腕强、审美观、魅力、 艺术力强、美丽、善良",
    "神秘、逻辑决断能力、理性、独立、直觉、规律、奉献、观察力 、真正魅力、冥想",
    "理性、勇敢、细心、发展力、活泼、廉耻心、热心 ，可爱",
    "优越、聪明、实际、野心、可靠、不屈不挠、宽大 、乐观",
};


template <class T, size_t N>
std::vector<std::string> ToVector(const T (&rows)[N]) {
    return std::vector<std::string>(std::begin(rows), std::end(rows));
}

// The row of an index, or the table's last row for an index outside it.
template <class T>
const T& Clamp(const std::vector<T>& table, int index) {
    // back() needs a table with at least one row. The result refers into the table, so callers
    // must pass one that outlives it, as the static vectors here do.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return table.back();
    return table[static_cast<size_t>(index)];
}

} // namespace

const std::vector<std::string>& DataEnum::peoAttrname_cn() {
    static const std::vector<std::string> rows = ToVector(kPeoAttrName);
    return rows;
}

const std::vector<BaoMuTempInfo>& DataEnum::baomutempinfoarr() {
    // Lookup goes by position and not by the type stored in the row, so rows must follow the
    // numeric order of BaoMuType. The last row also answers for a type outside the table.
    static const std::vector<BaoMuTempInfo> rows = {
        BaoMuTempInfo(BaoMuType_null, "xxx", 8000, 0.0f),
        BaoMuTempInfo(BaoMuType_chuji, "初级保姆", 8000, 0.2f),
        BaoMuTempInfo(BaoMuType_zhongji, "中级保姆", 15000, 0.4f),
        BaoMuTempInfo(BaoMuType_gaoji, "高级保姆", 30000, 0.6f),
        BaoMuTempInfo(BaoMuType_teji, "特级保姆", 50000, 0.9f),
        BaoMuTempInfo(BaoMuType_count, "xxx保姆", 10000, 0.0f),
    };
    return rows;
}

const std::vector<std::string>& DataEnum::placename_cn() {
    static const std::vector<std::string> rows = ToVector(kPlaceName);
    return rows;
}

const std::vector<std::string>& DataEnum::xueliType_cn() {
    static const std::vector<std::string> rows = ToVector(kXueLiName);
    return rows;
}

const std::vector<std::string>& DataEnum::xingzuoname_cn() {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> v = ToVector(kXingZuoName);
        v.emplace_back("unKonw");
        return v;
    }();
    return rows;
}

const std::vector<std::string>& DataEnum::xingzuodes_cn() {
    static const std::vector<std::string> rows = ToVector(kXingZuoDes);
    return rows;
}

const std::vector<XingZuoTime>& DataEnum::xingzuotime() {
    // Both ends are inclusive and each row starts the day after the previous one ends, on 30-day
    // months, so no day falls between two signs.
    static const std::vector<XingZuoTime> rows = {
        XingZuoTime(1, 21, 2, 19),    // 水瓶座
        XingZuoTime(2, 20, 3, 20),    // 双鱼座
        XingZuoTime(3, 21, 4, 20),    // 白羊座
        XingZuoTime(4, 21, 5, 21),    // 金牛座
        XingZuoTime(5, 22, 6, 21),    // 双子座
        XingZuoTime(6, 22, 7, 23),    // 巨蟹座
        XingZuoTime(7, 24, 8, 23),    // 狮子座
        XingZuoTime(8, 24, 9, 23),    // 处女座
        XingZuoTime(9, 24, 10, 23),   // 天秤座
        XingZuoTime(10, 24, 11, 22),  // 天蝎座
        XingZuoTime(11, 23, 12, 21),  // 射手座
        XingZuoTime(12, 22, 1, 20),   // 摩羯座 (every other day)
    };
    return rows;
}

const std::string& DataEnum::PeoAttrName(PeoAttr type) { return Clamp(peoAttrname_cn(), type); }

const std::string& DataEnum::PlaceName(PlaceType type) { return Clamp(placename_cn(), type); }

const std::string& DataEnum::GetXueLiType(XueLiType type) { return Clamp(xueliType_cn(), type); }

const std::string& DataEnum::XingZuoName(XingZuo type) { return Clamp(xingzuoname_cn(), type); }

// With no placeholder in this table, index 12 gives the text of 摩羯座, while XingZuoName gives
// "unKonw" and GetXZFile an empty string.
const std::string& DataEnum::GetXingZuoDes(XingZuo xz) { return Clamp(xingzuodes_cn(), xz); }

BaoMuTempInfo DataEnum::GetBaoMuTempInfo(BaoMuType type) { return Clamp(baomutempinfoarr(), type); }

std::string DataEnum::GetXZFile(XingZuo type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i > 11) return std::string();
    return kXingZuoFile[i];
}

PlaceType DataEnum::RandomPlace() { return RandomPlace(eng::Random::Global()); }

PlaceType DataEnum::RandomPlace(eng::RandomGen& rng) {
    return static_cast<PlaceType>(rng.Range(0, static_cast<int>(PlaceType_count)));
}

XingZuo DataEnum::GetXingZuo(int day) {
    const int o = day % 360;  // day of the year; 0 for the 360th day
    const std::vector<XingZuoTime>& times = xingzuotime();
    // 摩羯座 stays out of the loop because it wraps the year end: its first day is 11 * 30 + 22 = 352
    // and its last is 20, so no day could pass the range test. Day 360 has remainder 0, matches no
    // row and falls through to it.
    for (int i = XingZuo_shuiping; i <= XingZuo_sheshou; ++i) {
        const XingZuoTime& t = times[static_cast<size_t>(i)];
        // Months and days count from 1, so 双鱼座 runs from 1 * 30 + 20 = 50 to 2 * 30 + 20 = 80; day
        // 411 has remainder 51 and lands there.
        const int first = (t.month0 - 1) * 30 + t.day0;
        const int last = (t.month1 - 1) * 30 + t.day1;
        if (first <= o && o <= last) return static_cast<XingZuo>(i);
    }
    return XingZuo_mojie;
}

std::string DataEnum::PeoAttrChange(const PeoAttrInfo& attrinfo) {
    return eng::Format("「{0}」", LgManager::GetNumChangeStr(PeoAttrName(attrinfo.peoAttr), attrinfo.num));
}

std::string DataEnum::PeoAttrChange(const std::vector<PeoAttrInfo>& infoList) {
    // Pieces are joined without a separator, since each brings its own brackets; an empty list
    // gives "( ) ".
    std::string out = "( ";
    for (const PeoAttrInfo& info : infoList) out += PeoAttrChange(info);
    out += ") ";
    return out;
}

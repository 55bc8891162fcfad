/*
 * Serves the game's texts and builds the short lines that recur in them. Each raw array is copied
 * into a vector of strings on the first call of its accessor, and later calls return the same
 * vector. Lookups by id go through Row, which checks the range, while the random pickers index the
 * vectors directly and rely on the count constants matching the tables. Most builders format a
 * template row of the common table, addressed by a fixed number, so moving a row there changes the
 * texts built here.
 */
#include "core/LgManager.h"

#include <cstdint>

#include "core/CommonData.h"
#include "core/LgTables.h"
#include "engine/Format.h"
#include "engine/Random.h"

// Handed out by reference from Row and GetPlayAdsLog, so it has to outlive every caller's use of
// it.
const std::string LgManager::unKnowStr = "???";

namespace {

// N is deduced from the array, so the vector gets exactly as many rows as the table declares. No
// row may be a null pointer, because std::string cannot be built from one.
template <size_t N>
std::vector<std::string> ToVector(const char* const (&rows)[N]) {
    return std::vector<std::string>(std::begin(rows), std::end(rows));
}

// Row i names 10 to the power i: the name for i mod 8, then the large unit
// of each bit from 8 up that is set in i, smallest first. Row 0 is "个".
std::vector<std::string> BuildStrUnit() {
    static const char* const kSmall[8] = {"", "十", "百", "千", "万", "十万", "百万", "千万"};
    // In this scheme the units stand for 10 to the power 8, 16, 32, 64 and 128, one for each bit
    // of the exponent from 8 up. With at most 7 from kSmall they reach 248 + 7 = 255, the last
    // row.
    static const char* const kLarge[5] = {"亿", "兆", "京", "垓", "秭"};
    std::vector<std::string> rows;
    rows.reserve(LgManager::StrUnitCount);
    // Added by hand because the loop would give row 0 an empty name: kSmall[0] is empty and no bit
    // is set.
    rows.emplace_back("个");
    for (int i = 1; i < LgManager::StrUnitCount; ++i) {
        std::string name = kSmall[i % 8];
        for (int b = 0; b < 5; ++b) {
            // For i = 13, 13 % 8 = 5 gives "十万" and bit 8 adds "亿", so the row is "十万亿". For i =
            // 24 the small part is empty and bits 8 and 16 give "亿兆".
            if (i & (8 << b)) name += kLarge[b];
        }
        rows.push_back(std::move(name));
    }
    return rows;
}

// Returns a reference into the table, so the table must be one of the static ones and not a
// temporary.
const std::string& Row(const std::vector<std::string>& table, int id) {
    if (id < 0 || static_cast<size_t>(id) >= table.size()) return LgManager::unKnowStr;
    return table[static_cast<size_t>(id)];
}

} // namespace

// ------------------------------------------------------------------ tables

const std::vector<std::string>& LgManager::commonLg_cn() {
    // The language initialises a local static once, even when several threads make the first call.
    // The vector is const, so references to its rows stay valid until the program ends.
    static const std::vector<std::string> rows = ToVector(lgtables::kCommonLg);
    return rows;
}

const std::vector<std::string>& LgManager::eventLg_cn() {
    static const std::vector<std::string> rows = ToVector(lgtables::kEventLg);
    return rows;
}

const std::vector<std::string>& LgManager::acceptBiaobaiDes_cn() {
    static const std::vector<std::string> rows = ToVector(lgtables::kAcceptBiaobai);
    return rows;
}

const std::vector<std::string>& LgManager::refuseBiaobaiDes_cn() {
    static const std::vector<std::string> rows = ToVector(lgtables::kRefuseBiaobai);
    return rows;
}

const std::vector<std::string>& LgManager::fuqibirthdayDes_cn() {
    static const std::vector<std::string> rows = ToVector(lgtables::kFuQiBirthday);
    return rows;
}

const std::vector<std::string>& LgManager::bingname_cn() {
    static const std::vector<std::string> rows = ToVector(lgtables::kBingName);
    return rows;
}

const std::vector<std::string>& LgManager::strunit() {
    static const std::vector<std::string> rows = BuildStrUnit();
    return rows;
}

// ----------------------------------------------------------------- lookups

const std::string& LgManager::GetLgById(int _id) { return Row(commonLg_cn(), _id); }

const std::string& LgManager::GetEventLgById(int _id) { return Row(eventLg_cn(), _id); }

// Unlike the text lookups, this clamps instead of returning the unknown text: index 300 reads row
// 255, "千万亿兆京垓秭".
const std::string& LgManager::GetMoneyUnit(int index) {
    const std::vector<std::string>& rows = strunit();
    if (index < 0) return rows.front();
    if (index > StrUnitCount - 1) index = StrUnitCount - 1;
    return rows[static_cast<size_t>(index)];
}

// --------------------------------------------------------------- builders

std::string LgManager::GetKeyValue(std::string_view keystr, std::string_view v) {
    return eng::Format(GetLgById(9), keystr, v);
}

std::string LgManager::GetKeyValue(int lgid, int v) {
    return eng::Format(GetLgById(9), GetLgById(lgid), v);
}

std::string LgManager::GetKeyValue(int lgid, std::string_view v) {
    return eng::Format(GetLgById(9), GetLgById(lgid), v);
}

std::string LgManager::GetNumChangeStr(std::string_view keystr, int64_t v) {
    if (v >= 0) return eng::Format("{0} +{1}", keystr, v);
    // The magnitude in unsigned arithmetic, so the smallest int64 has one too.
    const uint64_t mag = 0 - static_cast<uint64_t>(v);
    // For -3 the cast gives 2^64 - 3, and subtracting that from 0 wraps round to 3. The smallest
    // int64 gives 9223372036854775808, where negating the signed value would overflow.
    return eng::Format("{0} -{1}", keystr, std::to_string(mag));
}

std::string LgManager::HaoGanDuStr(int v) { return GetNumChangeStr(GetLgById(24), v); }

std::string LgManager::ZhiShiShuiPingDuStr(int v) { return GetNumChangeStr(GetLgById(23), v); }

const std::string& LgManager::GetSex(bool sex) { return GetLgById(sex ? 15 : 14); }

std::string LgManager::GetWenLiKeStr(KeMuType type) {
    // The header declares this enum without its enumerators, so values are compared as numbers.
    // Anything other than 0 and 1 is treated as arts.
    if (static_cast<int>(type) == 0) return std::string();  // not split yet
    if (static_cast<int>(type) == 1) return GetLgById(257);  // science
    return GetLgById(258);                 // arts
}

const std::string& LgManager::GetPlayAdsLog(AdsState nCode) {
    // The rows are not in the order of the states (0 reads row 2, 1 reads row 0), so the state
    // cannot serve as the text id.
    switch (static_cast<int>(nCode)) {
        case 0: return GetLgById(2);  // loaded
        case 1: return GetLgById(0);  // load error
        case 2: return GetLgById(3);  // played
        case 3: return GetLgById(1);  // play error
        default: return unKnowStr;
    }
}

std::string LgManager::GetGameDayStr(const TimeInfo& info) {
    return eng::Format(GetLgById(4), info.year, info.month, info.day);
}

std::string LgManager::GetGameDayStr(int day) { return GetGameDayStr(CommonData::GetTimeInfo(day)); }

std::string LgManager::GetGameDayStr2(const TimeInfo& info) {
    return eng::Format(GetLgById(5), info.year, info.month, info.day);
}

// The age is printed as given and not derived from the day, so the caller has to pass a matching
// pair.
std::string LgManager::GetAge(int day, int age) {
    const TimeInfo t = CommonData::GetTimeInfo(day);
    return eng::Format(GetLgById(18), t.year, t.month, t.day, age);
}

std::string LgManager::RadomTimestr(const TimeInfo& info) {
    return RadomTimestr(info, eng::Random::Global());
}

std::string LgManager::RadomTimestr(const TimeInfo& info, eng::RandomGen& rng) {
    // The three draws are separate statements because the order in which function arguments are
    // evaluated is not fixed; this way the same generator state gives the same time. The upper
    // bounds are exclusive, so the hour is 0 to 23.
    const int hour = rng.Range(0, 24);
    const int minute = rng.Range(1, 60);
    const int second = rng.Range(1, 60);
    return eng::Format("{0} {1:D2}:{2:D2}:{3:D2}", GetGameDayStr(info), hour, minute, second);
}

const std::string& LgManager::RandomAcceptBiaoBaiDes() { return RandomAcceptBiaoBaiDes(eng::Random::Global()); }

const std::string& LgManager::RandomAcceptBiaoBaiDes(eng::RandomGen& rng) {
    // No range check here: AcceptBiaobaiCount must not exceed the number of rows. The bound is
    // exclusive, so a count of 55 draws rows 0 to 54.
    return acceptBiaobaiDes_cn()[static_cast<size_t>(rng.Range(0, AcceptBiaobaiCount))];
}

const std::string& LgManager::RandomRefuseBiaoBaiDes() { return RandomRefuseBiaoBaiDes(eng::Random::Global()); }

const std::string& LgManager::RandomRefuseBiaoBaiDes(eng::RandomGen& rng) {
    return refuseBiaobaiDes_cn()[static_cast<size_t>(rng.Range(0, RefuseBiaobaiCount))];
}

const std::string& LgManager::RandomFuQiBirthdayDes() { return RandomFuQiBirthdayDes(eng::Random::Global()); }

const std::string& LgManager::RandomFuQiBirthdayDes(eng::RandomGen& rng) {
    return fuqibirthdayDes_cn()[static_cast<size_t>(rng.Range(0, FuQiBirthdayCount))];
}

const std::string& LgManager::RandomBingName(DeathType type) { return RandomBingName(type, eng::Random::Global()); }

const std::string& LgManager::RandomBingName(DeathType type, eng::RandomGen& rng) {
    // The two fixed causes return before any draw, so they leave the generator's state unchanged.
    if (static_cast<int>(type) == 1) return bingname_cn()[1];  // childbirth
    if (static_cast<int>(type) == 0) return bingname_cn()[0];  // old age
    return bingname_cn()[static_cast<size_t>(rng.Range(2, BingNameCount))];
}

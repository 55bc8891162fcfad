#pragma once
// The game's texts: the common text table, the event text table, the phrase
// tables and the names of the powers of ten, plus small builders of the
// texts that recur everywhere (dates, key-value pairs, signed changes ...).
// Rows are composite-format templates ({0}, {1:D2}) used exactly as stored.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimeInfo.h"

namespace eng { class RandomGen; }

// Defined with the ad service, the school and the people records.
enum AdsState : int;
enum KeMuType : int;
enum DeathType : int;

class LgManager {
public:
    // Returned for an id outside a table and for an ad state without a text.
    static const std::string unKnowStr;  // "???"

    static constexpr int CommonCount = 370;
    static constexpr int EventCount = 226;
    static constexpr int AcceptBiaobaiCount = 55;
    static constexpr int RefuseBiaobaiCount = 49;
    static constexpr int FuQiBirthdayCount = 29;
    static constexpr int BingNameCount = 25;
    static constexpr int StrUnitCount = 256;

    // The tables, filled on first use and read-only afterwards.
    static const std::vector<std::string>& commonLg_cn();
    static const std::vector<std::string>& eventLg_cn();
    static const std::vector<std::string>& acceptBiaobaiDes_cn();
    static const std::vector<std::string>& refuseBiaobaiDes_cn();
    static const std::vector<std::string>& fuqibirthdayDes_cn();
    static const std::vector<std::string>& bingname_cn();
    static const std::vector<std::string>& strunit();

    // Common text _id; "???" for an id outside 0..369.
    static const std::string& GetLgById(int _id);
    // Event text _id; "???" for an id outside 0..225.
    static const std::string& GetEventLgById(int _id);

    // "{0}: {1}" (common text 9).
    static std::string GetKeyValue(std::string_view keystr, std::string_view v);
    static std::string GetKeyValue(int lgid, int v);
    static std::string GetKeyValue(int lgid, std::string_view v);

    // "name +5" / "name -3"; zero counts as a gain.
    static std::string GetNumChangeStr(std::string_view keystr, int64_t v);
    static std::string HaoGanDuStr(int v);
    static std::string ZhiShiShuiPingDuStr(int v);

    // "♂" for false (male), "♀" for true (female).
    static const std::string& GetSex(bool sex);
    // "" before the stream is chosen, "理科" for science, "文科" otherwise.
    static std::string GetWenLiKeStr(KeMuType type);
    // The toast text of an ad result; "???" for a state without one.
    static const std::string& GetPlayAdsLog(AdsState nCode);

    // "2022年01月01日"
    static std::string GetGameDayStr(const TimeInfo& info);
    static std::string GetGameDayStr(int day);
    // "2022年\n01月01日"
    static std::string GetGameDayStr2(const TimeInfo& info);
    // "2022年01月01日 ( 7岁 )" with the date of `day`.
    static std::string GetAge(int day, int age);
    // The date and a random clock time (minutes and seconds never 00).
    static std::string RadomTimestr(const TimeInfo& info);
    static std::string RadomTimestr(const TimeInfo& info, eng::RandomGen& rng);

    static const std::string& RandomAcceptBiaoBaiDes();
    static const std::string& RandomAcceptBiaoBaiDes(eng::RandomGen& rng);
    static const std::string& RandomRefuseBiaoBaiDes();
    static const std::string& RandomRefuseBiaoBaiDes(eng::RandomGen& rng);
    static const std::string& RandomFuQiBirthdayDes();
    static const std::string& RandomFuQiBirthdayDes(eng::RandomGen& rng);
    // Old age and childbirth have their own rows; any other death draws an
    // accident from rows 2..24.
    static const std::string& RandomBingName(DeathType type);
    static const std::string& RandomBingName(DeathType type, eng::RandomGen& rng);

    // The name of 10 to the power index (clamped to 255); row 0 for a
    // negative index.
    static const std::string& GetMoneyUnit(int index);
};

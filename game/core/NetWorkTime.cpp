/*
 * Asks a list of web servers for the date and turns the first usable answer into a clock that then
 * runs locally. Init fills the list and InitTime sends one request per address. Each response is
 * converted by GMT2Local and, a frame later, reported to OnNetWorkTimeDelEvent, which calls the
 * result callback on the first success or once the failures equal the number of addresses.
 * GetCurrentTime and GetDay count on from the stored date. Init has to run before InitTime, and
 * the callback has to be set before InitTime, because an empty list fails inside that call.
 */
#include "core/NetWorkTime.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"

namespace {
std::string DateText(const eng::DateTime& t) {
    return eng::Format("{0}/{1}/{2} {3:D2}:{4:D2}:{5:D2}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Each search restarts at the beginning, so a match formed by joining the text around an erased
// piece is removed too.
void RemoveAll(std::string& s, const std::string& what) {
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what)) s.erase(p, what.size());
}

std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t b = 0;
    while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    return s.substr(b);
}

// A plain date and time "2022-01-05 10:20:30" or "2022/1/5 10:20:30".
bool ParseGeneral(const std::string& text, eng::DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep1 = 0, sep2 = 0;
    // A date alone fills 5 fields and a full date and time 8; "2022/1/5 10:20" stops at 7 and is
    // refused.
    int n = std::sscanf(text.c_str(), "%d%c%d%c%d %d:%d:%d", &y, &sep1, &mo, &sep2, &d, &h, &mi, &s);
    if (n != 5 && n != 8) return false;
    if (sep1 != sep2 || (sep1 != '-' && sep1 != '/')) return false;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return false;
    out = eng::DateTime{y, mo, d, h, mi, s};
    // The range check lets 2022-02-30 through; the trip to seconds and back gives a real calendar
    // day, which differs, so it is refused. By then out is already overwritten, so callers must go
    // by the result.
    return eng::DateTime::FromSeconds(out.ToSeconds()) == out;
}
}  // namespace

NetWorkTime::NetWorkTime() = default;

void NetWorkTime::Init() {
    timeUrls = eng::Settings::Get().dateServers;
    if (timeUrls.empty()) {
        timeUrls = eng::Settings::Defaults().dateServers;
        eng::Log::Info("no date servers configured, using the " + std::to_string(timeUrls.size()) + " default sites");
    }
}

void NetWorkTime::InitTime() {
    // isGetTime is left alone, so a later round can report success but does not replace a time
    // already taken.
    curReqCount = 0;
    if (timeUrls.empty()) {
        eng::Log::Error("no date servers to ask");
        NetWorkTimeDel cb = std::move(onNetWorkTimeDelCallBack);
        onNetWorkTimeDelCallBack = nullptr;
        if (cb) cb(state_fail);
        return;
    }
    for (const std::string& url : timeUrls) GetNetworkTime(url);
}

void NetWorkTime::GetNetworkTime(const std::string& url) {
    eng::Log::Info("request time : " + url);
    // The request can outlive this object, so the callback holds a weak reference to self_, which
    // expires with the clock.
    std::weak_ptr<NetWorkTime*> weak = self_;
    eng::Http::Get(url, TimeoutSeconds, [weak, url](const eng::HttpResponse& resp) {
        if (weak.expired()) return;
        eng::DateTime kept;
        bool haveTime = false;
        if (!resp.transportOk || !resp.Ok()) {
            std::string err = resp.transportOk ? "HTTP " + eng::ToText(static_cast<int64_t>(resp.status)) : resp.error;
            eng::Log::Info("server time orror : " + err);
        } else if (resp.headers.empty() || resp.Header("DATE").empty()) {
            eng::Log::Info("DATE is null");
        } else {
            std::string gmt = resp.Header("DATE");
            // Unreadable text comes back as the minimum date with haveTime still set; the
            // comparison in the next frame turns that into a failure.
            kept = GMT2Local(gmt);
            haveTime = true;
            eng::Log::Info(eng::Format("url:{0} ; gmtdate:{1} ; beijin:{2}", url, gmt, DateText(kept)));
        }
        // The result counts one frame later.
        eng::Scheduler::NextFrame([weak, kept, haveTime] {
            // Locked again because the clock may have been destroyed during the frame in between.
            std::shared_ptr<NetWorkTime*> alive = weak.lock();
            if (!alive) return;
            NetWorkTime* self = *alive;
            if (haveTime && !(kept == eng::DateTime{})) {
                // The date and the real-time reading belong together: GetCurrentTime adds the time
                // passed since this reading to this date, so both are set once, by the same
                // answer.
                if (!self->isGetTime) {
                    self->isGetTime = true;
                    self->loginTime = kept;
                    self->gamebegintime = eng::Clock::RealtimeSinceStartup();
                }
                self->OnNetWorkTimeDelEvent(0);
            } else {
                self->OnNetWorkTimeDelEvent(-1);
            }
        });
    });
}

void NetWorkTime::OnNetWorkTimeDelEvent(int nCode) {
    if (nCode != 0) {
        ++curReqCount;
        const int total = static_cast<int>(timeUrls.size());
        std::string count = eng::Format("{0}/{1}", curReqCount, total);
        // With four addresses, failures 1/4 to 3/4 are just logged and 4/4 fails the round.
        if (curReqCount == total) {
            NetWorkTimeDel cb = std::move(onNetWorkTimeDelCallBack);
            onNetWorkTimeDelCallBack = nullptr;
            eng::Log::Info("全部失败 : " + count);
            if (cb) cb(state_fail);
        } else {
            eng::Log::Info("失败次数 : " + count);
        }
        return;
    }
    // Emptied before the call, so later successes find nothing to call and a callback may install
    // a new one without it being wiped afterwards.
    NetWorkTimeDel cb = std::move(onNetWorkTimeDelCallBack);
    onNetWorkTimeDelCallBack = nullptr;
    if (cb) {
        eng::Log::Info("获取时间成功 ");
        cb(state_success);
    }
}

eng::DateTime NetWorkTime::GetCurrentTime() const {
    double since = static_cast<double>(eng::Clock::RealtimeSinceStartup()) - static_cast<double>(gamebegintime);
    // Whole seconds, counted from milliseconds so float noise never loses one.
    int64_t ms = std::llround(since * 1000.0);
    // Rounds down on both sides of zero: 12999.6 ms was rounded to 13000 and gives 13 s, while
    // -1500 ms gives -2 s.
    return loginTime.AddSeconds(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
}

eng::DateTime NetWorkTime::GetDay(int day) const {
    // Whole days are added before the time is cut off, so 1 gives the coming midnight and -1 the
    // start of yesterday.
    eng::DateTime t = GetCurrentTime().AddSeconds(static_cast<int64_t>(day) * 86400);
    t.hour = t.minute = t.second = 0;
    return t;
}

eng::DateTime NetWorkTime::GMT2Local(const std::string& gmtIn) {
    std::string gmt = Trim(gmtIn);
    bool patterned = false;
    // "02:20:30 GMT+0000" becomes "02:20:30 +0000", leaving just the numeric offset for the
    // parser.
    if (gmt.find("+0") != std::string::npos) {
        RemoveAll(gmt, "GMT");
        gmt = Trim(gmt);
        patterned = true;
    }
    if (Upper(gmt).find("GMT") != std::string::npos) patterned = true;
    if (patterned) {
        std::optional<eng::DateTime> utc = eng::ParseRfc1123(gmt);
        if (!utc) {
            eng::Log::Error("GMT2Local catch");
            return eng::DateTime{};
        }
        // A fixed eight hours, whatever the device's time zone: 02:20:30 GMT becomes 10:20:30.
        eng::DateTime local = utc->AddSeconds(8 * 3600);
        eng::Log::Info("~~~~cur time  " + DateText(local));
        return local;
    }
    eng::Log::Error("pattern == null!");
    eng::DateTime general;
    if (!ParseGeneral(gmt, general)) {
        eng::Log::Error("GMT2Local catch");
        return eng::DateTime{};
    }
    // A plain date carries no zone and is returned as read, without the eight hours.
    return general;
}

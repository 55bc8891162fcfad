#pragma once
// The network clock: the current date and time, read at start-up from the
// Date header of web servers (all asked at once, the first good answer
// wins), moved to UTC+8 and then carried on by the real time since.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"

enum TimeState : int {
    state_init = 0,
    state_success = 1,
    state_fail = 2,
};

using NetWorkTimeDel = std::function<void(TimeState)>;

class NetWorkTime {
public:
    static constexpr float TimeoutSeconds = 3.0f;

    // The addresses, asked in this order (from the settings: exactly the
    // configured list, the four default sites when it is empty).
    std::vector<std::string> timeUrls;
    // The converted date of the first good answer; 0001-01-01 00:00 until then.
    eng::DateTime loginTime;
    // The caller's result callback, cleared after it has been called.
    NetWorkTimeDel onNetWorkTimeDelCallBack;
    // Failed requests of the current round; the round fails when every
    // address has failed.
    int curReqCount = 0;
    // A login time has been taken (never cleared).
    bool isGetTime = false;
    // Real seconds since start-up when the login time was taken.
    float gamebegintime = 0;

    NetWorkTime();
    NetWorkTime(const NetWorkTime&) = delete;
    NetWorkTime& operator=(const NetWorkTime&) = delete;
    // Takes the addresses from the settings.
    void Init();
    // Starts a round: one request per address, all at once. An empty list
    // fails the round at once (nothing could ever answer).
    void InitTime();
    void GetNetworkTime(const std::string& url);
    // 0 one request succeeded, -1 it failed.
    void OnNetWorkTimeDelEvent(int nCode);
    // The login time plus the real seconds since it was taken.
    eng::DateTime GetCurrentTime() const;
    // GetCurrentTime plus `day` days, at midnight.
    eng::DateTime GetDay(int day) const;

    // A Date header text to UTC+8; the minimum date when it cannot be read.
    static eng::DateTime GMT2Local(const std::string& gmt);

private:
    // Answers that arrive after the clock is gone are dropped.
    std::shared_ptr<NetWorkTime*> self_ = std::make_shared<NetWorkTime*>(this);
};

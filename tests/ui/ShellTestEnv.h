#pragma once
// The whole game on a test canvas: a private data folder, a date server on
// 127.0.0.1 that the network clock asks, the scene built by GameStart, and
// helpers to drive it (frames until something happens, the main road up to
// the main screen).
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdsManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameStart.h"
#include "core/LoadUI.h"
#include "core/NewLifeUI.h"
#include "core/TurnBased.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/ads/RewardVideoSdk.h"
#include "engine/Format.h"
#include "engine/ui/TestDriver.h"
#include "engine/ui/Widgets.h"
#include "people/FamilyManager.h"
#include "people/PeoPleListUI.h"
#include "people/PeopleInfo.h"
#include "ui/FuncUI.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"

// Answers every request with a Date header of now (or with status 500 while
// told to fail), one connection at a time, on a thread of its own.
class ShellDateServer {
public:
    ShellDateServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 16);
        thread_ = std::thread([this] { Loop(); });
    }
    ~ShellDateServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    void SetFailing(bool f) { failing_ = f; }
    int Requests() const { return requests_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Loop() {
        while (!stop_) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) {
                if (stop_) return;
                continue;
            }
            std::string req;
            char buf[1024];
            while (req.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<size_t>(n));
            }
            ++requests_;
            std::string resp;
            if (failing_) {
                resp = "HTTP/1.1 500 Broken\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            } else {
                char date[64];
                std::time_t now = std::time(nullptr);
                std::tm tm{};
                gmtime_r(&now, &tm);
                std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &tm);
                resp = std::string("HTTP/1.1 200 OK\r\nDate: ") + date +
                       "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            }
            ::send(c, resp.data(), resp.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> failing_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

class ShellTestEnv {
public:
    // unitIds empty: no ad unit, so every video request is granted at once.
    explicit ShellTestEnv(std::vector<std::string> unitIds = {}, bool failingDates = false, int screenW = 1080,
                          int screenH = 1920) {
        static std::atomic<int> serial{0};
        folder_ = (std::filesystem::temp_directory_path() /
                   ("shell-" + std::to_string(::getpid()) + "-" + std::to_string(serial++)))
                      .string();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        server.SetFailing(failingDates);
        eng::Files::SetDataFolder(folder_);
        eng::Settings s = eng::Settings::Defaults();
        s.dataFolder = folder_;
        s.qqGroup = "123456789";
        s.dateServers = {server.Url("/a"), server.Url("/b"), server.Url("/c"), server.Url("/d")};
        s.adAppId = "app-test";
        s.adUnitIds = std::move(unitIds);
        s.adUserId = "user-test";
        eng::Settings::Set(s);
        eng::Prefs::Reload();
        eng::Log::SetQuiet(true);
        eng::Scheduler::Clear();
        eng::ads::RewardVideoSdk::Reset();
        driver = std::make_unique<eng::TestDriver>(screenW, screenH);
        game = std::make_unique<GameStart>(driver->GetCanvas());
        game->Start();
    }
    ~ShellTestEnv() {
        game.reset();
        driver.reset();
        eng::ads::RewardVideoSdk::Reset();
        eng::ads::RewardVideoSdk::SetFaults({});
        eng::Scheduler::Clear();
        eng::Clock::UseVirtual(false);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    GameManager& Root() { return game->Root(); }
    GameDataManager* Data() { return GameManager::GameDataManager(); }
    PeopleInfo* Player() { return Data()->familyM->SelfInfo; }
    LoadUI* Load() { return game->Load(); }
    AdsManager& Ads() { return game->Ads(); }
    NewLifeUI* Birth() { return game->NewLife(); }
    FuncUI* Func() { return game->Func(); }
    PopBoxUI* Box() { return Root().popboxui; }
    LogUI* Toast() { return Root().logui; }
    eng::TestDriver& T() { return *driver; }

    // Frames (with a short real pause each, for the date server's answers)
    // until pred holds; false when it did not within the real-time limit.
    bool FramesUntil(const std::function<bool()>& pred, double realSeconds = 5.0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(realSeconds * 1000));
        while (!pred()) {
            if (std::chrono::steady_clock::now() > until) return false;
            driver->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // From the loading screen to a shown start button.
    bool WaitForStart() {
        return FramesUntil([this] { return Load()->loadsate != LoadState_ready; }) &&
               FramesUntil([this] { return Load()->IsStartShown(); });
    }
    // Loading, start, the whole reveal, confirm: the main screen of a new life.
    bool ToMainScreen() {
        if (!WaitForStart()) return false;
        if (!driver->Click("saferect/loadui/startgamebtn")) return false;
        if (!FramesUntil([this] { return Birth()->IsSureShown(); })) return false;
        if (!driver->Click("saferect/newlifeui/sureNode")) return false;
        driver->Frames(2);
        return Func()->IsShowIng();
    }
    // Runs the next-year button's year to its end, answering every box with
    // its first button.
    bool RunYear() {
        Func()->NextYearClick();
        int press = 0;
        for (int i = 0; i < 2000 && Root().TurnBased()->isBegin; ++i) {
            driver->Frames(1);
            if (Box()->IsShowIng()) {
                // The first button, then the next ones while a choice is refused.
                std::vector<int> shown;
                for (int k = 0; k < PopBoxInfo::btnSize; ++k)
                    if (Box()->funcBtn[k].active) shown.push_back(k);
                if (!shown.empty()) Box()->BtnClickEvent(shown[press++ % shown.size()]);
            } else {
                press = 0;
            }
            // An exam paper or a report card: handed in / closed at once.
            for (ScreenId id : {ScreenId_KaoShiUI, ScreenId_ChengJiDanUI})
                if (auto* s = Root().GetScreen<IShowingScreen>(id); s && s->IsShowIng())
                    if (auto* ui = Root().GetScreen(id)) ui->Hide();
            // A people-list dialog an event opened: the player closes it.
            if (auto* pl = Root().GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI); pl && pl->IsShowIng()) pl->Hide();
        }
        if (Root().TurnBased()->isBegin) {
            auto* k = Root().GetScreen<IShowingScreen>(ScreenId_KaoShiUI);
            auto* c = Root().GetScreen<IShowingScreen>(ScreenId_ChengJiDanUI);
            ADD_FAILURE() << "year stuck on day " << Data()->Day << " box=" << Box()->IsShowIng()
                          << " exam=" << (k && k->IsShowIng()) << " card=" << (c && c->IsShowIng()) << " des="
                          << Box()->destext << " b0=" << Box()->funcBtn[0].text << " b1=" << Box()->funcBtn[1].text << " b2=" << Box()->funcBtn[2].text << " shown=" << Box()->ShownButtonCount();
        }
        return !Root().TurnBased()->isBegin;
    }
    const std::string& Folder() const { return folder_; }

    ShellDateServer server;
    std::unique_ptr<eng::TestDriver> driver;
    std::unique_ptr<GameStart> game;

private:
    std::string folder_;
};

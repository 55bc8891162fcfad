#pragma once
// A private data folder and fixed settings for one test.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "support/ScratchFolder.h"

class CoreTestEnv {
public:
    explicit CoreTestEnv(const std::string& qq = "123456789") {
        eng::Files::SetDataFolder(folder_.Path());
        // Starts from the defaults so that no setting changed by an earlier test remains.
        eng::Settings s = eng::Settings::Defaults();
        s.qqGroup = qq;
        s.dataFolder = folder_.Path();
        eng::Settings::Set(s);
        eng::Log::SetQuiet(true);
        eng::Scheduler::Clear();
    }
    // The body runs before folder_ is destroyed, so pending work is dropped while the folder still
    // exists.
    ~CoreTestEnv() {
        eng::Files::SetWriteFailureAfter(-1);
        eng::Scheduler::Clear();
    }
    const std::string& Folder() const { return folder_.Path(); }
    // Adds no separator, so the folder path or the name must bring its own.
    std::string Path(const std::string& name) const { return folder_.Path() + name; }

private:
    testsupport::ScratchFolder folder_{"corert"};
};

#include <vector>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/IUIManager.h"
#include "core/ScreenRegistry.h"

// A new game whose life is confirmed, resting on its first day.
inline GameDataManager* NewConfirmedGame(GameManager& gm) {
    // The manager's own data is returned, so the caller must not delete it.
    GameDataManager* data = GameManager::GameDataManager();
    gm.RandomPlayerInfo();
    gm.YearBeginEvent();
    data->ConfirmNewLife();
    return data;
}

// A screen that records what the core asks of it.
class FakeScreen : public IUIManager,
                   public IShowingScreen,
                   public IMainScreen,
                   public IStaminaBar,
                   public ILoadScreen {
public:
    explicit FakeScreen(std::vector<std::string>* trace = nullptr, std::string name = "")
        : trace_(trace), name_(std::move(name)) {}
    void Init() override { Note("Init"); }
    void Show() override {
        showing = true;
        Note("Show");
    }
    void Hide() override {
        showing = false;
        Note("Hide");
    }
    // Not noted, so asking leaves calls.back() unchanged.
    bool IsShowIng() const override { return showing; }
    void UpdateInfo() override { Note("UpdateInfo"); }
    void UpdateTime() override { Note("UpdateTime"); }
    void UpdateReport() override { Note("UpdateReport"); }
    void FinishNextYear() override { Note("FinishNextYear"); }
    void UpdateSchoolYuanDian(bool b) override { Note(std::string("UpdateSchoolYuanDian ") + (b ? "on" : "off")); }
    void SWHelpCLick() override { Note("SWHelpCLick"); }
    void RebornEvent(RebornType type) override { Note("RebornEvent " + std::to_string(static_cast<int>(type))); }
    // Answers with staminaAnswer whatever the cost is, and spends nothing.
    bool TiLiIsEngouth(int costtili, bool istips) override {
        Note("TiLiIsEngouth " + std::to_string(costtili) + (istips ? " tips" : ""));
        return staminaAnswer;
    }
    void EndFCM() override { Note("EndFCM"); }

    bool showing = false;
    bool staminaAnswer = true;
    std::vector<std::string> calls;

private:
    // A cost of 20 with tips is kept as "TiLiIsEngouth 20 tips". The shared trace also gets the
    // screen's name in front, as in "FlyUI.Init", and must outlive this object.
    void Note(const std::string& what) {
        calls.push_back(what);
        if (trace_) trace_->push_back(name_ + "." + what);
    }
    std::vector<std::string>* trace_;
    std::string name_;
};

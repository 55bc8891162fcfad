#pragma once
// The scene root: the one object that owns every screen and the three core
// services (the network clock, the year runner and the data holder), and the
// small operations many screens share.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IUIManager.h"

// The slots (core/ScreenRegistry.h). Only declared here: a file that names a
// slot includes the list itself, so a change of the list recompiles only
// those files.
enum ScreenId : int;

class NetWorkTime;
class TurnBased;
class GameDataManager;
class PopBoxUI;
class LogUI;
namespace eng { class Text; }

// The screen in pixels and its safe area (from the bottom edge).
struct ScreenMetrics {
    int width = 1080;
    int height = 1920;
    float safeYMin = 0;     // bottom of the safe area
    float safeYMax = 1920;  // top of the safe area
};

// The fitted UI: the canvas blends between fitting the width (0) and the
// height (1); the safe-area frame spans the full width between two anchors.
struct ScreenFit {
    float matchWidthOrHeight = 0;
    float saferectMinX = 0, saferectMinY = 0;  // bottom left anchor
    float saferectMaxX = 1, saferectMaxY = 1;  // top right anchor
};

class GameManager {
public:
    // Creation: becomes the global instance, fits the screen, readies the
    // network clock, the year runner and the data holder. Screens are
    // registered next, then InitScreens runs their Init in the fixed order.
    explicit GameManager(const ScreenMetrics& screen = ScreenMetrics());
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    static GameManager* Instance;

    // The three services (null before a scene root exists).
    static ::NetWorkTime* NetWorkTime();
    static ::TurnBased* TurnBased();
    static ::GameDataManager* GameDataManager();

    // ---- screens ----
    // The message box and the toast belong to the scene root itself.
    ::PopBoxUI* popboxui = nullptr;
    ::LogUI* logui = nullptr;
    ::PopBoxUI* PopBoxUI() const { return popboxui; }
    ::LogUI* LogUI() const { return logui; }

    // Plugs a screen into its slot (the scene root does not own it) ...
    void RegisterScreen(ScreenId id, IUIManager* screen);
    // ... or hands it over for the life of the app.
    void RegisterScreen(ScreenId id, std::unique_ptr<IUIManager> screen);
    IUIManager* GetScreen(ScreenId id) const;
    template <class T>
    T* GetScreen(ScreenId id) const {
        return dynamic_cast<T*>(GetScreen(id));
    }
    // Calls Init of every registered screen in the fixed order (or Hide,
    // where the screen's row says so). Returns the slots that were started.
    std::vector<ScreenId> InitScreens();
    // When the scene starts: shows the loading screen.
    void Start();

    // ---- screen fitting ----
    static ScreenFit ComputeScreenFit(const ScreenMetrics& screen);
    void HandleScreenInfo(const ScreenMetrics& screen);
    const ScreenFit& GetScreenFit() const { return screenFit_; }

    // ---- shared operations ----
    void RandomPlayerInfo();
    void BeginGame();
    // True when the player exists and is alive; otherwise the error toast
    // common text 220. The flag is not read.
    bool IsCanClick(bool istips);
    // 0 paid, 1 deposit short, 2 stamina short; nothing is spent unless 0.
    int CostMoneyAndTili(int64_t money, int tili, bool istips);
    bool TiLiIsEngouth(int costtili, bool istips);
    void IsShowFlyUI(bool b);
    void UpdateInfo();
    void UpdateTime();

    // ---- year and saves ----
    bool ReadyNextYear();
    void FinishYear();
    void YearBeginEvent();
    // Saves the three files when allowed: a day 1 between years with a
    // player whose life is confirmed. True when saved. A save whose files
    // could not be written shows the "save failed" toast, once until a save
    // works again.
    bool SaveGame();
    void SetUpdateGameTime(int64_t ms);
    void SetSaveFileTime(int64_t ms);

    // The two on-screen timing texts: the last save's and the last year
    // end's duration. The texts are kept here and shown on the bound nodes.
    std::string savefiletimetext;
    std::string updategametimetext;
    void BindTimingTexts(eng::Text* saveText, eng::Text* updateText);

private:
    // The stamina test and spend used while no stamina bar is plugged in.
    bool SpendStamina(int costtili);
    // Every record of the game was replaced (a new life, an opened game):
    // each screen drops what it keeps of the game before.
    void ForgetOldGameOnScreens();
    bool saveFailureTold_ = false;

    eng::Text* saveTimeNode_ = nullptr;
    eng::Text* updateTimeNode_ = nullptr;
    GameManager* previous_ = nullptr;  // the instance before this one (tests nest them)
    ScreenFit screenFit_;
    std::unique_ptr<::NetWorkTime> netWorkTime_;
    std::unique_ptr<::TurnBased> turnBased_;
    std::unique_ptr<::GameDataManager> gameDataManager_;
    std::unique_ptr<::PopBoxUI> popBox_;
    std::unique_ptr<::LogUI> log_;
    std::vector<IUIManager*> screens_;  // one per slot
    std::vector<std::unique_ptr<IUIManager>> ownedScreens_;
};

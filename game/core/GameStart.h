#pragma once
// The game's start-up: builds the whole scene on a canvas (the scene root,
// the sound player, every screen with its layout, the message box and the
// toast, the rewarded-ad service), starts it, and runs the window loop.
//
//   int main(int argc, char** argv) { return RunGame(argc, argv); }
#include <functional>
#include <memory>

namespace eng { class Canvas; class Node; }
class AdsManager;
class FlyUI;
class FuncUI;
class GameManager;
class LoadUI;
class MusicManager;
class NewLifeUI;
class SetUI;
class ShopingUI;
struct ScreenMetrics;

class GameStart {
public:
    // Creates the scene root and every screen on the canvas and initialises
    // the screens in their fixed order. Throws eng::LayoutError when a layout
    // cannot be used.
    explicit GameStart(eng::Canvas& canvas);
    ~GameStart();
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    // When the scene starts: the ad service, then the loading screen.
    // showLoading false leaves the loading screen (and its date request) out.
    void Start(bool showLoading = true);

    GameManager& Root() { return *gm_; }
    AdsManager& Ads() { return *ads_; }
    LoadUI* Load() const { return load_; }
    NewLifeUI* NewLife() const { return newlife_; }
    FuncUI* Func() const { return func_; }
    FlyUI* Fly() const { return fly_; }
    SetUI* Set() const { return set_; }
    ShopingUI* Shop() const { return shop_; }
    // The full-width frame fitted to the safe area, which holds the screens.
    eng::Node* SafeRect() const { return saferect_; }

    // Opens the window, builds the game on it and runs the frame loop until
    // the window closes (or --frames N frames ran); the exit code.
    // openInstead (when given) runs in place of the loading screen, before
    // the first frame.
    static int RunGame(int argc, char** argv, const std::function<void(GameStart&)>& openInstead = {});

private:
    static ScreenMetrics Metrics(const eng::Canvas& canvas);
    // The scene root's fit (match and safe area) onto the canvas.
    void ApplyScreenFit(eng::Canvas& canvas);

    eng::Canvas* canvas_ = nullptr;
    std::unique_ptr<MusicManager> music_;
    std::unique_ptr<GameManager> gm_;
    std::unique_ptr<AdsManager> ads_;
    eng::Node* saferect_ = nullptr;
    LoadUI* load_ = nullptr;
    NewLifeUI* newlife_ = nullptr;
    FuncUI* func_ = nullptr;
    FlyUI* fly_ = nullptr;
    SetUI* set_ = nullptr;
    ShopingUI* shop_ = nullptr;
};

// The game's entry: what main() calls.
int RunGame(int argc, char** argv, const std::function<void(GameStart&)>& openInstead = {});

#pragma once
// The whole game on an offscreen canvas for the frame benchmarks: the scene
// built by GameStart, a seeded new life played through twenty years (every
// box answered with its first shown button, as a player in a hurry would),
// sixty children of the player for a long relatives list, and a software
// renderer at the size asked for. Made once per process: every frame
// benchmark opens its screen over this main screen and closes it again.
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/GameStart.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "support/ScratchFolder.h"

class FuncUI;
class GameDataManager;
class PeopleInfo;

class ScreenWorld {
public:
    // The world, built at its first use.
    static ScreenWorld& Get();
    ~ScreenWorld();

    // Fits the canvas to a window of that size and gives the offscreen
    // renderer of that size (nullptr without the font or a renderer).
    eng::SdlRenderer* At(int width, int height);
    // One frame of 1/60 s: scheduler, frame callbacks and canvas update.
    void Frame();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    GameManager& Root() { return game_->Root(); }
    GameStart& Game() { return *game_; }
    eng::Canvas& Canvas() { return canvas_; }
    GameDataManager* Data();
    PeopleInfo* Player();
    // Whether the twenty years were played (false: the life ended early).
    bool Ready() const { return ready_; }
    int Years() const { return years_; }
    static constexpr eng::Color kPaper{246, 239, 227, 255};

private:
    ScreenWorld();
    bool RunYear();
    testsupport::ScratchFolder folder_{"screenbench"};
    eng::Canvas canvas_{1080, 1920};
    std::unique_ptr<GameStart> game_;
    std::unique_ptr<eng::SdlRenderer> renderer_;
    bool ready_ = false;
    int years_ = 0;
};

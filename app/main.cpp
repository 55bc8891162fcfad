// Entry point of the game: reads the command line (app/LaunchOptions.h),
// opens the window and runs the frame loop.
// `--sample` shows the sample screen (app/SampleScreen.h) instead of the game.
// `--minigame hanzi|taotuo|car` (developers) starts a fresh game and opens
// that mini-game over it at once, without waiting for the date; a fresh life
// is never confirmed, so nothing of it is saved.
// Only one game runs on a data folder at a time: a second one says so in one
// line and exits with status 1.
#include <iostream>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GameStart.h"
#include "core/ScreenRegistry.h"
#include "engine/App.h"
#include "engine/Files.h"
#include "engine/FolderLock.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "app/LaunchOptions.h"
#include "app/SampleScreen.h"
#include "events/minigames/CarGameUI.h"
#include "events/minigames/HanZIGameUI.h"
#include "events/minigames/TaoTuoGame.h"

static int RunSample(int argc, char** argv) {
    eng::App app;
    eng::App::Options window;
    window.title = "人生模拟 · 样例";
    if (!app.Init(argc, argv, window)) return 1;
    try {
        eng::BuildSampleScreen(app.GetCanvas().Root());
    } catch (const eng::LayoutError& e) {
        return app.Fail(e.what());
    }
    return app.Run();
}

// Opens one mini-game over a fresh game; its outcome only goes to the log.
static void OpenMiniGame(GameStart& game, const std::string& which) {
    GameManager& gm = game.Root();
    gm.RandomPlayerInfo();
    gm.BeginGame();
    auto report = [which](bool issucess) { eng::Log::Info("mini-game " + which + (issucess ? ": won" : ": lost")); };
    if (which == "hanzi") {
        auto* g = gm.GetScreen<HanZIGameUI>(ScreenId_HanZIGameUI);
        g->Show();
        g->gameEndCallback = report;
    } else if (which == "taotuo") {
        auto* g = gm.GetScreen<TaoTuoGame>(ScreenId_TaoTuoGame);
        g->Show();
        g->gameEndCallback = report;
    } else {
        gm.GetScreen<CarGameUI>(ScreenId_CarGameUI)->Show();
    }
}

int main(int argc, char** argv) {
    const LaunchOptions launch = LaunchOptions::Parse(argc, argv);
    if (launch.help) {
        std::cout << LaunchOptions::Usage();
        return 0;
    }
    if (!launch.error.empty()) {
        std::cerr << "lifegame: " << launch.error << "\n" << LaunchOptions::Usage();
        return 2;
    }
    // The window reads its own options again from what was checked above.
    std::vector<std::string> texts = launch.windowArgs;
    std::vector<char*> args;
    for (std::string& t : texts) args.push_back(t.data());
    args.push_back(nullptr);
    int n = static_cast<int>(texts.size());
    if (launch.sample) return RunSample(n, args.data());
    // One game per data folder: a second one would write over the first's
    // saves. The lock goes with the process, however it ends.
    eng::FolderLock folderLock;
    if (folderLock.Acquire(eng::Files::DataFolder()) == eng::FolderLock::State::Busy) {
        std::cerr << "另一个游戏正在使用数据文件夹 " << eng::Files::DataFolder() << "，请先关闭它\n";
        return 1;
    }
    if (launch.minigame.empty()) return RunGame(n, args.data());
    const std::string minigame = launch.minigame;
    return RunGame(n, args.data(), [minigame](GameStart& g) { OpenMiniGame(g, minigame); });
}

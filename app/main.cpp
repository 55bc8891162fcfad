// Entry point of the game: opens the window and runs the frame loop.
// `--sample` shows the engine's sample screen instead of the game.
#include <cstring>
#include <vector>

#include "core/GameStart.h"
#include "engine/App.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SampleScreen.h"

static int RunSample(int argc, char** argv) {
    eng::App app;
    if (!app.Init(argc, argv)) return 1;
    try {
        eng::BuildSampleScreen(app.GetCanvas().Root());
    } catch (const eng::LayoutError& e) {
        return app.Fail(e.what());
    }
    return app.Run();
}

int main(int argc, char** argv) {
    std::vector<char*> args;
    bool sample = false;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--sample") == 0) sample = true;
        else args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    return sample ? RunSample(n, args.data()) : RunGame(n, args.data());
}

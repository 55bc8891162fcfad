// Entry point of the game: opens the window and runs the frame loop.
// Until the game's loading screen is in, the window shows the sample screen.
#include "engine/App.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SampleScreen.h"

int main(int argc, char** argv) {
    eng::App app;
    if (!app.Init(argc, argv)) return 1;
    try {
        eng::BuildSampleScreen(app.GetCanvas().Root());
    } catch (const eng::LayoutError& e) {
        return app.Fail(e.what());
    }
    return app.Run();
}

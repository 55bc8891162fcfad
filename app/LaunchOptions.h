#pragma once
// The game's command line: what `main` reads before anything starts, and the
// usage text `--help` and a wrong option print.
//
//   LaunchOptions o = LaunchOptions::Parse(argc, argv);
//   if (o.help) { print LaunchOptions::Usage(); exit 0 }
//   if (!o.error.empty()) { print o.error and the usage; exit 2 }
//
// The window options (`--frames`, `--size`) are checked here with the
// window's own reader and handed on to it unchanged in `windowArgs`.
#include <string>
#include <vector>

#include "engine/App.h"

class LaunchOptions {
public:
    static LaunchOptions Parse(int argc, const char* const* argv);
    static std::string Usage();

    bool help = false;    // --help or -h: print the usage and exit 0
    bool sample = false;  // --sample: the engine's sample screen instead of the game
    // --minigame hanzi|taotuo|car: a fresh game with that mini-game open; "" none.
    std::string minigame;
    // The window options as given (program name first), for eng::App::Init.
    std::vector<std::string> windowArgs;
    eng::App::Options window;  // what they set
    // Why the command line is refused ("" when it is not). Parsing stops at
    // the first wrong option, and at --help.
    std::string error;
};

/*
 * Turns the argument list into one LaunchOptions value in a single left-to-right pass, and holds
 * the usage text. Window options go through eng::App::ReadOption, and just the pairs it accepts
 * are added to `windowArgs`. A refusal returns at once with `error` set, keeping what was read
 * before it.
 */
#include "app/LaunchOptions.h"

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
    LaunchOptions o;
    // Slot 0 is filled even when argc is 0 or argv[0] is null, so the options that follow start at
    // index 1 as in a real argument list.
    o.windowArgs.push_back(argc > 0 && argv[0] ? argv[0] : "lifegame");
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        }
        if (a == "--sample") {
            o.sample = true;
        } else if (a == "--minigame") {
            // The next argument is taken whatever it looks like: `--minigame --sample` reads
            // "--sample" as the name and is refused. With nothing after it the name is "", which
            // fails the same check.
            o.minigame = hasValue ? argv[++i] : "";
            if (o.minigame != "hanzi" && o.minigame != "taotuo" && o.minigame != "car") {
                o.error = "--minigame needs hanzi, taotuo or car";
                return o;
            }
        } else if (a == "--frames" || a == "--size") {
            const std::string value = hasValue ? argv[++i] : "";
            if (!eng::App::ReadOption(a, value, o.window, o.error)) return o;
            o.windowArgs.push_back(a);
            o.windowArgs.push_back(value);
        } else {
            o.error = "unknown option " + a;
            return o;
        }
    }
    return o;
}

std::string LaunchOptions::Usage() {
    return "usage: lifegame [--frames N] [--size WxH] [--minigame hanzi|taotuo|car] [--sample]\n"
           "  --frames N        quit after N frames; without a display it runs off screen\n"
           "  --size WxH        the window's size in pixels (default 540x960)\n"
           "  --minigame NAME   start a fresh game and open a mini-game over it at once:\n"
           "                    hanzi (odd-character spotting), taotuo (knight-move escape)\n"
           "                    or car (two cars); nothing is saved, the outcome is logged\n"
           "  --sample          show the engine's sample screen instead of the game\n"
           "  --help            show this text\n"
           "Settings come from settings.ini and LIFE_* variables (README, Settings); the log\n"
           "is lifegame.log in the data folder.\n";
}

// The game's command line: what starts, what is refused, and the usage text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace {

// Parse expects the program name first, as main gets it. The pointers are collected only after the
// insert, which may move the strings, and they die with args on return, so the result must hold
// copies of what it keeps.
LaunchOptions ParseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "lifegame");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    return LaunchOptions::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(LaunchOptions, ReadsEveryOptionAndHandsTheWindowItsOwn) {
    LaunchOptions o = ParseArgs({"--frames", "30", "--minigame", "taotuo", "--size", "600x1000"});
    EXPECT_EQ(o.error, "");
    EXPECT_FALSE(o.help);
    EXPECT_FALSE(o.sample);
    EXPECT_EQ(o.minigame, "taotuo");
    EXPECT_EQ(o.window.frames, 30);
    EXPECT_EQ(o.window.width, 600);
    EXPECT_EQ(o.window.height, 1000);
    // The program name and the window's options stay in the order given; --minigame and its value
    // are taken out.
    EXPECT_EQ(o.windowArgs, (std::vector<std::string>{"lifegame", "--frames", "30", "--size", "600x1000"}));

    LaunchOptions none = ParseArgs({});
    EXPECT_EQ(none.error, "");
    EXPECT_EQ(none.minigame, "");
    // -1 stands for no --frames at all. It can't be mistaken for a given value, because 0 and
    // negative numbers are refused.
    EXPECT_EQ(none.window.frames, -1);
    EXPECT_EQ(none.windowArgs, (std::vector<std::string>{"lifegame"}));

    EXPECT_TRUE(ParseArgs({"--sample"}).sample);
    for (const char* game : {"hanzi", "taotuo", "car"}) EXPECT_EQ(ParseArgs({"--minigame", game}).minigame, game);
}

TEST(LaunchOptions, HelpStopsReadingAndAWrongOptionIsNamed) {
    struct Case {
        std::vector<std::string> args;
        bool help;
        std::string error;  // a part of the reason
    };
    // Arguments are read left to right and the first --help or wrong option ends the reading:
    // "--help --bogus" is help without an error, "--bogus --help" is an error without help. A
    // number must fill its whole argument, so "5x" fails, and 99999999999 is too large for a
    // 32-bit int. "50x50" has the right form but is still refused as a size.
    const Case cases[] = {
        {{"--help"}, true, ""},
        {{"-h"}, true, ""},
        {{"--frames", "5", "--help", "--bogus"}, true, ""},
        {{"--bogus"}, false, "unknown option --bogus"},
        {{"--bogus", "--help"}, false, "unknown option --bogus"},
        {{"frames"}, false, "unknown option frames"},
        {{"--minigame", "chess"}, false, "--minigame needs hanzi, taotuo or car"},
        {{"--minigame"}, false, "--minigame needs"},
        {{"--frames"}, false, "--frames needs a positive number"},
        {{"--frames", "0"}, false, "--frames needs"},
        {{"--frames", "-3"}, false, "--frames needs"},
        {{"--frames", "5x"}, false, "--frames needs"},
        {{"--frames", "99999999999"}, false, "--frames needs"},
        {{"--size", "wide"}, false, "--size needs WIDTHxHEIGHT"},
        {{"--size", "50x50"}, false, "--size needs"},
        {{"--size", "540x960x2"}, false, "--size needs"},
        {{"--size"}, false, "--size needs"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        LaunchOptions o = ParseArgs(c.args);
        EXPECT_EQ(o.help, c.help) << shown;
        // Needs its own branch: searching for an empty text succeeds in any string, so an
        // unexpected error would go unnoticed.
        if (c.error.empty()) {
            EXPECT_EQ(o.error, "") << shown;
        } else {
            EXPECT_NE(o.error.find(c.error), std::string::npos) << shown << "gave: " << o.error;
        }
    }
}

TEST(LaunchOptions, TheUsageNamesEveryOption) {
    const std::string usage = LaunchOptions::Usage();
    for (const char* part : {"--frames N", "--size WxH", "--minigame hanzi|taotuo|car", "--sample", "--help"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

}  // namespace

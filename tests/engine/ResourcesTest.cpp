/*
 * Looks up resource files by name and extension, and checks that paths out of the folder and
 * missing files are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"

using namespace eng;

TEST(Resources, FindsByPathAndRefusesEscapes) {
    Resources::SetFolder("");
    // The .wav is found although .png is listed first: an extension without a file is passed over.
    EXPECT_EQ(Resources::Find("sounds/Button", {".png", ".wav"}), Resources::Folder() + "/sounds/Button.wav");
    LogCapture cap;
    EXPECT_EQ(Resources::Find("../CMakeLists", {".txt"}), "");
    EXPECT_EQ(Resources::Find("/etc/passwd", {""}), "");
    EXPECT_EQ(Resources::Find("sounds/Nope", {".wav"}), "");
    EXPECT_EQ(Resources::Find("sounds/Nope", {".wav"}), "");  // logged once
    EXPECT_EQ(cap.errors().size(), 3u);
    std::string text;
    EXPECT_FALSE(Resources::ReadText("../CMakeLists.txt", text));
    EXPECT_FALSE(Resources::ReadText("data/none.txt", text));
}

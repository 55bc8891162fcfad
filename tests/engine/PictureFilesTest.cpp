// Picture sizes read from the files, and what a missing or broken picture gives.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "support/ScratchFolder.h"

namespace {

using namespace eng;

// Each test reads pictures from its own scratch folder. The car subfolder is made up front because
// saving a PNG does not create folders.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetFolder(dir.Path());
        std::filesystem::create_directories(dir.Path() + "/car");
    }
    // The folder is set through a static call and would otherwise stay pointed at this test's
    // scratch folder.
    void TearDown() override { Resources::SetFolder(""); }
    // A failed ASSERT here leaves only this helper; the calling test carries on and fails at its
    // own checks.
    void WritePng(const std::string& rel, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 60, 60, 255));
        ASSERT_EQ(IMG_SavePNG(s, (dir.Path() + "/" + rel).c_str()), 0);
        SDL_FreeSurface(s);
    }
    testsupport::ScratchFolder dir{"pictures"};
};

TEST_F(PictureFiles, SizeComesFromTheFileAndSizesTheNode) {
    WritePng("car/red.png", 120, 210);
    EXPECT_EQ(Pictures::Size("car/red"), Vec2(120, 210));
    EXPECT_TRUE(Pictures::Has("car/red"));
    Node root("root");
    Node* car = root.AddChild("car");
    auto* img = car->AddComponent<Image>();
    img->SetSprite("car/red");
    EXPECT_EQ(img->NativeSize(), Vec2(120, 210));
    // Copies the picture's 120 x 210 to the node's size.
    img->SetNativeSize();
    EXPECT_EQ(car->RectSize(), Vec2(120, 210));
}

TEST_F(PictureFiles, MissingBrokenAndRefusedPicturesGiveThePlaceholderSizeAndOneLine) {
    { std::ofstream(dir.Path() + "/car/broken.png") << "not a picture at all"; }
    { std::ofstream(dir.Path() + "/car/empty.png"); }
    LogCapture log;
    log.Clear();
    for (const char* path : {"car/none", "car/broken", "car/empty", "../outside", ""}) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Pictures::Size(path), Pictures::kPlaceholderSize) << path;
        EXPECT_FALSE(Pictures::Has(path)) << path;
    }
    // Each path is asked four times, three times for Size and once for Has, so 20 questions must
    // leave just 5 errors.
    EXPECT_EQ(log.errors().size(), 5u) << "one line per path, however often it is asked";
    // An image with no sprite set falls back to the same placeholder size, even without a node.
    Image none;
    EXPECT_EQ(none.NativeSize(), Pictures::kPlaceholderSize);
}

}  // namespace

// Draws the sample screen with the offscreen software renderer and checks the
// picture by its pixels; also writes it to the screens folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "app/SampleScreen.h"
#include "support/ScratchFolder.h"
#include "support/TestDriver.h"

namespace {

using namespace eng;

bool Near(Color a, Color b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class Render : public ::testing::Test {
protected:
    void SetUp() override {
        std::string err;
        if (!Fonts::Init(&err)) GTEST_SKIP() << err;
        screen = BuildSampleScreen(t.Root());
        r = SdlRenderer::Offscreen(540, 960);
        ASSERT_NE(r, nullptr);
        t.Frames(2);
        Draw();
    }
    void Draw() {
        t.GetCanvas().RebuildLayout();
        r->RenderFrame(t.GetCanvas(), Color{246, 239, 227, 255});
    }
    // The pixel at the centre of a node (or at a canvas point).
    Color At(Vec2 canvas) {
        Vec2 px = t.GetCanvas().CanvasToScreen(canvas);
        return r->PixelAt(static_cast<int>(px.x), static_cast<int>(px.y));
    }
    Color AtNode(const char* path) { return At(t.Find(path)->WorldRect().center()); }
    // Pixels of a canvas rectangle for which pred holds.
    template <class F>
    int Count(Rect canvasRect, F pred) {
        Vec2 a = t.GetCanvas().CanvasToScreen({canvasRect.x, canvasRect.yMax()});
        Vec2 b = t.GetCanvas().CanvasToScreen({canvasRect.xMax(), canvasRect.y});
        int n = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                if (pred(r->PixelAt(x, y))) ++n;
        return n;
    }
    TestDriver t{540, 960};
    Node* screen = nullptr;
    std::unique_ptr<SdlRenderer> r;
};

TEST_F(Render, TextAreaHoldsGlyphPixels) {
    auto dark = [](Color c) { return c.r < 140 && c.g < 140 && c.b < 140; };
    Rect des = t.Find("sample/panel/des")->WorldRect();
    int glyphs = Count(des, dark);
    EXPECT_GT(glyphs, 500);
    // The coloured words are drawn in their colours, and no tag is drawn.
    auto red = [](Color c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    auto green = [](Color c) { return c.g > 90 && c.r < 60 && c.b < 60; };
    EXPECT_GT(Count(des, red), 20);
    EXPECT_GT(Count(des, green), 20);
    // An empty text draws nothing.
    t.Find("sample/panel/des")->Get<Text>()->SetText("");
    Draw();
    EXPECT_EQ(Count(des, dark), 0);
}

TEST_F(Render, HiddenNodeDrawsNothing) {
    auto magenta = [](Color c) { return Near(c, Color{255, 0, 255}, 30); };
    Rect all{0, 0, 1080, 1920};
    EXPECT_EQ(Count(all, magenta), 0);
    t.Find("sample/hidden")->SetActive(true);
    Draw();
    EXPECT_GT(Count(all, magenta), 100000);
}

TEST_F(Render, LastSiblingDrawsOnTop) {
    Rect under = t.Find("sample/overlap/under")->WorldRect();
    Rect over = t.Find("sample/overlap/over")->WorldRect();
    Rect both = under.Intersect(over);
    ASSERT_FALSE(both.Empty());
    const Color blue{0x3F, 0x7F, 0xD9}, green{0x4C, 0xAF, 0x50};
    EXPECT_TRUE(Near(At(both.center()), green));
    t.Find("sample/overlap/under")->SetAsLastSibling();
    Draw();
    EXPECT_TRUE(Near(At(both.center()), blue));
    // And the pointer follows the draw order.
    EXPECT_EQ(t.GetCanvas().HitTest(t.GetCanvas().CanvasToScreen(both.center())), t.Find("sample/overlap/under"));
}

TEST_F(Render, PartsOfTheSampleAreWhereTheyShouldBe) {
    // The primary button is primary-coloured, the chart is filled with blue data
    // (a point between two axes and two rings).
    EXPECT_TRUE(Near(At(t.Find("sample/panel/ok")->WorldRect().center() + Vec2{-150, 0}), Color{0xE8, 0x73, 0x4A}));
    EXPECT_TRUE(Near(At(t.Find("sample/radar")->WorldRect().center() + Vec2{25.4f, 54.4f}), Color{0, 0, 255}, 40));
    // A missing sprite draws a soft coloured square with a white character.
    Rect icon = t.Find("sample/list/Viewport/Content/row0/icon")->WorldRect();
    Color corner = At({icon.x + icon.w * 0.2f, icon.y + icon.h * 0.2f});
    EXPECT_FALSE(Near(corner, Color{255, 255, 255}, 20));
    EXPECT_GT(Count(icon, [](Color c) { return c.r > 240 && c.g > 240 && c.b > 240; }), 30);
    // Rows below the list's window are clipped away: the paper shows there.
    Rect list = t.Find("sample/list")->WorldRect();
    EXPECT_TRUE(Near(At({list.center().x, list.y - 8}), Color{246, 239, 227}, 6));
    // The disabled button has the disabled colour.
    EXPECT_TRUE(Near(At(t.Find("sample/disabled")->WorldRect().center() + Vec2{-150, 0}), Color{0xC9, 0xC2, 0xB8}));
}

TEST_F(Render, ScreenshotIsWritten) {
    ASSERT_TRUE(t.Screenshot("ui_sample"));
    std::string path = TestDriver::ScreensDir() + "/ui_sample.png";
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char sig[8] = {};
    EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(sig[1], 'P');
    EXPECT_EQ(sig[2], 'N');
}

// A font setting naming a file that is not a font (a text file, a picture)
// costs one log line: the texts are drawn with the font fontconfig finds.
TEST(RenderFonts, ASettingThatIsNoFontFallsBackToTheSystemFont) {
    const std::string found = Fonts::FindCjkFont();
    if (found.empty()) GTEST_SKIP() << Fonts::MissingFontMessage();
    testsupport::ScratchFolder dir("fonts");
    const std::string notFont = dir.Path() + "/wenquan.ttf";
    std::ofstream(notFont) << "this is no font\n";
    const Settings saved = Settings::Get();
    Settings s = saved;
    s.fontFile = notFont;
    Settings::Set(s);
    Fonts::Shutdown();
    {
        LogCapture log;
        EXPECT_TRUE(Fonts::Init());
        EXPECT_EQ(Fonts::FontFile(), found);
        EXPECT_TRUE(Fonts::InMainFont(U'中'));
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(notFont), std::string::npos) << log.errors()[0];
    }
    Fonts::Shutdown();
    Settings::Set(saved);
    Fonts::Init();
}

}  // namespace

// A resized window is fitted again exactly as at start-up: the main screen's
// parts keep apart from a wide landscape window to a tall phone shape, and the
// life log stays on its newest line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestEnv.h"
#include "core/GameManager.h"
#include "core/RecordManager.h"
#include "engine/Format.h"
#include "engine/ui/ScrollRect.h"
#include "ui/FuncUI.h"
#include "ui/ReportList.h"

namespace {

// Resizes the canvas of a running game and measures the main screen after each change. One test
// collects the rects of the visible parts and checks that they stay inside the canvas, don't
// overlap and leave the log on its last line; the other checks that a log scrolled back isn't
// moved. The rects are copies, so they have to be collected again after every resize, once frames
// have run.
struct Part {
    const char* name;
    eng::Rect rect;
};

// The four named parts come first and in this order, because the resize test reads the log panel
// as parts[2]. Hidden tiles are skipped: they aren't on screen, so their rects mustn't count as
// overlaps.
std::vector<Part> MainScreenParts(eng::TestDriver& t) {
    std::vector<Part> parts;
    for (const char* name : {"header", "attrpanel", "logpanel", "nextyearbtn"})
        parts.push_back({name, t.Find(std::string("saferect/funcui/") + name)->WorldRect()});
    // The tiles the player's state shows.
    eng::Node* grid = t.Find("saferect/funcui/funcgrid");
    for (size_t i = 0; i < grid->ChildCount(); ++i)
        if (grid->Child(i)->ActiveSelf()) parts.push_back({"tile", grid->Child(i)->WorldRect()});
    return parts;
}

// Rects overlap only if they do so on both axes by more than half a unit. With a ending at 100, b
// starting at 99.6 merely touches it (100.1 is not below 100), while b starting at 99 overlaps.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    const float eps = 0.5f;
    return a.x + eps < b.xMax() && b.x + eps < a.xMax() && a.y + eps < b.yMax() && b.y + eps < a.yMax();
}

// The offset is 0 at the oldest line and grows towards the newest. With 2000 of content in a view
// of 600, 1399 or more counts as the end. Content shorter than the view passes at offset 0.
bool AtNewestLine(ReportList* log) {
    eng::ScrollRect* s = log->scroview;
    return s->ContentOffset().y >= log->totalHeight - log->_scroviewRect->Height() - 1.0f;
}

}  // namespace

TEST(WindowResizeTest, TheMainScreenIsFittedAgainOnEveryResize) {
    ShellTestEnv env({}, false, 540, 960);
    eng::TestDriver& t = env.T();
    ASSERT_TRUE(env.ToMainScreen());
    env.Data()->Day += 18 * 360;  // an adult: the full row of tiles
    // Enough lines to overflow the log, so that its newest and oldest ends are different offsets.
    for (int i = 0; i < 40; ++i)
        env.Data()->recordM->AddRecord(eng::Format("第{0}条记录: 这一年过得平平淡淡", i), 0);
    env.Root().UpdateInfo();
    t.Frames(2);
    ReportList* log = env.Func()->repostlist;
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(AtNewestLine(log));

    struct Size {
        int w, h;
        float match;
    };
    // The first size comes back last, so the wide shape is also reached from the tall one and
    // nothing may be left over from the sizes between.
    const Size sizes[] = {{900, 700, 1.0f}, {1080, 1000, 0.9019f}, {540, 960, 0.0f}, {900, 700, 1.0f}};
    for (const Size& size : sizes) {
        const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h);
        t.GetCanvas().SetScreenSize(size.w, size.h);
        t.Frames(2);
        // The same rule as at start-up.
        EXPECT_NEAR(t.GetCanvas().Match(), size.match, 0.001f) << name;
        EXPECT_NEAR(t.GetCanvas().Match(),
                    GameManager::ComputeScreenFit({size.w, size.h, 0.0f, static_cast<float>(size.h)}).matchWidthOrHeight,
                    1e-6f)
            << name;
        const eng::Rect canvas = t.Root()->WorldRect();
        const std::vector<Part> parts = MainScreenParts(t);
        // Four parts are fixed, so this asks for at least three visible tiles; with fewer the
        // overlap check would prove little.
        EXPECT_GT(parts.size(), 6u) << name;
        for (size_t i = 0; i < parts.size(); ++i) {
            const eng::Rect& r = parts[i].rect;
            EXPECT_TRUE(r.x >= canvas.x - 0.5f && r.xMax() <= canvas.xMax() + 0.5f && r.y >= canvas.y - 0.5f &&
                        r.yMax() <= canvas.yMax() + 0.5f)
                << name << ": " << parts[i].name << " leaves the window";
            // Starts at i + 1 so that each pair is compared once and no part with itself.
            for (size_t k = i + 1; k < parts.size(); ++k)
                EXPECT_FALSE(Overlap(r, parts[k].rect)) << name << ": " << parts[i].name << " over " << parts[k].name;
        }
        EXPECT_GT(parts[2].rect.h, 150) << name << ": room for a few log lines";
        EXPECT_TRUE(AtNewestLine(log)) << name << ": offset " << log->scroview->ContentOffset().y << " of "
                                       << log->totalHeight << " in a view of " << log->_scroviewRect->Height();
        t.Screenshot("func_resized_" + name);
        // Opens the settings and closes them again, which shows that presses still land at the new
        // size and leaves the main screen clear for the next one.
        EXPECT_TRUE(t.Click("saferect/funcui/funcgrid/setnode")) << name;
        EXPECT_TRUE(t.Click("saferect/setui/backbtn")) << name;
    }
}

TEST(WindowResizeTest, ALogScrolledBackStaysWhereThePlayerLeftIt) {
    ShellTestEnv env({}, false, 540, 960);
    eng::TestDriver& t = env.T();
    ASSERT_TRUE(env.ToMainScreen());
    for (int i = 0; i < 40; ++i) env.Data()->recordM->AddRecord(eng::Format("第{0}条记录", i), 0);
    env.Root().UpdateInfo();
    t.Frames(2);
    ReportList* log = env.Func()->repostlist;
    // A normalized y of 1 is the top of the content, which is offset 0.
    log->scroview->SetNormalizedPosition({0, 1});  // back to the oldest line
    t.Frames(1);
    t.GetCanvas().SetScreenSize(1080, 1000);
    t.Frames(2);
    // The fit may move a log to its end only if it was there before, so this one must still be at
    // offset 0.
    EXPECT_FALSE(AtNewestLine(log));
    EXPECT_NEAR(log->scroview->ContentOffset().y, 0, 1.0f);
}

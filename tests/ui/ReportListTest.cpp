// The life-log list: positions, colours, drawing only what is in view, and
// measuring the lines only when the log changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/LayoutWidgets.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/RecordManager.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/TestDriver.h"
#include "ui/ReportList.h"

namespace {
struct ListFixture {
    eng::TestDriver t;
    std::unique_ptr<GameManager> gm = std::make_unique<GameManager>();
    eng::Node* frame = nullptr;
    ReportList* list = nullptr;
    ListFixture(float h = 600) {
        eng::Log::SetQuiet(true);
        LayoutWidgets::Register();
        frame = t.Root()->AddChild("frame");
        frame->sizeDelta = {900, h};
        list = eng::LoadLayout("report", frame)->Get<ReportList>();
        list->Init();
        t.Frames(1);
    }
    RecordManager* Log() { return GameManager::GameDataManager()->recordM.get(); }
    int ActiveCells() const {
        int n = 0;
        for (eng::Text* c : list->cellList) n += c->node()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // The height the template gives a text.
    float HeightOf(const std::string& s) {
        list->celltextTemplate->SetText(s);
        eng::ForceRebuildLayoutImmediate(list->celltextTemplateRect);
        return list->celltextTemplate->PreferredHeight();
    }
};
}  // namespace

TEST(ReportListTest, EmptyAndShortLogs) {
    ListFixture f;
    f.list->UpdateReport();
    EXPECT_EQ(f.ActiveCells(), 0);
    EXPECT_FLOAT_EQ(f.list->totalHeight, 600);
    f.Log()->AddRecord("第一行", 0);
    f.Log()->AddRecord("第二行\n有两行字", 1);
    f.list->UpdateReport();
    const float h0 = f.HeightOf("第一行");
    const float h1 = f.HeightOf("第二行\n有两行字");
    ASSERT_EQ(f.list->posyList.size(), 2u);
    EXPECT_FLOAT_EQ(f.list->posyList[0], -10);
    EXPECT_FLOAT_EQ(f.list->posyList[1], -10 - h0 - 25);
    EXPECT_GT(h1, h0);  // line breaks are kept
    EXPECT_FLOAT_EQ(f.list->totalHeight, 600);  // shorter than the view
    EXPECT_EQ(f.ActiveCells(), 2);
    // The age line in the dark colour, the others in the grey.
    for (eng::Text* c : f.list->cellList) {
        if (!c->node()->ActiveSelf()) continue;
        if (c->GetText() == "第一行") {
            EXPECT_EQ(c->color, eng::Color(76, 78, 82));
        }
        else EXPECT_EQ(c->color, eng::Color(18, 26, 45));
    }
}

TEST(ReportListTest, ALongLogDrawsOnlyTheLinesInViewAtTheEnd) {
    ListFixture f(400);
    for (int i = 0; i < 120; ++i) f.Log()->AddRecord("第 " + std::to_string(i) + " 行", i % 10 == 0 ? 1 : 0);
    f.list->UpdateReport();
    f.t.Frames(2);
    EXPECT_GT(f.list->totalHeight, 400);
    const int shown = f.ActiveCells();
    EXPECT_GT(shown, 3);
    EXPECT_LT(shown, 20);
    // The newest line is drawn (the view stands at its end).
    bool last = false;
    for (eng::Text* c : f.list->cellList)
        if (c->node()->ActiveSelf() && c->GetText() == "第 119 行") last = true;
    EXPECT_TRUE(last);
    // Scrolling to the top draws from line 0 on, from the same pool.
    const size_t pool = f.list->cellList.size();
    f.list->scroview->SetNormalizedPosition({0, 1});
    f.t.Frames(2);
    bool first = false;
    for (eng::Text* c : f.list->cellList)
        if (c->node()->ActiveSelf() && c->GetText() == "第 0 行") first = true;
    EXPECT_TRUE(first);
    EXPECT_LE(f.list->cellList.size(), pool + 2);
}

TEST(ReportListTest, LinesAreMeasuredOnlyWhenTheLogChanged) {
    ListFixture f(400);
    for (int i = 0; i < 501; ++i) f.Log()->AddRecord("一行比较长的人生记录，第 " + std::to_string(i) + " 行", 0);
    f.list->UpdateReport();
    const int measured = f.list->MeasureCount();
    const std::vector<float> pos = f.list->posyList;
    // The main screen is redrawn every frame while a box waits: no new measurement.
    for (int i = 0; i < 100; ++i) f.list->UpdateReport();
    EXPECT_EQ(f.list->MeasureCount(), measured);
    EXPECT_EQ(f.list->posyList, pos);
    EXPECT_FLOAT_EQ(f.list->scroview->VerticalNormalizedPosition(), 0);
    // A new line (here the one that drops the oldest 50): measured again.
    f.Log()->AddRecord("新的一行", 1);
    f.list->UpdateReport();
    EXPECT_EQ(f.list->MeasureCount(), measured + 1);
    EXPECT_EQ(f.list->posyList.size(), f.Log()->recordStrList.size());
    // A changed text with the same count is noticed too.
    f.Log()->recordStrList[3].showtext = "改过的一行\n两行";
    f.list->UpdateReport();
    EXPECT_EQ(f.list->MeasureCount(), measured + 2);
}

TEST(ReportListTest, ANewLineIsTheOnlyOneMeasuredWhenTheOldestDropOff) {
    ListFixture f(400);
    // A very long line among the ordinary ones (a hand-edited log can hold one).
    std::string longLine;
    for (int i = 0; i < 3000; ++i) longLine += "很长的一行记录";
    for (int i = 0; i < 499; ++i) f.Log()->AddRecord(i == 460 ? longLine : "记录 " + std::to_string(i), i % 2);
    f.list->UpdateReport();
    EXPECT_EQ(f.list->MeasuredLines(), 499);
    // The next lines: the 502nd drops the oldest 50 before it is added.
    for (int i = 0; i < 4; ++i) {
        f.Log()->AddRecord("新的一年 " + std::to_string(i), 1);
        f.list->UpdateReport();
        EXPECT_EQ(f.list->MeasuredLines(), 500 + i) << i;
    }
    const auto& lines = f.Log()->recordStrList;
    ASSERT_EQ(lines.size(), 453u);
    ASSERT_EQ(f.list->posyList.size(), lines.size());
    // The same positions as measuring every line afresh.
    float top = -10.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FLOAT_EQ(f.list->posyList[i], top) << i;
        top -= f.HeightOf(lines[i].showtext) + static_cast<float>(f.list->spaceY);
    }
    // A log that changed inside is measured whole again.
    f.Log()->recordStrList[5].showtext = "改过的一行";
    f.list->UpdateReport();
    EXPECT_EQ(f.list->MeasuredLines(), 503 + 453);
}

TEST(ReportListTest, ALineAddedBeforeAScrollIsCaughtOnce) {
    ListFixture f(400);
    for (int i = 0; i < 30; ++i) f.Log()->AddRecord("记录 " + std::to_string(i), 0);
    f.list->UpdateReport();
    eng::LogCapture logs;
    f.Log()->AddRecord("事件的结果", 0);
    f.list->OnScrollRectValueChange({0, 0.5f});
    f.list->OnScrollRectValueChange({0, 0.5f});
    int errors = 0;
    for (const std::string& e : logs.errors()) errors += e == "reportList.Count=31 ; posyList.count=30" ? 1 : 0;
    EXPECT_EQ(errors, 1);
    EXPECT_FLOAT_EQ(f.list->scroview->VerticalNormalizedPosition(), 0);
    bool drawn = false;
    for (eng::Text* c : f.list->cellList)
        if (c->node()->ActiveSelf() && c->GetText() == "事件的结果") drawn = true;
    EXPECT_TRUE(drawn);
}

// The layouts of the shared widgets: the list row template, the message box
// and the toast load, have the parts the game looks up, and render.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/LayoutWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/TestDriver.h"
#include "core/CellDataInfo.h"
#include "ui/ScroViewList.h"

namespace {

// Loads the shared layouts into a bare test canvas and uses them as the game does: by node path,
// by component and by real presses at screen positions. The list test feeds these records through
// the list's two delegates and follows them to the row that shows them. The message box tests
// check the parts first, then fill one box twice to see it change columns. Rects are read only
// after a few frames have run, because text, visibility and cell width change the layout.
struct Rec : CellDataInfo {
    explicit Rec(int i) : idx(i) {}
    int idx;
    std::string GetName() override { return "记录 " + std::to_string(idx); }
};

// ClickAt works in screen positions while WorldRect is in canvas units, so the centre has to be
// converted before a press.
eng::Vec2 ScreenCentre(eng::TestDriver& t, eng::Node* n) {
    return t.GetCanvas().CanvasToScreen(n->WorldRect().center());
}

// What the message box does with its parts for a request with these labels.
void FillBox(eng::Node* box, const std::string& title, const std::string& des,
             const std::vector<std::string>& labels) {
    box->Find("plane/title")->Get<eng::Text>()->SetText(title);
    box->Find("plane/des")->Get<eng::Text>()->SetText(des);
    int shown = 0;
    // Goes through all eight buttons, not just the labelled ones, so a second fill also hides what
    // the first one left showing.
    for (int k = 0; k < 8; ++k) {
        eng::Node* b = box->Find("plane/btnlist/" + std::to_string(k));
        // The bounds test must come first, as it guards labels[k]. An empty label hides its button
        // but keeps its number: with the third of four labels empty, buttons 0, 1 and 3 show and 2
        // doesn't.
        bool on = k < static_cast<int>(labels.size()) && !labels[k].empty();
        b->SetActive(on);
        if (on) {
            b->Find("Text")->Get<eng::Text>()->SetText(labels[k]);
            ++shown;
        }
    }
    // Counts the shown buttons, not the labels. Four labels with one empty give 3 and a width of
    // 950, which is one column; six give 450, which is two.
    box->Find("plane/btnlist")->Get<eng::GridLayout>()->SetCellWidth(shown <= 4 ? 950 : 450);
    box->Find("plane/footer/version")->Get<eng::Text>()->SetText("版本 1.0.3");
    box->Find("plane/footer/date")->Get<eng::Text>()->SetText("3-7");
}

}  // namespace

TEST(WidgetLayouts, ListRowTemplateDrivesARecycledList) {
    LayoutWidgets::Register();
    eng::TestDriver t;
    eng::Node* screen = eng::LoadLayout("listrow", t.Root());
    ASSERT_NE(screen, nullptr);
    ScroViewList* list = screen->Find("list")->Get<ScroViewList>();
    ASSERT_NE(list, nullptr);
    list->InitInfo();
    EXPECT_FLOAT_EQ(list->CellSizeH, 160);
    // Owns the records for the whole test, since the list is handed bare pointers. Each record has
    // its own allocation, so its address holds while this vector grows.
    std::vector<std::unique_ptr<Rec>> owned;
    std::vector<CellDataInfo*> recs;
    for (int i = 0; i < 40; ++i) {
        owned.push_back(std::make_unique<Rec>(i));
        recs.push_back(owned.back().get());
    }
    list->onUpdateDelegate = [](ScroViewCell* c, CellDataInfo* d) {
        c->Part("name")->Get<eng::Text>()->SetText(d->GetName());
        // The cast is valid because recs holds nothing but Rec objects. The index counts from 0
        // and the text from 1, so record 2 reads as row 3.
        c->Part("des")->Get<eng::Text>()->SetText("第 " + std::to_string(static_cast<Rec*>(d)->idx + 1) + " 行，可点“查看”");
    };
    // The null and -1 start values can't pass the checks below, so a press that never reaches the
    // delegate fails the test.
    CellDataInfo* pressed = nullptr;
    int pressedType = -1;
    list->onClickDelegate = [&](CellDataInfo* d, int type) { pressed = d; pressedType = type; };
    list->UpdateShow(recs, true);
    t.Frames(2);
    // V = 1920 - 80, P = 180: at most floor(1840 / 180) + 3 rows.
    EXPECT_LE(list->cellList.size(), 13u);
    // Stops the test here if there are too few rows, because cellList[2] is read next.
    ASSERT_GE(list->cellList.size(), 3u);
    // A real press on the third row's button reaches the screen with its record.
    ScroViewCell* third = list->cellList[2];
    t.ClickAt(ScreenCentre(t, third->Part("btn")));
    // Holds because the list hasn't been scrolled yet, so its third row shows the third record.
    EXPECT_EQ(pressed, recs[2]);
    EXPECT_EQ(pressedType, 0);
    EXPECT_TRUE(t.Screenshot("ScroViewList"));

    // Scrolling with the wheel redraws the rows for the new window.
    t.Wheel("listscreen/list", -6);
    // Lets the wheel movement play out before the offset is read; the expected record is worked
    // out from that offset.
    t.Frames(30);
    float y = list->scrollRect->ContentOffset().y;
    EXPECT_GT(y, 100);
    ScroViewCell* first = nullptr;
    for (ScroViewCell* c : list->cellList)
        if (c->IsUse()) { first = c; break; }
    ASSERT_NE(first, nullptr);
    // Rows are reused, so a row's place in cellList no longer equals its record number. The first
    // row in use must hold the record that FirstIndex gives for this offset among 40 records.
    EXPECT_EQ(first->CellData, recs[list->FirstIndex(y, 40)]);
    EXPECT_TRUE(t.Screenshot("ScroViewList_scrolled"));
}

TEST(WidgetLayouts, MessageBoxHasThePartsTheBoxLooksUp) {
    eng::TestDriver t;
    eng::Node* box = eng::LoadLayout("popbox", t.Root());
    ASSERT_NE(box, nullptr);
    eng::Node* grid = box->TryFind("plane/btnlist");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->Get<eng::GridLayout>(), nullptr);
    // The same eight names that FillBox looks up. Each lookup is asserted before it is
    // dereferenced, so a missing button is reported by number instead of crashing the test.
    for (int k = 0; k < 8; ++k) {
        eng::Node* b = grid->TryFind(std::to_string(k));
        ASSERT_NE(b, nullptr) << k;
        EXPECT_NE(b->Get<eng::Button>(), nullptr) << k;
        ASSERT_NE(b->TryFind("Text"), nullptr) << k;
        EXPECT_NE(b->TryFind("Text")->Get<eng::Text>(), nullptr) << k;
    }
    // A missing node is turned into a null component, so it fails with its path printed and the
    // loop goes on to the other parts.
    for (const char* p : {"plane/title", "plane/des", "plane/footer/version", "plane/footer/date"})
        EXPECT_NE(box->TryFind(p) ? box->TryFind(p)->Get<eng::Text>() : nullptr, nullptr) << p;
}

TEST(WidgetLayouts, MessageBoxOneAndTwoColumns) {
    eng::TestDriver t;
    eng::Node* box = eng::LoadLayout("popbox", t.Root());
    FillBox(box, "提  示",
            "你在路上捡到了一个钱包，里面有1530元。\n你会怎么做？", {"交给警察", "自己留着", "", "放回原处"});
    t.Frames(3);
    auto* grid = box->Find("plane/btnlist")->Get<eng::GridLayout>();
    EXPECT_EQ(grid->Columns(), 1);
    // The panel sits inside the screen and the shown buttons inside the panel.
    eng::Rect plane = box->Find("plane")->WorldRect();
    EXPECT_GT(plane.y, 0);
    EXPECT_LT(plane.yMax(), 1920);
    EXPECT_NEAR(plane.w, 950, 0.5);
    // Button 2 is left out because its empty label hid it.
    for (int k : {0, 1, 3}) {
        eng::Rect b = box->Find("plane/btnlist/" + std::to_string(k))->WorldRect();
        EXPECT_GE(b.x, plane.x) << k;
        EXPECT_LE(b.xMax(), plane.xMax()) << k;
        EXPECT_GE(b.y, plane.y) << k;
        EXPECT_GE(b.h, 120) << k;  // big enough to tap
    }
    EXPECT_TRUE(t.Screenshot("popbox_one_column"));

    FillBox(box, "选择专业",
            "请选择你要报考的专业。不同的专业将来能从事的工作不同，选定后不能更改。",
            {"计算机", "医学", "法学", "金融", "建筑", "取  消"});
    t.Frames(3);
    // Six buttons make the cells 450 wide, so two take 900 of the panel's 950 and a third can't
    // fit.
    EXPECT_EQ(grid->Columns(), 2);
    // Read again because plane is a copy from before the second fill, and the new rows can change
    // the panel's size.
    plane = box->Find("plane")->WorldRect();
    for (int k = 0; k < 6; ++k) {
        eng::Rect b = box->Find("plane/btnlist/" + std::to_string(k))->WorldRect();
        EXPECT_GE(b.x, plane.x) << k;
        EXPECT_LE(b.xMax(), plane.xMax()) << k;
        EXPECT_GE(b.y, plane.y) << k;
    }
    // The version sits bottom left, the date bottom right.
    eng::Rect ver = box->Find("plane/footer/version")->WorldRect();
    eng::Rect date = box->Find("plane/footer/date")->WorldRect();
    EXPECT_LT(ver.center().x, plane.center().x);
    EXPECT_GT(date.center().x, plane.center().x);
    // World y grows upwards, so the date's top edge must lie below the bottom edge of button 5,
    // which is in the last row.
    EXPECT_LT(date.yMax(), box->Find("plane/btnlist/5")->WorldRect().y);
    // A press on a button reaches it through the mask.
    bool pressed = false;
    box->Find("plane/btnlist/5")->Get<eng::Button>()->onClick = [&] { pressed = true; };
    t.ClickAt(ScreenCentre(t, box->Find("plane/btnlist/5")));
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(t.Screenshot("popbox_two_columns"));
}

TEST(WidgetLayouts, ToastIsADarkPillThatTakesNoTouches) {
    eng::TestDriver t;
    // Added before the toast and stretched over the whole canvas, so it lies beneath the pill and
    // gets the press only if no part of the toast takes it.
    eng::Node* under = t.Root()->AddChild("under");
    under->Stretch();
    under->AddComponent<eng::Image>()->color = eng::Color(0xF6, 0xEF, 0xE3);
    bool underPressed = false;
    under->AddComponent<eng::Button>()->onClick = [&] { underPressed = true; };
    eng::Node* log = eng::LoadLayout("log", t.Root());
    ASSERT_NE(log, nullptr);
    eng::Node* text = log->TryFind("pill/desText");
    ASSERT_NE(text, nullptr);
    text->Get<eng::Text>()->SetText("广告播放失败，请重新重试");
    // The text was just replaced, so the pill needs these frames to take its size before it is
    // measured.
    t.Frames(3);
    eng::Rect pill = log->Find("pill")->WorldRect();
    EXPECT_GT(pill.h, 60);
    EXPECT_LT(pill.w, 1080);
    t.ClickAt(ScreenCentre(t, log->Find("pill")));
    EXPECT_TRUE(underPressed);
    EXPECT_TRUE(t.Screenshot("log"));
}

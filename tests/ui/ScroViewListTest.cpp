// The recycled list: which records are drawn where, the content height, the
// size of the row pool and the two forms of the press callback.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MusicManager.h"
#include "engine/Audio.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/TestDriver.h"
#include "core/CellDataInfo.h"
#include "ui/ScroViewList.h"
#include "ui/ScroViewCell.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

struct NamedRecord : CellDataInfo {
    explicit NamedRecord(std::string n) : name(std::move(n)) {}
    std::string name;
    std::string GetName() override { return name; }
};

// A list 1000 wide and `view` high with a template row 100 high, built in code.
struct ListFixture {
    eng::TestDriver driver;
    eng::Node* listNode;
    eng::Node* content;
    ScroViewList* list;
    std::vector<std::unique_ptr<NamedRecord>> owned;
    std::vector<CellDataInfo*> records;
    int updates = 0;

    explicit ListFixture(float view = 600, float rowH = 100) {
        listNode = driver.Root()->AddChild("list");
        listNode->sizeDelta = {1000, view};
        auto* sr = listNode->AddComponent<eng::ScrollRect>();
        listNode->clipChildren = true;
        content = listNode->AddChild("content");
        content->SetAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, view};
        sr->content = content;
        eng::Node* row = content->AddChild("row");
        row->sizeDelta = {1000, rowH};
        row->AddComponent<eng::Image>();
        auto* cell = row->AddComponent<ScroViewCell>();
        cell->BindButton("btn", 3);
        cell->BindButton(".", 0);
        eng::Node* btn = row->AddChild("btn");
        btn->sizeDelta = {120, 80};
        btn->AddComponent<eng::Image>();
        btn->AddComponent<eng::Button>();
        row->AddComponent<eng::Button>();
        eng::Node* text = row->AddChild("name");
        text->AddComponent<eng::Text>();
        list = listNode->AddComponent<ScroViewList>();
        list->InitInfo();
        list->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) {
            ++updates;
            c->Part("name")->Get<eng::Text>()->SetText(d->GetName());
        };
    }
    void Fill(int n) {
        owned.clear();
        records.clear();
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<NamedRecord>("r" + std::to_string(i)));
            records.push_back(owned.back().get());
        }
    }
    // The records of the shown rows, in pool order, with their tops.
    std::vector<std::pair<int, float>> Shown() const {
        std::vector<std::pair<int, float>> out;
        for (ScroViewCell* c : list->cellList)
            if (c->IsUse()) {
                int idx = -1;
                for (size_t i = 0; i < records.size(); ++i)
                    if (records[i] == c->CellData) idx = static_cast<int>(i);
                out.push_back({idx, c->node()->anchoredPosition.y});
            }
        return out;
    }
    size_t ActiveRows() const {
        size_t n = 0;
        for (ScroViewCell* c : list->cellList) n += c->node()->ActiveSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST(ScroViewList, InitTakesTheRowHeightFromTheTemplate) {
    ListFixture f(600, 100);
    EXPECT_FLOAT_EQ(f.list->CellSizeH, 100);
    EXPECT_EQ(f.list->SpaceRow, 20);
    EXPECT_EQ(f.list->StartY, 15);
    EXPECT_NE(f.list->GetCellTemplate(), nullptr);
    EXPECT_FALSE(f.list->GetCellTemplate()->node()->ActiveSelf());
}

TEST(ScroViewList, NoRecordsCreateNoRowAndHideEveryPooledRow) {
    ListFixture f;
    f.Fill(0);
    f.list->UpdateShow(f.records, true);
    EXPECT_TRUE(f.list->cellList.empty());
    f.Fill(3);
    f.list->UpdateShow(f.records, true);
    EXPECT_EQ(f.ActiveRows(), 3u);
    f.records.clear();
    f.list->UpdateShow(f.records, false);
    EXPECT_EQ(f.list->cellList.size(), 3u);
    EXPECT_EQ(f.ActiveRows(), 0u);
    EXPECT_EQ(f.updates, 3);
}

TEST(ScroViewList, ContentHeightIsRowsPlusMarginOrTheView) {
    struct Case { float view; int n; float height; };
    const Case cases[] = {{600, 10, 1215}, {1500, 10, 1500}, {600, 0, 600}, {600, 100, 12015}};
    for (const Case& c : cases) {
        ListFixture f(c.view, 100);
        f.Fill(c.n);
        f.list->UpdateShow(f.records, false);
        EXPECT_FLOAT_EQ(f.content->Height(), c.height) << c.view << " " << c.n;
    }
}

TEST(ScroViewList, AtTheTopRecordZeroHangsFifteenBelowTheEdge) {
    ListFixture f(600, 100);
    f.Fill(10);
    f.list->UpdateShow(f.records, true);
    auto shown = f.Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].first, 0);
    EXPECT_FLOAT_EQ(shown[0].second, -15);
    // top(i) = -15 - 120 i; drawn while the top is not below the window's edge at -600: i = 0..4.
    ASSERT_EQ(shown.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown[i].first, i);
        EXPECT_FLOAT_EQ(shown[i].second, -15.0f - 120.0f * i);
        // The row's own top edge is at its position (pivot on the top edge).
        EXPECT_FLOAT_EQ(f.list->cellList[i]->node()->pivot.y, 1);
    }
    EXPECT_EQ(f.list->cellList[1]->Part("name")->Get<eng::Text>()->GetText(), "r1");
}

TEST(ScroViewList, OffsetFiveHundredStartsOneRowAboveTheWindow) {
    ListFixture f(600, 100);
    f.Fill(20);
    f.list->UpdateShow(f.records, true);
    f.list->scrollRect->SetContentOffset({0, 500});
    f.list->DireUpdate();
    auto shown = f.Shown();
    ASSERT_FALSE(shown.empty());
    // trunc((500 - 15) / 120) - 1 = 3; record 3 (top -375, bottom -475) lies wholly above the window.
    EXPECT_EQ(shown.front().first, 3);
    EXPECT_FLOAT_EQ(shown.front().second, -375);
    // Stops at the first record whose top is below -500 - 600 = -1100: record 10 (top -1215).
    EXPECT_EQ(shown.back().first, 9);
    EXPECT_EQ(shown.size(), 7u);
}

TEST(ScroViewList, FirstIndexTable) {
    ListFixture f(600, 100);
    struct Case { float y; int n; int first; };
    const Case cases[] = {
        {0, 10, 0}, {14, 10, 0}, {134, 10, 0}, {255, 10, 1}, {500, 10, 3},
        {5000, 10, 9},  // beyond the end: the last record
        {5000, 0, 0}, {-300, 10, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(f.list->FirstIndex(c.y, c.n), c.first) << c.y << " " << c.n;
}

TEST(ScroViewList, AnOffsetBeyondTheEndAfterShrinkingDrawsTheLastRecord) {
    ListFixture f(600, 100);
    f.Fill(50);
    f.list->UpdateShow(f.records, true);
    f.list->scrollRect->SetContentOffset({0, 4000});
    f.list->DireUpdate();
    float y = f.list->scrollRect->ContentOffset().y;
    ASSERT_GT(y, 2000);
    // The screen rebinds a shorter list and keeps the scroll position.
    f.records.resize(4);
    f.list->UpdateShow(f.records, false);
    auto shown = f.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, 3);
    // Once the scroll view pulls the content back, the notice redraws from the top.
    f.driver.Frames(30);
    shown = f.Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].first, 0);
}

TEST(ScroViewList, ThePoolNeverHoldsMoreThanTheWindowNeeds) {
    for (float view : {600.0f, 1000.0f, 1333.0f}) {
        ListFixture f(view, 100);
        f.Fill(300);
        f.list->UpdateShow(f.records, true);
        const float pitch = 120;
        const size_t bound = static_cast<size_t>(std::floor(view / pitch)) + 3;
        const float maxY = f.content->Height() - view;
        for (float y = 0; y <= maxY; y += 23.7f) {
            f.list->UpdateCellPos(y);
            ASSERT_LE(f.list->cellList.size(), bound) << "view " << view << " y " << y;
            // Every visible record has a row.
            auto shown = f.Shown();
            ASSERT_FALSE(shown.empty());
            int lastVisible = static_cast<int>(std::floor((y + view - 15) / pitch));
            EXPECT_GE(shown.back().first, std::min(lastVisible, 299)) << y;
        }
    }
}

TEST(ScroViewList, ShownRowsAreTheFirstPoolEntriesWhateverTheyShowedBefore) {
    ListFixture f(600, 100);
    f.Fill(30);
    f.list->UpdateShow(f.records, true);
    f.list->UpdateCellPos(1000);
    std::vector<ScroViewCell*> pool;
    f.list->GetCellList(pool);
    ASSERT_EQ(pool.size(), f.list->cellList.size());
    size_t used = 0;
    for (ScroViewCell* c : pool) used += c->IsUse() ? 1 : 0;
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->IsUse(), i < used) << i;
    // Row 0 of the pool now shows the first drawn record, refilled by the callback.
    EXPECT_EQ(pool[0]->CellData, f.records[f.list->FirstIndex(1000, 30)]);
    EXPECT_EQ(pool[0]->Part("name")->Get<eng::Text>()->GetText(), "r" + std::to_string(f.list->FirstIndex(1000, 30)));
}

TEST(ScroViewList, ScrollingRedrawsThroughTheScrollViewNotice) {
    ListFixture f(600, 100);
    f.Fill(40);
    f.list->UpdateShow(f.records, true);
    f.driver.Frames(2);
    f.list->scrollRect->SetContentOffset({0, 1200});
    f.driver.Frames(2);
    auto shown = f.Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().first, f.list->FirstIndex(f.list->scrollRect->ContentOffset().y, 40));
    EXPECT_GT(shown.front().first, 5);
    // isReset scrolls back to the top.
    f.list->UpdateShow(f.records, true);
    EXPECT_NEAR(f.list->scrollRect->ContentOffset().y, 0, 0.5);
    EXPECT_EQ(f.Shown().front().first, 0);
    // ScrollButtom shows the end of the list.
    f.list->ScrollButtom();
    EXPECT_EQ(f.Shown().back().first, 39);
}

TEST(ScroViewList, TheBoundListIsTheCallersRecordsAtTheNextRedraw) {
    ListFixture f(600, 100);
    f.Fill(5);
    f.list->UpdateShow(f.records, true);
    static_cast<NamedRecord*>(f.records[2])->name = "changed";
    f.list->DireUpdate();
    EXPECT_EQ(f.list->cellList[2]->Part("name")->Get<eng::Text>()->GetText(), "changed");
}

TEST(ScroViewList, APressHandsOverTheRecordOrTheRowOrNothing) {
    eng::Audio::ResetCounts();
    eng::Prefs::SetInt("btnset", 1);
    MusicManager music;
    ListFixture f(600, 100);
    f.Fill(5);
    f.list->UpdateShow(f.records, true);
    ScroViewCell* row2 = f.list->cellList[2];

    // Neither callback: nothing, and no sound.
    EXPECT_TRUE(row2->Part("btn")->Get<eng::Button>()->Click());
    EXPECT_EQ(eng::Audio::PlayCount("sound/Button-Low"), 0);

    // Only the row form (the exam screen): the row itself.
    ScroViewCell* gotCell = nullptr;
    int gotType = -1;
    f.list->onClickDelegate2 = [&](ScroViewCell* c, int t) { gotCell = c; gotType = t; };
    row2->Part("btn")->Get<eng::Button>()->Click();
    EXPECT_EQ(gotCell, row2);
    EXPECT_EQ(gotType, 3);
    EXPECT_EQ(eng::Audio::PlayCount("sound/Button-Low"), 1);

    // The record form wins when both are set.
    CellDataInfo* gotData = nullptr;
    gotCell = nullptr;
    f.list->onClickDelegate = [&](CellDataInfo* d, int t) { gotData = d; gotType = t; };
    row2->Part(".")->Get<eng::Button>()->Click();
    EXPECT_EQ(gotData, f.records[2]);
    EXPECT_EQ(gotType, 0);
    EXPECT_EQ(gotCell, nullptr);
    EXPECT_EQ(eng::Audio::PlayCount("sound/Button-Low"), 2);
}

// Records freed while their list is on screen (a house gone at the year end
// under an open house list) are dropped: a scroll, a redraw or a tap never
// hands a freed record to the screen.
TEST(ScroViewList, RecordsFreedWhileShownAreDroppedNotDrawnOrTapped) {
    const std::vector<std::pair<const char*, std::function<void(ListFixture&)>>> redraws = {
        {"scroll",
         [](ListFixture& f) {
             f.list->scrollRect->SetContentOffset({0, 300});
         }},
        {"redraw in place", [](ListFixture& f) { f.list->DireUpdate(); }},
        {"scroll to the end", [](ListFixture& f) { f.list->ScrollButtom(); }},
    };
    for (const auto& [what, redraw] : redraws) {
        SCOPED_TRACE(what);
        ListFixture f(600, 100);
        f.Fill(12);
        f.list->UpdateShow(f.records, true);
        std::vector<const CellDataInfo*> handed;
        f.list->onUpdateDelegate = [&](ScroViewCell* c, CellDataInfo* d) {
            handed.push_back(d);
            c->Part("name")->Get<eng::Text>()->SetText(d->GetName());
        };
        const CellDataInfo* gone1 = f.owned[1].get();
        const CellDataInfo* gone7 = f.owned[7].get();
        f.owned[1].reset();
        f.owned[7].reset();
        redraw(f);
        ASSERT_FALSE(handed.empty());
        for (const CellDataInfo* d : handed) {
            EXPECT_NE(d, gone1);
            EXPECT_NE(d, gone7);
        }
        ASSERT_EQ(f.list->__tempDataInfoList.size(), 10u);
        EXPECT_EQ(f.list->__tempDataInfoList[1], f.records[2]);
        // The content shrank with the list: ten rows of 120 and the top margin.
        EXPECT_FLOAT_EQ(f.content->Height(), 10 * 120 + 15);
        for (ScroViewCell* c : f.list->cellList) {
            if (c->IsUse()) { EXPECT_TRUE(f.list->IsLive(c->CellData)); }
        }
    }

    // A tap on a row still showing a record freed since the last redraw
    // reaches no callback and redraws the list without it.
    ListFixture f(600, 100);
    f.Fill(5);
    f.list->UpdateShow(f.records, true);
    int taps = 0;
    f.list->onClickDelegate = [&](CellDataInfo*, int) { ++taps; };
    ScroViewCell* row2 = f.list->cellList[2];
    ASSERT_EQ(row2->CellData, f.records[2]);
    f.owned[2].reset();
    row2->Part(".")->Get<eng::Button>()->Click();
    EXPECT_EQ(taps, 0);
    ASSERT_EQ(f.list->__tempDataInfoList.size(), 4u);
    EXPECT_EQ(f.Shown().size(), 4u);
    // A live row's tap still arrives.
    f.list->cellList[0]->Part(".")->Get<eng::Button>()->Click();
    EXPECT_EQ(taps, 1);
}

// A record's copy has a life of its own: freeing the original drops the
// original's rows only.
TEST(ScroViewList, ACopiedRecordOutlivesItsOriginal) {
    auto original = std::make_unique<NamedRecord>("a");
    std::weak_ptr<const void> life = original->Life();
    NamedRecord copy = *original;
    std::weak_ptr<const void> copyLife = copy.Life();
    original.reset();
    EXPECT_TRUE(life.expired());
    EXPECT_FALSE(copyLife.expired());
}

TEST(ScroViewCell, ButtonListsParse) {
    std::vector<std::pair<std::string, int>> out;
    EXPECT_TRUE(ScroViewCell::ParseButtonTypes(" sel:0, panel/detail:12 ,.:1", out));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], (std::pair<std::string, int>("panel/detail", 12)));
    EXPECT_EQ(out[2], (std::pair<std::string, int>(".", 1)));
    out.clear();
    EXPECT_FALSE(ScroViewCell::ParseButtonTypes("sel,btn:x,ok:2", out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].first, "ok");
}

// A row is a copy of its list's checked template, so a part it lacks is a
// fault of the layout: the lookup says which row and which part, at once.
TEST(ScroViewCell, APartTheRowLacksThrowsNamingTheRowAndThePath) {
    eng::Node row("row");
    auto* cell = row.AddComponent<ScroViewCell>();
    row.AddChild("name")->AddComponent<eng::Text>();
    EXPECT_EQ(cell->Part("."), &row);
    EXPECT_NE(cell->Part<eng::Text>("name"), nullptr);
    EXPECT_EQ(cell->TryPart("price"), nullptr);
    for (const auto& [what, call] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"row part \"price\" is missing", [&] { cell->Part("price"); }},
             {"row part \"name\" has no such widget", [&] { cell->Part<eng::Button>("name"); }},
             {"row part \"price\" is missing", [&] { cell->SetPartText("price", "1"); }}}) {
        try {
            call();
            ADD_FAILURE() << "no throw for " << what;
        } catch (const eng::LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("row"), std::string::npos) << e.what();
        }
    }
}

// The message box as a model: requests, slots, callbacks and closing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "ui/PopBoxUI.h"

namespace {
// Labels are keyed by slot, not by position: {0, "a"}, {2, "c"} leaves slot 1 without a button,
// and a slot given twice keeps its last label. The title stays empty, so these requests show the
// default one.
PopBoxInfo Request(std::vector<std::pair<int, std::string>> labels, PopBoxDelegate cb = nullptr) {
    PopBoxInfo info("");
    info.des = "body";
    for (auto& [k, s] : labels) info.btnTitle[k] = s;
    info.onClickEvent = std::move(cb);
    return info;
}
}  // namespace

TEST(PopBoxUITest, HiddenAfterInitAndShowingUntilTheClosingPress) {
    PopBoxUI box;
    box.Init();
    EXPECT_FALSE(box.IsShowIng());
    box.Show(Request({{0, "确  定"}}));
    EXPECT_TRUE(box.IsShowIng());
    box.BtnClickEvent(0);  // no callback: every button closes
    EXPECT_FALSE(box.IsShowIng());
}

TEST(PopBoxUITest, EmptyTitleShowsTheDefaultTitle) {
    PopBoxUI box;
    box.Show(Request({{0, "a"}}));
    EXPECT_EQ(box.titletext, LgManager::GetLgById(6));
    // The check above ties the title to text 6 of the language table; this one pins the wording,
    // so a changed table entry is noticed too.
    EXPECT_EQ(box.titletext, "提  示");
    // The default is also written into the stored request, not just into the shown text.
    EXPECT_EQ(box.popBoxInfo.title, "提  示");
    // This request has a title but no body, so the empty destext below also proves that "body"
    // from the first request is gone.
    PopBoxInfo named("出生");
    box.Show(named);
    EXPECT_EQ(box.titletext, "出生");
    EXPECT_EQ(box.versionText, "Android Version 2.2");
    EXPECT_EQ(box.destext, "");
}

TEST(PopBoxUITest, ButtonsKeepTheirSlotsAndTheGridWidthFollowsTheCount) {
    struct Case {
        std::vector<int> slots;
        float width;
    };
    // Up to four buttons use cells 950 wide, and five or more use 450. The cases with four and
    // five labels stand on either side of that change.
    const Case cases[] = {
        {{}, 950}, {{0}, 950}, {{0, 2}, 950}, {{0, 1, 2, 3}, 950}, {{0, 1, 2, 3, 4}, 450}, {{0, 1, 2, 3, 4, 5, 6, 7}, 450},
    };
    for (const Case& c : cases) {
        PopBoxUI box;
        std::vector<std::pair<int, std::string>> labels;
        // The label is made from the slot number, so a label that lands in the wrong slot fails
        // the text check.
        for (int k : c.slots) labels.push_back({k, "b" + std::to_string(k)});
        box.Show(Request(labels));
        EXPECT_EQ(box.ShownButtonCount(), static_cast<int>(c.slots.size()));
        EXPECT_EQ(box.btngridCellWidth, c.width) << c.slots.size();
        for (int k : c.slots) {
            EXPECT_TRUE(box.funcBtn[k].active);
            EXPECT_EQ(box.funcBtn[k].text, "b" + std::to_string(k));
        }
    }
    // Labels in slots 0 and 2: the second visible button reports 2.
    PopBoxUI box;
    // -1 is no slot, so a callback that never ran cannot look like a press.
    int pressed = -1;
    box.Show(Request({{0, "a"}, {2, "c"}}, [&](int k) {
        pressed = k;
        return 0;
    }));
    EXPECT_FALSE(box.funcBtn[1].active);
    box.BtnClickEvent(2);
    EXPECT_EQ(pressed, 2);
}

TEST(PopBoxUITest, NonZeroKeepsTheBoxAndTheFollowUpTakesTheNextPress) {
    PopBoxUI box;
    std::vector<std::string> calls;
    // The callback replaces the box's request while its own press is still being handled, so the
    // press must survive having its callback overwritten. The order is: question, inner Show,
    // return 1, box stays open with "ok", next press runs the inner callback, return 0, box
    // closes.
    box.Show(Request({{0, "ask"}}, [&](int k) {
        calls.push_back("question");
        box.Show(Request({{0, "ok"}}, [&](int) {
            calls.push_back("result");
            return 0;
        }));
        return 1;
    }));
    box.BtnClickEvent(0);
    EXPECT_TRUE(box.IsShowIng());
    EXPECT_EQ(box.funcBtn[0].text, "ok");
    box.BtnClickEvent(0);
    EXPECT_FALSE(box.IsShowIng());
    // Each callback ran once. Had the first request stayed in place, the second press would have
    // added "question" again.
    EXPECT_EQ(calls, (std::vector<std::string>{"question", "result"}));
}

TEST(PopBoxUITest, FollowUpShownButZeroReturnedClosesIt) {
    PopBoxUI box;
    box.Show(Request({{0, "ask"}}, [&](int) {
        box.Show(Request({{0, "ok"}}));
        // Zero closes the box after the callback returns, whatever was shown inside it. A callback
        // that opens a follow-up must therefore return non-zero, or the player never sees it.
        return 0;
    }));
    box.BtnClickEvent(0);
    EXPECT_FALSE(box.IsShowIng());
}

TEST(PopBoxUITest, SecondShowReplacesTheFirstRequest) {
    PopBoxUI box;
    bool firstCalled = false, secondCalled = false;
    box.Show(Request({{0, "1"}}, [&](int) {
        firstCalled = true;
        return 0;
    }));
    box.Show(Request({{1, "2"}}, [&](int) {
        secondCalled = true;
        return 0;
    }));
    // The second request is not merged with the first: slot 0 is cleared though the new request
    // says nothing about it.
    EXPECT_FALSE(box.funcBtn[0].active);
    box.BtnClickEvent(1);
    EXPECT_FALSE(firstCalled);
    EXPECT_TRUE(secondCalled);
}

TEST(PopBoxUITest, NoLabelsStaysUntilHidden) {
    PopBoxUI box;
    // With no button to press, Hide is the way out of such a box.
    box.Show(Request({}));
    EXPECT_EQ(box.ShownButtonCount(), 0);
    EXPECT_TRUE(box.IsShowIng());
    box.Hide();
    EXPECT_FALSE(box.IsShowIng());
}

TEST(PopBoxUITest, UpdateDesChangesTheShownBody) {
    PopBoxUI box;
    box.Show(Request({{0, "a"}}));
    box.UpdateDes("new body");
    EXPECT_EQ(box.destext, "new body");
    // The stored request changes along with the shown text, so the two stay equal.
    EXPECT_EQ(box.popBoxInfo.des, "new body");
}

TEST(PopBoxUITest, DateIsTheGameDayWithoutZeroFill) {
    eng::Log::SetQuiet(true);
    GameManager gm;
    struct Case {
        int day;
        const char* text;
    };
    // The cases fit a year of 12 months of 30 days. 727920 is 2022 * 360, the last day of a year,
    // and the next day is 1-1. 727561 is 359 days before it, so also a 1-1; 66 days later is two
    // whole months and 6 days on, which gives 3-7.
    const Case cases[] = {{727920, "12-30"}, {727921, "1-1"}, {727561 + 66, "3-7"}};
    for (const Case& c : cases) {
        // The day is set before Show, which writes the date text; the same box is shown again for
        // each case, so the text must be refreshed every time.
        GameManager::GameDataManager()->Day = c.day;
        gm.popboxui->Show(Request({{0, "a"}}));
        EXPECT_EQ(gm.popboxui->rilitext, c.text);
    }
}

#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "support/TestDriver.h"

TEST(PopBoxUITest, DrawsOnItsLayoutAndItsButtonsPressThroughTheScene) {
    eng::TestDriver t;
    eng::Node* root = eng::LoadLayout("popbox", t.Root());
    PopBoxUI box;
    ASSERT_TRUE(box.BindNode(root));
    box.Init();
    EXPECT_FALSE(root->ActiveSelf());
    int pressed = -1;
    PopBoxInfo info("");
    info.des = "你捡到了钱包";
    info.btnTitle[0] = "上交";
    // The children of btnlist are named by slot. Slot 1 has no label, so child "1" must be off
    // while child "2" carries this text.
    info.btnTitle[2] = "留下";
    info.onClickEvent = [&](int k) {
        pressed = k;
        return 0;
    };
    box.Show(info);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(root->Find("plane/title")->Get<eng::Text>()->GetText(), "提  示");
    EXPECT_EQ(root->Find("plane/des")->Get<eng::Text>()->GetText(), "你捡到了钱包");
    EXPECT_FALSE(root->Find("plane/btnlist/1")->ActiveSelf());
    EXPECT_TRUE(root->Find("plane/btnlist/2")->ActiveSelf());
    EXPECT_EQ(root->Find("plane/btnlist/2")->GetComponentInChildren<eng::Text>()->GetText(), "留下");
    EXPECT_EQ(root->Find("plane/btnlist")->Get<eng::GridLayout>()->cellSize.x, 950);
    t.Frames(1);
    // This press goes through the scene's button instead of BtnClickEvent, so it checks that child
    // "2" reports slot 2. The callback's zero then closes the box and switches the root off.
    ASSERT_TRUE(root->Find("plane/btnlist/2")->Get<eng::Button>()->Click());
    EXPECT_EQ(pressed, 2);
    EXPECT_FALSE(box.IsShowIng());
    EXPECT_FALSE(root->ActiveSelf());
}

TEST(PopBoxUITest, BindingAForeignTreeFails) {
    eng::Node root("other");
    root.AddChild("plane");
    PopBoxUI box;
    // The tree has a "plane" but none of the nodes below it, so binding must report failure and
    // leave the box usable without a scene.
    EXPECT_FALSE(box.BindNode(&root));
    box.Show(PopBoxInfo(""));  // still a working model
    EXPECT_TRUE(box.IsShowIng());
}

// Pointer, wheel and text input through the canvas.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/TestDriver.h"

namespace {

using namespace eng;

// A full-screen-ish button at the canvas centre counting its clicks.
Button* AddButton(Node* parent, const std::string& name, int& counter, Vec2 size = {400, 200}) {
    Node* n = parent->AddChild(name);
    n->sizeDelta = size;
    n->AddComponent<Image>();
    auto* b = n->AddComponent<Button>();
    b->onClick = [&counter] { ++counter; };
    return b;
}

TEST(Input, ClickGoesToTheTopmostActiveWidget) {
    TestDriver t;
    int back = 0, front = 0;
    AddButton(t.Root(), "back", back);
    AddButton(t.Root(), "front", front);
    Vec2 centre{540, 960};
    t.ClickAt(centre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // Bringing the first to the front changes who is hit.
    t.Find("back")->SetAsLastSibling();
    t.ClickAt(centre);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
    // An inactive front node lets the click through to the one below.
    t.Find("back")->SetActive(false);
    t.ClickAt(centre);
    EXPECT_EQ(front, 2);
    EXPECT_EQ(back, 1);
}

TEST(Input, NodesUnderAnInactiveParentGetNothing) {
    TestDriver t;
    int clicks = 0;
    Node* screen = t.Root()->AddChild("screen");
    screen->Stretch();
    AddButton(screen, "btn", clicks);
    screen->SetActive(false);
    LogCapture log;
    EXPECT_FALSE(t.Click("screen/btn"));
    t.ClickAt({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(t.GetCanvas().HitTest({540, 960}), nullptr);
    // Direct calls respect it too.
    EXPECT_FALSE(t.Find("screen/btn")->Get<Button>()->Click());
    screen->SetActive(true);
    EXPECT_TRUE(t.Click("screen/btn"));
    EXPECT_EQ(clicks, 1);
}

TEST(Input, CoversAndDisabledWidgetsStopTheClick) {
    TestDriver t;
    int clicks = 0, other = 0;
    Button* b = AddButton(t.Root(), "btn", clicks);
    // A label over the button does not take the pointer...
    Node* label = t.Root()->AddChild("label");
    label->sizeDelta = {400, 200};
    label->AddComponent<Text>()->SetText("确定");
    EXPECT_TRUE(t.Click("btn"));
    EXPECT_EQ(clicks, 1);
    // ...a panel over it does (a modal box's mask).
    Node* mask = t.Root()->AddChild("mask");
    mask->Stretch();
    mask->AddComponent<Image>()->color = Color{0, 0, 0, 51};
    LogCapture log;
    EXPECT_FALSE(t.Click("btn"));
    t.ClickAt({540, 960});
    EXPECT_EQ(clicks, 1);
    mask->SetActive(false);
    // A disabled button takes the press and does nothing, also not for the one below.
    Node* below = t.Root()->AddChild("below");
    below->SetAsFirstSibling();
    below->sizeDelta = {400, 200};
    below->AddComponent<Image>();
    below->AddComponent<Button>()->onClick = [&] { ++other; };
    b->interactable = false;
    t.ClickAt({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 0);
}

TEST(Input, PressAndReleaseMustBeOnTheSameWidget) {
    TestDriver t;
    int a = 0, bcount = 0;
    Button* ba = AddButton(t.Root(), "a", a, {200, 200});
    t.Find("a")->anchoredPosition = {-300, 0};
    AddButton(t.Root(), "b", bcount, {200, 200});
    t.Find("b")->anchoredPosition = {300, 0};
    Canvas& c = t.GetCanvas();
    c.PointerDown({240, 960});
    EXPECT_TRUE(ba->pressed);
    c.PointerUp({840, 960});
    EXPECT_FALSE(ba->pressed);
    EXPECT_EQ(a + bcount, 0);
}

// A vertical list: viewport 1000 x 600 at the centre, content 2000 high.
struct ListFixture {
    TestDriver t;
    ScrollRect* scroll = nullptr;
    Node* content = nullptr;
    int rowClicks = 0;
    std::vector<Vec2> reports;
    ListFixture() {
        Node* list = t.Root()->AddChild("list");
        list->sizeDelta = {1000, 600};
        scroll = list->AddComponent<ScrollRect>();
        Node* view = list->AddChild("Viewport");
        view->Stretch();
        view->clipChildren = true;
        content = view->AddChild("Content");
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0, 1};
        content->sizeDelta = {0, 2000};
        scroll->content = content;
        scroll->viewport = view;
        scroll->inertia = false;
        for (int i = 0; i < 10; ++i) {
            Node* row = content->AddChild("row" + std::to_string(i));
            row->anchorMin = {0, 1};
            row->anchorMax = {1, 1};
            row->pivot = {0.5f, 1};
            row->sizeDelta = {0, 180};
            row->anchoredPosition = {0, -15.0f - 200 * i};
            row->AddComponent<Image>();
            row->AddComponent<Button>()->onClick = [this] { ++rowClicks; };
        }
        scroll->onValueChanged = [this](Vec2 p) { reports.push_back(p); };
        t.Frames(1);
    }
};

TEST(Input, DragScrollsAndCancelsTheClick) {
    ListFixture f;
    // Drag the first row up by 300: the content moves up 300 (offset grows).
    ASSERT_TRUE(f.t.Drag("list/Viewport/Content/row0", {0, 300}));
    EXPECT_EQ(f.rowClicks, 0);
    EXPECT_NEAR(f.scroll->ContentOffset().y, 300, 0.5f);
    EXPECT_FALSE(f.reports.empty());
    // A small wobble below the threshold is still a click.
    Canvas& c = f.t.GetCanvas();
    Vec2 p = c.CanvasToScreen(f.t.Find("list/Viewport/Content/row2")->WorldRect().center());
    c.PointerDown(p);
    c.PointerMove({p.x + 3, p.y + 2});
    c.PointerUp({p.x + 3, p.y + 2});
    EXPECT_EQ(f.rowClicks, 1);
    // Dragging past the end stops at the end.
    f.t.Drag("list", {0, 5000});
    EXPECT_NEAR(f.scroll->ContentOffset().y, 1400, 0.5f);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 0, 1e-4);
}

TEST(Input, WheelScrolls) {
    ListFixture f;
    f.t.Wheel("list", -2);  // towards the player: down the list
    EXPECT_NEAR(f.scroll->ContentOffset().y, 2 * f.scroll->scrollSensitivity, 0.5f);
    f.t.Wheel("list", 10);
    EXPECT_NEAR(f.scroll->ContentOffset().y, 0, 0.5f);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1, 1e-4);
}

TEST(Input, TextGoesToTheFocusedField) {
    TestDriver t;
    Node* n = t.Root()->AddChild("name");
    n->sizeDelta = {600, 120};
    n->AddComponent<Image>();
    auto* f = n->AddComponent<InputField>();
    Node* tn = n->AddChild("Text");
    tn->Stretch();
    f->textComponent = tn->AddComponent<Text>();
    f->characterLimit = 4;
    std::vector<std::string> changes, ends;
    f->onValueChanged = [&](const std::string& s) { changes.push_back(s); };
    f->onEndEdit = [&](const std::string& s) { ends.push_back(s); };
    Canvas& c = t.GetCanvas();

    c.TextInput("不会到");  // nothing focused yet
    EXPECT_EQ(f->GetText(), "");
    ASSERT_TRUE(t.Click("name"));
    EXPECT_TRUE(f->IsFocused());
    EXPECT_EQ(c.Focused(), f);
    // An input method's composition shows but is not the value.
    c.TextEditing("zhang");
    EXPECT_EQ(f->GetText(), "");
    c.TextInput("张");
    c.TextInput("小明");
    EXPECT_EQ(f->GetText(), "张小明");
    // Longer than the limit: cut at 4 characters.
    c.TextInput("同学你好");
    EXPECT_EQ(f->GetText(), "张小明同");
    c.KeyDown(Key::Backspace);
    EXPECT_EQ(f->GetText(), "张小明");
    // Invalid UTF-8 becomes a replacement character, never a crash.
    LogCapture log;
    c.TextInput(std::string("\xff", 1));
    EXPECT_EQ(f->GetText(), "张小明\xEF\xBF\xBD");
    EXPECT_FALSE(log.errors().empty());
    // Enter ends the edit.
    c.KeyDown(Key::Enter);
    EXPECT_FALSE(f->IsFocused());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "张小明\xEF\xBF\xBD");
    EXPECT_GE(changes.size(), 4u);
    // Hiding a focused field ends its edit too.
    t.Click("name");
    n->SetActive(false);
    t.Frames(1);
    EXPECT_EQ(c.Focused(), nullptr);
    EXPECT_EQ(ends.size(), 2u);
}

TEST(Input, TestDriverSetsControls) {
    TestDriver t;
    Node* tn = t.Root()->AddChild("t");
    auto* tg = tn->AddComponent<Toggle>();
    Node* sn = t.Root()->AddChild("s");
    auto* sl = sn->AddComponent<Slider>();
    sl->minValue = 1;
    sl->maxValue = 5;
    sl->wholeNumbers = true;
    Node* fn = t.Root()->AddChild("f");
    auto* fld = fn->AddComponent<InputField>();
    fld->characterLimit = 2;
    std::string ended;
    fld->onEndEdit = [&](const std::string& s) { ended = s; };
    bool toggled = false;
    tg->onValueChanged = [&](bool on) { toggled = on; };

    EXPECT_TRUE(t.SetToggle("t", true));
    EXPECT_TRUE(toggled);
    EXPECT_TRUE(t.SetSlider("s", 3.6f));
    EXPECT_FLOAT_EQ(sl->Value(), 4);
    EXPECT_TRUE(t.SetSlider("s", 99));
    EXPECT_FLOAT_EQ(sl->Value(), 5);
    EXPECT_TRUE(t.SetInput("f", "王小二"));
    EXPECT_EQ(t.GetText("f"), "王小");
    EXPECT_EQ(ended, "王小");
    LogCapture log;
    EXPECT_FALSE(t.SetToggle("s", true));  // not a toggle
    EXPECT_FALSE(t.SetInput("missing", "x"));
}

}  // namespace

// Press and release with pointer capture, several fingers, keys for panels
// and the input field's caret.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyListener.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PressActions.h"
#include "engine/ui/Text.h"
#include "support/TestDriver.h"

namespace {

using namespace eng;

// A button that writes what happens to it into a shared journal.
Button* AddRecorded(Node* parent, const std::string& name, Vec2 pos, std::vector<std::string>& journal) {
    Node* n = parent->AddChild(name);
    n->sizeDelta = {300, 300};
    n->anchoredPosition = pos;
    n->AddComponent<Image>();
    auto* b = n->AddComponent<Button>();
    b->onPointerDown = [&journal, name](Vec2) { journal.push_back(name + " down"); };
    b->onPointerUp = [&journal, name](Vec2) { journal.push_back(name + " up"); };
    b->onClick = [&journal, name] { journal.push_back(name + " click"); };
    return b;
}

using Journal = std::vector<std::string>;

TEST(Press, ThePressedControlGetsTheReleaseEvenWhenThePointerLeftIt) {
    TestDriver t;
    Journal j;
    Button* left = AddRecorded(t.Root(), "left", {-300, 0}, j);
    AddRecorded(t.Root(), "right", {300, 0}, j);
    ASSERT_TRUE(t.Press("left"));
    EXPECT_TRUE(left->pressed);
    ASSERT_TRUE(t.MoveTo("right"));
    t.Release();
    EXPECT_EQ(j, (Journal{"left down", "left up"}));  // no click, nothing for "right"
    EXPECT_FALSE(left->pressed);
    // A plain click is what it always was, with the press and release around it.
    j.clear();
    ASSERT_TRUE(t.Click("right"));
    EXPECT_EQ(j, (Journal{"right down", "right up", "right click"}));
}

TEST(Press, TwoFingersHoldTwoControlsAndLetGoInTheOtherOrder) {
    TestDriver t;
    Journal j;
    Button* left = AddRecorded(t.Root(), "left", {-300, 0}, j);
    Button* right = AddRecorded(t.Root(), "right", {300, 0}, j);
    ASSERT_TRUE(t.Press("left", 7));
    ASSERT_TRUE(t.Press("right", 3));
    EXPECT_TRUE(left->pressed);
    EXPECT_TRUE(right->pressed);
    EXPECT_EQ(t.GetCanvas().PointersDown(), 2u);
    t.MoveTo("left", 3);  // the second finger slides over the first control
    t.Release(7);
    EXPECT_FALSE(left->pressed);
    EXPECT_TRUE(right->pressed);
    t.Release(3);
    EXPECT_EQ(j, (Journal{"left down", "right down", "left up", "left click", "right up"}));
    EXPECT_EQ(t.GetCanvas().PointersDown(), 0u);
    // The mouse is pointer 0 and holds a control beside a finger.
    j.clear();
    ASSERT_TRUE(t.Press("left"));
    ASSERT_TRUE(t.Press("right", 1));
    t.Release(1);
    t.Release();
    EXPECT_EQ(j, (Journal{"left down", "right down", "right up", "right click", "left up", "left click"}));
}

TEST(Press, UnknownFingersReleasesWithoutPressAndVanishedControlsChangeNothing) {
    TestDriver t;
    Journal j;
    AddRecorded(t.Root(), "left", {-300, 0}, j);
    Canvas& c = t.GetCanvas();
    Vec2 at = t.PointOf("left");
    c.PointerMove(at, 42);
    c.PointerUp(at, 42);
    c.PointerUp(at);
    EXPECT_TRUE(j.empty());
    // Pressing the same pointer twice releases the first press first.
    c.PointerDown(at, 5);
    c.PointerDown(at, 5);
    EXPECT_EQ(c.PointersDown(), 1u);
    c.PointerUp(at, 5);
    EXPECT_EQ(j, (Journal{"left down", "left up", "left click", "left down", "left up", "left click"}));
    // A control destroyed while held: its release goes nowhere.
    j.clear();
    c.PointerDown(at, 9);
    t.Find("left")->Destroy();
    t.Frames(1);
    c.PointerUp(at, 9);
    EXPECT_EQ(j, (Journal{"left down"}));
    EXPECT_EQ(c.PointersDown(), 0u);
}

TEST(Press, ALayoutNamesPressAndReleaseHandlers) {
    TestDriver t;
    Node* panel = LoadLayoutText(R"(<layout><Node name="car" anchor="stretch">
        <Button name="l" pos="-300,0" size="300,300" onPress="Down:0" onRelease="Up:0"/>
        <Button name="r" pos="300,0" size="300,300" onPress="Down:1" onRelease="Up:1"/>
      </Node></layout>)", "car.xml", t.Root());
    std::vector<std::string> got;
    int n = PressActions::Bind(panel, {{"Down", [&](int side) { got.push_back("down " + std::to_string(side)); }},
                                       {"Up", [&](int side) { got.push_back("up " + std::to_string(side)); }}});
    EXPECT_EQ(n, 4);
    ASSERT_TRUE(t.Press("car/r", 1));
    ASSERT_TRUE(t.Press("car/l", 2));
    t.Release(1);
    t.Release(2);
    EXPECT_EQ(got, (std::vector<std::string>{"down 1", "down 0", "up 1", "up 0"}));
    // A name the table lacks fails at once, naming it.
    try {
        PressActions::Bind(panel, {{"Down", [](int) {}}});
        ADD_FAILURE() << "an unbound action must throw";
    } catch (const LayoutError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Up\""), std::string::npos) << e.what();
    }
    // Bad actions and actions on nodes that take no press are layout errors.
    for (const char* bad : {R"(<layout><Button onPress="Down:x"/></layout>)", R"(<layout><Button onPress=""/></layout>)",
                            R"(<layout><Image onPress="Down"/></layout>)"})
        EXPECT_THROW(LoadLayoutText(bad, "bad.xml", t.Root()), LayoutError) << bad;
}

TEST(PressKeys, LeftAndRightReachThePanelThatAsksForKeys) {
    TestDriver t;
    Node* under = t.Root()->AddChild("under");
    Node* game = t.Root()->AddChild("game");
    std::vector<std::string> got;
    auto* bottom = under->AddComponent<KeyListener>();
    bottom->onKeyDown = [&](Key k) { got.push_back("under " + KeyName(k)); };
    auto* keys = game->AddComponent<KeyListener>();
    keys->onKeyDown = [&](Key k) { got.push_back("down " + KeyName(k)); };
    keys->onKeyUp = [&](Key k) { got.push_back("up " + KeyName(k)); };
    t.KeyDown(Key::Left);
    t.KeyDown(Key::Right);
    t.GetCanvas().KeyDown(Key::Left, KeyModNone, true);  // a repeat while held: not asked for
    t.KeyUp(Key::Left);
    t.KeyUp(Key::Right);
    t.KeyUp(Key::Space);  // never pressed
    EXPECT_EQ(got, (std::vector<std::string>{"down Left", "down Right", "up Left", "up Right"}));
    // The key-up goes where the key-down went, even if another panel came on top.
    got.clear();
    t.KeyDown(Key::Left);
    under->SetAsLastSibling();
    t.KeyDown(Key::A);
    t.KeyUp(Key::Left);
    EXPECT_EQ(got, (std::vector<std::string>{"down Left", "under A", "up Left"}));
    // A hidden panel asks for nothing; a key outside the list is harmless.
    got.clear();
    under->SetActive(false);
    game->SetActive(false);
    t.PressKey(Key::Right);
    t.PressKey(static_cast<Key>(999));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(KeyName(static_cast<Key>(999)), "Key(999)");
}

// ---------------------------------------------------------------- caret

struct FieldFixture {
    TestDriver t;
    InputField* f = nullptr;
    Text* text = nullptr;
    FieldFixture() {
        Node* n = t.Root()->AddChild("name");
        n->sizeDelta = {600, 120};
        n->AddComponent<Image>();
        f = n->AddComponent<InputField>();
        Node* tn = n->AddChild("Text");
        tn->Stretch(20, 0, 20, 0);
        text = tn->AddComponent<Text>();
        text->alignment = TextAnchor::MiddleLeft;
        text->wrap = false;
        f->textComponent = text;
    }
    // The screen point at a distance from the text's left edge (canvas units).
    Vec2 AtTextX(float x) {
        t.GetCanvas().RebuildLayout();
        Rect r = text->node()->WorldRect();
        return t.GetCanvas().CanvasToScreen({r.x + x, r.center().y});
    }
};

TEST(PressCaret, AClickBetweenTwoCharactersPutsTheCaretThereAndTypingInsertsThere) {
    FieldFixture s;
    s.f->SetText("小明");
    float em = s.text->fontSize;  // a CJK character is one em wide
    s.t.ClickAt(s.AtTextX(em + 3));
    ASSERT_TRUE(s.f->IsFocused());
    EXPECT_EQ(s.f->Caret(), 1);
    EXPECT_EQ(s.text->GetText(), "小|明");
    s.t.GetCanvas().TextInput("大");
    EXPECT_EQ(s.f->GetText(), "小大明");
    EXPECT_EQ(s.f->Caret(), 2);
    // Before the first character, past the last.
    s.t.ClickAt(s.AtTextX(4));
    EXPECT_EQ(s.f->Caret(), 0);
    s.t.ClickAt(s.AtTextX(10 * em));
    EXPECT_EQ(s.f->Caret(), 3);
}

TEST(PressCaret, KeysMoveTheCaretAndDeleteAroundIt) {
    FieldFixture s;
    s.f->SetText("张小明");
    ASSERT_TRUE(s.t.Click("name"));
    struct Step {
        Key key;
        unsigned mods;
        const char* text;
        int caret;
    };
    const Step steps[] = {
        {Key::End, 0, "张小明", 3},      {Key::Left, 0, "张小明", 2},  {Key::Backspace, 0, "张明", 1},
        {Key::Home, 0, "张明", 0},       {Key::Left, 0, "张明", 0},    {Key::Backspace, 0, "张明", 0},
        {Key::Delete, 0, "明", 0},       {Key::Right, 0, "明", 1},     {Key::Right, 0, "明", 1},
        {Key::Delete, 0, "明", 1},       {Key::Space, 0, "明", 1},     {Key::A, 0, "明", 1},
    };
    for (const Step& st : steps) {
        s.t.KeyDown(st.key, st.mods);
        EXPECT_EQ(s.f->GetText(), st.text) << KeyName(st.key);
        EXPECT_EQ(s.f->Caret(), st.caret) << KeyName(st.key);
    }
}

TEST(PressCaret, SelectAllIsReplacedByTypingAndTheLimitCountsCharacters) {
    FieldFixture s;
    s.f->characterLimit = 4;
    s.f->SetText("王小二");
    ASSERT_TRUE(s.t.Click("name"));
    s.t.KeyDown(Key::A, KeyModCtrl);
    EXPECT_TRUE(s.f->AllSelected());
    s.t.GetCanvas().TextInput("李");
    EXPECT_EQ(s.f->GetText(), "李");
    EXPECT_FALSE(s.f->AllSelected());
    s.t.GetCanvas().TextInput("四");
    s.t.KeyDown(Key::Home);
    // Four characters of three bytes each fit; the fifth does not.
    s.t.GetCanvas().TextInput("老张三");
    EXPECT_EQ(s.f->GetText(), "老张李四");
    EXPECT_EQ(s.f->Caret(), 2);
    // Select all, then Backspace clears; Left after select all goes home.
    s.t.KeyDown(Key::A, KeyModCtrl);
    s.t.KeyDown(Key::Left);
    EXPECT_EQ(s.f->Caret(), 0);
    s.t.KeyDown(Key::A, KeyModCtrl);
    s.t.KeyDown(Key::Backspace);
    EXPECT_EQ(s.f->GetText(), "");
    // While the field edits, keys do not reach a panel asking for them.
    std::vector<Key> panel;
    s.t.Root()->AddComponent<KeyListener>()->onKeyDown = [&](Key k) { panel.push_back(k); };
    s.t.KeyDown(Key::Left);
    EXPECT_TRUE(panel.empty());
    s.t.KeyDown(Key::Enter);
    EXPECT_FALSE(s.f->IsFocused());
    s.t.KeyDown(Key::Left);
    EXPECT_EQ(panel, (std::vector<Key>{Key::Left}));
}

}  // namespace

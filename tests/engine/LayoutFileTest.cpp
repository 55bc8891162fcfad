// Layout files: loading, the shared style, and what a broken file says.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "app/SampleScreen.h"
#include "support/TestDriver.h"

namespace {

using namespace eng;

std::string Wrap(const std::string& body) { return "<layout>\n" + body + "\n</layout>\n"; }

TEST(LayoutFile, ATextAndAButtonTakeTheFloorTheyShrinkTo) {
    TestDriver t;
    LoadLayoutText(Wrap(R"(
  <Node name="box" anchor="stretch">
    <Text name="name" size="126,32" minFontSize="16">名字</Text>
    <Text name="plain" size="126,32">名字</Text>
    <Button name="btn" size="300,120" text="确定" textMinFontSize="20"/>
  </Node>)"),
                   "test.xml", t.Root());
    // The attribute reaches the component unchanged, and a text that leaves it out keeps 0.
    EXPECT_FLOAT_EQ(t.Find("box/name")->Get<Text>()->minFontSize, 16);
    EXPECT_FLOAT_EQ(t.Find("box/plain")->Get<Text>()->minFontSize, 0);
    // A button's label is a child node called Text, so textMinFontSize ends up on that child and
    // not on the button's own node.
    EXPECT_FLOAT_EQ(t.Find("box/btn/Text")->Get<Text>()->minFontSize, 20);
}

TEST(LayoutFile, BuildsTheNodeTree) {
    TestDriver t;
    Node* n = LoadLayoutText(Wrap(R"(
  <Node name="box" anchor="stretch">
    <Panel name="plane" anchor="center" size="950,600">
      <Text name="title" style="text.title" anchor="top-stretch" pos="0,-20" height="80" align="center">提  示</Text>
      <Grid name="btnlist" anchor="bottom-stretch" height="300" cellSize="950,120" spacing="50,20">
        <Button name="0" style="button.primary" text="确  定"/>
        <Button name="1" style="button.secondary" text="取  消" active="false"/>
      </Grid>
    </Panel>
  </Node>)"), "test.xml", t.Root());
    // The loader returns the top node of the layout, already attached to the parent it was given.
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Parent(), t.Root());
    EXPECT_EQ(t.GetText("box/plane/title"), "提  示");
    EXPECT_EQ(t.GetText("box/plane/btnlist/0"), "确  定");
    // An inactive button is still built and can still be found by path, which the label colour
    // check on the same button below relies on.
    EXPECT_FALSE(t.IsActive("box/plane/btnlist/1"));
    ASSERT_NE(t.Find("box/plane/btnlist")->Get<GridLayout>(), nullptr);
    EXPECT_FLOAT_EQ(t.Find("box/plane/btnlist")->Get<GridLayout>()->cellSize.x, 950);
    // Looks from the style file: the title's size and colour, the button's face.
    Text* title = t.Find("box/plane/title")->Get<Text>();
    EXPECT_FLOAT_EQ(title->fontSize, Style::Get().FontSize("title"));
    EXPECT_EQ(title->color, Style::Get().PaletteColor("heading"));
    // The two button styles share one palette entry in different places: "primary" colours the
    // face of button 0 and the label of button 1. Comparing with Style::Get() instead of fixed
    // values lets the palette change without touching this test.
    EXPECT_EQ(t.Find("box/plane/btnlist/0")->Get<Image>()->color, Style::Get().PaletteColor("primary"));
    EXPECT_EQ(t.Find("box/plane/btnlist/1/Text")->Get<Text>()->color, Style::Get().PaletteColor("primary"));
    EXPECT_FLOAT_EQ(t.Find("box/plane")->Get<Image>()->cornerRadius, 24);
    Rect plane = t.GetRect("box/plane");
    EXPECT_NEAR(plane.w, 950, 0.01f);
    // The panel is centred in a box that stretches over the root, so its centre is the root's
    // centre, at x = 540.
    EXPECT_NEAR(plane.center().x, 540, 0.01f);
    bool clicked = false;
    t.Find("box/plane/btnlist/0")->Get<Button>()->onClick = [&] { clicked = true; };
    t.Frames(1);
    EXPECT_TRUE(t.Click("box/plane/btnlist/0"));
    EXPECT_TRUE(clicked);
}

TEST(LayoutFile, ControlsAndGroups) {
    TestDriver t;
    LoadLayoutText(Wrap(R"(
  <Node name="s" anchor="stretch">
    <HLayout name="tabs" toggleGroup="true" size="1000,110" spacing="20">
      <Toggle name="a" style="toggle.tab" size="320,110" text="亲人" isOn="true" group="tabs"/>
      <Toggle name="b" style="toggle.tab" size="320,110" text="朋友" group="tabs"/>
    </HLayout>
    <Slider name="zoom" min="0.5" max="2" value="1" size="500,30" anchor="bottom"/>
    <Input name="name" limit="4" placeholder="名字" text="张" size="500,100" anchor="top"/>
    <Scroll name="list" size="1000,600" anchor="top" pos="0,-200" contentSize="0,1200">
      <Text name="line">第一行</Text>
    </Scroll>
  </Node>)"), "controls.xml", t.Root());
    auto* a = t.Find("s/tabs/a")->Get<Toggle>();
    auto* b = t.Find("s/tabs/b")->Get<Toggle>();
    // Check for null first: two toggles that both failed to join a group would also compare equal
    // in the next line.
    ASSERT_NE(a->Group(), nullptr);
    EXPECT_EQ(a->Group(), b->Group());
    EXPECT_TRUE(a->IsOn());
    // Only b is set by code here. Toggle a goes off because both joined the group that
    // toggleGroup="true" creates on the node "tabs", which group="tabs" refers to by name.
    b->SetIsOn(true);
    EXPECT_FALSE(a->IsOn());
    EXPECT_FLOAT_EQ(t.Find("s/zoom")->Get<Slider>()->Value(), 1);
    EXPECT_EQ(t.GetText("s/name"), "张");
    EXPECT_EQ(t.Find("s/name")->Get<InputField>()->characterLimit, 4);
    auto* sc = t.Find("s/list")->Get<ScrollRect>();
    ASSERT_NE(sc, nullptr);
    // The file declares only the Scroll and its Text. The loader adds Viewport and Content in
    // between and puts the declared children under Content, so paths to them must include both
    // names.
    EXPECT_EQ(sc->content, t.Find("s/list/Viewport/Content"));
    EXPECT_NE(t.Find("s/list/Viewport/Content/line"), nullptr);
    // The second number of contentSize="0,1200" is the content's height.
    EXPECT_FLOAT_EQ(sc->content->Height(), 1200);
}

TEST(LayoutFile, BrokenFilesNameTheFileAndLine) {
    TestDriver t;
    // The line is counted from 1 within the whole text, and says is a part of the message, not all
    // of it.
    struct Case { std::string xml; int line; const char* says; };
    const Case cases[] = {
        {"<layout>\n<Node name=\"a\">\n<Text>\n</Node>\n</layout>", 4, "layouts/bad.xml:4:"},
        {Wrap("<Node>\n  <Buton name=\"x\"/>\n</Node>"), 3, "unknown element <Buton>"},
        {Wrap("<Node>\n  <Text colr=\"#fff\"/>\n</Node>"), 3, "unknown attribute colr"},
        {Wrap("<Panel color=\"#12345\"/>"), 2, "unknown colour"},
        {Wrap("<Panel color=\"@nosuch\"/>"), 2, "unknown colour"},
        {Wrap("<Button style=\"button.huge\"/>"), 2, "unknown style"},
        {Wrap("<Node size=\"10,abc\"/>"), 2, "not a list of numbers"},
        {Wrap("<Node anchor=\"middle\"/>"), 2, "unknown anchor"},
        {Wrap("<Node active=\"maybe\"/>"), 2, "not true or false"},
        {Wrap("<Toggle group=\"tabs\"/>"), 2, "no toggle group"},
        {Wrap("<Node/>\n<Node/>"), 3, "one top node"},
        {"<screen/>", 1, "root element must be <layout>"},
        {"", 1, "layouts/bad.xml:1:"},
    };
    for (const Case& c : cases) {
        try {
            LoadLayoutText(c.xml, "layouts/bad.xml", t.Root());
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.xml;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file(), "layouts/bad.xml");
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A broken file adds nothing to the scene.
    EXPECT_EQ(t.Root()->ChildCount(), 0u);
}

TEST(LayoutFile, NestingIsLimitedWithAClearError) {
    TestDriver t;
    auto nested = [](int depth) {
        std::string x;
        for (int i = 0; i < depth; ++i) x += "<Node>";
        for (int i = 0; i < depth; ++i) x += "</Node>";
        return Wrap(x);
    };
    // 200 levels is the deepest tree accepted. With 201 below, the test holds both sides of the
    // limit.
    EXPECT_NE(LoadLayoutText(nested(200), "layouts/deep.xml", t.Root()), nullptr);
    // 10,000 levels once overflowed the stack instead of being refused.
    for (int depth : {201, 10000}) {
        try {
            LoadLayoutText(nested(depth), "layouts/deep.xml", t.Root());
            ADD_FAILURE() << "no error at depth " << depth;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.line(), 2);
            EXPECT_NE(std::string(e.what()).find("nested more than 200 deep"), std::string::npos) << e.what();
        }
    }
    // The one child is the 200-level tree that loaded; the two refused ones added nothing.
    EXPECT_EQ(t.Root()->ChildCount(), 1u);
}

// The capture is set up before the first load so that it sees the messages of the calls after it.
// A bare screen name is turned into layouts/<name>.xml, and the error text gives that full form.
TEST(LayoutFile, MissingFileAndTheNonThrowingForm) {
    TestDriver t;
    LogCapture log;
    EXPECT_THROW(LoadLayout("no_such_screen", t.Root()), LayoutError);
    std::string err;
    EXPECT_EQ(TryLoadLayout("no_such_screen", t.Root(), &err), nullptr);
    EXPECT_NE(err.find("layouts/no_such_screen.xml"), std::string::npos);
    // A name that climbs out of the layout folder also gives null instead of an exception.
    EXPECT_EQ(TryLoadLayout("../../etc/passwd", t.Root(), &err), nullptr);
    EXPECT_TRUE(log.Contains("no_such_screen"));
}

TEST(LayoutFile, GameComponentsByName) {
    TestDriver t;
    struct Counter : Component {
        int start = 0;
    };
    // The registered function gets the new node and its XML element, so a component reads its own
    // attributes. That is why start="7" is accepted on this Node, while a misspelt attribute on a
    // plain element is an error.
    RegisterComponentType("TestCounter", [](Node* n, const XmlNode& e) {
        n->AddComponent<Counter>()->start = e.attribute("start").as_int();
    });
    LoadLayoutText(Wrap(R"(<Node name="c" component="TestCounter" start="7"/>)"), "c.xml", t.Root());
    ASSERT_NE(t.Find("c")->Get<Counter>(), nullptr);
    EXPECT_EQ(t.Find("c")->Get<Counter>()->start, 7);
    // A component name that was not registered is refused like any other layout error.
    EXPECT_THROW(LoadLayoutText(Wrap(R"(<Node component="Nope"/>)"), "c.xml", t.Root()), LayoutError);
}

TEST(LayoutFile, TheSampleScreenLoads) {
    TestDriver t(540, 960);
    Node* s = BuildSampleScreen(t.Root(), 20);
    ASSERT_NE(s, nullptr);
    t.Frames(1);
    EXPECT_EQ(t.GetText("sample/list/Viewport/Content/row3/name"), "刘洋  15岁");
    EXPECT_FALSE(t.IsActive("sample/list/Viewport/Content/row"));  // the template stays hidden
    // The click handlers are checked by the texts they change: the ok button rewrites the title
    // with its count, and a row's button rewrites the name in its own row.
    EXPECT_TRUE(t.Click("sample/panel/ok"));
    EXPECT_EQ(t.GetText("sample/title"), "确定 × 1");
    EXPECT_TRUE(t.Click("sample/list/Viewport/Content/row0/go"));
    EXPECT_EQ(t.GetText("sample/list/Viewport/Content/row0/name"), "已查看");
    LogCapture log;
    EXPECT_FALSE(t.Click("sample/disabled"));  // not interactable
    t.Drag("sample/list", {0, 400});
    // A drag stops at the end of the content, so this needs a list at least 400 units longer than
    // its viewport. Fewer rows in the call above could make the offset fall short.
    EXPECT_NEAR(t.Find("sample/list")->Get<ScrollRect>()->ContentOffset().y, 400, 1);
}

}  // namespace

// Widgets: scroll view positions, text sizes, layout groups, toggles, sliders, meshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "support/TestDriver.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widgets.h"

namespace {

using namespace eng;

struct Scroll {
    TestDriver t;
    ScrollRect* s;
    Node* content;
    std::vector<Vec2> reports;
    explicit Scroll(bool vertical = true) {
        Node* list = t.Root()->AddChild("list");
        list->sizeDelta = {1000, 600};
        s = list->AddComponent<ScrollRect>();
        s->inertia = false;
        s->vertical = vertical;
        s->horizontal = !vertical;
        Node* view = list->AddChild("Viewport");
        view->Stretch();
        content = view->AddChild("Content");
        if (vertical) {
            content->anchorMin = {0, 1};
            content->anchorMax = {1, 1};
            content->sizeDelta = {0, 1800};
        } else {
            content->anchorMin = {0, 0};
            content->anchorMax = {0, 1};
            content->sizeDelta = {3000, 0};
        }
        content->pivot = {0, 1};
        s->content = content;
        s->viewport = view;
        s->onValueChanged = [this](Vec2 p) { reports.push_back(p); };
        t.Frames(1);
    }
};

TEST(WidgetsScrollRect, NormalisedPositionTopIsOneAndOffsetGrowsDownwards) {
    Scroll f;
    EXPECT_NEAR(f.s->NormalizedPosition().x, 0, 1e-5);
    EXPECT_NEAR(f.s->NormalizedPosition().y, 1, 1e-5);
    EXPECT_EQ(f.s->ContentOffset(), (Vec2{0, 0}));
    f.s->SetNormalizedPosition({0, 0});  // the bottom end
    EXPECT_NEAR(f.s->ContentOffset().y, 1200, 0.01f);
    EXPECT_NEAR(f.s->VerticalNormalizedPosition(), 0, 1e-5);
    f.s->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(f.s->ContentOffset().y, 600, 0.01f);
    f.s->SetContentOffset({0, 300});
    EXPECT_NEAR(f.s->VerticalNormalizedPosition(), 0.75f, 1e-5);
}

TEST(WidgetsScrollRect, ReportsItsPositionOnEveryChange) {
    Scroll f;
    EXPECT_TRUE(f.reports.empty());  // nothing moved yet
    f.s->SetNormalizedPosition({0, 0});
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_NEAR(f.reports[0].y, 0, 1e-5);
    f.s->SetNormalizedPosition({0, 0});  // no change: no report
    EXPECT_EQ(f.reports.size(), 1u);
    f.t.Wheel("list", 1);
    EXPECT_EQ(f.reports.size(), 2u);
    f.t.Drag("list", {0, -200});
    EXPECT_GE(f.reports.size(), 3u);
    size_t before = f.reports.size();
    // The content growing changes the position too: reported at the next frame.
    f.content->SetSizeWithCurrentAnchors(Axis::Vertical, 2400);
    f.t.Frames(1);
    EXPECT_EQ(f.reports.size(), before + 1);
    // Code moving the content directly is noticed as well.
    f.content->anchoredPosition.y = 100;
    f.t.Frames(1);
    EXPECT_EQ(f.reports.size(), before + 2);
    EXPECT_NEAR(f.reports.back().y, 1 - 100.0f / 1800, 1e-4);
    f.t.Frames(3);
    EXPECT_EQ(f.reports.size(), before + 2);
}

TEST(WidgetsScrollRect, ShrunkContentIsClampedBackInView) {
    Scroll f;
    f.s->SetNormalizedPosition({0, 0});
    f.content->SetSizeWithCurrentAnchors(Axis::Vertical, 900);
    f.t.Frames(1);
    EXPECT_NEAR(f.s->ContentOffset().y, 300, 0.01f);
    // Content no higher than the view cannot scroll.
    f.content->SetSizeWithCurrentAnchors(Axis::Vertical, 600);
    f.t.Frames(1);
    EXPECT_NEAR(f.s->ContentOffset().y, 0, 0.01f);
    f.t.Wheel("list", -3);
    EXPECT_NEAR(f.s->ContentOffset().y, 0, 0.01f);
}

TEST(WidgetsScrollRect, Horizontal) {
    Scroll f(false);
    EXPECT_NEAR(f.s->HorizontalNormalizedPosition(), 0, 1e-5);
    f.s->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(f.s->ContentOffset().x, -2000, 0.01f);
    f.t.Drag("list", {500, 0});
    EXPECT_NEAR(f.s->ContentOffset().x, -1500, 0.5f);
    EXPECT_NEAR(f.s->HorizontalNormalizedPosition(), 0.75f, 1e-3);
}

TEST(WidgetsScrollRect, InertiaKeepsMovingAfterAFlick) {
    Scroll f;
    f.s->inertia = true;
    f.t.Drag("list", {0, 200});
    float after = f.s->ContentOffset().y;
    f.t.Frames(10);
    EXPECT_GT(f.s->ContentOffset().y, after);
    f.t.Seconds(5);
    EXPECT_EQ(f.s->Velocity(), (Vec2{0, 0}));
}

// ------------------------------------------------------------ text

Text* MakeText(Node* parent, float width, const std::string& s) {
    Node* n = parent->AddChild("t");
    n->sizeDelta = {width, 50};
    auto* t = n->AddComponent<Text>();
    t->fontSize = 40;
    t->SetText(s);
    return t;
}

TEST(WidgetsText, PreferredHeightGrowsWithItsLines) {
    Node root("root");
    root.sizeDelta = {1080, 1920};
    // Every CJK character is one em wide: 10 fit in 400.
    SetGlyphMetrics(nullptr);
    const float line = LineHeight(40, 1);
    struct Case { const char* text; float width; int lines; };
    const Case cases[] = {
        {"", 400, 1},
        {"一二三四五", 400, 1},
        {"一二三四五六七八九十", 400, 1},
        {"一二三四五六七八九十一", 400, 2},
        {"一\n二\n三", 400, 3},
        {"一二三四五六七八九十一二三四五六七八九十一", 400, 3},
        {"第一行\n\n第三行", 400, 3},
        {"一二三四五六七八九十一", 0, 1},  // no width: no wrapping
    };
    for (const Case& c : cases) {
        Text* t = MakeText(&root, c.width, c.text);
        EXPECT_EQ(t->LineCount(), c.lines) << c.text;
        EXPECT_FLOAT_EQ(t->PreferredHeight(), c.lines * line) << c.text;
    }
    Text* t = MakeText(&root, 400, "一");
    float one = t->PreferredHeight();
    t->lineSpacing = 1.5f;
    EXPECT_FLOAT_EQ(t->PreferredHeight(), one * 1.5f);
    t->wrap = false;
    t->SetText("一二三四五六七八九十一二三");
    EXPECT_EQ(t->LineCount(), 1);
}

TEST(WidgetsText, LatinWordsWrapAtBlanks) {
    SetGlyphMetrics(nullptr);
    TextStyle st;
    st.fontSize = 20;
    auto r = LayoutText("hello world again", st, 130, 100);
    EXPECT_EQ(r.lineCount, 2);  // "hello world" (115) | "again"
    auto r2 = LayoutText("abcdefghijklmnopqrstuvwxyz", st, 110, 100);
    EXPECT_EQ(r2.lineCount, 3);  // a word longer than a line is cut
}

// The lines of a layout as text, "|" between lines, a blank where the
// glyphs leave a gap.
std::string LinesOf(const TextLayoutResult& r) {
    std::string out;
    for (size_t k = 0; k < r.glyphs.size(); ++k) {
        const LaidGlyph& g = r.glyphs[k];
        if (k > 0) {
            const LaidGlyph& prev = r.glyphs[k - 1];
            if (g.centerY != prev.centerY) out += '|';
            else if (g.x > prev.x + GlyphAdvance(prev.cp, r.fontSize) + 0.5f) out += ' ';
        }
        AppendUtf8(out, g.cp);
    }
    return out;
}

TEST(WidgetsText, WrappingKeepsPunctuationOffTheWrongEndOfALine) {
    SetGlyphMetrics(nullptr);
    TextStyle st;
    st.fontSize = 40;  // CJK one em = 40: ten fit in 400
    struct Case { const char* text; float width; const char* lines; };
    const Case cases[] = {
        // a stop never stands alone at the start of the last line
        {"一二三四五六七八九十。", 400, "一二三四五六七八九|十。"},
        // closing brackets go down with the character before them
        {"他说：「好的」", 240, "他说：「好|的」"},
        {"一二三四五六七八九（十）", 400, "一二三四五六七八九|（十）"},
        // ... and with the whole number or word before them
        {"工作条件「心情51+」", 360, "工作条件「心情|51+」"},
        // an opening mark is carried to the next line
        {"一二三四五六七八九「十」", 400, "一二三四五六七八九|「十」"},
        {"一二三四五六七八九“十”", 400, "一二三四五六七八九|“十”"},
        // two closing marks in a row both stay off the line start
        {"一二三四五六七八九」。", 400, "一二三四五六七八|九」。"},
        {"一二三四五六七八九……", 400, "一二三四五六七八|九……"},
        // a coloured run broken next to punctuation
        {"一二三四五六七八<color=red>九十</color>。", 400, "一二三四五六七八九|十。"},
        // a box narrower than one character still gives one per line
        {"一。二", 20, "一|。|二"},
        {"「一」", 20, "「|一|」"},
        // punctuation longer than a line breaks plainly
        {"。。。。。。。。。。。。", 400, "。。。。。。。。。。|。。"},
        {"（（（（（（（（（（（（", 400, "（（（（（（（（（（|（（"},
        // the line feed breaks where it stands
        {"一二三四五六七八九十\n。", 400, "一二三四五六七八九十|。"},
        // no room for the word after the carried mark: the plain break
        {"一「abcde", 120, "一「|abcde"},
        // Latin breaks at blanks as before, punctuation in its words
        {"Hello, world. It is fine!", 240, "Hello, world.|It is fine!"},
        {"Yes. No. Maybe, so.", 200, "Yes. No.|Maybe, so."},
        {"abcdefghij.", 190, "abcdefghij|."},  // a word longer than the line is cut as before
    };
    for (const Case& c : cases) {
        auto r = LayoutText(c.text, st, c.width, 1000);
        EXPECT_EQ(LinesOf(r), c.lines) << c.text;
        EXPECT_EQ(r.lineCount, static_cast<int>(std::count(c.lines, c.lines + std::strlen(c.lines), '|')) + 1) << c.text;
        // every glyph keeps its character and colour, in reading order
        std::vector<RichChar> want;
        for (const RichChar& ch : ParseRichText(c.text, st.color))
            if (ch.cp != U' ' && ch.cp != U'\n') want.push_back(ch);
        ASSERT_EQ(r.glyphs.size(), want.size()) << c.text;
        for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(r.glyphs[k].cp, want[k].cp) << c.text << " at " << k;
            EXPECT_EQ(r.glyphs[k].color, want[k].color) << c.text << " at " << k;
        }
        // lines start at the left edge and fit the box, but for a glyph
        // wider than the box on its own
        for (size_t k = 0; k < r.glyphs.size(); ++k) {
            const LaidGlyph& g = r.glyphs[k];
            if (k == 0 || g.centerY != r.glyphs[k - 1].centerY) EXPECT_FLOAT_EQ(g.x, 0) << c.text << " at " << k;
            else EXPECT_LE(g.x + GlyphAdvance(g.cp, st.fontSize), c.width + 0.01f) << c.text << " at " << k;
        }
    }
}

TEST(WidgetsText, ColourMarkupIsDrawnAsColourNeverAsTags) {
    struct Case { const char* in; const char* plain; };
    const Case cases[] = {
        {"<color=red>红</color>字", "红字"},
        {"a<color=#c93756ff>b</color>c", "abc"},
        {"<color=green>好<color=#00f>人</color>们</color>", "好人们"},
        {"<color=nonsense>x</color>", "<color=nonsense>x"},  // not a colour: shown as written
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<b>粗</b><size=40>大</size>", "粗大"},
        {"</color>多余", "多余"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripRichText(c.in), c.plain) << c.in;
    auto chars = ParseRichText("<color=red>红</color>字<color=#c93756ff>胭</color>", colors::Black);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(chars[1].color, colors::Black);
    EXPECT_EQ(chars[2].color, (Color{0xc9, 0x37, 0x56, 0xff}));
    auto green = ParseRichText("<color=green>g</color>", colors::Black);
    EXPECT_EQ(green[0].color, (Color{0, 128, 0, 255}));
}

TEST(WidgetsText, InvalidUtf8ShowsReplacementCharacters) {
    Node n("t");
    auto* t = n.AddComponent<Text>();
    LogCapture log;
    t->SetText(std::string("ab\xc3", 3));
    EXPECT_EQ(t->GetText(), "ab\xEF\xBF\xBD");
    EXPECT_EQ(log.errors().size(), 1u);
}

// A name at its longest (a compound surname and ten characters) in the
// places a name is shown: too big for its rectangle, the text is drawn at the
// largest whole size that fits, never below its floor.
TEST(WidgetsText, ATextTooBigForItsRectangleShrinksToFit) {
    SetGlyphMetrics(nullptr);                                // every CJK character one em wide
    const std::string longest = "欧阳明月长风万里送秋归来";  // 12 characters
    struct Case {
        const char* what;
        std::string text;
        float w, h;
        bool wrap;
        float minSize;
        float drawnSize;
        int lines;
    };
    const Case cases[] = {
        {"fits as it is", "欧阳明月", 126, 32, false, 12, 24, 1},
        {"one line, to the width", longest, 126, 32, false, 8, 10, 1},  // 12 x 10 = 120
        {"one line, at the floor", longest, 126, 32, false, 12, 12, 1},
        {"no floor: never shrinks", longest, 126, 32, false, 0, 24, 1},
        {"a floor above the size: never shrinks", longest, 126, 32, false, 30, 24, 1},
        // 21: six a line, two lines of 26.25 in 56; 22 would need three.
        {"wrapped, to the height", longest, 126, 56, true, 12, 21, 2},
        {"one line ignores a short height", "欧阳明月", 126, 10, false, 12, 24, 1},
    };
    Node root("root");
    for (const Case& c : cases) {
        Node* n = root.AddChild("t");
        n->sizeDelta = {c.w, c.h};
        auto* t = n->AddComponent<Text>();
        t->fontSize = 24;
        t->wrap = c.wrap;
        t->minFontSize = c.minSize;
        t->SetText(c.text);
        EXPECT_FLOAT_EQ(t->Layout().fontSize, c.drawnSize) << c.what;
        EXPECT_EQ(t->LineCount(), c.lines) << c.what;
        if (c.drawnSize < 24 && c.drawnSize > c.minSize) {
            EXPECT_LE(t->Layout().contentWidth, c.w) << c.what;
            EXPECT_LE(t->PreferredHeight(), c.h) << c.what;
        }
    }
    // The same text object grows back for a shorter name and follows its rectangle.
    Node* n = root.AddChild("again");
    n->sizeDelta = {126, 32};
    auto* t = n->AddComponent<Text>();
    t->fontSize = 24;
    t->wrap = false;
    t->minFontSize = 8;
    t->SetText(longest);
    EXPECT_FLOAT_EQ(t->Layout().fontSize, 10);
    n->sizeDelta = {252, 32};
    EXPECT_FLOAT_EQ(t->Layout().fontSize, 21);
    t->SetText("张三");
    EXPECT_FLOAT_EQ(t->Layout().fontSize, 24);
}

// ------------------------------------------------------------ layouts

TEST(WidgetsLayout, GridCellWidthChangeRelaysItsChildren) {
    TestDriver t;
    Node* grid = t.Root()->AddChild("btnlist");
    grid->sizeDelta = {950, 600};
    auto* g = grid->AddComponent<GridLayout>();
    g->cellSize = {950, 120};
    g->spacing = {50, 20};
    for (int i = 0; i < 6; ++i) grid->AddChild(std::to_string(i));
    grid->Find("5")->SetActive(false);  // hidden buttons take no cell
    t.Frames(1);
    Rect r0 = t.GetRect("btnlist/0"), r1 = t.GetRect("btnlist/1");
    EXPECT_FLOAT_EQ(r0.w, 950);
    EXPECT_FLOAT_EQ(r1.x, r0.x);  // one column
    EXPECT_FLOAT_EQ(r0.yMax() - r1.yMax(), 140);
    g->SetCellWidth(450);
    t.Frames(1);
    r0 = t.GetRect("btnlist/0");
    r1 = t.GetRect("btnlist/1");
    Rect r2 = t.GetRect("btnlist/2");
    EXPECT_FLOAT_EQ(r0.w, 450);
    EXPECT_FLOAT_EQ(r1.x - r0.x, 500);  // two columns
    EXPECT_FLOAT_EQ(r1.y, r0.y);
    EXPECT_FLOAT_EQ(r2.x, r0.x);
    EXPECT_FLOAT_EQ(r0.yMax() - r2.yMax(), 140);
    EXPECT_EQ(g->Columns(), 2);
    // The grid's top-left corner holds the first cell.
    Rect gr = t.GetRect("btnlist");
    EXPECT_FLOAT_EQ(r0.x, gr.x);
    EXPECT_FLOAT_EQ(r0.yMax(), gr.yMax());
}

TEST(WidgetsLayout, VerticalLayoutStacksByPreferredHeightAndFits) {
    TestDriver t;
    SetGlyphMetrics(nullptr);
    Node* col = t.Root()->AddChild("col");
    col->sizeDelta = {400, 100};
    auto* v = col->AddComponent<VerticalLayout>();
    v->padding = {10, 10, 20, 20};
    v->spacing = 5;
    v->childControlHeight = true;
    v->childForceExpandWidth = true;
    v->fitContent = true;
    Text* a = MakeText(col, 0, "一行");
    Text* b = MakeText(col, 0, "一二三四五六七八九十一二三四五六七八九十一");  // wraps at 380
    ForceRebuildLayoutImmediate(col);
    float line = LineHeight(40, 1);
    EXPECT_FLOAT_EQ(a->node()->Height(), line);
    EXPECT_FLOAT_EQ(b->node()->Height(), 3 * line);
    EXPECT_FLOAT_EQ(b->node()->Width(), 380);
    EXPECT_FLOAT_EQ(col->Height(), 20 + line + 5 + 3 * line + 20);
    Rect ra = a->node()->WorldRect(), rb = b->node()->WorldRect(), rc = col->WorldRect();
    EXPECT_FLOAT_EQ(rc.yMax() - ra.yMax(), 20);
    EXPECT_FLOAT_EQ(ra.y - rb.yMax(), 5);
}

TEST(WidgetsLayout, HorizontalLayoutPlacesSideBySide) {
    TestDriver t;
    Node* row = t.Root()->AddChild("row");
    row->sizeDelta = {1000, 110};
    auto* h = row->AddComponent<HorizontalLayout>();
    h->spacing = 20;
    for (int i = 0; i < 3; ++i) row->AddChild("t" + std::to_string(i))->sizeDelta = {320, 110};
    t.Frames(1);
    EXPECT_FLOAT_EQ(t.GetRect("row/t1").x - t.GetRect("row/t0").x, 340);
    EXPECT_FLOAT_EQ(t.GetRect("row/t2").xMax(), t.GetRect("row").xMax());
}

// ------------------------------------------------------------ toggles, sliders

TEST(WidgetsToggle, GroupKeepsOneOn) {
    Node root("root");
    auto* g = root.AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        auto* t = root.AddChild("tab" + std::to_string(i))->AddComponent<Toggle>();
        t->SetGroup(g);
        t->onValueChanged = [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); };
        tabs.push_back(t);
    }
    tabs[0]->SetIsOn(true);
    tabs[2]->OnClick();
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[2]->IsOn());
    EXPECT_EQ(g->ActiveToggle(), tabs[2]);
    // Clicking the selected tab keeps it selected.
    tabs[2]->OnClick();
    EXPECT_TRUE(tabs[2]->IsOn());
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "2+"}));
    // Switching off is allowed when the group says so.
    g->allowSwitchOff = true;
    tabs[2]->OnClick();
    EXPECT_EQ(g->ActiveToggle(), nullptr);
    // The check mark follows the state.
    Node* mark = root.AddChild("mark");
    tabs[1]->graphic = mark;
    tabs[1]->SetIsOn(true);
    EXPECT_TRUE(mark->ActiveSelf());
    tabs[0]->SetIsOn(true);
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST(WidgetsSlider, ClampsRoundsAndReportsChanges) {
    Node n("s");
    auto* s = n.AddComponent<Slider>();
    s->minValue = 0.5f;
    s->maxValue = 2;
    std::vector<float> seen;
    s->onValueChanged = [&](float v) { seen.push_back(v); };
    s->SetValue(1);
    s->SetValue(1);  // no change, no report
    s->SetValue(5);
    s->SetValue(-1);
    s->SetValue(NAN);
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 0.5f}));
    s->SetValue(1.25f, false);
    EXPECT_FLOAT_EQ(s->NormalizedValue(), 0.5f);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(WidgetsSlider, PressAndDragSetTheValue) {
    TestDriver t;
    Node* n = t.Root()->AddChild("zoom");
    n->sizeDelta = {1000, 60};
    n->AddComponent<Image>();
    auto* s = n->AddComponent<Slider>();
    Node* fill = n->AddChild("Fill");
    s->fillRect = fill;
    t.Frames(1);
    t.ClickAt(t.GetCanvas().CanvasToScreen({290, 960}));  // a quarter in
    EXPECT_NEAR(s->Value(), 0.25f, 0.01f);
    t.Drag("zoom", {250, 0});  // from the middle to three quarters
    EXPECT_NEAR(s->Value(), 0.75f, 0.01f);
    t.Frames(1);
    EXPECT_NEAR(fill->Width(), 750, 1);
}

// ------------------------------------------------------------ mesh

TEST(WidgetsMesh, RebuildsOnlyWhenMarked) {
    TestDriver t;
    Node* n = t.Root()->AddChild("radar");
    auto* m = n->AddComponent<MeshGraphic>();
    int sides = 7;
    m->populate = [&sides](VertexHelper& vh) {
        for (int i = 0; i < sides; ++i) {
            int b = vh.currentVertCount();
            vh.AddVert({0, 0}, Color{0, 0, 255, 230});
            vh.AddVert({std::sin(i * 1.0f), std::cos(i * 1.0f)}, Color{0, 0, 255, 255});
            vh.AddVert({std::sin(i + 1.0f), std::cos(i + 1.0f)}, Color{0, 0, 255, 255});
            vh.AddTriangle(b, b + 1, b + 2);
        }
    };
    Painter p;  // draws nothing, counts
    t.GetCanvas().Render(p);
    t.GetCanvas().Render(p);
    EXPECT_EQ(m->BuildCount(), 1);
    EXPECT_EQ(m->Mesh().Indices().size(), 21u);
    sides = 5;
    m->SetVerticesDirty();
    m->SetAllDirty();  // two marks, one build
    t.GetCanvas().Render(p);
    EXPECT_EQ(m->BuildCount(), 2);
    EXPECT_EQ(m->Mesh().Vertices().size(), 15u);
    // A copy builds its own mesh.
    Node* copy = n->Clone(t.Root());
    t.GetCanvas().Render(p);
    EXPECT_EQ(copy->Get<MeshGraphic>()->BuildCount(), 1);
}

}  // namespace

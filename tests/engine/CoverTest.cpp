// A screen with a plain opaque backdrop over the whole window hides what lies
// under it: the canvas leaves that out. The picture must stay the same pixel
// for pixel, so each case draws a frame with and without leaving out and
// compares every pixel; only a backdrop that truly covers the window counts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameSignature.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace eng;

// Under: a busy screen over the whole window (a backdrop, rounded cards
// with borders, a text, a picture placeholder). Top: a screen with its own
// backdrop "bg" and a card, stretched over the window.
struct Scene {
    // The pointers below refer to nodes and components in this canvas's tree, so they are usable
    // only as long as the scene lives.
    Canvas canvas;
    Node* under = nullptr;
    Node* top = nullptr;
    Image* bg = nullptr;
    Scene(int w, int h) : canvas(w, h) {
        under = canvas.Root()->AddChild("under");
        under->Stretch();
        under->AddComponent<Image>()->color = Color{20, 120, 200, 255};
        for (int i = 0; i < 6; ++i) {
            Node* card = under->AddChild("card" + std::to_string(i));
            card->sizeDelta = {900, 200};
            // The six card centres run from -700 to 700 in steps of 280; at a height of 200 that
            // leaves 80 units between neighbours.
            card->anchoredPosition = {0, -700.0f + 280 * i};
            auto* im = card->AddComponent<Image>();
            im->color = Color{250, 200, 40, 255};
            im->cornerRadius = 30;
            im->borderWidth = 4;
            im->borderColor = Color{200, 30, 30, 255};
            auto* t = card->AddComponent<Text>();
            t->fontSize = 60;
            t->color = colors::Black;
            t->SetText("下面的卡片");
        }
        Node* pic = under->AddChild("pic");
        pic->sizeDelta = {300, 300};
        pic->AddComponent<Image>()->SetSprite("nowhere/missing");
        // Added after "under", so it is the later sibling and is drawn over it.
        top = canvas.Root()->AddChild("top");
        top->Stretch();
        Node* b = top->AddChild("bg");
        b->Stretch();
        bg = b->AddComponent<Image>();
        // Alpha 255 matters: the backdrop hides what lies below only while it is fully opaque.
        bg->color = Color{246, 239, 227, 255};
        Node* card = top->AddChild("card");
        card->sizeDelta = {800, 400};
        auto* im = card->AddComponent<Image>();
        im->color = colors::White;
        im->cornerRadius = 24;
        im->borderWidth = 2;
        im->borderColor = Color{226, 214, 194, 255};
        canvas.Update(0);
    }
};

TEST(Cover, LeavingOutWhatABackdropHidesKeepsEveryPixel) {
    if (!Fonts::Init()) GTEST_SKIP() << Fonts::MissingFontMessage();
    // A null change leaves the scene as built. The hides flag says whether the second frame must
    // need fewer draw calls; the pixels must match in either case.
    struct Case {
        const char* what;
        int w, h;
        std::function<void(Scene&)> change;
        bool hides;
    };
    // At 540x960 one pixel is two canvas units, so the case one unit short misses by half a pixel
    // and the one with 2 misses by a whole pixel. Negative insets push the backdrop past the
    // edges. In the last case "under" comes to the front, and its own opaque backdrop hides "top"
    // instead.
    const Case cases[] = {
        {"an opaque backdrop", 540, 960, nullptr, true},
        {"at the phone's size", 1080, 1920, nullptr, true},
        {"a window of odd size", 541, 963, nullptr, true},
        {"a wider window", 900, 960, nullptr, true},
        {"a translucent backdrop", 540, 960, [](Scene& s) { s.bg->color.a = 200; }, false},
        {"a rounded backdrop", 540, 960, [](Scene& s) { s.bg->cornerRadius = 20; }, false},
        {"a picture as backdrop", 540, 960, [](Scene& s) { s.bg->SetSprite("nowhere/backdrop"); }, false},
        {"a backdrop turned off", 540, 960, [](Scene& s) { s.bg->enabled = false; }, false},
        {"a backdrop filled in part", 540, 960, [](Scene& s) { s.bg->fillAmount = 0.5f; }, false},
        {"a backdrop one unit short", 540, 960, [](Scene& s) { s.bg->node()->Stretch(0, 0, 1, 0); }, false},
        {"a backdrop a pixel short at the top", 540, 960, [](Scene& s) { s.bg->node()->Stretch(0, 0, 0, 2); }, false},
        {"a larger backdrop", 540, 960, [](Scene& s) { s.bg->node()->Stretch(-30, -30, -30, -30); }, true},
        {"a slightly turned backdrop", 540, 960,
         [](Scene& s) {
             // Grown by 400 units on each side, the backdrop still covers the whole window after
             // the small turn. It must not count all the same: a rotated backdrop is never taken
             // as covering.
             s.bg->node()->Stretch(-400, -400, -400, -400);
             s.bg->node()->localRotation = 3;
         },
         false},
        {"a backdrop clipped by its screen", 540, 960,
         [](Scene& s) {
             // The backdrop's inset of -100 cancels its parent's 100, so its own rectangle spans
             // the window. The parent clips its children, though, and cuts that strip off again,
             // so the clipped area decides and not the rectangle.
             s.top->clipChildren = true;
             s.top->Stretch(0, 100, 0, 0);
             s.bg->node()->Stretch(0, -100, 0, 0);
         },
         false},
        {"a backdrop clipped to the whole window", 540, 960, [](Scene& s) { s.top->clipChildren = true; }, true},
        {"a pressed button as backdrop", 540, 960,
         [](Scene& s) {
             // The pressed look keeps the backdrop opaque, so it still hides what lies below.
             auto* b = s.bg->node()->AddComponent<Button>();
             b->pressed = true;
         },
         true},
        {"a disabled button's translucent colour", 540, 960,
         [](Scene& s) {
             // The image's own colour keeps alpha 255, but the disabled button's colour has 128.
             // The colour as drawn has to decide, or the screen below would wrongly be left out.
             auto* b = s.bg->node()->AddComponent<Button>();
             b->interactable = false;
             b->disabledColor = Color{200, 194, 184, 128};
         },
         false},
        {"the screen under brought to the front", 540, 960, [](Scene& s) { s.under->SetAsLastSibling(); }, true},
    };
    for (const Case& c : cases) {
        Scene s(c.w, c.h);
        // Calling an empty std::function throws, so the cases without a change are skipped here.
        if (c.change) c.change(s);
        // The scene was laid out in its constructor, before the change, so it needs another update
        // to take effect.
        s.canvas.Update(0);
        auto r = SdlRenderer::Offscreen(c.w, c.h);
        ASSERT_NE(r, nullptr);
        // The same renderer draws the full picture first, as the reference for the frame that
        // leaves things out.
        r->skipHidden = false;
        r->RenderFrame(s.canvas, colors::Black);
        // Copied now, because the next RenderFrame gives drawCalls a new value.
        const int allCalls = r->drawCalls;
        std::vector<Color> all;
        // Pixels are stored row by row, so (x, y) lands at y * w + x: at width 540, pixel (3, 2)
        // is entry 1083. The comparison below relies on this order.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) all.push_back(r->PixelAt(x, y));
        r->skipHidden = true;
        r->RenderFrame(s.canvas, colors::Black);
        // This compares two booleans, so it fails both when a covering backdrop saves nothing and
        // when a case that must not count still drops draw calls.
        EXPECT_EQ(r->drawCalls < allCalls, c.hides) << c.what << ": " << r->drawCalls << " of " << allCalls;
        // Differences are summed up and checked once; a check per pixel could print 518400
        // failures for a 540x960 frame.
        int differ = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (!(r->PixelAt(x, y) == all[static_cast<size_t>(y * c.w + x)])) ++differ;
        EXPECT_EQ(differ, 0) << c.what;
    }
}

TEST(Cover, TheFingerprintIgnoresWhatIsHidden) {
    if (!Fonts::Init()) GTEST_SKIP() << Fonts::MissingFontMessage();
    Scene s(540, 960);
    FrameSignature sig;
    const uint64_t first = sig.Of(s.canvas);
    // A change under the backdrop is no change of the picture ...
    s.under->Find("card2")->Get<Text>()->SetText("看不见的");
    s.canvas.Update(0);
    EXPECT_EQ(sig.Of(s.canvas), first);
    // ... until the backdrop lets it show through.
    s.bg->color.a = 250;
    s.canvas.Update(0);
    const uint64_t through = sig.Of(s.canvas);
    EXPECT_NE(through, first);
    s.under->Find("card2")->Get<Text>()->SetText("又一个");
    s.canvas.Update(0);
    // The same kind of text change that left the fingerprint alone before must now alter it.
    EXPECT_NE(sig.Of(s.canvas), through);
}

}  // namespace

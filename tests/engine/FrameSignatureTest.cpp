// The frame fingerprint: the same picture gives the same number, and every
// kind of visible change gives another.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameSignature.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "app/SampleScreen.h"

namespace {

using namespace eng;

// Each case draws its own screen, takes the number of a still frame twice, then makes one change
// and expects a different number. The equal pair matters: a signature that changed on every frame
// would pass the second half by itself.
TEST(FrameSignature, OnlyAVisibleChangeChangesIt) {
    // Without a font the text cannot be tested, so the test is skipped and not failed.
    if (!Fonts::Init()) GTEST_SKIP() << Fonts::MissingFontMessage();
    struct Case {
        const char* what;
        std::function<void(Node*)> change;
    };
    const Case cases[] = {
        {"text", [](Node* s) { s->Find("title")->Get<Text>()->SetText("另一个标题"); }},
        {"colour", [](Node* s) { s->Find("bg")->Get<Image>()->color = Color(10, 20, 30, 255); }},
        {"hidden node", [](Node* s) { s->Find("panel/heading")->SetActive(false); }},
        {"moved node", [](Node* s) { s->Find("panel")->anchoredPosition.y += 3; }},
        {"picture", [](Node* s) { s->Find("bg")->Get<Image>()->SetSprite("ui/another"); }},
    };
    for (const Case& c : cases) {
        Canvas canvas(540, 960);
        Node* screen = BuildSampleScreen(canvas.Root());
        canvas.Update(0);
        FrameSignature sig;
        const uint64_t first = sig.Of(canvas);
        // Time moves on but nothing visible does, so the signature must not depend on elapsed
        // time.
        canvas.Update(1.0f / 60);
        EXPECT_EQ(sig.Of(canvas), first) << c.what << ": a still frame";
        c.change(screen);
        canvas.Update(1.0f / 60);
        EXPECT_NE(sig.Of(canvas), first) << c.what;
    }
    // A new window size is a new picture.
    Canvas canvas(540, 960);
    BuildSampleScreen(canvas.Root());
    canvas.Update(0);
    FrameSignature sig;
    const uint64_t first = sig.Of(canvas);
    canvas.SetScreenSize(600, 960);
    // Updated with zero time, so only the new size can account for the difference.
    canvas.Update(0);
    EXPECT_NE(sig.Of(canvas), first);
}

}  // namespace

/*
 * Runs a SaveCodec over Toy, a small struct whose members cover the kinds of row a table can hold.
 * One table ties attribute names to members, and two codecs built from it differ only in how they
 * treat missing and unknown attributes. Write turns a Toy into element text and Parsed turns text
 * back into a node, so the tests can compare whole round trips. Rejected input must throw and
 * leave the target as it was.
 */
#include "core/SaveCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/SaveFormatError.h"
#include "engine/Log.h"
#include "engine/Xml.h"

namespace {

// 2, 3 and 4 are not colours, so a plain range from 0 to 5 would let them in; IsColour names the
// values instead.
enum Colour : int { Colour_red = 0, Colour_green = 1, Colour_blue = 5 };

bool IsColour(int64_t v) { return v == Colour_red || v == Colour_green || v == Colour_blue; }

struct Toy {
    // -1 lies outside the row's range of 1 to 1000, so an id that was never read cannot pass for a
    // stored one.
    int32_t id = -1;
    Colour colour = Colour_red;
    int64_t money = 0;
    TempData level{true};
    bool female = false;
    std::string name;
    int mood = 0;  // held within 0..100 by its setter
    void SetMood(int v) { mood = std::clamp(v, 0, 100); }
};

using C = SaveCodec<Toy>;

// The order here is the order in the written text; reading does not depend on it. A row with a
// When condition is left out when the condition is false, and may then be missing on reading. The
// range of "ms" is wider than what SetMood keeps, so 500 passes the check and is stored as 100.
std::vector<C::Field> Rows() {
    return {
        C::Int32("i", &Toy::id, SaveDomain::Range(1, 1000)),
        C::Int32("c", &Toy::colour, SaveDomain::Where(IsColour)),
        C::Int64("dp", &Toy::money, SaveDomain::Any()).When([](const Toy& t) { return t.money != 0; }),
        C::Masked32("lv", &Toy::level, SaveDomain::Range(0, 99)),
        C::Flag("sex", &Toy::female),
        C::Text("nst", &Toy::name).When([](const Toy& t) { return !t.name.empty(); }),
        C::Int32(
            "ms", [](const Toy& t) -> int64_t { return t.mood; },
            [](Toy& t, int64_t v) { t.SetMood(static_cast<int>(v)); }, SaveDomain::Range(-1000, 1000)),
    };
}

const C& Strict() {
    static const C codec("toy", Rows());
    return codec;
}

const C& Lenient() {
    // With false a missing row leaves its member alone; the text is the start of the log line for
    // an unknown attribute.
    static const C codec("toy", Rows(), {false, "unread toy attribute: "});
    return codec;
}

// The codec writes attributes only, so the element's start and end are added around it.
std::string Write(const C& codec, const Toy& t) {
    SaveWriter w;
    w.Begin("t");
    codec.Write(w, t);
    w.Raw(" />");
    return w.Take();
}

struct Parsed {
    eng::XmlDoc doc;
    explicit Parsed(const std::string& text) {
        std::string err;
        EXPECT_TRUE(eng::ParseXml(doc, text, &err)) << err;
    }
    SaveNode Root() const { return SaveNode(doc.first_child(), "toy"); }
};

// Each member differs from its default, so a row that was skipped shows. The money is below the
// int32 minimum, and the name needs escaping.
Toy Full() {
    Toy t;
    t.id = 7;
    t.colour = Colour_blue;
    t.money = -5000000000LL;
    t.level.SetValue(42);
    t.female = true;
    t.name = "a\"<b>&\n";
    t.SetMood(60);
    return t;
}

}  // namespace

TEST(SaveCodecTest, WritesRowsInTableOrderAndReadsThemBack) {
    const Toy t = Full();
    const std::string text = Write(Strict(), t);
    EXPECT_EQ(text, "<t i=\"7\" c=\"5\" dp=\"-5000000000\" lv=\"42\" sex=\"1\" nst=\"a&quot;&lt;b&gt;&amp;&#10;\" ms=\"60\" />");
    Parsed p(text);
    Toy back;
    Strict().Read(p.Root(), back);
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.colour, Colour_blue);
    EXPECT_EQ(back.money, -5000000000LL);
    EXPECT_EQ(back.level.GetShowValue(), 42);
    EXPECT_TRUE(back.female);
    EXPECT_EQ(back.name, t.name);
    // Writing the copy again compares all rows at once.
    EXPECT_EQ(Write(Strict(), back), text);

    Toy plain;  // rows under a false condition and false flags are left out
    plain.id = 1;
    EXPECT_EQ(Write(Strict(), plain), "<t i=\"1\" c=\"0\" lv=\"0\" ms=\"0\" />");
}

TEST(SaveCodecTest, ReadsInAnyOrderAndFlagsByPresence) {
    Parsed p("<t ms=\"500\" sex=\"0\" lv=\"3\" c=\"1\" i=\"9\"/>");
    Toy t;
    Strict().Read(p.Root(), t);
    EXPECT_EQ(t.id, 9);
    EXPECT_EQ(t.colour, Colour_green);
    EXPECT_TRUE(t.female);  // the writer only ever writes "1"; presence is what counts
    EXPECT_EQ(t.mood, 100);  // through the setter
    // dp and nst are absent without an error, since both have a condition.
    EXPECT_EQ(t.money, 0);
}

TEST(SaveCodecTest, RefusesWhatTheWriterNeverWritesAndSetsNothing) {
    const char* bad[] = {
        "<t i=\"x\" c=\"0\" lv=\"0\" ms=\"0\"/>",           // not a number
        "<t i=\"1 \" c=\"0\" lv=\"0\" ms=\"0\"/>",          // trailing blank
        "<t i=\"0\" c=\"0\" lv=\"0\" ms=\"0\"/>",           // below the range
        "<t i=\"1001\" c=\"0\" lv=\"0\" ms=\"0\"/>",        // above it
        "<t i=\"2147483648\" c=\"0\" lv=\"0\" ms=\"0\"/>",  // past int32 in an int32 row
        "<t i=\"1\" c=\"3\" lv=\"0\" ms=\"0\"/>",           // in the gap of the enumeration
        "<t i=\"1\" c=\"0\" lv=\"100\" ms=\"0\"/>",         // a masked value past its range
        "<t i=\"1\" c=\"0\" lv=\"0\" ms=\"0\" dp=\"9223372036854775808\"/>",  // past int64
        "<t i=\"1\" c=\"0\" ms=\"0\"/>",                    // an always-written row missing
        "<t i=\"1\" i=\"2\" c=\"0\" lv=\"0\" ms=\"0\"/>",   // a row twice
    };
    for (const char* b : bad) {
        Parsed p(b);
        // The target starts out full. In the dp case the attributes before the bad one are all
        // valid, so a reader that set members as it went would leave id at 1 instead of 7.
        Toy t = Full();
        EXPECT_THROW(Strict().Read(p.Root(), t), SaveFormatError) << b;
        EXPECT_EQ(Write(Strict(), t), Write(Strict(), Full())) << b;
    }
}

TEST(SaveCodecTest, LenientRulesLeaveMissingRowsAndLogUnknownOnes) {
    Parsed p("<t zz=\"1\" lv=\"5\"/>");
    eng::LogCapture cap;
    Toy t;
    // i, c and ms are missing too, yet the read goes through and sets the level.
    Lenient().Read(p.Root(), t);
    EXPECT_EQ(t.id, -1);
    EXPECT_EQ(t.level.GetShowValue(), 5);
    EXPECT_TRUE(cap.Contains("unread toy attribute: zz"));
    Parsed q("<t zz=\"1\" lv=\"5\"/>");
    EXPECT_THROW(Strict().Read(q.Root(), t), SaveFormatError);  // missing rows, not the unknown one
}

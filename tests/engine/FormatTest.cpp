/*
 * Pins down how numbers and text are formatted, parsed and converted between UTF-8 and UTF-16.
 * Most tests run a table of inputs and exact results, so a new rule is usually one more row. Bad
 * input must never throw or vanish: templates keep their text and log an error, parsers return
 * false, and broken UTF-8 turns into replacement characters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Format.h"
#include "engine/Log.h"

using namespace eng;

TEST(Format, CompositeTemplates) {
    struct Case {
        const char* tmpl;
        std::vector<FmtArg> args;
        const char* want;
    };
    // D gives a minimum number of digits and does not count the sign, so -7 with D3 is -007 and
    // 123 with D2 stays whole. 1.005f is stored slightly below 1.005, hence 1.00. A positive width
    // aligns right, a negative one left.
    const Case cases[] = {
        {"{0}年{1}月", {2022, 3}, "2022年3月"},
        {"{0:D2}年{1:D2}月{2:D2}日", {5, 3, 12}, "05年03月12日"},
        {"{0:D2}", {123}, "123"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:D2}:{1:D2}:{2:D2}", {100, 0, 5}, "100:00:05"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{10}", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}, "ten"},
        {"{{0}} is {0}", {7}, "{0} is 7"},
        {"{0} +{1}", {"情商", 5}, "情商 +5"},
        {"{0}: {1}", {"名字", std::string("张三")}, "名字: 张三"},
        {"{0}", {int64_t(9223372036854775807LL)}, "9223372036854775807"},
        {"{0}", {0.5f}, "0.5"},
        {"{0:F2}", {1.005f}, "1.00"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"[{0,4}][{0,-4}]", {7}, "[   7][7   ]"},
        {"", {1}, ""},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatV(c.tmpl, c.args), c.want) << c.tmpl;
}

TEST(Format, BadTemplatesKeepTheirTextAndLogOnce) {
    struct Case {
        const char* tmpl;
        const char* want;
    };
    const Case cases[] = {
        {"{2}", "{2}"},               // index past the arguments
        {"a { b", "a { b"},           // lone opening brace
        {"a } b", "a } b"},           // lone closing brace
        {"{", "{"},
        {"}", "}"},
        {"{0", "{0"},                 // unterminated
        {"{x}", "{x}"},               // not a number
        {"{-1}", "{-1}"},
        {"end {0} {1} {", "end A {1} {"},
        {"{0:D2}", "A"},              // D on a text: the text
    };
    for (const Case& c : cases) {
        LogCapture cap;
        // "A" is the only argument, so index 0 is the only valid one.
        EXPECT_EQ(Format(c.tmpl, "A"), c.want) << c.tmpl;
        // One error for each call, not for each fault: "end {0} {1} {" has two bad parts and still
        // logs once, while its good {0} is filled in.
        EXPECT_EQ(cap.errors().size(), 1u) << c.tmpl;
    }
    LogCapture cap;
    EXPECT_EQ(Format("{0} {1}", "x", "y"), "x y");
    EXPECT_TRUE(cap.errors().empty());
}

TEST(Format, FloatTextLikeTheGameShowsIt) {
    struct Case {
        float v;
        const char* want;
    };
    // Shortest digits that identify the float, with an exponent below 0.0001 and from 1E+09 up.
    // 123456789 is stored as 123456792; eight digits, 12345679, are enough to identify it, and a
    // zero fills the last place.
    const Case cases[] = {
        {0.5f, "0.5"},
        {3.0f, "3"},
        {-60.0f, "-60"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {0.0001f, "0.0001"},
        {1e-05f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {1e7f, "10000000"},
        {1e9f, "1E+09"},
        {999999999.0f, "1E+09"},  // rounds to the float 1e9
        {123456789.0f, "123456790"},
        {3.4028235e38f, "3.4028235E+38"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {0.308f, "0.308"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToText(c.v), c.want) << c.want;
    // Doubles stay plain much longer than floats: 1e16 is written out and 1e17 gets an exponent.
    EXPECT_EQ(ToText(1e17), "1E+17");
    EXPECT_EQ(ToText(1e16), "10000000000000000");
    EXPECT_EQ(ToText(1e-5), "1E-05");
    EXPECT_EQ(ToText(0.1), "0.1");
    // The minimum has no positive counterpart in its type, so formatting by negating first would
    // overflow.
    EXPECT_EQ(ToText(int32_t(-2147483647 - 1)), "-2147483648");
    EXPECT_EQ(ToText(int64_t(-9223372036854775807LL - 1)), "-9223372036854775808");
}

TEST(Format, FloatTextRoundTrips) {
    // Every shown float reads back as the same float.
    const float values[] = {0.1f, 1.1f, 2.5e-6f, 123.456f, 1e30f, 7.0e-45f, 0.28f, 65504.0f};
    // 7.0e-45f is a subnormal, just a few steps above zero, where parsers that flush small values
    // to zero would fail.
    for (float v : values) {
        float back = 0;
        ASSERT_TRUE(ParseFloat(ToText(v), back)) << ToText(v);
        EXPECT_EQ(back, v) << ToText(v);
    }
}

TEST(Format, ParsesWholeNumbersOnly) {
    int32_t i = 99;
    EXPECT_TRUE(ParseInt32("-2147483648", i));
    EXPECT_EQ(i, -2147483647 - 1);
    EXPECT_TRUE(ParseInt32("+12", i));
    EXPECT_EQ(i, 12);
    for (const char* bad : {"", " 1", "1 ", "2147483648", "1x", "+", "-", "+-1", "0x10", "1.0"}) {
        // Reset each time so the check below proves that this very input left the target alone.
        i = 99;
        EXPECT_FALSE(ParseInt32(bad, i)) << bad;
        EXPECT_EQ(i, 99) << "left unchanged";
    }
    int64_t l = 0;
    EXPECT_TRUE(ParseInt64("9223372036854775807", l));
    EXPECT_EQ(l, 9223372036854775807LL);
    // One above the 64-bit maximum must be refused, not wrapped or clamped.
    EXPECT_FALSE(ParseInt64("9223372036854775808", l));
    float f = 0;
    EXPECT_TRUE(ParseFloat("1E-05", f));
    EXPECT_EQ(f, 1e-05f);
    EXPECT_TRUE(ParseFloat("-0.5", f));
    EXPECT_EQ(f, -0.5f);
    // Text that C's strtof would take in whole or in part, such as nan, inf, a leading blank or
    // hex, is refused.
    for (const char* bad : {"", "nan", "inf", "1.0f", " 1", "0x1p3"}) EXPECT_FALSE(ParseFloat(bad, f)) << bad;
}

TEST(Format, Utf16Units) {
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("人生"), 2u);
    EXPECT_EQ(Utf16Length("😀"), 2u);  // outside the BMP: a surrogate pair
    // Units are 1 + 1 + 2 + 1 = 5, since the emoji takes a surrogate pair.
    std::string mixed = "a人😀¥";
    std::u16string u = ToUtf16(mixed);
    ASSERT_EQ(u.size(), 5u);
    EXPECT_EQ(u[1], 0x4EBA);
    EXPECT_EQ(u[2], 0xD83D);
    EXPECT_EQ(u[3], 0xDE00);
    EXPECT_EQ(FromUtf16(u), mixed);
    // Invalid input never crashes and becomes U+FFFD.
    std::string bad = "a\xff" "b\xe4\xba";  // stray byte, cut sequence
    EXPECT_FALSE(IsValidUtf8(bad));
    EXPECT_TRUE(IsValidUtf8(mixed));
    EXPECT_FALSE(IsValidUtf8("\xc0\xaf"));        // overlong
    EXPECT_FALSE(IsValidUtf8("\xed\xa0\x80"));    // surrogate
    // One replacement for each bad byte: the stray one gives one, and the cut sequence of two
    // bytes gives two.
    EXPECT_EQ(SanitizeUtf8(bad), "a\xef\xbf\xbd" "b\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_TRUE(IsValidUtf8(SanitizeUtf8(bad)));
    // 0xD800 opens a surrogate pair, but b follows instead of the second half.
    std::u16string lone = {u'a', 0xD800, u'b'};
    EXPECT_EQ(FromUtf16(lone), "a\xef\xbf\xbd" "b");
}

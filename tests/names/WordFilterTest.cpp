/*
 * Checks WordFilter with a table of worked cases, against a simple model on random texts, and with
 * lists read from files. The word list is static state shared by all calls, so a test's result
 * depends on which list was set, loaded or reset last. Matching and masking count UTF-16 units,
 * although texts go in and come out as UTF-8. The last tests use the game's own list, once to see
 * that generated names pass and once to bound the running time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "names/GirlName.h"
#include "names/PeopleName.h"
#include "names/WordFilter.h"

namespace {

class WordFilterTest : public ::testing::Test {
protected:
    // The list outlives a test, so it is dropped here; the next use then reads the game list
    // instead of words left behind.
    void TearDown() override { WordFilter::Reset(); }
};

struct FilterCase {
    const char* what;
    // Rows are applied in order, each to the text the earlier rows left: "ab" then "bc" turns
    // "abc" into "**c", the reverse order gives "a**".
    std::vector<std::string> words;
    std::string text;
    // Units allowed between two neighbouring units of an entry. With 2, "坏甲乙蛋" matches "坏蛋", but a
    // third unit in between stops it. A negative limit leaves only one-unit entries able to match.
    int deep;
    // Reports a match without masking; trimming still applies to the returned text.
    bool checkOnly;
    bool trim;
    // Written once for each unit from the first matched one to the last, gap units included. "##"
    // therefore lengthens the text and an empty mask cuts the word out.
    std::string mask;
    bool expected;
    std::string result;
};

} // namespace

TEST_F(WordFilterTest, TableOfCases) {
    // The retry cases are the least obvious. For "ab" in "aXab" with gap 0, the search takes the a
    // at 0 and the b at 3, finds two units between them and gives up on that row, although "ab"
    // stands at 2. With the rows "ab", "aX", "ab", the second row yields "**ab", and the third
    // then starts at the remaining a and masks the rest.
    const std::vector<FilterCase> cases = {
        {"empty text", {"坏"}, "", 2, false, false, "*", false, ""},
        {"one-unit entry masks every occurrence", {"坏"}, "坏a坏坏", 2, false, false, "*", true, "*a**"},
        {"two units, two between", {"坏蛋"}, "坏甲乙蛋", 2, false, false, "*", true, "****"},
        {"two units, three between", {"坏蛋"}, "坏甲乙丙蛋", 2, false, false, "*", false, "坏甲乙丙蛋"},
        {"gap units inside a longer word", {"他妈的"}, "x他1妈22的y", 2, false, false, "*", true, "x******y"},
        {"zero gap needs adjacent units", {"坏蛋"}, "坏蛋坏x蛋", 0, false, false, "*", true, "**坏x蛋"},
        {"failed attempt is not retried later", {"ab"}, "aXab", 0, false, false, "*", false, "aXab"},
        {"same with a longer word", {"abc"}, "abXabc", 0, false, false, "*", false, "abXabc"},
        {"repeated row retries after an earlier row masked",
         {"ab", "aX", "ab"}, "aXab", 0, false, false, "*", true, "****"},
        {"without the repeat the word stays", {"ab", "aX"}, "aXab", 0, false, false, "*", true, "**ab"},
        {"Latin letters ignore case", {"Fuck"}, "no fUcK way", 2, false, false, "*", true, "no **** way"},
        {"Latin entry in lower case", {"sb"}, "SB与Sb", 2, false, false, "*", true, "**与**"},
        {"full-width letters ignore case", {"ｆｕ"}, "ＦＵ", 0, false, false, "*", true, "**"},
        {"entry holding the mask matches without it", {"傻*逼"}, "傻x逼", 2, false, false, "*", true, "***"},
        {"entry of only the mask never matches", {"**"}, "a*b**", 2, false, false, "*", false, "a*b**"},
        {"check-only reports and keeps the text", {"坏蛋"}, "你坏蛋", 2, true, false, "*", true, "你坏蛋"},
        {"check-only without a match", {"坏蛋"}, "你好", 2, true, false, "*", false, "你好"},
        {"check-only returns the trimmed text", {"坏蛋"}, "  坏蛋\t", 2, true, true, "*", true, "坏蛋"},
        {"trim without a match", {"坏蛋"}, " \u3000小明\u3000 ", 2, false, true, "*", false, "小明"},
        {"no trim keeps the blanks", {"坏蛋"}, " 小明 ", 2, false, false, "*", false, " 小明 "},
        {"trim then mask", {"坏蛋"}, " 坏蛋 ", 2, false, true, "*", true, "**"},
        {"a blank-only name trims to empty", {"坏蛋"}, " \u3000 ", 2, false, true, "*", false, ""},
        {"same word twice", {"坏蛋"}, "坏蛋和坏蛋", 2, false, false, "*", true, "**和**"},
        {"overlapping occurrences", {"aa"}, "aaa", 2, false, false, "*", true, "**a"},
        {"table order decides overlaps", {"ab", "bc"}, "abc", 2, false, false, "*", true, "**c"},
        {"table order decides overlaps, reversed", {"bc", "ab"}, "abc", 2, false, false, "*", true, "a**"},
        {"empty rows never match", {"", "坏"}, "坏", 2, false, false, "*", true, "*"},
        {"mask of two units", {"坏"}, "a坏b", 2, false, false, "##", true, "a##b"},
        {"empty mask removes the word", {"坏蛋"}, "x坏1蛋y", 2, false, false, "", true, "xy"},
        {"entry that the mask would match is skipped", {"a"}, "banana", 2, false, false, "A", false, "banana"},
        {"huge gap limit", {"ab"}, "a1234567b", INT_MAX, false, false, "*", true, "*********"},
        {"negative gap limit: only single units", {"ab", "c"}, "abc", -1, false, false, "*", true, "ab*"},
        {"characters outside the BMP", {"坏蛋"}, "😀坏😀蛋😀", 2, false, false, "*", true, "😀****😀"},
        {"control characters count as units", {"坏蛋"}, "\x01坏\t蛋\x7f", 2, false, false, "*", true, "\x01***\x7f"},
        {"invalid UTF-8 becomes U+FFFD", {"坏蛋"}, "\xff坏蛋", 2, false, false, "*", true, "\xEF\xBF\xBD**"},
        {"no entries", {}, "坏蛋", 2, false, false, "*", false, "坏蛋"},
    };
    for (const FilterCase& c : cases) {
        WordFilter::SetWords(c.words);
        // The old content shows that the output is written even when the text is empty or nothing
        // matches.
        std::string out = "stale";
        const bool r = WordFilter::filter(c.text, out, c.deep, c.checkOnly, c.trim, c.mask);
        EXPECT_EQ(r, c.expected) << c.what;
        EXPECT_EQ(out, c.result) << c.what;
    }
}

namespace {

// The masking rules written out plainly, every attempt starting over at the
// beginning of the text; the filter must agree with it.
std::u16string Upper(std::u16string s) {
    // Folds ASCII letters only, which is enough for the random alphabets below; the filter itself
    // also folds full-width letters. The length is unchanged, so positions found in the folded
    // copy fit the content.
    for (char16_t& c : s)
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    return s;
}

// Models only the "*" mask, without trimming or check-only mode.
bool ReferenceFilter(const std::vector<std::string>& words, std::u16string content, int deep,
                     std::u16string& out) {
    bool result = false;
    for (const std::string& w : words) {
        std::u16string entry;
        // Stars are dropped so that an entry cannot match its own masking. An entry made of stars
        // alone becomes empty and is skipped.
        for (char16_t c : eng::ToUtf16(w))
            if (c != u'*') entry += c;
        if (entry.empty()) continue;
        entry = Upper(entry);
        // Ends because each successful pass turns at least one unit that is not a star into a
        // star, and entries hold no stars.
        for (;;) {
            const std::u16string upper = Upper(content);
            // -1 makes the first search begin at position 0, and in first it means that nothing
            // has matched yet.
            long last = -1, first = -1;
            bool ok = true;
            for (size_t k = 0; k < entry.size() && ok; ++k) {
                if (last + 1 >= long(upper.size())) { ok = false; break; }
                // Takes the nearest occurrence and does not try a later one if the gap check then
                // fails.
                const size_t a = upper.find(entry[k], size_t(last + 1));
                if (a == std::u16string::npos) { ok = false; break; }
                // With deep 2 and last 0, a hit at 3 has two units between and passes, while one
                // at 4 fails. The first unit is exempt, since it may stand anywhere.
                if (k > 0 && long(a) - last > deep + 1) { ok = false; break; }
                if (first == -1) first = long(a);
                last = long(a);
            }
            if (!ok) break;
            // For "ab" in "xa1bz" with deep 1, first is 1 and last is 3, which gives "x***z".
            content = content.substr(0, size_t(first)) + std::u16string(size_t(last - first + 1), u'*') +
                      content.substr(size_t(last + 1));
            result = true;
        }
    }
    out = content;
    return result;
}

std::string RandomText(eng::RandomGen& rng, const char* alphabet, int minLen, int maxLen) {
    std::string s;
    // The + 1 makes maxLen reachable, as Range leaves out its upper bound.
    const int n = rng.Range(minLen, maxLen + 1);
    const int size = int(std::char_traits<char>::length(alphabet));
    // Picks single bytes, so the alphabet has to be ASCII.
    for (int i = 0; i < n; ++i) s += alphabet[rng.Range(0, size)];
    return s;
}

} // namespace

TEST_F(WordFilterTest, AgreesWithThePlainRulesOnRandomTexts) {
    // A generator of its own with a fixed seed makes a failing round repeatable.
    eng::RandomGen rng(4242);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> words;
        const int count = rng.Range(1, 6);
        // The alphabets overlap on purpose: B in words and A in texts exercise case folding, stars
        // exercise their removal from entries, and x occurs only in texts, so it can only be a
        // gap.
        for (int i = 0; i < count; ++i) words.push_back(RandomText(rng, "abcB*", 1, 3));
        const std::string text = RandomText(rng, "abcAx*", 0, 14);
        const int deep = rng.Range(0, 3);
        WordFilter::SetWords(words);
        std::string out;
        const bool r = WordFilter::filter(text, out, deep, false, false, "*");
        std::u16string expected;
        const bool er = ReferenceFilter(words, eng::ToUtf16(text), deep, expected);
        ASSERT_EQ(r, er) << text << " round " << round;
        ASSERT_EQ(out, eng::FromUtf16(expected)) << text << " round " << round;
    }
}

TEST_F(WordFilterTest, MissingListMeansNoMaskingAndOneLogLine) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    // Two ways to fail: a path that does not exist, and one that exists but is a folder.
    for (const std::string& path : {std::string("/no/such/folder/banned_words.txt"), folder}) {
        // Set first to show that a failed load also discards the earlier list: the same word
        // passes unmasked below.
        WordFilter::SetWords({"傻逼"});
        eng::LogCapture log;
        EXPECT_FALSE(WordFilter::LoadFile(path)) << path;
        EXPECT_EQ(log.errors().size(), 1u) << path;
        EXPECT_FALSE(WordFilter::HasList());
        std::string out;
        EXPECT_FALSE(WordFilter::filter(" 傻逼 ", out, 2, false, true, "*"));
        EXPECT_EQ(out, "傻逼");
        EXPECT_FALSE(WordFilter::filter("傻逼", out, 2, true, false, "*"));
        EXPECT_EQ(log.lines().size(), 1u) << path;  // later calls add nothing
    }
}

TEST_F(WordFilterTest, ReadsAListFileRowByRow) {
    testsupport::ScratchFolder dir("names_wordfilter");
    // Makes "/list.txt" resolve inside the scratch folder for both the write and the load.
    eng::Files::SetDataFolder(dir.Path());
    // Byte-order mark, CRLF rows, empty rows, a last row without a line feed.
    ASSERT_TRUE(eng::Files::WriteTextAtomic("/list.txt", "\xEF\xBB\xBF坏蛋\r\n\r\n\n笨\nabc"));
    ASSERT_TRUE(WordFilter::LoadFile("/list.txt"));
    EXPECT_TRUE(WordFilter::HasList());
    // Only 坏蛋, 笨 and abc count. A byte-order mark or carriage return left in the first row would
    // keep it from matching below.
    EXPECT_EQ(WordFilter::Count(), 3u);
    std::string out;
    EXPECT_TRUE(WordFilter::filter("坏蛋笨ABC", out, 2, false, false, "*"));
    EXPECT_EQ(out, "******");
}

TEST_F(WordFilterTest, GameListIsReadFromTheAssets) {
    WordFilter::Reset();
    // Nothing is loaded explicitly after the reset, so asking for the list is enough to read it.
    ASSERT_TRUE(WordFilter::HasList());
    // A lower bound lets the list change without breaking the test.
    EXPECT_GT(WordFilter::Count(), 300u);
    std::string out;
    EXPECT_TRUE(WordFilter::filter("你个傻逼", out, 2, false, false, "*"));
    EXPECT_EQ(out, "你个**");
    EXPECT_TRUE(WordFilter::filter("买号加QQ", out, 2, false, false, "*"));
    EXPECT_EQ(out, "*****");
    EXPECT_TRUE(WordFilter::filter("Fuck", out, 2, false, false, "*"));
    EXPECT_EQ(out, "****");
    EXPECT_FALSE(WordFilter::filter("小明", out, 2, false, false, "*"));
    EXPECT_EQ(out, "小明");
}

TEST_F(WordFilterTest, GeneratedNamesPassTheGameList) {
    // A name the game itself hands out should not be masked when the player
    // types it back into the rename dialog.
    std::vector<std::string> masked;
    // Goes through both given-name tables completely, with the same gap limit of 2 as the
    // game-list test above.
    for (int i = 0; i < PeopleName::GetSur_NameSize(1); ++i) {
        std::string out;
        if (WordFilter::filter(PeopleName::GetName(true, i), out, 2, false, false, "*"))
            masked.push_back(PeopleName::GetName(true, i));
    }
    for (int i = 0; i < PeopleName::GetSur_NameSize(2); ++i) {
        std::string out;
        if (WordFilter::filter(PeopleName::GetName(false, i), out, 2, false, false, "*"))
            masked.push_back(PeopleName::GetName(false, i));
    }
    // The message is evaluated only when the check fails, and then masked has a first element.
    EXPECT_TRUE(masked.empty()) << masked.size() << " masked, first: " << masked.front();
}

TEST_F(WordFilterTest, VeryLongTextKeepsItsLength) {
    WordFilter::Reset();
    std::string text;
    // Every seventh piece is a listed word: 2858 of the 20000, in a text of 40000 units.
    for (int i = 0; i < 20000; ++i) text += i % 7 == 0 ? "傻逼" : "小明";
    std::string out;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(WordFilter::filter(text, out, 2, false, false, "*"));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start).count();
    // One star per unit keeps the UTF-16 length. The byte length does shrink, since a three-byte
    // character becomes a one-byte star.
    EXPECT_EQ(eng::Utf16Length(out), eng::Utf16Length(text));
    EXPECT_EQ(out.find("傻逼"), std::string::npos);
    // Searching from the start again after every match, as ReferenceFilter does, takes time that
    // grows with the square of the length; this limit guards against that.
    EXPECT_LT(ms, 2000);
}

// Every character the game can show has a glyph in the font the README
// installs: the texts in the game's sources (names, text tables, screens),
// the data files, the layouts, and the look-alike pairs of the spotting game.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/TextLayout.h"

namespace {

namespace fs = std::filesystem;

// The 52 look-alike rows of the spotting game, target then distractor.
constexpr const char* kSpottingPairs =
    "休体淰谂诺啱薄簿婪梦捂牾描猫妹妺袄祆酒洒鸟乌曰日外处今令小少竞竟免兔奖桨汆氽盲肓士土廷延枕忱找我戊戌戍戌"
    "戊戍择泽呜鸣亮壳天无拳挙宇字人入姬姫吿告犬大早旱申甲治冶说悦毫亳丐丏茶荼茶苶荼苶祇祗祇衹祇袛衹袛戒戎历厉";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The contents of the string literals of a C++ source (plain and raw), so
// that the comments' punctuation is not held against the font.
std::string StringLiterals(const std::string& src) {
    std::string out;
    size_t i = 0;
    while (i < src.size()) {
        char c = src[i];
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (c == '\'') {
            // A character literal, or a digit separator: skip to its end.
            size_t j = i + 1;
            while (j < src.size() && src[j] != '\'' && src[j] != '\n') j += src[j] == '\\' ? 2 : 1;
            i = j + 1;
        } else if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"') {
            size_t open = src.find('(', i + 2);
            if (open == std::string::npos) break;
            std::string end = ")" + src.substr(i + 2, open - i - 2) + "\"";
            size_t close = src.find(end, open + 1);
            if (close == std::string::npos) break;
            out += src.substr(open + 1, close - open - 1);
            out += '\n';
            i = close + end.size();
        } else if (c == '"') {
            size_t j = i + 1;
            while (j < src.size() && src[j] != '"' && src[j] != '\n') {
                if (src[j] == '\\') ++j;
                else out += src[j];
                ++j;
            }
            out += '\n';
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// Every character of the game's texts, with the first file it comes from.
std::map<char32_t, std::string> GameCharacters() {
    std::map<char32_t, std::string> where;
    auto add = [&](const std::string& text, const std::string& from) {
        for (char32_t c : eng::DecodeUtf8(text))
            if (c >= 0x20 && c != 0x7F) where.emplace(c, from);
    };
    const fs::path root = LIFE_SOURCE_DIR;
    for (const auto& e : fs::recursive_directory_iterator(root / "game")) {
        std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            add(StringLiterals(ReadFile(e.path())), fs::relative(e.path(), root).string());
    }
    for (const char* dir : {"assets/data", "assets/layouts"})
        for (const auto& e : fs::recursive_directory_iterator(root / dir))
            if (e.is_regular_file() && e.path().extension() != ".md")
                add(ReadFile(e.path()), fs::relative(e.path(), root).string());
    add(kSpottingPairs, "the spotting game's pairs");
    return where;
}

std::string Describe(char32_t c, const std::string& from) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return eng::EncodeUtf8(std::u32string(1, c)) + " (" + code + ", " + from + ")";
}

TEST(GlyphCoverage, TheFontHasEveryCharacterTheGameShows) {
    std::string err;
    if (!eng::Fonts::Init(&err)) GTEST_SKIP() << err;
    auto chars = GameCharacters();
    ASSERT_GT(chars.size(), 1000u) << "the game's texts were not found under " << LIFE_SOURCE_DIR;
    std::string missing;
    int count = 0;
    for (const auto& [c, from] : chars)
        if (!eng::Fonts::HasGlyph(c)) {
            missing += "\n  " + Describe(c, from);
            ++count;
        }
    EXPECT_EQ(count, 0) << "characters without a glyph in " << eng::Fonts::FontFile() << ":" << missing;
}

TEST(GlyphCoverage, TheSpottingPairsAreFiftyTwoRowsOfTwoCharacters) {
    std::u32string pairs = eng::DecodeUtf8(kSpottingPairs);
    ASSERT_EQ(pairs.size(), 104u);
    for (size_t i = 0; i < pairs.size(); i += 2) EXPECT_NE(pairs[i], pairs[i + 1]) << "row " << i / 2;
    std::string err;
    if (!eng::Fonts::Init(&err)) GTEST_SKIP() << err;
    std::u32string missing = eng::Fonts::MissingGlyphs(pairs);
    EXPECT_TRUE(missing.empty()) << "missing: " << eng::EncodeUtf8(missing);
    // The query itself: a letter is there, a code point past Unicode never is.
    EXPECT_TRUE(eng::Fonts::HasGlyph(U'人'));
    EXPECT_FALSE(eng::Fonts::HasGlyph(0x110000));
    EXPECT_EQ(eng::Fonts::MissingGlyphs(U"人\n\t人"), U"");
}

}  // namespace

// The MD5 text of the save files.
#include <gtest/gtest.h>

#include "core/StrHadle.h"

TEST(StrHadleTest, KnownDigests) {
    struct Case {
        const char* text;
        const char* md5;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        // UTF-8 bytes of a Chinese text
        {"中文", "a7bac2239fcdcb3a067903d8077c4a07"},
    };
    for (const Case& c : cases) EXPECT_EQ(StrHadle::GetMD5Hash(c.text), c.md5) << c.text;
}

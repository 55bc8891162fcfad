#pragma once
// The closing 59 characters that the game file and the achievement file share:
// a line feed, the tail element holding the MD5 of everything before it, a
// line feed and the root's end tag. Writing appends it; reading checks it on
// the raw text, byte for byte, before anything is parsed, so a change of the
// body, of the digest or of anything after the end tag is caught alike.
#include <cstddef>
#include <string>
#include <string_view>

class FileTail {
public:
    // Length of the tail: 1 + 13 + 32 + 3 + 1 + 9.
    static constexpr size_t Length = 59;

    // The tail for a body (its digest inside).
    static std::string For(std::string_view body);
    // True when text ends in the tail of the text before it; digest gets the
    // body's digest (empty when the text is too short to hold a tail).
    static bool Check(std::string_view text, std::string* digest = nullptr);
};

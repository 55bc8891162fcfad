#pragma once
// Small text helpers of the save files.
#include <string>
#include <string_view>

class StrHadle {
public:
    // The MD5 of the UTF-8 bytes of input as 32 lower-case hex digits.
    static std::string GetMD5Hash(std::string_view input);
};

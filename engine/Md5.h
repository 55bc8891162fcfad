#pragma once
#include <string>
#include <string_view>

namespace eng {
// MD5 of the bytes of a UTF-8 text as 32 lower-case hex digits.
std::string Md5Hex(std::string_view text);
}

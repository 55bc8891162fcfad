#pragma once
// One line of the life log.
#include <cstdint>
#include <string>

struct ShowTextInfo {
    std::string showtext;  // may hold line breaks
    int32_t style = 0;     // 1 = the yearly age line, 0 = every other line

    ShowTextInfo() = default;
    ShowTextInfo(std::string text, int32_t st) : showtext(std::move(text)), style(st) {}
    bool operator==(const ShowTextInfo&) const = default;
};

#pragma once
// A look-alike pair of the eyesight test: the target character and its
// distractor, each one character.
#include <string>
#include <vector>

struct ShiLiCeShiInfo {
    std::string text1;  // the target
    std::string text2;  // the look-alike
    ShiLiCeShiInfo() = default;
    ShiLiCeShiInfo(std::string _targetstr, std::string _ganraostr)
        : text1(std::move(_targetstr)), text2(std::move(_ganraostr)) {}

    // The 52 pairs, in their fixed order (some characters recur in several
    // pairs; every row is a pair of its own).
    static const std::vector<ShiLiCeShiInfo>& Table();
};

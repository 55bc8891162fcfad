#pragma once
// The question banks' data file, data/kaoshi_banks.txt under the assets
// folder: UTF-8 text, one question per line so that a change reads well in a
// diff. `#` comment lines may stand at the top. A line `[<bank>]` opens a
// bank; each line after it is one row, in row order, of six fields separated
// by one tab: the question, the four options in stored order and the 0-based
// index (0..3) of the right option. Blank lines are ignored; a bank the file
// does not list stays empty.
//
// A file that breaks these rules is refused as a whole: every bank stays
// empty and the reader says which line it stopped at.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "school/KaoShiTempInfo.h"

class KaoShiBankFile {
public:
    static constexpr size_t kBankCount = 12;
    using Banks = std::array<std::vector<KaoShiTempInfo>, kBankCount>;

    // The path below the assets folder.
    static const char* Path() { return "data/kaoshi_banks.txt"; }
    // The banks' names as they stand in the file's headers, in bank order.
    static const std::array<const char*, kBankCount>& BankNames();

    // Reads the text into banks. On success true; otherwise every bank is
    // empty, badLine is the 1-based line that could not be read and reason
    // says why.
    static bool Parse(std::string_view text, Banks& banks, int& badLine, std::string& reason);
};

#pragma once
// The question banks' data file, data/kaoshi_banks.txt under the assets
// folder: UTF-8 text, one question per line so that a change reads well in a
// diff. `#` comment lines may stand at the top. A line `[<bank>]` opens a
// bank; each line after it is one row, in row order, of six fields separated
// by one tab: the question, the four options in stored order and the 0-based
// index (0..3) of the right option, then, when it is not empty, a seventh:
// the row's author, which the game keeps but never shows. Blank lines are
// ignored.
//
// A file that breaks these rules is refused as a whole: every bank stays
// empty and the reader says which line it stopped at. The game's file must
// also hold every bank with exactly its number of rows (RowCounts), so a
// file cut short or with a row pasted twice is refused like a damaged one.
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
    // How many rows each bank of the game's file holds, in bank order.
    static const std::array<size_t, kBankCount>& RowCounts();

    // Reads the text into banks. On success true; otherwise every bank is
    // empty, badLine is the 1-based line that could not be read and reason
    // says why. A bank the text does not list stays empty.
    static bool Parse(std::string_view text, Banks& banks, int& badLine, std::string& reason);
    // Parse, then the row counts of the game's file: a bank missing or of
    // another size is refused with a reason naming it (badLine: its header,
    // or the file's last line for a bank that is not there).
    static bool Read(std::string_view text, Banks& banks, int& badLine, std::string& reason);
};

#pragma once
// Masks banned words in a text the player typed (given names in the rename
// dialog). A banned word matches loosely and in order: its characters are found
// one after another, each at most filter_deep other characters after the one
// before, and the whole span from its first to its last character is masked.
// Texts are handled as UTF-16 code units; Latin letters match in either case.
//
// The word list is the data file data/banned_words.txt of the assets folder,
// one entry per row, empty rows skipped, tried in file order. It is read the
// first time the filter is used. Without a readable list nothing is masked.
#include <cstddef>
#include <string>
#include <vector>

class WordFilter {
public:
    // Examines content (trimmed of white space at both ends first when bTrim).
    // result_str gets the masked text, or the examined text unchanged in
    // check-only mode or when nothing matched.
    // check_only: report whether a banned word is present, change nothing.
    // replace_str: the mask, written once per masked unit; it is also removed
    // from every entry before the entry is matched.
    // Returns true when a banned word matched (check-only) or anything was masked.
    static bool filter(const std::string& content, std::string& result_str, int filter_deep,
                       bool check_only, bool bTrim, const std::string& replace_str);

    // Replaces the list (tools and tests). Empty entries never match.
    static void SetWords(std::vector<std::string> words);
    // Reads a list file (one entry per row). On failure the list is missing:
    // nothing is masked, one error line is written, and false is returned.
    static bool LoadFile(const std::string& path);
    // Forgets the list; the next use reads the game's own list file again.
    static void Reset();
    // Rows of the list, empty ones excluded (reads the list when needed).
    static size_t Count();
    // False when the list file could not be read.
    static bool HasList();

protected:
    WordFilter() = default;
};

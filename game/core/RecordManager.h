#pragma once
// The life log: the running story of the player's lives, kept in a file of
// its own beside the game file ("/vestrama_resport.xml"). It runs across
// lives: a new game or a new life continues the same log.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ShowTextInfo.h"

class RecordManager {
public:
    // Lines held before AddRecord drops the oldest block.
    static constexpr int MaxCount = 500;
    static constexpr int DropCount = 50;

    // Oldest line first; the life-log list reads it directly.
    std::vector<ShowTextInfo> recordStrList;

    // Appends a line; with more than 500 lines held the oldest 50 go first.
    void AddRecord(std::string_view text, int style);
    // The age line "♢  年龄: 12岁", style 1.
    void AddTimeReport(int age);
    std::vector<ShowTextInfo>& GetRecordStr() { return recordStrList; }
    int RecordSize() const { return static_cast<int>(recordStrList.size()); }
    void Reset() { recordStrList.clear(); }

    // The file text of the current log.
    std::string BuildFileText() const;
    // Writes the life-log file whole (atomically); false when the write failed.
    bool Save();
    // Reads the life-log file and appends its lines after the ones held.
    // A missing file changes nothing. A file that cannot be read adds no line
    // (the log stays as it was) and writes an error line; never throws.
    // Returns 0 read, -1 no file, -2 unreadable.
    int Open();
    // The same on a given text (the file's contents).
    int OpenText(std::string_view text);
};

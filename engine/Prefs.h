#pragma once
// Key-value preferences (integers and strings) kept in a small file in the
// data folder ("prefs.ini": one "i<TAB>key<TAB>value" or "s<TAB>key<TAB>value"
// line per key). A key holds one kind: GetInt of a string key gives the
// default. A missing or damaged file gives the defaults (damaged lines are
// logged and skipped). The file follows Files::DataFolder(): when the data
// folder changes, the values are read again from the new folder.
#include <string>
#include <string_view>

namespace eng {

class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Writes the file now (Set* also saves).
    static bool Save();
    // Forgets the in-memory values and reads the file again (tests, restarts).
    static void Reload();
    // The file's path.
    static std::string FilePath();
};

} // namespace eng

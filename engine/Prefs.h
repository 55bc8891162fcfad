#pragma once
// Key-value preferences (integers and strings) kept in a small file in the data folder.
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
    // Writes the file now (Set* also saves).
    static bool Save();
    // Forgets the in-memory values and reads the file again (tests, restarts).
    static void Reload();
};

} // namespace eng

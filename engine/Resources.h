#pragma once
// Resource files under the assets folder, by path without extension.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class Resources {
public:
    // The assets folder (the "assetsFolder" setting, else the source tree's assets/).
    static const std::string& Folder();
    // Tests point the assets folder elsewhere ("" returns to the setting).
    static void SetFolder(const std::string& folder);
    // Finds "path" with one of the extensions (".png", ".wav", ".ogg" ...);
    // empty when none exists (a log line is written once per missing path).
    // Paths with a ".." component, or absolute ones, are refused the same way.
    static std::string Find(std::string_view path, std::initializer_list<const char*> exts);
    // Reads a file below the assets folder ("data/words.txt"); false (with
    // a log line) when it is missing or the path is refused.
    static bool ReadText(std::string_view relPath, std::string& out);
};

} // namespace eng

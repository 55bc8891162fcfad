#pragma once
// Resource files under the assets folder, by path without extension.
#include <string>
#include <string_view>

namespace eng {

class Resources {
public:
    // The assets folder (the "assetsFolder" setting, else the source tree's assets/).
    static const std::string& Folder();
    // Finds "path" with one of the extensions (".png", ".wav", ".ogg" ...);
    // empty when none exists (a log line is written once per missing path).
    static std::string Find(std::string_view path, std::initializer_list<const char*> exts);
    static bool ReadText(std::string_view relPath, std::string& out);
};

} // namespace eng

/*
 * Makes a unique folder, points the engine's static Files at it, and deletes it with its contents
 * on destruction.
 */
#pragma once
// A fresh temporary data folder for the life of a test.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Files.h"

namespace svc_test {

class TempDataFolder {
public:
    TempDataFolder() {
        // mkdtemp replaces the six X in place, so the template must be a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "lifegame-test-XXXXXX").string();
        char* p = ::mkdtemp(tmpl.data());
        path_ = p ? std::string(p) : std::string("/tmp/lifegame-test-fallback");
        eng::Files::SetDataFolder(path_);
    }
    ~TempDataFolder() {
        eng::Files::SetWriteFailureAfter(-1);
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
private:
    std::string path_;
};

} // namespace svc_test

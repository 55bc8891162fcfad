/*
 * Turns asset names into files below one folder and reads text from them. Both lookups check the
 * relative path first, join it to the shared folder string, and log a failure once per path. The
 * folder is taken from the settings on first use and kept until SetFolder replaces it. One
 * non-recursive mutex guards the folder and the reported paths, so code holding it must not call
 * Folder or ReportOnce.
 */
#include "engine/Resources.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <set>

#include <sys/stat.h>

#include "engine/Log.h"
#include "engine/Settings.h"

#ifndef LIFE_SOURCE_DIR
#define LIFE_SOURCE_DIR "."
#endif

namespace eng {

namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::string& FolderRef() {
    static std::string f;
    return f;
}
std::set<std::string>& Reported() {
    static std::set<std::string> r;
    return r;
}

// Compares whole components: "a/../b" is refused, while "a..b/c" passes because neither part
// equals "..".
bool SafeRelative(std::string_view p) {
    if (p.empty() || p[0] == '/') return false;
    size_t i = 0;
    while (i <= p.size()) {
        size_t j = p.find('/', i);
        if (j == std::string_view::npos) j = p.size();
        if (p.substr(i, j - i) == "..") return false;
        i = j + 1;
    }
    return true;
}

bool IsFile(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void ReportOnce(const std::string& key, const std::string& line) {
    {
        // The lock ends with this block, so the log call below runs without it.
        std::lock_guard<std::mutex> lock(Mutex());
        if (!Reported().insert(key).second) return;
    }
    Log::Error(line);
}

} // namespace

const std::string& Resources::Folder() {
    std::lock_guard<std::mutex> lock(Mutex());
    std::string& f = FolderRef();
    if (f.empty()) {
        const std::string& s = Settings::Get().assetsFolder;
        f = s.empty() ? std::string(LIFE_SOURCE_DIR) + "/assets" : s;
        while (f.size() > 1 && f.back() == '/') f.pop_back();
    }
    return f;
}

void Resources::SetFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(Mutex());
    FolderRef() = folder;
    while (FolderRef().size() > 1 && FolderRef().back() == '/') FolderRef().pop_back();
    // Paths reported under the old folder may be missing under the new one too, so each gets a
    // fresh report.
    Reported().clear();
}

std::string Resources::Find(std::string_view path, std::initializer_list<const char*> exts) {
    if (!SafeRelative(path)) {
        ReportOnce(std::string(path), "resources: refused the path \"" + std::string(path) + "\"");
        return std::string();
    }
    std::string base = Folder() + "/" + std::string(path);
    // The first extension that exists wins. The bare path is tried only when the list is empty.
    for (const char* e : exts) {
        std::string p = base + e;
        if (IsFile(p)) return p;
    }
    if (exts.size() == 0 && IsFile(base)) return base;
    ReportOnce(std::string(path), "resources: missing resource \"" + std::string(path) + "\" under " + Folder());
    return std::string();
}

bool Resources::ReadText(std::string_view relPath, std::string& out) {
    if (!SafeRelative(relPath)) {
        ReportOnce(std::string(relPath), "resources: refused the path \"" + std::string(relPath) + "\"");
        return false;
    }
    std::string p = Folder() + "/" + std::string(relPath);
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    if (IsFile(p) && in) ss << in.rdbuf();
    if (!IsFile(p) || !in || in.bad()) {
        ReportOnce(std::string(relPath), "resources: cannot read \"" + std::string(relPath) + "\" under " + Folder());
        return false;
    }
    // Assigned only after a successful read, so on failure the caller's string keeps its old
    // content.
    out = ss.str();
    return true;
}

} // namespace eng

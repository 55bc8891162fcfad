#include "engine/Files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace eng {

namespace {

std::mutex& FolderMutex() {
    static std::mutex m;
    return m;
}

std::string& Folder() {
    static std::string f;
    return f;
}

std::atomic<long> g_failAfter{-1};

std::string ErrText() { return std::strerror(errno); }

// mkdir -p
bool MakeDirs(const std::string& path) {
    if (path.empty()) return false;
    std::string cur;
    size_t i = 0;
    if (path[0] == '/') { cur = "/"; i = 1; }
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        std::string part = path.substr(i, j - i);
        if (!part.empty()) {
            if (!cur.empty() && cur.back() != '/') cur.push_back('/');
            cur += part;
            if (::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        i = j + 1;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Absolute, without a trailing slash: a relative folder is taken from the
// working directory once, so joined paths stay absolute.
std::string Normalise(std::string f) {
    if (!f.empty() && f[0] != '/') {
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd)) f = std::string(cwd) + "/" + f;
    }
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    return f;
}

bool HasDotDot(std::string_view p) {
    size_t i = 0;
    while (i <= p.size()) {
        size_t j = p.find('/', i);
        if (j == std::string_view::npos) j = p.size();
        if (p.substr(i, j - i) == "..") return true;
        i = j + 1;
    }
    return false;
}

std::string ParentOf(const std::string& path) {
    size_t s = path.rfind('/');
    if (s == std::string::npos) return ".";
    if (s == 0) return "/";
    return path.substr(0, s);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

const std::string& Files::DataFolder() {
    std::lock_guard<std::mutex> lock(FolderMutex());
    std::string& f = Folder();
    if (f.empty()) {
        const std::string& s = Settings::Get().dataFolder;
        f = Normalise(s.empty() ? Settings::DefaultDataFolder() : s);
        if (!MakeDirs(f)) Log::Error("files: cannot create the data folder " + f + ": " + ErrText());
    }
    return f;
}

void Files::SetDataFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(FolderMutex());
    Folder() = Normalise(folder);
    if (!Folder().empty() && !MakeDirs(Folder()))
        Log::Error("files: cannot create the data folder " + Folder() + ": " + ErrText());
}

std::string Files::Resolve(std::string_view path) {
    if (path.empty()) {
        Log::Error("files: empty path");
        return std::string();
    }
    if (HasDotDot(path)) {
        Log::Error("files: refused the path \"" + std::string(path) + "\" (\"..\" is not allowed)");
        return std::string();
    }
    if (path[0] == '/' && path.find('/', 1) != std::string_view::npos) return std::string(path);
    std::string_view name = path[0] == '/' ? path.substr(1) : path;
    if (name.empty()) {
        Log::Error("files: refused the path \"" + std::string(path) + "\" (no file name)");
        return std::string();
    }
    return DataFolder() + "/" + std::string(name);
}

bool Files::Exists(std::string_view path) {
    std::string p = Resolve(path);
    if (p.empty()) return false;
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::ReadText(std::string_view path, std::string& out) {
    std::string p = Resolve(path);
    if (p.empty()) return false;
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error("files: cannot open " + p + ": " + ErrText());
        return false;
    }
    std::string data;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("files: cannot read " + p + ": " + ErrText());
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    out = std::move(data);
    return true;
}

int Files::RemoveStaleTemporaries(std::string_view path) {
    std::string p = Resolve(path);
    if (p.empty()) return 0;
    std::string folder = ParentOf(p);
    std::string prefix = p.substr(p.rfind('/') + 1) + ".tmp.";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    // Exactly the names mkstemp makes from our template: six letters or digits.
    auto ours = [&](const std::string& n) {
        if (n.size() != prefix.size() + 6 || n.compare(0, prefix.size(), prefix) != 0) return false;
        for (size_t i = prefix.size(); i < n.size(); ++i) {
            char c = n[i];
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
        }
        return true;
    };
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(dir)) {
        std::string n = e->d_name;
        if (ours(n)) stale.push_back(folder + "/" + n);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& f : stale) {
        if (::unlink(f.c_str()) == 0) {
            ++removed;
        } else {
            Log::Error("files: cannot remove the stale temporary file " + f + ": " + ErrText());
        }
    }
    if (removed > 0) Log::Info("files: removed " + std::to_string(removed) + " stale temporary file(s) of " + p);
    return removed;
}

bool Files::WriteTextAtomic(std::string_view path, std::string_view text) {
    std::string p = Resolve(path);
    if (p.empty()) return false;
    std::string tmpl = p + ".tmp.XXXXXX";
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        Log::Error("files: cannot create a temporary file beside " + p + ": " + ErrText());
        return false;
    }
    const std::string& tmp = tmpl;
    mode_t um = ::umask(0);
    ::umask(um);
    ::fchmod(fd, 0666 & ~um);
    auto fail = [&](const std::string& what) {
        Log::Error("files: " + what + " (" + p + "); the old file is kept");
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };
    long failAfter = g_failAfter.load();
    if (failAfter >= 0 && static_cast<size_t>(failAfter) < text.size()) {
        WriteAll(fd, text.data(), static_cast<size_t>(failAfter));
        errno = EIO;
        return fail("write failed: " + ErrText() + " [test failure hook]");
    }
    if (!WriteAll(fd, text.data(), text.size())) return fail("write failed: " + ErrText());
    if (::fsync(fd) != 0) return fail("flush failed: " + ErrText());
    if (failAfter >= 0) {
        errno = EIO;
        return fail("write failed: " + ErrText() + " [test failure hook]");
    }
    if (::close(fd) != 0) {
        Log::Error("files: close failed (" + p + "): " + ErrText() + "; the old file is kept");
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        Log::Error("files: rename failed (" + p + "): " + ErrText() + "; the old file is kept");
        ::unlink(tmp.c_str());
        return false;
    }
    int dfd = ::open(ParentOf(p).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::Remove(std::string_view path) {
    std::string p = Resolve(path);
    if (p.empty()) return false;
    if (::unlink(p.c_str()) != 0) {
        if (errno != ENOENT) Log::Error("files: cannot remove " + p + ": " + ErrText());
        return false;
    }
    return true;
}

bool Files::Copy(std::string_view from, std::string_view to) {
    std::string text;
    if (!ReadText(from, text)) return false;
    return WriteTextAtomic(to, text);
}

void Files::SetWriteFailureAfter(long bytes) { g_failAfter.store(bytes < 0 ? -1 : bytes); }

} // namespace eng

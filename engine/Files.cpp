/*
 * Reads, writes, copies and removes text files, by default below one data folder, and replaces a
 * file by renaming a finished temporary over it. File paths go through Resolve first, and an empty
 * result from it ends the call. A write fills a temporary beside the target, flushes it, renames
 * it and then flushes the folder. A set of files does this in two passes, all temporaries first
 * and all renames after, and RecoverTextSet later tells from the temporaries left behind how far a
 * cut-short set came. The data folder and the two test failure hooks are shared by the whole
 * process.
 */
#include "engine/Files.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cerrno>
#include <cstddef>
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

// Empty means not chosen yet; DataFolder then fills it in. FolderMutex guards it.
std::string& Folder() {
    static std::string f;
    return f;
}

// Test hook: -1 is off, and n >= 0 makes writes fail after n bytes.
std::atomic<long> g_failAfter{-1};

std::string ErrText() { return std::strerror(errno); }

// mkdir -p
bool MakeDirs(const std::string& path) {
    // Creates each leading folder in turn: "/a/b" makes "/a" and then "/a/b".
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
            // An existing name is accepted here even if it is a plain file; the stat at the end
            // checks that the whole path is a folder.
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
    // If the working directory cannot be read, the folder stays relative.
    if (!f.empty() && f[0] != '/') {
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd)) f = std::string(cwd) + "/" + f;
    }
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    return f;
}

// Compares whole path parts, so "a/../b" is caught while "a..b" passes.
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

// "/a/b" gives "/a", "/a" gives "/", and a bare name gives the working directory.
std::string ParentOf(const std::string& path) {
    size_t s = path.rfind('/');
    if (s == std::string::npos) return ".";
    if (s == 0) return "/";
    return path.substr(0, s);
}

// write may take fewer bytes than asked for or be interrupted by a signal, so it is repeated until
// nothing is left. On failure errno still holds the reason for the caller's message.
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
    // Runs on first use, or again after SetDataFolder was given an empty name. A folder that
    // cannot be created is only logged; the name is kept, and creating it is not tried again here.
    if (f.empty()) {
        const std::string& s = Settings::Get().dataFolder;
        f = Normalise(s.empty() ? Settings::DefaultDataFolder() : s);
        if (!MakeDirs(f)) Log::Error("files: cannot create the data folder " + f + ": " + ErrText());
    }
    return f;
}

// An empty folder clears the choice, so the next DataFolder call goes back to the settings.
void Files::SetDataFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(FolderMutex());
    Folder() = Normalise(folder);
    if (!Folder().empty() && !MakeDirs(Folder()))
        Log::Error("files: cannot create the data folder " + Folder() + ": " + ErrText());
}

// Gives the full path of a file, or an empty string (with a log line) for a path it refuses.
std::string Files::Resolve(std::string_view path) {
    if (path.empty()) {
        Log::Error("files: empty path");
        return std::string();
    }
    if (HasDotDot(path)) {
        Log::Error("files: refused the path \"" + std::string(path) + "\" (\"..\" is not allowed)");
        return std::string();
    }
    // A second slash marks a full path: "/home/x" is used as it stands, while "/x" and "x" both
    // mean the file x in the data folder.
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
    // stat follows links, so a link to a plain file counts as existing; a folder does not.
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Changes out only when the whole file was read; on failure the caller's text stays as it was.
bool Files::ReadText(std::string_view path, std::string& out) {
    std::string p = Resolve(path);
    if (p.empty()) return false;
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that is not there is an ordinary answer and is not logged.
        if (errno != ENOENT) Log::Error("files: cannot open " + p + ": " + ErrText());
        return false;
    }
    std::string data;
    struct stat st {};
    // The size only saves reallocations. The loop below reads until the end of the file, whatever
    // the size said.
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

// Goes by the name alone and cannot tell a leftover from the temporary of a write still running,
// so it must not run beside a write to the same path.
int Files::RemoveStaleTemporaries(std::string_view path) {
    std::string p = Resolve(path);
    if (p.empty()) return 0;
    std::string folder = ParentOf(p);
    // For "save.txt" this matches "save.txt.tmp.a1B2c3". The temporary of a set,
    // "save.txt.tmp.set.a1B2c3", is four characters too long and is left for RecoverTextSet.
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
    // Names are collected first and removed once the folder is closed, so the listing is not
    // changed while it is being read.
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

namespace {

// The test hook of SetWriteFailureOf.
struct NamedFailure {
    // An empty name or an error of 0 means the hook is off.
    std::mutex mutex;
    std::string name;
    int error = 0;
};
NamedFailure& Hook() {
    static NamedFailure h;
    return h;
}

// The error the name hook asks for when `path` is written, 0 when none.
int HookedError(const std::string& path) {
    // Only the last part of the path is compared, so the hook hits a file of that name in any
    // folder.
    NamedFailure& h = Hook();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (h.name.empty()) return 0;
    return path.substr(path.rfind('/') + 1) == h.name ? h.error : 0;
}

// Fills the open temporary file fd with text, flushes it and closes it.
// False with the reason in why; the file is then closed and left for the
// caller to remove.
bool FillTemporary(int fd, const std::string& target, std::string_view text, std::string& why) {
    // The message is built before this runs, so close cannot change the errno it reports.
    auto fail = [&](const std::string& what) {
        why = what;
        ::close(fd);
        return false;
    };
    if (int e = HookedError(target)) {
        errno = e;
        return fail("write failed: " + ErrText() + " [test failure hook]");
    }
    long failAfter = g_failAfter.load();
    // With a limit of 10 and a text of 25 bytes, 10 bytes land in the file and the write then
    // fails, leaving a half-written temporary as a full disk would.
    if (failAfter >= 0 && static_cast<size_t>(failAfter) < text.size()) {
        WriteAll(fd, text.data(), static_cast<size_t>(failAfter));
        errno = EIO;
        return fail("write failed: " + ErrText() + " [test failure hook]");
    }
    if (!WriteAll(fd, text.data(), text.size())) return fail("write failed: " + ErrText());
    // The bytes must be on disk before the caller renames; otherwise a power cut could leave the
    // new name on an incomplete file.
    if (::fsync(fd) != 0) return fail("flush failed: " + ErrText());
    // The limit was not below the text's size: the text is written and flushed whole, and the
    // failure comes after it.
    if (failAfter >= 0) {
        errno = EIO;
        return fail("write failed: " + ErrText() + " [test failure hook]");
    }
    if (::close(fd) != 0) {
        why = "close failed: " + ErrText();
        return false;
    }
    return true;
}

// Temporaries start out readable by the owner only. This gives them the mode a newly created file
// would have, 0644 with a umask of 022. The umask can only be read by setting it, so it is put
// back at once.
void SetCreationMode(int fd) {
    mode_t um = ::umask(0);
    ::umask(um);
    ::fchmod(fd, 0666 & ~um);
}

// A rename is a change to the folder, which needs its own flush to survive a power cut. A failure
// here is ignored, as the new file is already in place.
void FlushFolder(const std::string& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// The temporaries of a set: "<target>.tmp.set." and six letters or digits
// shared by every file of the set.
constexpr const char* kSetMark = ".tmp.set.";
// Must match the number of X characters in the mkstemp template, since the suffix is cut from the
// end of that name.
constexpr size_t kSuffixSize = 6;

bool IsSuffix(std::string_view s) {
    if (s.size() != kSuffixSize) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

} // namespace

// Readers see the old file or the new one, not a mix. On false, the temporary is removed and the
// target has not been replaced.
bool Files::WriteTextAtomic(std::string_view path, std::string_view text) {
    std::string p = Resolve(path);
    if (p.empty()) return false;
    // The temporary lies in the target's own folder because rename cannot cross file systems.
    std::string tmp = p + ".tmp.XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        Log::Error("files: cannot create a temporary file beside " + p + ": " + ErrText());
        return false;
    }
    SetCreationMode(fd);
    std::string why;
    if (!FillTemporary(fd, p, text, why)) {
        Log::Error("files: " + why + " (" + p + "); the old file is kept");
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        Log::Error("files: rename failed (" + p + "): " + ErrText() + "; the old file is kept");
        ::unlink(tmp.c_str());
        return false;
    }
    FlushFolder(ParentOf(p));
    return true;
}

// Returns -1 when the whole set is in place, otherwise the index of the file that failed, with the
// reason in why if given. An empty set also gives -1. RecoverTextSet depends on the order used
// here: temporaries are made first to last and renamed first to last.
int Files::WriteTextSetAtomic(const std::vector<TextFile>& files, std::string* why) {
    std::vector<std::string> targets;
    for (const TextFile& f : files) targets.push_back(Resolve(f.path));
    std::vector<std::string> temps;
    // Removes the temporaries made so far, the last first: a kill on the way
    // leaves the first ones, which the next start knows for an unfinished set.
    auto dropTemps = [&temps] {
        for (auto t = temps.rbegin(); t != temps.rend(); ++t) ::unlink(t->c_str());
        temps.clear();
    };
    // Used only before the first rename, while dropping the temporaries still undoes everything.
    auto fail = [&](size_t i, const std::string& reason) {
        std::string p = targets[i].empty() ? std::string(files[i].path) : targets[i];
        Log::Error("files: " + reason + " (" + p + "); no file of the set was replaced");
        if (why) *why = reason;
        dropTemps();
        return static_cast<int>(i);
    };
    // A target that is no plain file (a folder in its place) would refuse its
    // rename halfway through the set: refused before anything is written.
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].empty()) return fail(i, "refused path");
        struct stat st {};
        // lstat does not follow links, so a link in the target's place is refused as well. A
        // target that does not exist yet passes.
        if (::lstat(targets[i].c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
            return fail(i, "not a plain file: " + ErrText());
        }
    }
    std::string suffix;
    for (size_t i = 0; i < targets.size(); ++i) {
        std::string tmp = targets[i] + kSetMark;
        int fd = -1;
        // mkstemp finds a free suffix for the first file and the others reuse it, which is how
        // recovery knows they belong together. O_EXCL refuses a name already taken, so a set that
        // lists the same target twice fails here.
        if (i == 0) {
            tmp += "XXXXXX";
            fd = ::mkstemp(tmp.data());
            if (fd >= 0) suffix = tmp.substr(tmp.size() - kSuffixSize);
        } else {
            tmp += suffix;
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        }
        if (fd < 0) return fail(i, "cannot create a temporary file: " + ErrText());
        // Noted before it is filled, so that a failed write removes it too.
        temps.push_back(tmp);
        SetCreationMode(fd);
        std::string reason;
        if (!FillTemporary(fd, targets[i], files[i].text, reason)) return fail(i, reason);
    }
    // Every temporary is whole on disk: from here on the set goes in.
    for (size_t i = 0; i < targets.size(); ++i) {
        if (::rename(temps[i].c_str(), targets[i].c_str()) != 0) {
            std::string reason = "rename failed: " + ErrText();
            Log::Error("files: " + reason + " (" + targets[i] + "); the files before it are new, the rest old");
            if (why) *why = reason;
            // The first i temporaries have become their targets and are no longer there to remove;
            // only the rest are dropped.
            temps.erase(temps.begin(), temps.begin() + static_cast<std::ptrdiff_t>(i));
            dropTemps();
            return static_cast<int>(i);
        }
    }
    // Files that share a folder need only one flush of it.
    std::vector<std::string> folders;
    for (const std::string& t : targets) {
        std::string f = ParentOf(t);
        if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
    }
    for (const std::string& f : folders) FlushFolder(f);
    return -1;
}

// Must get the same paths in the same order as the write did, since the position of each file
// decides between finishing and removing. It has to run before a new set is written. Returns how
// many files were renamed into place.
int Files::RecoverTextSet(const std::vector<std::string>& paths) {
    const size_t n = paths.size();
    // Each file takes one bit of a 32-bit mask, and 1u << n below must stay in range.
    if (n == 0 || n > 30) return 0;
    std::vector<std::string> targets;
    for (const std::string& p : paths) {
        targets.push_back(Resolve(p));
        if (targets.back().empty()) return 0;
    }
    // For each suffix found, which files of the set have a temporary.
    std::vector<std::pair<std::string, uint32_t>> sets;
    for (size_t i = 0; i < n; ++i) {
        std::string folder = ParentOf(targets[i]);
        std::string prefix = targets[i].substr(targets[i].rfind('/') + 1) + kSetMark;
        DIR* dir = ::opendir(folder.c_str());
        // A folder that cannot be opened counts as holding no temporaries.
        if (!dir) continue;
        while (dirent* e = ::readdir(dir)) {
            std::string_view name = e->d_name;
            if (name.size() != prefix.size() + kSuffixSize || name.substr(0, prefix.size()) != prefix) continue;
            std::string suffix(name.substr(prefix.size()));
            if (!IsSuffix(suffix)) continue;
            auto it = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s.first == suffix; });
            if (it == sets.end()) it = sets.insert(sets.end(), {suffix, 0u});
            it->second |= 1u << i;
        }
        ::closedir(dir);
    }
    // One bit for each file of the set: 3 files give binary 111.
    const uint32_t all = (1u << n) - 1;
    int renamed = 0;
    for (const auto& found : sets) {
        const std::string& suffix = found.first;
        const uint32_t present = found.second;
        auto temp = [&](size_t i) { return targets[i] + kSetMark + suffix; };
        // The temporaries are made first to last and renamed first to last:
        // the last ones alone (the first ones gone) are a set cut short in
        // its renames, whose temporaries were all whole before the first.
        size_t first = 0;
        while (first < n && !(present & (1u << first))) ++first;
        // With 3 files, binary 110 means file 0 was already renamed, so files 1 and 2 are
        // finished. Binary 011 or 111 still has file 0's temporary, so no rename happened and the
        // old files stand. Binary 010 has a gap at the end and does not count as a cut-short
        // rename either.
        bool renaming = first > 0 && first < n && present == (all & ~((1u << first) - 1));
        if (renaming) {
            for (size_t i = first; i < n; ++i) {
                if (::rename(temp(i).c_str(), targets[i].c_str()) == 0) {
                    ++renamed;
                } else {
                    Log::Error("files: cannot finish the set at " + targets[i] + ": " + ErrText());
                    ::unlink(temp(i).c_str());
                }
            }
            for (size_t i = first; i < n; ++i) FlushFolder(ParentOf(targets[i]));
            Log::Info("files: finished a set of files cut short while being renamed (" + std::to_string(n - first) +
                      " of " + std::to_string(n) + " files)");
        } else {
            int removed = 0;
            // Last to first, as in dropTemps: if this is cut short too, the first temporary is
            // still there and the next run again sees a set that was not renamed.
            for (size_t i = n; i-- > 0;)
                if ((present & (1u << i)) && ::unlink(temp(i).c_str()) == 0) ++removed;
            Log::Info("files: removed " + std::to_string(removed) +
                      " temporary file(s) of a set of files that was never renamed in");
        }
    }
    return renamed;
}

// False also means the file was not there, which is not logged.
bool Files::Remove(std::string_view path) {
    std::string p = Resolve(path);
    if (p.empty()) return false;
    if (::unlink(p.c_str()) != 0) {
        if (errno != ENOENT) Log::Error("files: cannot remove " + p + ": " + ErrText());
        return false;
    }
    return true;
}

// Holds the whole file in memory and writes it like any other text, so a failed read leaves the
// target untouched.
bool Files::Copy(std::string_view from, std::string_view to) {
    std::string text;
    if (!ReadText(from, text)) return false;
    return WriteTextAtomic(to, text);
}

// Any negative number turns the hook off; 0 fails before the first byte of a non-empty text.
void Files::SetWriteFailureAfter(long bytes) { g_failAfter.store(bytes < 0 ? -1 : bytes); }

// The name is a bare file name without its folder, and error is the errno value to report, such as
// ENOSPC. An error of 0 turns the hook off.
void Files::SetWriteFailureOf(std::string_view name, int error) {
    NamedFailure& h = Hook();
    std::lock_guard<std::mutex> lock(h.mutex);
    h.name = error ? std::string(name) : std::string();
    h.error = error;
}

} // namespace eng

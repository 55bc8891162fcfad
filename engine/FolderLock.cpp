/*
 * Takes an exclusive flock on a file in the given folder and mirrors each held folder in a
 * process-wide list, so HeldHere can answer without touching the file. Acquire opens, locks and
 * then records the folder; Release drops the record first and closes the descriptor last. All
 * FolderLock objects share the list, which one mutex guards; an object's own fields have no such
 * guard.
 */
#include "engine/FolderLock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Log.h"

namespace eng {

namespace {

std::mutex& HeldMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& HeldFolders() {
    static std::vector<std::string> v;
    return v;
}

std::string Trimmed(std::string f) {
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    return f;
}

} // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::State FolderLock::Acquire(const std::string& folder) {
    // An object that is acquired again gives up its earlier folder first. Its own open descriptor
    // would otherwise make a new flock on the same file report Busy.
    Release();
    folder_ = Trimmed(folder);
    std::string path = folder_ + "/" + FileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::Error("lock: cannot open " + path + ": " + std::strerror(errno));
        return state_ = State::Failed;
    }
    int r;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        // close may change errno, so the flock error is kept before it.
        int e = errno;
        ::close(fd_);
        fd_ = -1;
        if (e == EWOULDBLOCK) return state_ = State::Busy;
        Log::Error("lock: cannot lock " + path + ": " + std::strerror(e));
        return state_ = State::Failed;
    }
    std::lock_guard<std::mutex> lock(HeldMutex());
    HeldFolders().push_back(folder_);
    return state_ = State::Held;
}

void FolderLock::Release() {
    if (state_ == State::Held) {
        std::lock_guard<std::mutex> lock(HeldMutex());
        auto& v = HeldFolders();
        auto it = std::find(v.begin(), v.end(), folder_);
        if (it != v.end()) v.erase(it);
    }
    // Closing the only descriptor of the lock file releases the lock; the
    // file stays, so the next holder locks the same file.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = State::Free;
}

bool FolderLock::HeldHere(const std::string& folder) {
    // Trimmed as in Acquire, so "/data/" finds a held "/data".
    std::string f = Trimmed(folder);
    std::lock_guard<std::mutex> lock(HeldMutex());
    const auto& v = HeldFolders();
    return std::find(v.begin(), v.end(), f) != v.end();
}

} // namespace eng

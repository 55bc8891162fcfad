#pragma once
// One game per data folder: an advisory lock (flock) on the file
// "lifegame.lock" in the folder. The system releases it when the holder's
// process ends, however it ends, so a crash never leaves the folder locked.
// Two holders conflict even within one process.
#include <string>

namespace eng {

class FolderLock {
public:
    enum class State {
        Free,    // not taken (or released)
        Held,    // this object holds the folder
        Busy,    // another holder has the folder
        Failed,  // the lock file could not be opened (the reason is logged)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the folder without waiting; the state after the attempt.
    State Acquire(const std::string& folder);
    void Release();
    State GetState() const { return state_; }
    bool IsHeld() const { return state_ == State::Held; }

    static constexpr const char* FileName = "lifegame.lock";
    // True when a FolderLock of this process holds the folder.
    static bool HeldHere(const std::string& folder);

private:
    int fd_ = -1;
    std::string folder_;
    State state_ = State::Free;
};

} // namespace eng

// One game per data folder: the advisory lock on the folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/FolderLock.h"
#include "TempDataFolder.h"

using eng::FolderLock;
using svc_test::TempDataFolder;

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDataFolder tmp;
    TempDataFolder other;
    FolderLock first;
    EXPECT_EQ(first.Acquire(tmp.path()), FolderLock::State::Held);
    EXPECT_TRUE(FolderLock::HeldHere(tmp.path()));
    EXPECT_TRUE(FolderLock::HeldHere(tmp.path() + "/"));
    EXPECT_FALSE(FolderLock::HeldHere(other.path()));
    {
        FolderLock second;
        EXPECT_EQ(second.Acquire(tmp.path()), FolderLock::State::Busy);
        EXPECT_FALSE(second.IsHeld());
        // Another folder is free all the same.
        FolderLock elsewhere;
        EXPECT_EQ(elsewhere.Acquire(other.path()), FolderLock::State::Held);
    }
    // The refused one going does not free the folder.
    EXPECT_TRUE(FolderLock::HeldHere(tmp.path()));
    FolderLock second;
    EXPECT_EQ(second.Acquire(tmp.path()), FolderLock::State::Busy);
    first.Release();
    EXPECT_FALSE(FolderLock::HeldHere(tmp.path()));
    EXPECT_EQ(second.Acquire(tmp.path()), FolderLock::State::Held);
}

TEST(FolderLock, AFolderWithoutRoomForTheLockFileFails) {
    TempDataFolder tmp;
    std::filesystem::create_directory(tmp / FolderLock::FileName);  // a folder where the file goes
    FolderLock lock;
    EXPECT_EQ(lock.Acquire(tmp.path()), FolderLock::State::Failed);
    EXPECT_FALSE(FolderLock::HeldHere(tmp.path()));
}

// The lock is the process's: another process is refused while it lives, and
// the system frees the folder when it is killed.
TEST(FolderLock, HeldByAnotherProcessUntilItIsKilled) {
    TempDataFolder tmp;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        FolderLock lock;
        char c = lock.Acquire(tmp.path()) == FolderLock::State::Held ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    FolderLock mine;
    EXPECT_EQ(mine.Acquire(tmp.path()), FolderLock::State::Busy);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(mine.Acquire(tmp.path()), FolderLock::State::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

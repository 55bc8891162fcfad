// A save's three files: written as one set, a save that could not write any
// of them fails and says so, and start-up clears up after a killed save
// without touching what another live game is writing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameManagerTestEnv.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "economy/ChengJiuManager.h"
#include "engine/Files.h"
#include "engine/FolderLock.h"
#include "engine/Log.h"
#include "people/FamilyManager.h"
#include "ui/LogUI.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Moves every file of the save on: a year later, a new life-log line, a new
// task date.
void NextState(GameDataManager* data) {
    data->Day += 360;
    data->recordM->AddRecord("又一年", 1);
    data->chengjiuM->TodayDate += 1;
}

struct FailureOfGuard {
    ~FailureOfGuard() { eng::Files::SetWriteFailureOf("", 0); }
};

const char* kFiles[] = {"vestrama.xml", "vestrama_resport.xml", "vestrama_achieve.xml"};

}  // namespace

TEST(SaveSet, AnyFileThatCannotBeWrittenFailsTheSaveAndKeepsTheOldSet) {
    for (const char* failing : kFiles) {
        for (bool folderInPlace : {false, true}) {
            CoreTestEnv env;
            FailureOfGuard guard;
            GameManager gm;
            GameDataManager* data = NewConfirmedGame(gm);
            data->chengjiuM->TodayDate = 100;
            ASSERT_TRUE(data->SaveAllData());
            std::vector<std::string> old;
            for (const char* f : kFiles) old.push_back(ReadAll(env.Path(std::string("/") + f)));
            NextState(data);
            if (folderInPlace) {
                fs::remove(env.Path(std::string("/") + failing));
                fs::create_directory(env.Path(std::string("/") + failing));
            } else {
                eng::Files::SetWriteFailureOf(failing, ENOSPC);
            }
            eng::LogCapture cap;
            EXPECT_FALSE(data->SaveAllData()) << failing;
            // The log names the file and the reason.
            EXPECT_TRUE(cap.Contains(failing)) << failing;
            EXPECT_TRUE(cap.Contains(folderInPlace ? std::strerror(EISDIR) : std::strerror(ENOSPC))) << failing;
            for (size_t i = 0; i < std::size(kFiles); ++i) {
                if (folderInPlace && kFiles[i] == std::string(failing)) continue;
                EXPECT_EQ(ReadAll(env.Path(std::string("/") + kFiles[i])), old[i]) << failing << ": " << kFiles[i];
            }
            // The next save tries again, and goes in whole once it can.
            eng::Files::SetWriteFailureOf("", 0);
            if (folderInPlace) fs::remove(env.Path(std::string("/") + failing));
            ASSERT_TRUE(data->SaveAllData()) << failing;
            const int day = data->Day;
            GameManager reader;
            GameDataManager* d = GameManager::GameDataManager();
            ASSERT_EQ(d->OpenFile(), 0);
            EXPECT_EQ(d->Day, day);
            EXPECT_EQ(d->recordM->recordStrList.back().showtext, "又一年");
            EXPECT_EQ(d->chengjiuM->TodayDate, 101);
        }
    }
}

TEST(SaveSet, TheFailureIsToldOnceUntilASaveWorksAgain) {
    CoreTestEnv env;
    FailureOfGuard guard;
    GameManager gm;
    NewConfirmedGame(gm);
    LogUI* toast = gm.LogUI();
    ASSERT_TRUE(toast);
    auto failedToast = [&] {
        bool shown = toast->IsShowIng() && toast->desText == LgManager::GetLgById(240);
        toast->Hide();
        return shown;
    };
    ASSERT_TRUE(gm.SaveGame());
    EXPECT_FALSE(failedToast());
    eng::Files::SetWriteFailureOf("vestrama_resport.xml", ENOSPC);
    EXPECT_FALSE(gm.SaveGame());
    EXPECT_TRUE(failedToast());
    EXPECT_FALSE(gm.SaveGame());
    EXPECT_FALSE(failedToast());
    eng::Files::SetWriteFailureOf("", 0);
    EXPECT_TRUE(gm.SaveGame());
    EXPECT_FALSE(failedToast());
    eng::Files::SetWriteFailureOf("vestrama_achieve.xml", ENOSPC);
    EXPECT_FALSE(gm.SaveGame());
    EXPECT_TRUE(failedToast());
}

// A kill after the life log and the achievements were renamed in, before
// the game file was: the next start puts the game file of that save in too.
TEST(SaveSet, StartUpFinishesASaveKilledBetweenItsRenames) {
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = NewConfirmedGame(gm);
    ASSERT_TRUE(data->SaveAllData());
    NextState(data);
    const int day = data->Day;
    const std::string game = data->BuildFileText();
    ASSERT_TRUE(eng::Files::WriteTextAtomic(GameDataManager::GetResportPath(), data->recordM->BuildFileText()));
    ASSERT_TRUE(eng::Files::WriteTextAtomic(GameDataManager::GetAchievePath(), data->chengjiuM->BuildFileText()));
    std::ofstream(GameDataManager::GetFilePath() + ".tmp.set.k1LL3d", std::ios::binary) << game;

    EXPECT_EQ(GameDataManager::RemoveStaleTemporaryFiles(), 1);
    EXPECT_EQ(ReadAll(GameDataManager::GetFilePath()), game);
    for (const auto& e : fs::directory_iterator(env.Folder()))
        EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
    GameManager reader;
    ASSERT_EQ(GameManager::GameDataManager()->OpenFile(), 0);
    EXPECT_EQ(GameManager::GameDataManager()->Day, day);
}

// Start-up removes temporaries only where no other live game can be
// writing them.
TEST(SaveSet, StartUpLeavesTheTemporariesOfAFolderAnotherGameHolds) {
    CoreTestEnv env;
    const std::string stale = GameDataManager::GetFilePath() + ".tmp.AbC123";
    std::ofstream(stale) << "being written";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        eng::FolderLock lock;
        char c = lock.Acquire(env.Folder()) == eng::FolderLock::State::Held ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_EQ(GameDataManager::RemoveStaleTemporaryFiles(), 0);
    EXPECT_TRUE(fs::exists(stale));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The holder is gone: nothing can be writing the file any more.
    EXPECT_EQ(GameDataManager::RemoveStaleTemporaryFiles(), 1);
    EXPECT_FALSE(fs::exists(stale));
    // This process holding the folder, its own start-up clears up as well.
    eng::FolderLock mine;
    ASSERT_EQ(mine.Acquire(env.Folder()), eng::FolderLock::State::Held);
    std::ofstream(stale) << "left by a crash";
    EXPECT_EQ(GameDataManager::RemoveStaleTemporaryFiles(), 1);
}

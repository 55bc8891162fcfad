// Files written as a set: all of them or none, and the next start finishes a
// set whose renames a kill cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "TempDataFolder.h"

using eng::Files;
using eng::LogCapture;
using svc_test::TempDataFolder;

namespace {

std::string RawRead(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

struct FailureOfGuard {
    ~FailureOfGuard() { Files::SetWriteFailureOf("", 0); }
};

const char* kNames[] = {"log.xml", "achieve.xml", "game.xml"};

// The three files of the set, holding `tag` each.
void WriteSet(const std::string& tag) {
    const std::string a = "log " + tag, b = "achieve " + tag, c = "game " + tag;
    ASSERT_EQ(Files::WriteTextSetAtomic({{"/log.xml", a}, {"/achieve.xml", b}, {"/game.xml", c}}), -1);
}

void ExpectSet(const TempDataFolder& tmp, const std::string& tag) {
    for (const char* n : kNames) {
        std::string want = std::string(n).substr(0, std::string(n).find('.')) + " " + tag;
        EXPECT_EQ(RawRead(tmp / n), want) << n;
    }
}

}  // namespace

TEST(FileSet, WritesEveryFileAndLeavesNoTemporary) {
    TempDataFolder tmp;
    WriteSet("1");
    ExpectSet(tmp, "1");
    WriteSet("2");
    ExpectSet(tmp, "2");
    EXPECT_EQ(Entries(tmp.path()), (std::vector<std::string>{"achieve.xml", "game.xml", "log.xml"}));
}

// A full disk on any one file, or a folder where a file should be: no file
// of the set changes, the caller learns which one and why, and nothing is
// left behind.
TEST(FileSet, AnyFileThatCannotBeWrittenReplacesNone) {
    for (int failing = 0; failing < 3; ++failing) {
        for (bool folderInPlace : {false, true}) {
            TempDataFolder tmp;
            FailureOfGuard guard;
            WriteSet("old");
            if (folderInPlace) {
                std::filesystem::remove(tmp / kNames[failing]);
                std::filesystem::create_directory(tmp / kNames[failing]);
            } else {
                Files::SetWriteFailureOf(kNames[failing], ENOSPC);
            }
            LogCapture cap;
            std::string why;
            const std::string a = "log new", b = "achieve new", c = "game new";
            EXPECT_EQ(Files::WriteTextSetAtomic({{"/log.xml", a}, {"/achieve.xml", b}, {"/game.xml", c}}, &why),
                      failing);
            EXPECT_NE(why.find(folderInPlace ? std::strerror(EISDIR) : std::strerror(ENOSPC)), std::string::npos)
                << why;
            EXPECT_TRUE(cap.Contains(kNames[failing])) << failing;
            for (int i = 0; i < 3; ++i) {
                if (i == failing && folderInPlace) continue;
                std::string n = kNames[i];
                EXPECT_EQ(RawRead(tmp / n), n.substr(0, n.find('.')) + " old") << failing << " " << n;
            }
            EXPECT_EQ(Entries(tmp.path()).size(), 3u) << "a temporary file was left";
            // Once the file can be written again, the next set goes in whole.
            Files::SetWriteFailureOf("", 0);
            if (folderInPlace) std::filesystem::remove(tmp / kNames[failing]);
            WriteSet("new");
            ExpectSet(tmp, "new");
        }
    }
}

// What a kill leaves, by which temporaries of one set are still there: the
// temporaries are made first to last and renamed first to last, so the last
// ones alone mean the renames had begun (every temporary was whole by then)
// and the set is finished; any other leftover is a set never renamed in.
TEST(FileSet, RecoveryFinishesOnlyASetCutShortInItsRenames) {
    struct Case {
        std::vector<int> temps;  // the files whose temporaries a kill left
        bool finished;
    };
    const Case cases[] = {
        {{1, 2}, true},      // the first renamed
        {{2}, true},         // the first two renamed
        {{0}, false},        // still writing the second
        {{0, 1}, false},     // still writing the third
        {{0, 1, 2}, false},  // written, not one renamed: the old set stays
        {{0, 2}, false},     // not a shape a set leaves
        {{1}, false},
    };
    for (const Case& c : cases) {
        TempDataFolder tmp;
        WriteSet("old");
        for (int i : c.temps) {
            std::string n = kNames[i];
            std::ofstream(tmp / (n + ".tmp.set.Q7x2Zk")) << n.substr(0, n.find('.')) + " new";
            // The renamed ones hold the new text already.
        }
        if (c.finished)
            for (int i = 0; i < c.temps.front(); ++i) {
                std::string n = kNames[i];
                std::ofstream(tmp / n, std::ios::trunc) << n.substr(0, n.find('.')) + " new";
            }
        const int renamed = Files::RecoverTextSet({"/log.xml", "/achieve.xml", "/game.xml"});
        EXPECT_EQ(renamed, c.finished ? static_cast<int>(c.temps.size()) : 0) << c.temps.size();
        ExpectSet(tmp, c.finished ? "new" : "old");
        EXPECT_EQ(Entries(tmp.path()).size(), 3u) << "a temporary file was left";
    }
}

TEST(FileSet, RecoveryLeavesOtherFilesAlone) {
    TempDataFolder tmp;
    WriteSet("old");
    // A single file's temporary, another set's names, a wrong suffix.
    const char* kept[] = {"game.xml.tmp.Q7x2Zk", "prefs.ini.tmp.set.Q7x2Zk", "game.xml.tmp.set.Q7x2", "game.xml.tmp.set.Q7-2Zk"};
    for (const char* n : kept) std::ofstream(tmp / n) << "x";
    EXPECT_EQ(Files::RecoverTextSet({"/log.xml", "/achieve.xml", "/game.xml"}), 0);
    for (const char* n : kept) EXPECT_TRUE(std::filesystem::exists(tmp / n)) << n;
    ExpectSet(tmp, "old");
    // And the single file's clean-up leaves a set's temporaries to the set.
    std::ofstream(tmp / "game.xml.tmp.set.Q7x2Zk") << "game new";
    EXPECT_EQ(Files::RemoveStaleTemporaries("/game.xml"), 1);
    EXPECT_TRUE(std::filesystem::exists(tmp / "game.xml.tmp.set.Q7x2Zk"));
}

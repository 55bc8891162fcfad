// The data holder: new game, the seed, and the game file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GameManagerTestEnv.h"
#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/LgManager.h"
#include "core/GameManager.h"
#include "core/RecordManager.h"
#include "core/TurnBased.h"
#include "economy/ChengJiuManager.h"
#include "economy/HouseInfo.h"
#include "economy/HouseManager.h"
#include "economy/SheChiPinManager.h"
#include "economy/WorkManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Md5.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "events/GameEventManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, which the digest and the byte comparisons need.
// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole content, so nothing of a longer earlier file stays behind the new text.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The trailer the game writes after a body.
std::string TrailerFor(const std::string& body) {
    // The digest covers the body alone, including the line feed that ends its last section. The
    // trailer has a fixed length of 59 bytes: 14 up to the opening quote, 32 hex digits and 13 to
    // the end. The tests cut a body out of a saved file by that number.
    return "\n<tail  time=\"" + eng::Md5Hex(body) + "\"/>\n</tavilo>";
}

std::vector<std::string> RejectedCopies(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string n = e.path().filename().string();
        // A search that may match only at position 0 is a starts-with test. Directory order is
        // unspecified, so callers check the number of copies and use an index only when there is
        // exactly one.
        if (n.rfind("vestrama.xml.rejected-", 0) == 0) out.push_back(e.path().string());
    }
    return out;
}

}  // namespace

TEST(GameDataManagerTest, StartsOnDayOneOfYearOne) {
    CoreTestEnv env;
    GameManager gm;
    TimeInfo t = GameManager::GameDataManager()->GetTimeInfo();
    EXPECT_EQ(t.year, 1);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(GameManager::GameDataManager()->gameinitseed, 0);
}

// A new seed is a fixed part computed from the old seed plus a random part. The test subtracts the
// fixed part and checks the range of what remains, since the random part itself cannot be
// predicted.
TEST(GameDataManagerTest, SeedFormula) {
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = GameManager::GameDataManager();
    for (int i = 0; i < 20; ++i) {
        // Zero is set again on each pass, because the previous pass left a drawn seed that would
        // feed into the next result.
        data->gameinitseed = 0;
        data->ResetGameInitSeed();
        EXPECT_GE(data->gameinitseed, 88);
        EXPECT_LT(data->gameinitseed, 10000000);
    }
    // The list holds both ends of the 32-bit range and a negative seed, where division and
    // remainder round toward zero. The smallest number is written as a subtraction because its
    // positive half does not fit an int literal.
    for (int32_t s : {1, 135, 4242, 9999999, -7777, 2147483647, -2147483647 - 1}) {
        data->gameinitseed = s;
        data->ResetGameInitSeed();
        // For 4242 the fixed part is 2121 + 31 + 5 + 7 = 2164, so the new seed lies from 2263 to
        // 10002163. The sum and the difference are taken in 64 bits so that the check cannot
        // overflow.
        int64_t fixed = static_cast<int64_t>(s / 2) + s / 135 + s / 717 + s % 11;
        int64_t r = static_cast<int64_t>(data->gameinitseed) - fixed;
        EXPECT_GE(r, 99) << s;
        EXPECT_LT(r, 10000000) << s;
    }
    // Asking for the seed while it is 0 draws one first, so a caller never receives 0 here.
    data->gameinitseed = 0;
    EXPECT_NE(data->GetGameInitSeed(), 0);
}

TEST(GameDataManagerTest, NewGameStartsOnTheFirstDayOf2022) {
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = GameManager::GameDataManager();
    data->recordM->AddRecord("from an earlier life", 0);
    gm.RandomPlayerInfo();
    // 2021 full years of 360 days are 727560 days, so the first day of 2022 is 727561.
    EXPECT_EQ(data->Day, 727561);
    EXPECT_EQ(LgManager::GetGameDayStr(data->Day), "2022年01月01日");
    EXPECT_TRUE(data->IsNewLifePending());
    EXPECT_FALSE(data->gameEventM->IsStopAddEvent);
    ASSERT_NE(data->familyM->SelfInfo, nullptr);
    int b = data->familyM->SelfInfo->dateofBirth;
    // The player is born 1 to 360 days before the start, so the birthday is never the starting day
    // itself.
    EXPECT_GE(b, 727561 - 360);
    EXPECT_LE(b, 727561 - 1);
    // Kept because the reroll below computes its seed from this one and overwrites it.
    int32_t first = data->gameinitseed;
    EXPECT_NE(first, 0);
    // A reroll replaces the family; ids restart at 1 and the log is kept.
    gm.RandomPlayerInfo();
    EXPECT_NE(data->peopleM->GetPeopleInfo(1), nullptr);
    // The same fixed part as in the seed formula test, which shows that a reroll continues from
    // the earlier seed instead of starting again at 0.
    int64_t fixed = static_cast<int64_t>(first / 2) + first / 135 + first / 717 + first % 11;
    EXPECT_GE(data->gameinitseed - fixed, 99);
    EXPECT_EQ(data->recordM->recordStrList.front().showtext, "from an earlier life");
}

// Settling a day and advancing the calendar are separate steps. The settlement works on the day it
// is handed, even one 700 days back, and leaves Day to its caller.
TEST(GameDataManagerTest, DailySettlementDoesNotMoveTheDay) {
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = NewConfirmedGame(gm);
    int before = data->Day;
    int settled = 0;
    // The callback must get the day that was passed in, not the current one. The counter proves
    // that it ran exactly once, since the check inside would pass unnoticed if it never ran.
    data->onDaySettled = [&](const TimeInfo& t) {
        EXPECT_EQ(t.totalDay, before - 700);
        ++settled;
    };
    data->DailySettlement(CommonData::GetTimeInfo(before - 700));
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(data->Day, before);
}

TEST(GameDataManagerTest, GoldenFileForm) {
    // The number given to the environment appears again as the first attribute of the header.
    CoreTestEnv env("987654321");
    GameManager gm;
    GameDataManager* data = NewConfirmedGame(gm);
    // A drawn seed differs from run to run, so a fixed one is set before the text is built. Being
    // nonzero, it is also left alone when the header is written.
    data->gameinitseed = 4242;
    std::string text = data->BuildFileText();

    std::string header =
        "<tavilo 官方QQ群=\"987654321\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" version=\"Android Version 2.2\" "
        "day=\"727561\" gameinitseed=\"4242\" >";
    // The body is the header and six sections, each followed by one line feed. The expected text
    // is put together from the managers' own Save results, so this checks their order and joining;
    // the next test checks the literal bytes.
    std::string body = header + "\n" + data->peopleM->Save() + "\n";
    for (std::string s : {data->familyM->Save(), data->gameEventM->Save(), data->workM->Save(),
                          data->houseM->Save(), data->shechipinm->Save()}) {
        ASSERT_FALSE(s.empty());
        body += s + "\n";
    }
    EXPECT_EQ(text, body + TrailerFor(body));
    EXPECT_EQ(TrailerFor(body).size(), 59u);
    EXPECT_EQ(text.substr(text.size() - 59, 14), "\n<tail  time=\"");
    // The sections in their order.
    size_t last = 0;
    // Every tag must start after the one before it. The search begins at 0, where the header
    // stands, so the first section has to come later than that.
    for (const char* tag : {"<peoplemanager", "<familymanager", "<gameeventmanager isstopevent=\"0\"   />",
                            "<workmanager", "<housemanager", "<shichipininfo"}) {
        size_t at = text.find(tag);
        ASSERT_NE(at, std::string::npos) << tag;
        EXPECT_GT(at, last) << tag;
        last = at;
    }
    EXPECT_EQ(data->SaveFileHeader(), header);
}

TEST(GameDataManagerTest, GoldenFileOfAnEmptyGame) {
    // Byte for byte, digest included (checked with an independent MD5 tool).
    CoreTestEnv env("987654321");
    GameManager gm;
    GameDataManager* data = GameManager::GameDataManager();
    // One year of 360 days after the usual start. Day and seed are the two header values that the
    // test sets by hand; everything below the header is what managers without content write.
    data->Day = 727921;
    data->gameinitseed = 4242;
    const std::string want =
        "<tavilo 官方QQ群=\"987654321\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" version=\"Android Version 2.2\" "
        "day=\"727921\" gameinitseed=\"4242\" >\n"
        "<peoplemanager pmkey=\"0\"><peoplelist>\n</peoplelist></peoplemanager> \n"
        "<familymanager root=\"0\" self=\"0\" tili=\"0\" tilicount=\"0\" sw=\"0\" />\n"
        "<gameeventmanager isstopevent=\"0\"   />\n"
        "<workmanager sd=\"0\" />\n"
        "<housemanager housekey=\"0\"><houselist>\n</houselist>\n</housemanager> \n"
        "<shichipininfo>\n</shichipininfo>\n\n"
        "\n<tail  time=\"ec515066cbf4bb653af4f00b672aa4f8\"/>\n</tavilo>";
    EXPECT_EQ(data->BuildFileText(), want);
    ASSERT_TRUE(data->SaveFile());
    // The file on disk must equal the built text too, so saving adds or converts nothing, line
    // ends included.
    EXPECT_EQ(ReadAll(env.Path("/vestrama.xml")), want);
}

// Writing the header has a side effect: a zero seed is replaced in the data holder itself. Were
// the drawn number only printed, the running game and its file would disagree about the seed.
TEST(GameDataManagerTest, ZeroSeedIsDrawnWhenTheHeaderIsWritten) {
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = GameManager::GameDataManager();
    data->gameinitseed = 0;
    std::string h = data->SaveFileHeader();
    EXPECT_NE(data->gameinitseed, 0);
    EXPECT_NE(h.find("gameinitseed=\"" + std::to_string(data->gameinitseed) + "\" >"), std::string::npos);
}

TEST(GameDataManagerTest, SavedGameOpensBackToTheSameState) {
    CoreTestEnv env;
    std::string saved;
    int32_t day = 0, seed = 0;
    int people = 0, selfId = 0;
    {
        GameManager gm;
        GameDataManager* data = NewConfirmedGame(gm);
        // A new game writes this flag as 0, so setting it makes sure the later check sees a value
        // that came from the file and not a default.
        data->gameEventM->IsStopAddEvent = true;
        ASSERT_TRUE(data->SaveFile());
        saved = ReadAll(env.Path("/vestrama.xml"));
        day = data->Day;
        seed = data->gameinitseed;
        people = data->peopleM->Count();
        selfId = data->familyM->SelfInfo->PeoPleID;
    }
    // The first manager has been destroyed with its scope, so whatever matches below was read from
    // disk.
    GameManager gm;
    eng::LogCapture log;
    GameDataManager* data = GameManager::GameDataManager();
    EXPECT_EQ(data->OpenFile(), 0);
    // The trailer element is met by the section reader as an unknown node and logged, yet the file
    // is still accepted. The same element inside the body is refused in the damaged-file test.
    EXPECT_TRUE(log.Contains("other node :tail"));
    EXPECT_TRUE(log.Contains("存档合法 code = "));
    EXPECT_EQ(data->Day, day);
    EXPECT_EQ(data->gameinitseed, seed);
    EXPECT_EQ(data->peopleM->Count(), people);
    ASSERT_NE(data->familyM->SelfInfo, nullptr);
    EXPECT_EQ(data->familyM->SelfInfo->PeoPleID, selfId);
    EXPECT_TRUE(data->gameEventM->IsStopAddEvent);
    // An opened game is already a confirmed life, unlike one just rolled by RandomPlayerInfo.
    EXPECT_FALSE(data->IsNewLifePending());
    // Saving the opened game gives the same bytes.
    EXPECT_EQ(data->BuildFileText(), saved);
    EXPECT_TRUE(RejectedCopies(env.Folder()).empty());
}

TEST(GameDataManagerTest, NoFileGivesMinusOneAndTheSideFilesAreStillRead) {
    CoreTestEnv env;
    {
        // Writes only the life log, leaving a folder that has a side file but no game file.
        RecordManager r;
        r.AddRecord("a line of an earlier life", 0);
        ASSERT_TRUE(r.Save());
    }
    GameManager gm;
    GameDataManager* data = GameManager::GameDataManager();
    eng::LogCapture log;
    // Result -1 means that there is no file, while -2 is a file that was refused. Neither stops
    // OpenFile from reading the side files.
    EXPECT_EQ(data->OpenFile(), -1);
    EXPECT_TRUE(log.Contains("未监测到存档 开启新游戏"));
    ASSERT_EQ(data->recordM->RecordSize(), 1);
    EXPECT_EQ(data->recordM->recordStrList[0].showtext, "a line of an earlier life");
}

TEST(GameDataManagerTest, DamagedFilesAreRejectedWholeAndKept) {
    CoreTestEnv env;
    std::string good;
    {
        GameManager gm;
        GameDataManager* data = NewConfirmedGame(gm);
        data->recordM->AddRecord("kept line", 0);
        ASSERT_TRUE(data->SaveAllData());
        good = ReadAll(env.Path("/vestrama.xml"));
    }
    // Taken before any damage is done, as the reference for the check that a refusal leaves the
    // achievements alone.
    const std::string achieve = ReadAll(env.Path("/vestrama_achieve.xml"));
    const std::string body = good.substr(0, good.size() - 59);
    // Gives a changed body a matching digest. Without it every change would be caught by the
    // digest, and the checks on the content would never be reached.
    auto reSign = [](std::string b) { return b + TrailerFor(b); };
    auto replaceFirst = [](std::string s, const std::string& from, const std::string& to) {
        // When the text is not found, the string comes back unchanged. The case then holds a good
        // file that opens with 0, so a stale pattern fails the test instead of passing quietly.
        size_t at = s.find(from);
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    std::string digestChanged = good;
    // Offset 14 in the trailer is the first hex digit. Swapping it to 0, or to 1 if it was 0, is
    // certain to change it while it stays a valid digit.
    char& c = digestChanged[good.size() - 59 + 14];
    c = (c == '0') ? '1' : '0';

    struct Case {
        const char* what;
        std::string text;
    };
    // The section `name` cut out of the body (self-closing or with content).
    auto dropSection = [](std::string b, const std::string& name) {
        size_t at = b.find("<" + name);
        if (at == std::string::npos) return b;
        size_t gt = b.find('>', at);
        // A self-closing section ends at its own bracket. One with content ends after its closing
        // tag, whose length is the name plus 3 for the two brackets and the slash. The line feed
        // after the section stays behind.
        size_t end = b[gt - 1] == '/' ? gt + 1 : b.find("</" + name + ">", at) + name.size() + 3;
        b.erase(at, end - at);
        return b;
    };
    // Finds the same bounds as the cutter but has no guard for a missing section, so the caller
    // asserts first that the name is there.
    auto sectionText = [](const std::string& b, const std::string& name) {
        size_t at = b.find("<" + name);
        size_t gt = b.find('>', at);
        size_t end = b[gt - 1] == '/' ? gt + 1 : b.find("</" + name + ">", at) + name.size() + 3;
        return b.substr(at, end - at);
    };
    // Cases whose text begins with signed carry a correct digest, so their refusal has to come
    // from parsing or from the section checks. The others break the digest or the trailer, down to
    // a single extra line feed at the end.
    std::vector<Case> cases = {
        {"a digit of day", replaceFirst(good, "day=\"727561\"", "day=\"727562\"")},
        {"a digit of the digest", digestChanged},
        {"a line feed after the closing tag", good + "\n"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not XML", std::string(200, 'x')},
        {"shorter than the trailer", "<tavilo></tavilo>"},
        {"empty", ""},
        {"signed but not XML", reSign(std::string(300, '<'))},
        {"signed but a foreign root", reSign(replaceFirst(body, "<tavilo ", "<other "))},
        {"signed with a bad day", reSign(replaceFirst(body, "day=\"727561\"", "day=\"72x561\""))},
        {"signed with a bad section after good ones",
         reSign(replaceFirst(body, "isstopevent=\"0\"", "isstopevent=\"zero\""))},
        {"signed with a section no manager reads",
         reSign(replaceFirst(body, "<familymanager", "<strangermanager/>\n<familymanager"))},
        {"signed with a trailer element inside the body", reSign(replaceFirst(body, "<familymanager", "<tail/>\n<familymanager"))},
    };
    // Every section the writer always writes: missing, or written twice.
    for (const char* name :
         {"peoplemanager", "familymanager", "gameeventmanager", "workmanager", "housemanager", "shichipininfo"}) {
        ASSERT_NE(body.find(std::string("<") + name), std::string::npos) << name;
        // A missing section is refused rather than filled with defaults, and a repeated one rather
        // than letting the last win. The duplicate goes at the end of the body, before the new
        // trailer.
        cases.push_back({name, reSign(dropSection(body, name))});
        cases.push_back({name, reSign(body + sectionText(body, name) + "\n")});
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Copies from the previous case are removed, so the single copy found below must belong to
        // this one.
        for (const std::string& old : RejectedCopies(env.Folder())) fs::remove(old);
        WriteAll(env.Path("/vestrama.xml"), k.text);
        GameManager gm;
        GameDataManager* data = GameManager::GameDataManager();
        EXPECT_EQ(data->OpenFile(), -2);
        // Nothing of the file is loaded.
        EXPECT_EQ(data->Day, 1);
        EXPECT_EQ(data->gameinitseed, 0);
        EXPECT_EQ(data->peopleM->Count(), 0);
        EXPECT_EQ(data->familyM->SelfInfo, nullptr);
        // The rejected file is kept beside the game file, byte for byte.
        std::vector<std::string> copies = RejectedCopies(env.Folder());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadAll(copies[0]), k.text);
        EXPECT_EQ(data->LastRejectedCopy(), copies[0]);
        // The side files are read anyway, and the achievement file is untouched.
        ASSERT_GE(data->recordM->RecordSize(), 1);
        EXPECT_EQ(data->recordM->recordStrList.back().showtext, "kept line");
        EXPECT_EQ(ReadAll(env.Path("/vestrama_achieve.xml")), achieve);
        // The start button goes on to a new life, whose save replaces the file.
        gm.RandomPlayerInfo();
        // A rolled life is pending until it is confirmed, so the steps run in this order before
        // the save. The save must also work while a refused file still stands at the target path.
        gm.YearBeginEvent();
        data->ConfirmNewLife();
        EXPECT_TRUE(gm.SaveGame());
        // Another manager reads the new file from disk, which proves that the refused one has been
        // replaced.
        GameManager again;
        EXPECT_EQ(GameManager::GameDataManager()->OpenGameFile(), 0);
    }
}

// The write is made to fail after a chosen number of bytes, which imitates a full disk. SaveFile
// must report the failure and leave the old file as it was, so it cannot be writing over that file
// in place.
TEST(GameDataManagerTest, AWriteCutShortLeavesThePreviousSave) {
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = NewConfirmedGame(gm);
    ASSERT_TRUE(data->SaveFile());
    const std::string good = ReadAll(env.Path("/vestrama.xml"));
    eng::RandomGen rng(1234);
    for (int i = 0; i < 30; ++i) {
        // The fixed generator seed repeats the same 30 cut points on every run, spread over the
        // length of the file.
        long cut = rng.Range(0, static_cast<int32_t>(good.size()));
        eng::Files::SetWriteFailureAfter(cut);
        data->Day += 360;  // a different file each time
        EXPECT_FALSE(data->SaveFile()) << cut;
        // Lifts the limit. It is set through a static function and not on one file, so it would
        // otherwise also reach later writes.
        eng::Files::SetWriteFailureAfter(-1);
        EXPECT_EQ(ReadAll(env.Path("/vestrama.xml")), good) << cut;
    }
    data->Day = 727561;
    GameManager reader;
    // The file has to open as well as match, after all the failed attempts.
    EXPECT_EQ(GameManager::GameDataManager()->OpenGameFile(), 0);
}

// Kills a child that saves everything in a loop, at random moments: every
// file must then hold the old or the new state whole, and start-up removes
// what the killed saves left behind. A few kills in the suite; a long run with
// LIFE_KILL_TRIALS=<count> (scripts/soak.sh asks for 1000).
TEST(GameDataManagerTest, KilledDuringASaveLoopNeverLeavesAnUnreadableSave) {
    const char* want = std::getenv("LIFE_KILL_TRIALS");
    // An unset variable, text that is not a number, zero and negative values all give the short
    // run of 5.
    const int trials = want && std::atoi(want) > 0 ? std::atoi(want) : 5;
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = NewConfirmedGame(gm);
    // A populated family: married, three children, lines in the life log.
    PeopleInfo* self = data->familyM->SelfInfo;
    PeopleInfo* spouse = FamilyManager::GeneralLover(data->Day, self);
    ASSERT_NE(spouse, nullptr);
    FamilyManager::JieHun(self, spouse);
    // The births lie 360, 737 and 1114 days back, so the three children have different birthdays
    // and the file has more people to write.
    for (int k = 0; k < 3; ++k)
        ASSERT_NE(FamilyManager::BirthChild(self, spouse, data->Day - 360 * (k + 1) - 17 * k), nullptr);
    for (int k = 0; k < 40; ++k) data->recordM->AddRecord("第" + std::to_string(k) + "行", k % 3);
    // A copy, because each change of state starts again from exactly these lines.
    const std::vector<ShowTextInfo> lines = data->recordM->recordStrList;
    const int day0 = data->Day;
    const char* files[] = {"/vestrama.xml", "/vestrama_resport.xml", "/vestrama_achieve.xml", "/prefs.ini"};
    // State 0 and state 1 differ in every file.
    auto setState = [&](int which) {
        data->Day = day0 + 360 * which;
        // Without this reset the log would grow with every save, and the files would never again
        // match the two recorded states.
        data->recordM->recordStrList = lines;
        if (which) data->recordM->AddRecord("新的一年", 1);
        data->chengjiuM->TodayDate = 101 + which;
        // A failed assertion here leaves only the lambda, not the test. The preference is written
        // after this save and separately from it, so it can belong to the other state when the
        // kill falls between the two.
        ASSERT_TRUE(data->SaveAllData());
        eng::Prefs::SetInt("killtrial", which);
    };
    // Each state is written once without interruption and its bytes are kept. The later
    // comparisons rely on the same state giving the same bytes again.
    std::vector<std::string> state[2];
    for (int which : {0, 1}) {
        setState(which);
        for (const char* f : files) state[which].push_back(ReadAll(env.Path(f)));
    }
    // If a file were equal in both states, the checks below could not tell an old file from a new
    // one.
    for (size_t f = 0; f < std::size(files); ++f) ASSERT_NE(state[0][f], state[1][f]) << files[f];

    eng::RandomGen rng(99);
    int leftTemporaries = 0, removed = 0;
    for (int round = 0; round < trials; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child never leaves this loop, so it cannot return into the test framework and
            // run the remaining tests a second time. Its changes stay in its own memory; only the
            // files are shared with the parent.
            for (int i = 0;; ++i) setState(i % 2);
        }
        // Waits from 2 to about 32 milliseconds, so that the kill lands at varying points of the
        // save cycle.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng.Range(0, 30000)));
        ::kill(pid, SIGKILL);
        // Waiting for the child before looking at any file makes sure that it is gone and no write
        // is still under way.
        int status = 0;
        ::waitpid(pid, &status, 0);
        for (size_t f = 0; f < std::size(files); ++f) {
            std::string now = ReadAll(env.Path(files[f]));
            // Checked before any clean-up: each file alone must be whole at once, though at this
            // point the files may still come from different saves.
            ASSERT_TRUE(now == state[0][f] || now == state[1][f]) << files[f] << " round " << round;
        }
        bool anyTemp = false;
        for (const auto& e : fs::directory_iterator(env.Folder()))
            anyTemp |= e.path().filename().string().find(".tmp.") != std::string::npos;
        leftTemporaries += anyTemp;
        // Stands in for the start of the program. The checks on leftover files and on a matching
        // set hold only after this call.
        removed += GameDataManager::RemoveStaleTemporaryFiles();
        for (const auto& e : fs::directory_iterator(env.Folder()))
            ASSERT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path() << " round " << round;
        // A save's files go in as one set: after start-up the game file, the
        // life log and the achievements all come from the same save.
        const bool gameIsNew = ReadAll(env.Path(files[0])) == state[1][0];
        // The loop ends before the fourth file, the preferences, since they are not part of the
        // set written by SaveAllData.
        for (size_t f = 1; f < 3; ++f)
            ASSERT_EQ(ReadAll(env.Path(files[f])) == state[1][f], gameIsNew) << files[f] << " round " << round;
        {
            GameManager reader;
            GameDataManager* d = GameManager::GameDataManager();
            ASSERT_EQ(d->OpenFile(), 0) << "round " << round;
            // Both days are valid results: the kill may have come before or after the new set was
            // in place.
            EXPECT_TRUE(d->Day == day0 || d->Day == day0 + 360);
            EXPECT_EQ(d->familyM->SelfInfo->childrenList.size(), 3u);
            EXPECT_GE(d->recordM->RecordSize(), 40);
        }
        ASSERT_TRUE(RejectedCopies(env.Folder()).empty());
        // The file was written by another process, so the values held in this one have to be read
        // again from disk.
        eng::Prefs::Reload();
        // The default of -1 is neither state, so a lost key shows up as a failure.
        int v = eng::Prefs::GetInt("killtrial", -1);
        EXPECT_TRUE(v == 0 || v == 1) << v;
    }
    std::printf("kill trials: %d kills, %d left temporary files (%d removed at start-up), 0 lost\n", trials,
                leftTemporaries, removed);
}

// Loading must fill the existing manager objects instead of putting new ones in their place. Code
// that holds a plain pointer to a manager would otherwise be left with a dangling one after a
// load.
TEST(GameDataManagerTest, OpeningAFileKeepsEveryManagerInPlace) {
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = NewConfirmedGame(gm);
    ASSERT_TRUE(data->SaveAllData());
    const std::string good = ReadAll(env.Path("/vestrama.xml"));
    const int savedPeople = data->peopleM->Count();
    const int savedSelf = data->familyM->SelfInfo->PeoPleID;

    // Plain addresses taken from the owning pointers, used only for comparison. They are compared
    // after a good load, after a refusal by digest and after a refusal in the middle of the
    // sections.
    PeopleManager* people = data->peopleM.get();
    FamilyManager* family = data->familyM.get();
    GameEventManager* events = data->gameEventM.get();
    WorkManager* work = data->workM.get();
    HouseManager* houses = data->houseM.get();
    SheChiPinManager* goods = data->shechipinm.get();
    auto samePlaces = [&] {
        EXPECT_EQ(data->peopleM.get(), people);
        EXPECT_EQ(data->familyM.get(), family);
        EXPECT_EQ(data->gameEventM.get(), events);
        EXPECT_EQ(data->workM.get(), work);
        EXPECT_EQ(data->houseM.get(), houses);
        EXPECT_EQ(data->shechipinm.get(), goods);
    };

    // A new life in play, then a good file: the file's state, in the same managers.
    gm.RandomPlayerInfo();
    EXPECT_EQ(data->OpenGameFile(), 0);
    samePlaces();
    EXPECT_EQ(data->peopleM->Count(), savedPeople);
    ASSERT_NE(data->familyM->SelfInfo, nullptr);
    EXPECT_EQ(data->familyM->SelfInfo->PeoPleID, savedSelf);
    // The player must be the very record in the people list and not a copy, or changes made
    // through one would be missing in the other.
    EXPECT_EQ(data->familyM->SelfInfo, data->peopleM->GetPeopleInfo(savedSelf));

    // A refused file leaves the game in play as it was, records included.
    PeopleInfo* self = data->familyM->SelfInfo;
    WriteAll(env.Path("/vestrama.xml"), good.substr(0, good.size() - 1));
    EXPECT_EQ(data->OpenGameFile(), -2);
    samePlaces();
    EXPECT_EQ(data->familyM->SelfInfo, self);
    EXPECT_EQ(data->peopleM->GetPeopleInfo(savedSelf), self);
    EXPECT_EQ(data->peopleM->Count(), savedPeople);
    // ... and so does one refused half-way, after sections that were read.
    const std::string body = good.substr(0, good.size() - 59);
    std::string late = body;
    // Replacing zero characters inserts the unknown section in front of the houses. The sections
    // for people, family, events and work stand before it, so a reader that applied them one by
    // one would already have changed the game.
    late.replace(late.find("<housemanager"), 0, "<strangermanager/>\n");
    WriteAll(env.Path("/vestrama.xml"), late + TrailerFor(late));
    EXPECT_EQ(data->OpenGameFile(), -2);
    samePlaces();
    EXPECT_EQ(data->familyM->SelfInfo, self);
    EXPECT_EQ(data->peopleM->Count(), savedPeople);
    // The game saves again the file it read.
    ASSERT_TRUE(data->SaveFile());
    // Equal bytes show that neither refusal left anything behind, even in fields that the checks
    // above do not look at.
    EXPECT_EQ(ReadAll(env.Path("/vestrama.xml")), good);
}

namespace {

// `body` with the value of attribute `attr` on the first element `element`
// (the header when element is "tavilo") replaced by `value`.
std::string WithAttr(std::string body, const std::string& element, const std::string& attr, const std::string& value) {
    // The space after the name keeps a search for house from stopping at the house manager or the
    // house list.
    size_t at = body.find("<" + element + " ");
    if (at == std::string::npos) return "";
    size_t end = body.find('>', at);
    size_t a = body.find(" " + attr + "=\"", at);
    // An attribute found beyond the end of the tag belongs to a later element, so it counts as
    // missing. The empty result is caught by an assertion in the test before the file is written.
    if (a == std::string::npos || a > end) return "";
    // Skips the leading space, the equals sign and the opening quote. For day that is 3 + 3 = 6
    // characters, which lands on the first character of the value.
    a += attr.size() + 3;
    // The value goes in unescaped, and one case uses this: a seed value with a quote inside ends
    // its own attribute and adds a second day.
    body.replace(a, body.find('"', a) - a, value);
    return body;
}

// `body` with `what` inserted right after the first `after`.
std::string WithInsert(std::string body, const std::string& after, const std::string& what) {
    // Only the first match is used, and a missing one gives an empty result, as in the function
    // above.
    size_t at = body.find(after);
    if (at == std::string::npos) return "";
    body.insert(at + after.size(), what);
    return body;
}

}  // namespace

// Every case has a correct digest and readable XML structure around one altered value or repeated
// part. A refusal must therefore come from the range and consistency checks, and it has to reject
// the whole file.
TEST(GameDataManagerTest, ValuesOutsideWhatTheGameUsesAreRefusedWhole) {
    CoreTestEnv env;
    std::string body;
    {
        GameManager gm;
        GameDataManager* data = NewConfirmedGame(gm);
        // An owned house beside the market.
        HouseInfo* bought = data->houseM->GetHouseInfo(data->houseM->selllist.back());
        ASSERT_NE(bought, nullptr);
        data->houseM->BuyHouse(bought, data->Day);
        // Buying is followed by a separate removal from the sale list, so that the house counts as
        // owned and is no longer offered.
        data->houseM->RemoveSellHouse(bought->HouseId);
        ASSERT_TRUE(data->SaveFile());
        std::string good = ReadAll(env.Path("/vestrama.xml"));
        body = good.substr(0, good.size() - 59);
    }
    const int key = HouseManager::SellCount;  // the market's houses are 1..15
    // These assertions guard the patterns that the cases build on. With a counter of 15, for
    // example, the case that writes 14 puts it just below the highest house id.
    ASSERT_NE(body.find("housekey=\"" + std::to_string(key) + "\""), std::string::npos);
    ASSERT_NE(body.find("<selllist>1,"), std::string::npos);
    ASSERT_NE(body.find("<fupin id=\"0\""), std::string::npos);
    const std::string house = "<house id=\"1\" type=\"0\" seed=\"10\" buytime=\"0\" buyprice=\"0\" />";
    struct Case {
        const char* what;
        std::string body;
    };
    // Many cases sit at the edge of a type, where the next step of the game would overflow: day
    // 2147483647 has no next day in 32 bits. Others go one past a limit of the game, such as
    // DayLimit + 1, or break a link between two values, such as a family root that matches no
    // person.
    const std::vector<Case> cases = {
        {"a day before the calendar", WithAttr(body, "tavilo", "day", "-1")},
        {"day 0", WithAttr(body, "tavilo", "day", "0")},
        {"a day whose next day overflows", WithAttr(body, "tavilo", "day", "2147483647")},
        {"a day past the calendar", WithAttr(body, "tavilo", "day", std::to_string(CommonData::DayLimit + 1))},
        {"the day twice", WithAttr(body, "tavilo", "gameinitseed", "1\" day=\"727561")},
        {"a person counter whose next birth overflows", WithAttr(body, "peoplemanager", "pmkey", "2147483647")},
        {"a person counter without room",
         WithAttr(body, "peoplemanager", "pmkey", std::to_string(PeopleManager::MaxPeopleKey + 1))},
        {"a person counter below the ids", WithAttr(body, "peoplemanager", "pmkey", "1")},
        {"a second person list", WithInsert(body, "</peoplelist>", "<peoplelist></peoplelist>")},
        {"a family root that is nobody", WithAttr(body, "familymanager", "root", "99999")},
        {"a negative stamina-ad count", WithAttr(body, "familymanager", "tilicount", "-2147483648")},
        {"fame at the largest number", WithAttr(body, "familymanager", "sw", "9223372036854775807")},
        {"fame at the smallest number", WithAttr(body, "familymanager", "sw", "-9223372036854775808")},
        {"a market seed the game never draws", WithAttr(body, "workmanager", "sd", "2147483647")},
        {"a house counter whose next market overflows", WithAttr(body, "housemanager", "housekey", "2147483647")},
        {"a house counter below a house id", WithAttr(body, "housemanager", "housekey", std::to_string(key - 1))},
        {"a house id at 0", WithAttr(body, "house", "id", "0")},
        {"a house of the placeholder type", WithAttr(body, "house", "type", "18")},
        {"a house seed the market never draws", WithAttr(body, "house", "seed", "-2147483648")},
        {"a purchase day whose differences overflow", WithAttr(body, "house", "buytime", "-2147483648")},
        {"a negative price paid", WithAttr(body, "house", "buyprice", "-1")},
        {"a price paid at the largest number", WithAttr(body, "house", "buyprice", "9223372036854775807")},
        {"a second house list", WithInsert(body, "</houselist>\n", "<houselist>\n" + house + "\n</houselist>\n")},
        {"a second sell list", WithInsert(body, "</selllist>", "<selllist>1</selllist>")},
        {"a house on sale twice", WithInsert(body, "<selllist>", "1,")},
        {"a house on sale that is not in the list", WithInsert(body, "<selllist>", "99999,")},
        {"a relief project funded 2 times over", WithAttr(body, "fupin", "isown", "2")},
        {"a negative funding count", WithAttr(body, "fupin", "fupincount", "-1")},
        {"a second relief list", WithInsert(body, "</fupinglist>\n", "<fupinglist>\n</fupinglist>\n")},
        {"a second goods list", WithInsert(body, "<shichipininfo>\n", "<own>0</own>\n<own>1</own>\n")},
        {"an element the goods section never holds", WithInsert(body, "<shichipininfo>\n", "<ownproducees/>\n")},
    };
    // The file as saved opens: only the changed value refuses it.
    WriteAll(env.Path("/vestrama.xml"), body + TrailerFor(body));
    {
        GameManager gm;
        // The control for all the cases: if the unchanged body were refused, each case below would
        // pass for the wrong reason.
        ASSERT_EQ(GameManager::GameDataManager()->OpenGameFile(), 0);
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // An empty body means that the pattern was not found. It has to stop here, since an empty
        // body with a trailer would be refused as well and look like a success.
        ASSERT_FALSE(k.body.empty());
        for (const std::string& old : RejectedCopies(env.Folder())) fs::remove(old);
        const std::string text = k.body + TrailerFor(k.body);
        WriteAll(env.Path("/vestrama.xml"), text);
        GameManager gm;
        GameDataManager* data = GameManager::GameDataManager();
        EXPECT_EQ(data->OpenGameFile(), -2);
        EXPECT_EQ(data->Day, 1);
        EXPECT_EQ(data->peopleM->Count(), 0);
        EXPECT_EQ(data->familyM->SelfInfo, nullptr);
        // The houses come late in the file, so a counter still at 0 shows that later sections are
        // held back like the earlier ones.
        EXPECT_EQ(data->houseM->__houseKey, 0);
        std::vector<std::string> copies = RejectedCopies(env.Folder());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadAll(copies[0]), text);
    }
}

// The day is set directly in memory, past the checks made when a file is opened, so the runner
// needs its own stop. It must end the run without settling on some other day.
TEST(GameDataManagerTest, ADayOutsideTheCalendarStopsTheYearRunner) {
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = NewConfirmedGame(gm);
    TurnBased* runner = gm.TurnBased();
    ASSERT_NE(runner, nullptr);
    // One day and almost a full year below zero, then the smallest number, from which not even 1
    // can be subtracted without overflow.
    for (int32_t day : {-1, -359, INT32_MIN}) {
        SCOPED_TRACE(day);
        data->Day = day;
        runner->ResetUpdateRecord();
        // Needed on each pass, because the pass before ended with the runner stopped and a stopped
        // runner would prove nothing.
        runner->SetIsBegin(true);
        runner->Update();
        EXPECT_FALSE(runner->IsBegin());
        // The bad day is left as it is, neither advanced nor moved back into the calendar.
        EXPECT_EQ(data->Day, day);
    }
}

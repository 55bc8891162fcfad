#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PeopleLongRun.h"
#include "core/StrHadle.h"
#include "engine/Files.h"
#include "support/ScratchFolder.h"

namespace {

struct TempFolder {
    testsupport::ScratchFolder folder{"people-test"};
    const std::string& path = folder.Path();
    TempFolder() { eng::Files::SetDataFolder(path); }
};

// Replaces `from` by `to` once in the game file's body and gives the file a
// digest that matches again, as an editor who knows the digest would.
std::string Tamper(const std::string& file, const std::string& from, const std::string& to) {
    const size_t off = static_cast<size_t>(GameDataManager::GetFileOffset());
    std::string body = file.substr(0, file.size() - off);
    std::string trailer = file.substr(file.size() - off);
    std::string oldDigest = StrHadle::GetMD5Hash(body);
    size_t at = body.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return file;
    body.replace(at, from.size(), to);
    std::string newDigest = StrHadle::GetMD5Hash(body);
    trailer.replace(trailer.find(oldDigest), oldDigest.size(), newDigest);
    return body + trailer;
}

struct Tampering {
    std::string from, to;
};

// Each tampered file is refused and leaves the game in memory as it was.
void ExpectEachRefused(GameDataManager* gdm, const std::string& file, const std::vector<Tampering>& cases) {
    for (const auto& c : cases) {
        std::string bad = Tamper(file, c.from, c.to);
        ASSERT_TRUE(eng::Files::WriteTextAtomic(GameDataManager::GetFilePath(), bad));
        EXPECT_EQ(gdm->OpenGameFile(), -2) << c.to;
        EXPECT_EQ(gdm->BuildFileText(), file) << c.to;
    }
}

}  // namespace

TEST(PeopleFileTest, GameFileRoundTripAndDamagedSectionsRejectTheFile) {
    TempFolder tmp;
    LongRunWorld world(777);
    for (int y = 0; y < 30; ++y) world.LiveYear();
    GameDataManager* gdm = world.w.gdm;
    std::string file = gdm->BuildFileText();
    ASSERT_TRUE(eng::Files::WriteTextAtomic(GameDataManager::GetFilePath(), file));
    ASSERT_EQ(gdm->OpenGameFile(), 0);
    EXPECT_EQ(gdm->BuildFileText(), file);

    const int self = gdm->familyM->selfinfoKey;
    const std::string selfAttr = "self=\"" + std::to_string(self) + "\"";
    ExpectEachRefused(gdm, file,
                      {
                          {selfAttr, "self=\"99999\""},           // a player who is not in the people list
                          {selfAttr, "self=\"x\""},               // a bad number
                          {"<peoplelist>", "<peoplelist><zz/>"},  // an unknown element among the persons
                          {" qs=\"", " qs=\"1x"},                 // a bad attribute number
                          {"<familymanager root", "<familymanager rooot"},
                      });
}

TEST(PeopleFileTest, ASchoolRecordTheWriterNeverWritesRejectsTheFile) {
    TempFolder tmp;
    LongRunWorld world(777);
    for (int y = 0; y < 30; ++y) world.LiveYear();
    GameDataManager* gdm = world.w.gdm;
    std::string file = gdm->BuildFileText();
    // The first school record's id, to be replaced by one of no level.
    size_t at = file.find("<s i=\"");
    ASSERT_NE(at, std::string::npos);
    size_t end = file.find('"', at + 6);
    std::string schoolId = file.substr(at, end + 1 - at);
    ExpectEachRefused(gdm, file,
                      {
                          {schoolId, "<s i=\"700\""},  // past the ladder
                          {schoolId, "<s i=\"-1\""},
                          {" ising=\"", " ising=\"x"},  // not a number
                          {"<learns>\n<learn id=\"",     // a subject twice
                           "<learns>\n<learn id=\"2\" ising=\"0\" v=\"0\" />\n<learn id=\"2\" ising=\"0\" v=\"0\" />\n"
                           "<learn id=\""},
                      });
}

namespace {

// The text from the first `start` (an element's opening) through the value
// of its attribute `name`, and the same with the value replaced: a tampering
// of that one value.
Tampering SetFirst(const std::string& file, const std::string& start, const std::string& name, const std::string& value) {
    size_t at = file.find(start);
    EXPECT_NE(at, std::string::npos) << start;
    if (at == std::string::npos) return {start, start};
    size_t v = file.find(" " + name + "=\"", at);
    EXPECT_NE(v, std::string::npos) << start << name;
    if (v == std::string::npos) return {start, start};
    v += name.size() + 3;
    size_t end = file.find('"', v);
    return {file.substr(at, end + 1 - at), file.substr(at, v - at) + value + "\""};
}

}  // namespace

TEST(PeopleFileTest, ValuesNoGameWritesRejectTheFile) {
    TempFolder tmp;
    LongRunWorld world(777);
    for (int y = 0; y < 30; ++y) world.LiveYear();
    GameDataManager* gdm = world.w.gdm;
    std::string file = gdm->BuildFileText();
    size_t w = file.find("<w id=\"");
    ASSERT_NE(w, std::string::npos);
    const std::string job = file.substr(w, file.find("/>", w) + 2 - w);
    ExpectEachRefused(gdm, file,
                      {
                          SetFirst(file, "<p i=\"", "bh", "2147483647"),  // a birth the calendar never reaches
                          SetFirst(file, "<p i=\"", "pt", "27"),          // a native place of no table
                          SetFirst(file, "<w id=\"", "lv", "31"),         // a job level past the job tables
                          SetFirst(file, "<w id=\"", "id", "11"),         // a job of no table
                          SetFirst(file, "<w id=\"", "c", "2000000000"),  // favour past its bound
                          {job, job + "\n" + job},                        // one person's job twice
                          {"</p>", "<xhw bt=\"0\" et=\"0\" ec=\"1\"/>\n<xhw bt=\"0\" et=\"0\" ec=\"1\"/>\n</p>"},
                      });
}

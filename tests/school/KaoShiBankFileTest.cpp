#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "school/KaoShiBankFile.h"
#include "school/KaoShiInfo.h"
#include "school/KaoShiManager.h"
#include "school/SchoolManager.h"
#include "support/ScratchFolder.h"

namespace {

const char* const kFixture =
    "# a comment at the top\r\n"
    "\n"
    "[kaoshiTempInfo_xiaoxue_shuxue]\r\n"
    "2+3=？\t4\t5\t6\t7\t1\r\n"
    "10-4=？\t6\t5\t4\t3\t0\n"
    "\n"
    "[kaoshiTempInfo_benke_0]\n"
    "一年有几个季度？\t2\t3\t4\t5\t2\n";

// Puts the bank file with the given text into a scratch assets folder, reads
// the banks from there, and brings back the game's own banks at the end.
class BankFolder {
public:
    BankFolder() : dir_("banks") { std::filesystem::create_directories(dir_.Path() + "/data"); }
    ~BankFolder() {
        eng::Resources::SetFolder("");
        KaoShiManager::LoadBanks();
    }
    void Write(const std::string& text) {
        std::ofstream(dir_.Path() + "/data/kaoshi_banks.txt", std::ios::binary) << text;
    }
    bool Load() {
        eng::Resources::SetFolder(dir_.Path());
        return KaoShiManager::LoadBanks();
    }
    std::string FilePath() const { return dir_.Path() + "/data/kaoshi_banks.txt"; }

private:
    testsupport::ScratchFolder dir_;
};

size_t TotalRows() {
    return KaoShiManager::kaoshiTempInfo_youeryuan_yuwen().size() + KaoShiManager::kaoshiTempInfo_xiaoxue_yuwen().size() +
           KaoShiManager::kaoshiTempInfo_xiaoxue_shuxue().size() + KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu().size() +
           KaoShiManager::kaoshiTempInfo_chuzhong_shuxue().size() + KaoShiManager::kaoshiTempInfo_chuzhong_wuli().size() +
           KaoShiManager::kaoshiTempInfo_chuzhong_huaxue().size() +
           KaoShiManager::kaoshiTempInfo_chuzhong_zhengzhi().size() + KaoShiManager::kaoshiTempInfo_chuzhong_dili().size() +
           KaoShiManager::kaoshiTempInfo_chuzhong_lishi().size() + KaoShiManager::kaoshiTempInfo_chuzhong_shengwu().size() +
           KaoShiManager::kaoshiTempInfo_benke_0().size();
}

}  // namespace

TEST(BankFile, ReadsBanksInRowOrderWithCommentsBlankLinesAndCrLf) {
    KaoShiBankFile::Banks banks;
    int line = -1;
    std::string why;
    ASSERT_TRUE(KaoShiBankFile::Parse(kFixture, banks, line, why)) << line << ": " << why;
    const auto& maths = banks[2];
    ASSERT_EQ(maths.size(), 2u);
    EXPECT_EQ(maths[0].name, "2+3=？");
    EXPECT_EQ(maths[0].answerlist, (std::vector<std::string>{"4", "5", "6", "7"}));
    EXPECT_EQ(maths[0].answer, 1);
    EXPECT_EQ(maths[0].author, "");
    EXPECT_EQ(maths[1].name, "10-4=？");
    EXPECT_EQ(maths[1].answer, 0);
    ASSERT_EQ(banks[11].size(), 1u);
    EXPECT_EQ(banks[11][0].answerlist[2], "4");
    EXPECT_TRUE(banks[0].empty());  // a bank the file does not list
}

TEST(BankFile, DamagedFileIsRefusedWholeAtTheLineItStopsAt) {
    const std::string good = "[kaoshiTempInfo_xiaoxue_shuxue]\n1+2=？\t1\t2\t3\t4\t2\n";
    struct Case {
        std::string text;
        int line;
    } cases[] = {
        {"1+2=？\t1\t2\t3\t4\t2\n", 1},                                  // no bank header yet
        {good + "[kaoshiTempInfo_gaozhong_shuxue]\n", 3},               // no such bank
        {good + "[kaoshiTempInfo_xiaoxue_shuxue]\n", 3},                // the same bank twice
        {good + "[kaoshiTempInfo_benke_0\n", 3},                        // header not closed
        {good + "3+4=？\t5\t6\t7\t2\n", 3},                              // five fields
        {good + "3+4=？\t5\t6\t7\t8\t2\t1\n", 3},                        // seven fields
        {good + "3+4=？\t5\t6\t7\t8\t4\n", 3},                           // answer past the options
        {good + "3+4=？\t5\t6\t7\t8\t-1\n", 3},
        {good + "3+4=？\t5\t6\t7\t8\tB\n", 3},
        {good + "3+4=？\t5\t6\t7\t8\t\n", 3},
        {good + "3+4=？\t5\t\t7\t8\t2\n", 3},                            // an empty option
        {good + "\t5\t6\t7\t8\t2\n", 3},                                 // an empty question
        {good + "\n# a comment inside a bank\n", 4},
        {good + "3+4=\xE7\xAD\t5\t6\t7\t8\t2\n", 3},                     // cut UTF-8 sequence
    };
    for (const auto& c : cases) {
        KaoShiBankFile::Banks banks;
        int line = 0;
        std::string why;
        EXPECT_FALSE(KaoShiBankFile::Parse(c.text, banks, line, why)) << c.text;
        EXPECT_EQ(line, c.line) << c.text;
        EXPECT_FALSE(why.empty());
        for (const auto& b : banks) EXPECT_TRUE(b.empty()) << c.text;
    }
}

TEST(BankFile, MissingFileGivesEmptyBanksOneLogLineAndEmptyPapers) {
    BankFolder folder;
    eng::LogCapture log;
    EXPECT_FALSE(folder.Load());
    EXPECT_EQ(TotalRows(), 0u);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("data/kaoshi_banks.txt"), std::string::npos) << log.errors()[0];

    std::vector<std::unique_ptr<KaoShiInfo>> paper;
    KaoShiManager::GetKaoShiList(102, Learn_math, paper, 0, 1);
    EXPECT_TRUE(paper.empty());
    KaoShiInfo stray;
    stray.CurSchoolType = 102;
    stray.CurSchoolLearnType = Learn_math;
    EXPECT_EQ(stray.GetName(), "???");
    EXPECT_EQ(stray.AnswerDes(0), "???");
}

TEST(BankFile, DamagedFileGivesEmptyBanksAndOneLogLineNamingFileAndLine) {
    BankFolder folder;
    folder.Write(std::string(kFixture) + "5+5=？\t10\t9\t8\n");
    eng::LogCapture log;
    EXPECT_FALSE(folder.Load());
    EXPECT_EQ(TotalRows(), 0u);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(folder.FilePath() + " line 9"), std::string::npos) << log.errors()[0];
}

TEST(BankFile, PapersAreDrawnFromTheFileRead) {
    BankFolder folder;
    folder.Write(kFixture);
    eng::LogCapture log;
    ASSERT_TRUE(folder.Load());
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(TotalRows(), 3u);
    std::vector<std::unique_ptr<KaoShiInfo>> paper;
    KaoShiManager::GetKaoShiList(102, Learn_math, paper, 0, 5);
    ASSERT_EQ(paper.size(), 2u);
    // A paper from a bank the file leaves out has no questions.
    paper.clear();
    KaoShiManager::GetKaoShiList(1, Learn_zonghelianxi, paper, 0, 3);
    EXPECT_TRUE(paper.empty());
}

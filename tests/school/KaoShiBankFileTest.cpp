/*
 * Checks how the question banks are read from a text file, from single lines up to the papers
 * drawn from them. Parse judges the form of the text, Read also demands every bank at its full
 * size, and LoadBanks takes the file from the resource folder and reports a failure in one log
 * line. A refused file leaves all banks empty, never half filled. The loaded banks are static and
 * shared by the whole test program, so tests that load go through BankFolder, which puts the
 * game's banks back.
 */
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

// A row is the question, four options and the index of the right one counted from 0, all parted by
// tabs: 2+3 has the answer 1, the option "5". Line endings are mixed on purpose. The text has
// eight lines, which a test below relies on when it appends a ninth, and it lists two banks only,
// so Parse takes it but a full load would not.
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
    // The data folder has to exist beforehand, because opening a file for writing does not create
    // folders.
    BankFolder() : dir_("banks") { std::filesystem::create_directories(dir_.Path() + "/data"); }
    // The folder is reset before loading, or the scratch file would be read once more. This body
    // runs before the member dir_ is destroyed.
    ~BankFolder() {
        eng::Resources::SetFolder("");
        KaoShiManager::LoadBanks();
    }
    // Binary mode keeps "\n" and "\r\n" as written on every platform. The stream is a temporary,
    // so the file is flushed and closed by the end of the statement and ready for Load.
    void Write(const std::string& text) {
        std::ofstream(dir_.Path() + "/data/kaoshi_banks.txt", std::ios::binary) << text;
    }
    // Gives back LoadBanks' own result, false for a missing or refused file. A test that skips
    // Write gets the missing file.
    bool Load() {
        eng::Resources::SetFolder(dir_.Path());
        return KaoShiManager::LoadBanks();
    }
    // Must be spelled as the loader spells it, since tests look for this path in the log line.
    std::string FilePath() const { return dir_.Path() + "/data/kaoshi_banks.txt"; }

private:
    testsupport::ScratchFolder dir_;
};

// A file of every bank at its size; row r of bank b asks "b-r？" with the
// answer r mod 4.
std::string WholeFile() {
    // Names and sizes come from KaoShiBankFile, so the text follows them. Row 5 of bank 2 asks
    // "2-5？" with the answer 5 % 4 = 1; the options are the same everywhere, so only the question
    // tells where a row came from.
    std::string text = "# every bank at its size\n";
    for (size_t b = 0; b < KaoShiBankFile::kBankCount; ++b) {
        text += std::string("[") + KaoShiBankFile::BankNames()[b] + "]\n";
        for (size_t r = 0; r < KaoShiBankFile::RowCounts()[b]; ++r)
            text += std::to_string(b) + "-" + std::to_string(r) + "？\ta\tb\tc\td\t" + std::to_string(r % 4) + "\n";
    }
    return text;
}

// The text with its 1-based line n taken out, or repeated.
std::string WithoutLine(const std::string& text, int n, bool repeat = false) {
    // Expects text that ends in a newline, as WholeFile's does: otherwise find gives npos, end + 1
    // becomes 0 and the walk starts again at the top. A line number past the end changes nothing.
    std::string out;
    size_t from = 0;
    for (int line = 1; from < text.size(); ++line) {
        size_t end = text.find('\n', from);
        std::string l = text.substr(from, end + 1 - from);
        if (line != n || repeat) out += l;
        if (line == n && repeat) out += l;
        from = end + 1;
    }
    return out;
}

// Adds up all twelve banks. Sizes cannot be negative, so a sum of 0 proves that each bank is
// empty. The banks are listed by hand, so a new one has to be added here too.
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
    // The index follows the fixed order of the banks, not the order in the file: this bank comes
    // first in the fixture and still lands at 2.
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
        {good + "3+4=？\t5\t6\t7\t8\t2\t1\t0\n", 3},                     // eight fields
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
        // The sound row before the damage must be gone as well.
        for (const auto& b : banks) EXPECT_TRUE(b.empty()) << c.text;
    }
}

// Nothing is written, so the data folder is there without its file. The capture is declared after
// the folder and destroyed before it, so the reload in BankFolder's destructor is not captured.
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
    // Left unanswered, a question without its row is not right either.
    stray.CurSelIndex = -1;
    EXPECT_FALSE(stray.IsCorrect());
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
    folder.Write(WholeFile());
    eng::LogCapture log;
    ASSERT_TRUE(folder.Load());
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(TotalRows(), 600u);
    std::vector<std::unique_ptr<KaoShiInfo>> paper;
    KaoShiManager::GetKaoShiList(102, Learn_math, paper, 0, 20);
    ASSERT_EQ(paper.size(), 11u);
    // The leading 2 shows that primary school maths draws from bank 2, and the second number that
    // TitleId is the row's index in it.
    for (const auto& q : paper) EXPECT_EQ(q->GetName(), "2-" + std::to_string(q->TitleId) + "？");
}

// The author is kept as text, so "0" is an author and not a missing one. The second row ends in
// "\r\n" and must give "0" without the carriage return. Leaving the field out and leaving it empty
// after a last tab both give an empty author.
TEST(BankFile, TheSeventhFieldIsTheRowsAuthor) {
    KaoShiBankFile::Banks banks;
    int line = 0;
    std::string why;
    ASSERT_TRUE(KaoShiBankFile::Parse("[kaoshiTempInfo_benke_0]\n"
                                      "1+2=？\t1\t2\t3\t4\t2\t1\n"
                                      "2+2=？\t1\t2\t3\t4\t3\t0\r\n"
                                      "3+2=？\t4\t5\t6\t7\t1\n"
                                      "4+2=？\t6\t5\t4\t3\t0\t\n",
                                      banks, line, why))
        << line << ": " << why;
    ASSERT_EQ(banks[11].size(), 4u);
    EXPECT_EQ(banks[11][0].author, "1");
    EXPECT_EQ(banks[11][1].author, "0");
    EXPECT_EQ(banks[11][1].answer, 3);
    EXPECT_EQ(banks[11][2].author, "");
    EXPECT_EQ(banks[11][3].author, "");
}

TEST(BankFile, TheGameFileHoldsEveryBankAtItsSizeOrIsRefusedNamingTheBank) {
    const std::string whole = WholeFile();
    KaoShiBankFile::Banks banks;
    int line = 0;
    std::string why;
    ASSERT_TRUE(KaoShiBankFile::Read(whole, banks, line, why)) << line << ": " << why;
    for (size_t b = 0; b < KaoShiBankFile::kBankCount; ++b) EXPECT_EQ(banks[b].size(), KaoShiBankFile::RowCounts()[b]);

    // Line 2 is the first bank's header, 3..16 its 14 rows, 17 the second
    // bank's header, 524 the last one's; the file has 613 lines.
    const std::string cut = whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1);
    // The last bank's header, used below to cut the text off just before it.
    const std::string lastBank = std::string("[") + KaoShiBankFile::BankNames()[11] + "]";
    struct Case {
        const char* what;
        std::string text;
        int line;
        std::string reason;
    } cases[] = {
        {"empty", "", 1, "the file is empty"},
        {"only comments", "# nothing yet\n\n", 2, "the file holds no bank"},
        {"cut short", cut, 524, "bank kaoshiTempInfo_benke_0 has 88 rows instead of 89"},
        {"a header dropped", WithoutLine(whole, 17), 612, "bank kaoshiTempInfo_xiaoxue_yuwen is missing"},
        {"a bank dropped", whole.substr(0, whole.find(lastBank)), 523, "bank kaoshiTempInfo_benke_0 is missing"},
        {"a row twice", WithoutLine(whole, 5, true), 2, "bank kaoshiTempInfo_youeryuan_yuwen has 15 rows instead of 14"},
        {"a row missing", WithoutLine(whole, 18), 17, "bank kaoshiTempInfo_xiaoxue_yuwen has 62 rows instead of 63"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(KaoShiBankFile::Read(c.text, banks, line, why)) << c.what;
        EXPECT_EQ(line, c.line) << c.what;
        EXPECT_EQ(why, c.reason) << c.what;
        // The same banks were filled by the successful Read above, so this also shows that a
        // refusal clears what was there.
        for (const auto& b : banks) EXPECT_TRUE(b.empty()) << c.what;
    }
}

TEST(BankFile, AGameFileOfTheWrongSizeOrEmptyIsLoggedInOneLineAndLeavesNoBank) {
    struct Case {
        std::string text, logged;
    } cases[] = {
        {WithoutLine(WholeFile(), 17), "line 612: bank kaoshiTempInfo_xiaoxue_yuwen is missing"},
        {"", "line 1: the file is empty"},
    };
    // A new folder for each case, so the game's banks are loaded again in between and the second
    // case cannot pass on what the first left empty.
    for (const Case& c : cases) {
        BankFolder folder;
        folder.Write(c.text);
        eng::LogCapture log;
        EXPECT_FALSE(folder.Load());
        EXPECT_EQ(TotalRows(), 0u);
        ASSERT_EQ(log.errors().size(), 1u);
        // The log line joins path, line number and Read's reason, so the whole run of text is
        // searched for at once.
        EXPECT_NE(log.errors()[0].find(folder.FilePath() + " " + c.logged), std::string::npos) << log.errors()[0];
    }
}

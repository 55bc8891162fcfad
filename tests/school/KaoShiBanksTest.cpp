/*
 * Checks the shipped question banks as data: their order and sizes, the shape of the rows, some
 * known rows, and questions that repeat within or across banks. One table of name, bank function
 * and expected size drives the whole-bank checks, and AllRows flattens it into a single list for
 * the author and repeat checks. Bare and PairOverlap reduce two questions to a number between 0
 * and 1, so that rewordings are found as well as exact copies.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Format.h"

#include "engine/Log.h"
#include "school/KaoShiBankFile.h"
#include "school/KaoShiManager.h"

// The game's own bank file, as shipped.

namespace {

using Bank = const std::vector<KaoShiTempInfo>& (*)();

// The bank is kept as a function, so its rows are looked up at the time of use and not while the
// table is being built.
struct BankCase {
    const char* name;
    Bank bank;
    size_t rows;
};

// The order matters: the first test compares position i here with BankNames()[i]. The sizes add up
// to 600, so a row added to a bank changes its number here, the total in the first test and the
// author counts further down.
const BankCase kBanks[] = {
    {"kaoshiTempInfo_youeryuan_yuwen", KaoShiManager::kaoshiTempInfo_youeryuan_yuwen, 14},
    {"kaoshiTempInfo_xiaoxue_yuwen", KaoShiManager::kaoshiTempInfo_xiaoxue_yuwen, 63},
    {"kaoshiTempInfo_xiaoxue_shuxue", KaoShiManager::kaoshiTempInfo_xiaoxue_shuxue, 11},
    {"kaoshiTempInfo_xiaoxue_yingyu", KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu, 34},
    {"kaoshiTempInfo_chuzhong_shuxue", KaoShiManager::kaoshiTempInfo_chuzhong_shuxue, 21},
    {"kaoshiTempInfo_chuzhong_wuli", KaoShiManager::kaoshiTempInfo_chuzhong_wuli, 52},
    {"kaoshiTempInfo_chuzhong_huaxue", KaoShiManager::kaoshiTempInfo_chuzhong_huaxue, 59},
    {"kaoshiTempInfo_chuzhong_zhengzhi", KaoShiManager::kaoshiTempInfo_chuzhong_zhengzhi, 37},
    {"kaoshiTempInfo_chuzhong_dili", KaoShiManager::kaoshiTempInfo_chuzhong_dili, 71},
    {"kaoshiTempInfo_chuzhong_lishi", KaoShiManager::kaoshiTempInfo_chuzhong_lishi, 97},
    {"kaoshiTempInfo_chuzhong_shengwu", KaoShiManager::kaoshiTempInfo_chuzhong_shengwu, 52},
    {"kaoshiTempInfo_benke_0", KaoShiManager::kaoshiTempInfo_benke_0, 89},
};

struct FixedRow {
    Bank bank;
    size_t row;
    KaoShiTempInfo text;
};

// A row is written as question, four options in stored order, index of the right option, and a
// last string that the comparison below leaves out. For 1+1 the index 3 points at the fourth
// option, "2".
const std::vector<FixedRow>& FixedRows() {
    static const std::vector<FixedRow> rows = {
        {KaoShiManager::kaoshiTempInfo_youeryuan_yuwen, 0, {"1+1=？", "0", "3", "4", "2", 3, ""}},
        {KaoShiManager::kaoshiTempInfo_xiaoxue_yuwen, 2,
         {"“姑苏城外寒山寺”中的“姑苏”是指？", "杭州", "苏州", "徐州", "广州", 1, ""}},
        {KaoShiManager::kaoshiTempInfo_xiaoxue_shuxue, 1,
         {"7千克铁和7千克棉花相比，（ ）重 ？", "铁", "棉花", "一样", "不一定", 2, ""}},
        {KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu, 0, {"R的小写字母____？", "r", "v", "i", "n", 0, ""}},
        {KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu, 3, {"OPQ选出字母的小写形式____？", "qpb", "obq", "opq", "obq", 2, ""}},
        {KaoShiManager::kaoshiTempInfo_chuzhong_shuxue, 0,
         {"圆的半径扩大为原来的3倍，它的面积是原来的()倍?", "3", "6", "9", "12", 2, ""}},
        {KaoShiManager::kaoshiTempInfo_chuzhong_wuli, 2,
         {"小明把一个中央有圆孔的铜垫片加热，他发现中央的圆孔？", "变大", "变小", "不变", "不知道", 0, ""}},
        {KaoShiManager::kaoshiTempInfo_chuzhong_huaxue, 3, {"造成煤气中毒的气体是？", "一氧化碳", "二氧化碳", "氧气", "氮气", 0, ""}},
        {KaoShiManager::kaoshiTempInfo_chuzhong_zhengzhi, 2,
         {"起诉虐待案件应是什么部门受理？", "人民检查院", "人民法院", "公安机关", "民政机关", 1, ""}},
        {KaoShiManager::kaoshiTempInfo_chuzhong_dili, 2, {"世界面积最小的大洋", "太平洋", "北冰洋", "印度洋", "大西洋", 1, ""}},
        {KaoShiManager::kaoshiTempInfo_chuzhong_lishi, 2, {"我国第一部纪传体通史是", "春秋", "史记", "资治通鉴", "左传", 1, ""}},
        {KaoShiManager::kaoshiTempInfo_chuzhong_shengwu, 2, {"下列蔬菜中富含铁质营养的是？", "大豆", "白菜", "土豆", "菠菜", 3, ""}},
        {KaoShiManager::kaoshiTempInfo_benke_0, 0,
         {"电子游戏中，EXP通常指代的是什么？", "气血值", "法力值", "暴击值", "经验值", 3, ""}},
    };
    return rows;
}

// The letters, digits and Chinese characters of a text, lower-cased, with
// subscript digits as plain ones ("H₂O" reads as "h2o"): what is left when
// punctuation and spacing are set aside.
std::u16string Bare(const std::string& text) {
    std::u16string out;
    // In UTF-16 a Chinese character of the tested range is one unit, where UTF-8 would spread it
    // over three bytes. "1+1=？" comes out as "11"; a text made up of symbols alone comes out
    // empty.
    for (char16_t c : eng::ToUtf16(text)) {
        if (c >= u'A' && c <= u'Z') out += static_cast<char16_t>(c - u'A' + u'a');
        else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || (c >= 0x4E00 && c <= 0x9FFF)) out += c;
        else if (c >= 0x2080 && c <= 0x2089) out += static_cast<char16_t>(u'0' + (c - 0x2080));
    }
    return out;
}

// Share of the two texts' character pairs that they have in common (0..1).
double PairOverlap(const std::u16string& a, const std::u16string& b) {
    auto pairs = [](const std::u16string& s) {
        std::set<std::u16string> p;
        for (size_t i = 0; i + 1 < s.size(); ++i) p.insert(s.substr(i, 2));
        // A text of one character or none has no pairs and stands for itself, so a set holds at
        // least one entry and the divisor below cannot be zero.
        if (p.empty()) p.insert(s);
        return p;
    };
    std::set<std::u16string> pa = pairs(a), pb = pairs(b);
    size_t common = 0;
    for (const auto& x : pa) common += pb.count(x);
    // Shared pairs over all different pairs: 我国最长的河流是 and 中国最长的河流是 have seven pairs each and share
    // six, which gives 6 / (7 + 7 - 6) = 0.75.
    return static_cast<double>(common) / static_cast<double>(pa.size() + pb.size() - common);
}

std::string Trimmed(const std::string& s) {
    size_t from = s.find_first_not_of(" \t");
    size_t to = s.find_last_not_of(" \t");
    return from == std::string::npos ? "" : s.substr(from, to - from + 1);
}

// Bank and index serve the failure messages; q points into the bank's own vector, so a Row must
// not be kept over a change to it.
struct Row {
    const char* bank;
    size_t index;
    const KaoShiTempInfo* q;
};

std::vector<Row> AllRows() {
    std::vector<Row> rows;
    for (const auto& b : kBanks)
        for (size_t r = 0; r < b.bank().size(); ++r) rows.push_back({b.name, r, &b.bank()[r]});
    return rows;
}

}  // namespace

TEST(GameBanks, TheFileReadsWithoutComplaintAndHoldsSixHundredRows) {
    eng::LogCapture log;
    ASSERT_TRUE(KaoShiManager::LoadBanks());
    EXPECT_TRUE(log.errors().empty());
    size_t total = 0;
    for (size_t i = 0; i < std::size(kBanks); ++i) {
        EXPECT_STREQ(KaoShiBankFile::BankNames()[i], kBanks[i].name);
        EXPECT_EQ(kBanks[i].bank().size(), kBanks[i].rows) << kBanks[i].name;
        total += kBanks[i].bank().size();
    }
    EXPECT_EQ(total, 600u);
}

TEST(GameBanks, EveryRowHasOneRightOptionAmongFourDistinctOnesAndNoQuestionTwice) {
    for (const auto& b : kBanks) {
        // A fresh set per bank: a repeat inside one bank is caught here, a repeat between banks in
        // the last test.
        std::set<std::string> questions;
        const auto& rows = b.bank();
        for (size_t r = 0; r < rows.size(); ++r) {
            const KaoShiTempInfo& q = rows[r];
            EXPECT_GE(q.answer, 0) << b.name << " " << r;
            EXPECT_LE(q.answer, 3) << b.name << " " << r;
            EXPECT_TRUE(questions.insert(q.name).second) << b.name << " asks twice: " << q.name;
            ASSERT_EQ(q.answerlist.size(), 4u);
            std::set<std::string> options(q.answerlist.begin(), q.answerlist.end());
            // Row 3 of the English bank stores "obq" twice on purpose.
            bool twice = b.bank == KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu && r == 3;
            EXPECT_EQ(options.size(), twice ? 3u : 4u) << b.name << " " << r;
        }
    }
}

TEST(GameBanks, TheGivenRowsStandAtTheirRows) {
    for (const auto& f : FixedRows()) {
        const auto& bank = f.bank();
        ASSERT_LT(f.row, bank.size());
        const KaoShiTempInfo& q = bank[f.row];
        EXPECT_EQ(q.name, f.text.name) << f.row;
        EXPECT_EQ(q.answerlist, f.text.answerlist) << f.text.name;
        EXPECT_EQ(q.answer, f.text.answer) << f.text.name;
    }
}

TEST(GameBanks, FourRowsNameAnAuthor) {
    std::map<std::string, int> authors;
    for (const Row& r : AllRows()) ++authors[r.q->author];
    // 596 + 1 + 3 makes the 600 rows. Whole maps are compared, so an author value outside these
    // three fails too.
    EXPECT_EQ(authors, (std::map<std::string, int>{{"", 596}, {"0", 1}, {"1", 3}}));
}

// A player who goes on to university meets the junior banks' questions again
// in the general one: no question may stand in two places, word for word or
// asked in other words with the same answer.
TEST(GameBanks, NoQuestionStandsTwiceAcrossTheBanks) {
    const std::vector<Row> rows = AllRows();
    std::map<std::string, const Row*> seen;
    for (const Row& r : rows) {
        // emplace keeps the first row under a repeated text, so the message can name both places.
        // The stored addresses stay good because rows does not change.
        auto [it, fresh] = seen.emplace(Trimmed(r.q->name), &r);
        EXPECT_TRUE(fresh) << r.q->name << ": " << it->second->bank << " " << it->second->index << " and " << r.bank
                           << " " << r.index;
    }
    // The same right answer to a question sharing a quarter of its character
    // pairs: each pair of that kind in the banks so far asked one thing twice
    // ("我国最长的河流是？" and "中国最长的河流是？"), and no two different
    // questions come near it.
    for (size_t i = 0; i < rows.size(); ++i) {
        const KaoShiTempInfo& a = *rows[i].q;
        const std::u16string qa = Bare(a.name), ra = Bare(a.answerlist[static_cast<size_t>(a.answer)]);
        // Starting at i + 1 compares two rows once and keeps a row from meeting itself: 600 * 599
        // / 2 = 179700 comparisons.
        for (size_t j = i + 1; j < rows.size(); ++j) {
            const KaoShiTempInfo& b = *rows[j].q;
            // Different right answers end the comparison before the costlier pair sets are built.
            // Two answers made up of symbols alone both reduce to an empty text and so count as
            // equal.
            if (Bare(b.answerlist[static_cast<size_t>(b.answer)]) != ra) continue;
            // The bound is strict: two shared pairs out of eight different ones, exactly 0.25,
            // already fail.
            EXPECT_LT(PairOverlap(qa, Bare(b.name)), 0.25)
                << rows[i].bank << " " << rows[i].index << " " << a.name << " / " << rows[j].bank << " " << rows[j].index
                << " " << b.name;
        }
    }
}

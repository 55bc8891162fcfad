/*
 * Holds the question banks in one shared state, picks the bank for a school and subject, and draws
 * papers from it. The first access to a bank triggers LoadBanks unless a load was already
 * attempted; after that, lookups read from memory. A drawn question stores only the keys to its
 * row, and GetKaoShiTempInfo finds the row again by choosing the bank the same way.
 */
#include "school/KaoShiManager.h"

#include <algorithm>
#include <numeric>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "school/KaoShiBankFile.h"
#include "school/KaoShiInfo.h"
#include "school/SchoolManager.h"

namespace {

// Bank numbers in the order of KaoShiBankFile::BankNames().
enum Bank : size_t {
    // The enumerators index the banks array directly, so their order must follow the names in the
    // data file's reader.
    youeryuan_yuwen, xiaoxue_yuwen, xiaoxue_shuxue, xiaoxue_yingyu, chuzhong_shuxue, chuzhong_wuli,
    chuzhong_huaxue, chuzhong_zhengzhi, chuzhong_dili, chuzhong_lishi, chuzhong_shengwu, benke_0,
};

struct BankState {
    // Means that a load was attempted, not that it succeeded.
    bool loaded = false;
    KaoShiBankFile::Banks banks;
};

BankState& State() {
    static BankState s;
    return s;
}

// The reference points into the shared state. A later load clears and refills the same vectors, so
// rows obtained from it must not be kept across one.
const std::vector<KaoShiTempInfo>& BankAt(Bank b) {
    BankState& s = State();
    if (!s.loaded) KaoShiManager::LoadBanks();
    return s.banks[b];
}

// Reads the banks from text; whole: it must be the game's whole file.
bool Take(bool whole, std::string_view text, const std::string& fileName) {
    BankState& s = State();
    // Set before the outcome is known: a damaged file is read and logged once, not at every
    // access. It also keeps banks taken from a text from being overwritten by the first lookup.
    s.loaded = true;
    int line = 0;
    std::string reason;
    bool ok = whole ? KaoShiBankFile::Read(text, s.banks, line, reason)
                    : KaoShiBankFile::Parse(text, s.banks, line, reason);
    if (ok) return true;
    eng::Log::Error(eng::Format("question banks: {0} line {1}: {2}; every bank is left empty", fileName, line, reason));
    return false;
}

}  // namespace

// Replaces all banks, not just those listed; the others end up empty.
bool KaoShiManager::LoadBanksText(std::string_view text, const std::string& fileName) {
    return Take(false, text, fileName);
}

bool KaoShiManager::LoadBanks() {
    BankState& s = State();
    // Needed here as well, because a file that cannot be read never reaches Take.
    s.loaded = true;
    std::string text;
    // A missing file is reported by the resource service, with its path.
    if (!eng::Resources::ReadText(KaoShiBankFile::Path(), text)) {
        // Nothing is parsed on this path, so rows from an earlier load have to be cleared by hand.
        for (auto& b : s.banks) b.clear();
        return false;
    }
    return Take(true, text, eng::Resources::Folder() + "/" + KaoShiBankFile::Path());
}

const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_youeryuan_yuwen() { return BankAt(youeryuan_yuwen); }
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_xiaoxue_yuwen() { return BankAt(xiaoxue_yuwen); }
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_xiaoxue_shuxue() { return BankAt(xiaoxue_shuxue); }
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu() { return BankAt(xiaoxue_yingyu); }
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_chuzhong_shuxue() { return BankAt(chuzhong_shuxue); }
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_chuzhong_wuli() { return BankAt(chuzhong_wuli); }
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_chuzhong_huaxue() { return BankAt(chuzhong_huaxue); }
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_chuzhong_zhengzhi() {
    return BankAt(chuzhong_zhengzhi);
}
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_chuzhong_dili() { return BankAt(chuzhong_dili); }
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_chuzhong_lishi() { return BankAt(chuzhong_lishi); }
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_chuzhong_shengwu() {
    return BankAt(chuzhong_shengwu);
}
const std::vector<KaoShiTempInfo>& KaoShiManager::kaoshiTempInfo_benke_0() { return BankAt(benke_0); }

const std::vector<KaoShiTempInfo>& KaoShiManager::GetKaoShiBank(int schoolid, int learntype) {
    int lvl = SchoolManager::GetSchoolLvlById(schoolid);
    // Level 1 has a single bank, whatever the subject.
    if (lvl == 1) return kaoshiTempInfo_youeryuan_yuwen();
    if (lvl == 2) {
        if (learntype == Learn_math) return kaoshiTempInfo_xiaoxue_shuxue();
        if (learntype == Learn_chinese) return kaoshiTempInfo_xiaoxue_yuwen();
        // Any subject other than the two above falls to this bank.
        return kaoshiTempInfo_xiaoxue_yingyu();
    }
    // Levels 3 and 4 share their banks, and Learn_chinese and Learn_english reuse the xiaoxue
    // ones. A subject not listed gets chuzhong_shengwu.
    if (lvl == 3 || lvl == 4) {
        switch (learntype) {
            case Learn_chinese: return kaoshiTempInfo_xiaoxue_yuwen();
            case Learn_math: return kaoshiTempInfo_chuzhong_shuxue();
            case Learn_english: return kaoshiTempInfo_xiaoxue_yingyu();
            case Learn_huaxue: return kaoshiTempInfo_chuzhong_huaxue();
            case Learn_wuli: return kaoshiTempInfo_chuzhong_wuli();
            case Learn_lishi: return kaoshiTempInfo_chuzhong_lishi();
            case Learn_zhengzhi: return kaoshiTempInfo_chuzhong_zhengzhi();
            case Learn_dili: return kaoshiTempInfo_chuzhong_dili();
            default: return kaoshiTempInfo_chuzhong_shengwu();
        }
    }
    // Every level outside 1 to 4 ends here, so the function always has a bank to return.
    return kaoshiTempInfo_benke_0();
}

const KaoShiTempInfo* KaoShiManager::GetKaoShiTempInfo(int schoolid, int learntype, int titleid) {
    const auto& bank = GetKaoShiBank(schoolid, learntype);
    // Also covers an empty bank, where no titleid is valid; KaoShiInfo turns the null into its
    // placeholder values.
    if (titleid < 0 || titleid >= static_cast<int>(bank.size())) return nullptr;
    return &bank[static_cast<size_t>(titleid)];
}

void KaoShiManager::GetKaoShiList(int schoolid, int learntype, std::vector<std::unique_ptr<KaoShiInfo>>& datelist,
                                  int externdate, int kaotinum) {
    const auto& bank = KaoShiManager::GetKaoShiBank(schoolid, learntype);
    // Row indices are shuffled instead of the rows, which leaves the shared bank in file order and
    // keeps TitleId meaningful.
    std::vector<int> order(bank.size());
    std::iota(order.begin(), order.end(), 0);
    const int32_t n = static_cast<int32_t>(order.size());
    // The whole bank is shuffled even for a paper of one question (or none),
    // so the global stream moves on by exactly n draws either way.
    for (int32_t i = 0; i < n; ++i) {
        // Position i swaps with one picked from i to n - 1, so it may also keep its own row, and
        // positions already settled are not touched again.
        int32_t j = eng::Random::Range(i, n);
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
    // A bank of 11 rows asked for 20 questions gives 11, and a negative request gives none.
    const int count = std::clamp<int>(kaotinum, 0, n);
    for (int k = 0; k < count; ++k) {
        auto q = std::make_unique<KaoShiInfo>();
        q->CurSchoolType = schoolid;
        q->CurSchoolLearnType = learntype;
        q->CurExternData = externdate;
        // TitleId is the row in the stored bank, Number the place in this paper. If the shuffle
        // starts 4, 0, 2 and two questions are wanted, they get TitleId 4 with Number 1 and
        // TitleId 0 with Number 2.
        q->TitleId = order[static_cast<size_t>(k)];
        q->Number = k + 1;
        q->CurSelIndex = 0;
        // Entries already in datelist stay, but the numbering starts at 1 again with each call.
        datelist.push_back(std::move(q));
    }
}

#include "school/KaoShiManager.h"

#include <algorithm>
#include <numeric>

#include "engine/Random.h"
#include "school/KaoShiInfo.h"

const std::vector<KaoShiTempInfo>& KaoShiManager::GetKaoShiBank(int schoolid, int learntype) {
    // The question banks are not filled in yet: every bank is empty, so no
    // paper has questions.
    static const std::vector<KaoShiTempInfo> empty;
    return empty;
}

const KaoShiTempInfo* KaoShiManager::GetKaoShiTempInfo(int schoolid, int learntype, int titleid) {
    const auto& bank = GetKaoShiBank(schoolid, learntype);
    if (titleid < 0 || titleid >= static_cast<int>(bank.size())) return nullptr;
    return &bank[static_cast<size_t>(titleid)];
}

namespace {
template <class Sink>
void DrawPaper(int schoolid, int learntype, int externdate, int kaotinum, Sink&& sink) {
    const auto& bank = KaoShiManager::GetKaoShiBank(schoolid, learntype);
    if (bank.empty() || kaotinum <= 0) return;
    std::vector<int> order(bank.size());
    std::iota(order.begin(), order.end(), 0);
    for (size_t i = order.size(); i > 1; --i) {
        size_t j = static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(i)));
        std::swap(order[i - 1], order[j]);
    }
    int n = std::min<int>(kaotinum, static_cast<int>(order.size()));
    for (int k = 0; k < n; ++k) {
        auto q = std::make_unique<KaoShiInfo>();
        q->CurSchoolType = schoolid;
        q->CurSchoolLearnType = learntype;
        q->CurExternData = externdate;
        q->TitleId = order[static_cast<size_t>(k)];
        q->Number = k + 1;
        q->CurSelIndex = 0;
        sink(std::move(q));
    }
}
}  // namespace

void KaoShiManager::GetKaoShiList(int schoolid, int learntype, std::vector<std::unique_ptr<KaoShiInfo>>& datelist,
                                  int externdate, int kaotinum) {
    DrawPaper(schoolid, learntype, externdate, kaotinum,
              [&](std::unique_ptr<KaoShiInfo> q) { datelist.push_back(std::move(q)); });
}

void KaoShiManager::GetKaoShiList(int schoolid, int learntype, std::vector<KaoShiInfo*>& datelist, int externdate,
                                  int kaotinum) {
    DrawPaper(schoolid, learntype, externdate, kaotinum,
              [&](std::unique_ptr<KaoShiInfo> q) { datelist.push_back(q.release()); });
}

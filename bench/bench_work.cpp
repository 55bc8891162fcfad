// Job terms are regenerated on every use: how long the market tab's refresh
// takes (all 132 offers checked against the player, with their terms text),
// one offer's terms at the top level, and a job search over a major with the
// most jobs by a person who qualifies for none of them (every level looked at).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "school/SchoolManager.h"

namespace {

struct WorkWorld {
    std::unique_ptr<GameManager> gm;
    GameDataManager* gdm = nullptr;
    PeopleInfo* person = nullptr;
    explicit WorkWorld(int attr) {
        eng::Log::SetQuiet(true);
        gm = std::make_unique<GameManager>();
        gdm = GameManager::GameDataManager();
        gdm->Day = 2040 * 360 - 359;
        eng::Random::InitState(7);
        person = gdm->PeopleM()->GeneralPeopleInfo(true);
        person->dateofBirth = gdm->Day - 30 * 360;
        for (int i = 0; i < PeoAttr_count; ++i) person->SetPeoAttr(static_cast<PeoAttr>(i), attr);
        person->SetLearnLevel(200000);
        gdm->WorkM()->Seed = 20260101;
        gdm->WorkM()->InitMarketWork();
    }
};

void BM_WorkMarketRefresh(benchmark::State& state) {
    WorkWorld w(120);
    std::vector<CellDataInfo*> rows;
    int met = 0;
    size_t chars = 0;
    for (auto _ : state) {
        rows.clear();
        w.gdm->WorkM()->GetMarketWorkList(rows);
        met = 0;
        chars = 0;
        for (CellDataInfo* c : rows) {
            std::string text;
            met += WorkManager::GetWorkTermStr(*static_cast<WorkInfo*>(c), w.person, false, text);
            chars += text.size();
        }
        benchmark::DoNotOptimize(chars);
    }
    state.counters["offers"] = static_cast<double>(rows.size());
    state.counters["met"] = met;
}
BENCHMARK(BM_WorkMarketRefresh)->Unit(benchmark::kMillisecond);

void BM_WorkTermsTopLevel(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    int seed = 0;
    for (auto _ : state) {
        WorkTermInfo t = WorkManager::GetWorkTerminfo(id, 30, ++seed);
        benchmark::DoNotOptimize(t.wages);
    }
}
BENCHMARK(BM_WorkTermsTopLevel)->Arg(9)->Arg(1058)->Arg(10013)->Unit(benchmark::kMicrosecond);

void BM_WorkSearchLargestMajor(benchmark::State& state) {
    WorkWorld w(0);
    std::vector<int> ids;
    WorkManager::GetWorkTypeByLearnType(Learn_zy_yingyonghuaxue, ids);
    TimeInfo today = CommonData::GetTimeInfo(w.gdm->Day);
    for (auto _ : state) {
        WorkInfo* found = w.gdm->WorkM()->FindWork(w.person, ids, today);
        benchmark::DoNotOptimize(found);
    }
    state.counters["jobs"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_WorkSearchLargestMajor)->Unit(benchmark::kMillisecond);

}  // namespace

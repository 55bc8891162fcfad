// The people of a seeded world lived for 200 years through heirs: how many
// are alive and registered after 50, 100 and 200 years, how long one year
// takes to settle, and how long the people and family sections take to save
// and to open.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/people/PeopleLongRun.h"
#include "engine/Clock.h"

namespace {

constexpr int kSeed = 20260101;

struct Grown {
    std::unique_ptr<LongRunWorld> world;
    int alive[3] = {}, all[3] = {};
    int64_t slowestYearMs = 0;
};

Grown& World() {
    static Grown g = [] {
        Grown r;
        r.world = std::make_unique<LongRunWorld>(kSeed);
        int k = 0;
        for (int y = 1; y <= 200; ++y) {
            eng::Stopwatch sw;
            r.world->LiveYear();
            r.slowestYearMs = std::max<int64_t>(r.slowestYearMs, sw.ElapsedMilliseconds());
            if (y == 50 || y == 100 || y == 200) {
                r.alive[k] = r.world->Alive();
                r.all[k] = r.world->w.pm->Count();
                ++k;
            }
        }
        return r;
    }();
    return g;
}

void BM_PeopleWorldSize(benchmark::State& state) {
    Grown& g = World();
    for (auto _ : state) benchmark::DoNotOptimize(g.world->w.pm->Count());
    state.counters["alive_50"] = g.alive[0];
    state.counters["all_50"] = g.all[0];
    state.counters["alive_100"] = g.alive[1];
    state.counters["all_100"] = g.all[1];
    state.counters["alive_200"] = g.alive[2];
    state.counters["all_200"] = g.all[2];
    state.counters["slowest_year_ms"] = static_cast<double>(g.slowestYearMs);
}
BENCHMARK(BM_PeopleWorldSize)->Iterations(1);

void BM_PeopleSettleYear(benchmark::State& state) {
    Grown& g = World();
    for (auto _ : state) g.world->LiveYear();
    state.counters["persons"] = g.world->w.pm->Count();
    state.counters["alive"] = g.world->Alive();
}
BENCHMARK(BM_PeopleSettleYear)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PeopleSave(benchmark::State& state) {
    Grown& g = World();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string s = g.world->SaveText();
        bytes = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PeopleSave)->Unit(benchmark::kMillisecond);

void BM_PeopleOpen(benchmark::State& state) {
    Grown& g = World();
    std::string text = "<tavilo>" + g.world->SaveText() + "</tavilo>";
    for (auto _ : state) {
        eng::XmlDoc doc;
        eng::ParseXml(doc, text);
        eng::XmlNode root = doc.child("tavilo");
        g.world->w.pm->Open(root.child("peoplemanager"));
        g.world->w.fm->Open(root.child("familymanager"));
    }
    state.counters["persons"] = g.world->w.pm->Count();
}
BENCHMARK(BM_PeopleOpen)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A crowded world: the seeded family plus thousands of generated couples of
// the family line, to see how a year's settling grows with the registry.
void BM_PeopleSettleYearCrowd(benchmark::State& state) {
    LongRunWorld world(kSeed);
    const int couples = static_cast<int>(state.range(0));
    PeopleInfo* root = world.w.pm->GetPeopleInfo(world.w.fm->rootinfoKey);
    for (int i = 0; i < couples; ++i) {
        PeopleInfo* a = FamilyManager::GeneralLover(world.w.gdm->Day, root);
        a->PeoClass = PeoClass_yes;
        PeopleInfo* b = FamilyManager::GeneralLover(world.w.gdm->Day, a);
        FamilyManager::JieHun(a, b);
        FamilyManager::ShanChu(root, a);
    }
    for (auto _ : state) world.LiveYear();
    state.counters["persons"] = world.w.pm->Count();
    state.counters["alive"] = world.Alive();
}
BENCHMARK(BM_PeopleSettleYearCrowd)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The people of a seeded world lived for 200 years through heirs: how many
// are alive and registered after 50, 100 and 200 years, how long one year
// takes to settle, and how long the people and family sections take to save
// and to open, alone and as part of the whole game file; and the year of
// crowds of generated persons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../tests/people/PeopleLongRun.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "support/ScratchFolder.h"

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
        // the rules re-seed the generator from the clock now and then (a new
        // classmate, say): fixed here, so that every run grows the same world
        CommonData::FixClockSeedForTests(kSeed);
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

// The whole game file of the 200-year world, as the game saves and opens it:
// built and written to the data folder, then read back into the same
// managers (the digest checked, every section parsed).
void BM_WorldFileSave(benchmark::State& state) {
    Grown& g = World();
    testsupport::ScratchFolder folder("lifegame-bench");
    eng::Files::SetDataFolder(folder.Path());
    bool ok = true;
    for (auto _ : state) ok = g.world->w.gdm->SaveFile() && ok;
    if (!ok) state.SkipWithError("the game file was not written");
    state.counters["bytes"] = static_cast<double>(g.world->w.gdm->BuildFileText().size());
    eng::Files::SetDataFolder("");
}
BENCHMARK(BM_WorldFileSave)->Unit(benchmark::kMillisecond);

void BM_WorldFileOpen(benchmark::State& state) {
    Grown& g = World();
    testsupport::ScratchFolder folder("lifegame-bench");
    eng::Files::SetDataFolder(folder.Path());
    g.world->w.gdm->SaveFile();
    int result = 0;
    for (auto _ : state) result = g.world->w.gdm->OpenGameFile();
    if (result != 0) state.SkipWithError("the game file did not open");
    state.counters["persons"] = g.world->w.pm->Count();
    eng::Files::SetDataFolder("");
}
BENCHMARK(BM_WorldFileOpen)->Unit(benchmark::kMillisecond);

// A crowded world: the seeded family plus generated couples of the family
// line, about as many living persons as the argument, to see how a year's
// settling grows with the registry. Each run starts from the same seed, so
// the years measured are the same ones.
void BM_PeopleSettleYearCrowd(benchmark::State& state) {
    LongRunWorld world(kSeed);
    const int target = static_cast<int>(state.range(0));
    PeopleInfo* root = world.w.pm->GetPeopleInfo(world.w.fm->rootinfoKey);
    for (int couples = std::max(0, (target - world.Alive()) / 2); couples > 0; --couples) {
        PeopleInfo* a = FamilyManager::GeneralLover(world.w.gdm->Day, root);
        a->PeoClass = PeoClass_yes;
        PeopleInfo* b = FamilyManager::GeneralLover(world.w.gdm->Day, a);
        FamilyManager::JieHun(a, b);
        FamilyManager::ShanChu(root, a);
    }
    const int alive = world.Alive();
    for (auto _ : state) world.LiveYear();
    state.counters["persons"] = world.w.pm->Count();
    state.counters["alive_at_start"] = alive;
    state.counters["alive"] = world.Alive();
}
BENCHMARK(BM_PeopleSettleYearCrowd)
    ->Arg(150)
    ->Arg(600)
    ->Arg(2400)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

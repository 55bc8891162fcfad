// The house market's prices are walked again from each house's seed every
// time they are shown: one step a game year. Redrawing the fifteen offers in
// 2222 (201 steps a price) has to fit well within a frame (16,667 us at
// 60 Hz); the time reported is one redraw.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "economy/HouseInfo.h"
#include "economy/HouseManager.h"
#include "engine/Random.h"

namespace {

void BM_HouseMarketRedraw2222(benchmark::State& state) {
    eng::Random::Global() = eng::RandomGen(20260101);
    HouseManager market;
    market.GeneralSellList();
    int64_t sum = 0;
    for (auto _ : state) {
        for (int id : market.selllist) sum += market.GetHouseInfo(id)->GetPriceInYear(2222);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["offers"] = static_cast<double>(market.selllist.size());
    state.counters["steps_a_price"] = 2222 - 2022 + 1;
}
BENCHMARK(BM_HouseMarketRedraw2222)->Unit(benchmark::kMicrosecond);

}  // namespace

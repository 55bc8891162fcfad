// Name lookups and the banned-word filter on typed names.
#include <benchmark/benchmark.h>

#include <string>

#include "names/PeopleName.h"
#include "names/WordFilter.h"

namespace {

// A 12-character name without banned words: every entry of the list is tried.
void BM_FilterCleanName(benchmark::State& state) {
    WordFilter::Reset();
    const std::string name = "欧阳春花秋月夏雨冬雪晓风";
    std::string out;
    WordFilter::filter(name, out, 2, false, false, "*");  // reads the list
    for (auto _ : state) {
        benchmark::DoNotOptimize(WordFilter::filter(name, out, 2, false, false, "*"));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FilterCleanName)->Unit(benchmark::kMicrosecond);

// A 12-character name holding banned words with inserted characters.
void BM_FilterDirtyName(benchmark::State& state) {
    WordFilter::Reset();
    const std::string name = "小傻1逼买x号加Q群ab";
    std::string out;
    WordFilter::filter(name, out, 2, false, false, "*");
    for (auto _ : state) {
        benchmark::DoNotOptimize(WordFilter::filter(name, out, 2, false, false, "*"));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FilterDirtyName)->Unit(benchmark::kMicrosecond);

void BM_GetFullName(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PeopleName::GetFullName((i & 1) != 0, i % 496, i % 2306));
        ++i;
    }
}
BENCHMARK(BM_GetFullName);

} // namespace

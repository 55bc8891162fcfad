/*
 * Times five engine helpers one at a time: date formatting, float to text, MD5, XML parsing and
 * ranged random numbers. Each benchmark stands alone and hands its result to DoNotOptimize, so the
 * call under test cannot be optimised away. The MD5 and XML inputs are built before the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Format.h"
#include "engine/Md5.h"
#include "engine/Random.h"
#include "engine/Xml.h"

static void BM_FormatDate(benchmark::State& state) {
    int d = 0;
    for (auto _ : state) {
        // The counter varies the digits within valid ranges: d = 13 gives 2027, month 02, day 14.
        std::string s = eng::Format("{0:D2}年{1:D2}月{2:D2}日", 2022 + (d & 7), 1 + d % 12, 1 + d % 30);
        benchmark::DoNotOptimize(s);
        ++d;
    }
}
BENCHMARK(BM_FormatDate);

static void BM_FloatText(benchmark::State& state) {
    float v = 0.1f;
    for (auto _ : state) {
        std::string s = eng::ToText(v);
        benchmark::DoNotOptimize(s);
        v += 0.37f;
    }
}
BENCHMARK(BM_FloatText);

// A save file is hashed whole on every save and open.
static void BM_Md5(benchmark::State& state) {
    // Grows by whole lines, so it can pass the requested size by less than one line; the byte rate
    // therefore uses text.size().
    std::string text;
    while (text.size() < static_cast<size_t>(state.range(0))) text += "<p id=\"123\" nd=\"45\" 名=\"张三\"/>\n";
    for (auto _ : state) benchmark::DoNotOptimize(eng::Md5Hex(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Md5)->Arg(4 << 10)->Arg(1 << 20);

static void BM_XmlParse(benchmark::State& state) {
    std::string text = "<tavilo><peoplemanager>";
    for (int i = 0; i < 2000; ++i) text += "<p id=\"" + std::to_string(i) + "\" nd=\"45\" s=\"" + eng::XmlEscape("a<b") + "\"/>";
    text += "</peoplemanager></tavilo>";
    for (auto _ : state) {
        // A fresh document each pass, so building and freeing it is timed too.
        eng::XmlDoc doc;
        benchmark::DoNotOptimize(eng::ParseXml(doc, text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_XmlParse);

static void BM_RandomRange(benchmark::State& state) {
    eng::RandomGen g(1);
    for (auto _ : state) benchmark::DoNotOptimize(g.Range(0, 360));
}
BENCHMARK(BM_RandomRange);

// The front end alone: how fast texts of the shapes a host sends most are cut into tokens and
// parsed, and how many heap allocations one parse makes (the counter "allocs").

#include "platform/vbscript/bench/allocation_count.h"
#include "platform/vbscript/parser.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Long runs of constants, as a host's start-up text declares them, with the literal forms
// such lines use.
Text ConstantLines(int count) {
    const char16_t* const values[] = {
        u"0", u"-1", u"40017", u"&H1000400", u"0.3048", u"1.602176634E-19", u"\"in\"", u"True"};
    Text text;
    for (int i = 0; i < count; ++i) {
        text += u"Const unitConstant";
        for (const char c : std::to_string(i)) {
            text += static_cast<char16_t>(c);
        }
        text += u" = ";
        text += values[i % std::size(values)];
        text += i % 3 == 0 ? u" \r\n" : u"\r\n";
    }
    return text;
}

void Measure(benchmark::State& state, const Text& text) {
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        VbsParseResult result = VbsParse(text);
        benchmark::DoNotOptimize(result);
        allocations = AllocationCount() - before;
        if (result.error) {
            state.SkipWithError("the text did not parse");
        }
    }
    state.counters["allocs"] = static_cast<double>(allocations);
    state.SetItemsProcessed(state.iterations());
}

void BM_ParseCommand(benchmark::State& state) {
    Measure(state, u"\r\nAnswer = Sqr(2) + A1 * Log(1000) - 1.5");
}
BENCHMARK(BM_ParseCommand);

void BM_ParseConstLines(benchmark::State& state) {
    Measure(state, ConstantLines(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ParseConstLines)->Arg(400);

} // namespace

BENCHMARK_MAIN();

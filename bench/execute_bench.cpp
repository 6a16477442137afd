// The execution cycle of the model with fake surroundings: a typed line and ENTER, through the
// wrapper, the real script engine, the answer setter, the shown text and the information page,
// read at once as the window does or kept unread as the terminal does.
// Each iteration is one command, taken in turn from a mix like the terminal benchmark's. Beside
// the whole cycle, its parts on their own: the information lines of an answer, and one engine
// start as every 101st command pays it.

#include "console/terminal_info_area.h"
#include "display/info_lines.h"
#include "engine/calc_eng.h"
#include "engine/program_composition.h"
#include "engine/tests/fakes.h"
#include "platform/registry/testing/temporary_settings.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <iterator>

namespace {

constexpr TextView kCommands[] = {
    u"2+3*4",   u"(7-2)/4",         u"2^10-A1",    u"1.5*A1-A2",  u"Sqr(2)+A1",
    u"M1*A2+1", u"Sin(30)+Cos(60)", u"Log2(8)*M1", u"Fact(6)/A1", u"Abs(-3.5)+Log(1000)",
};

// A model started as the front ends start it, M1 holding 7. The window's information area reads
// every page at once; the terminal's keeps pages unread until they are printed.
template <class Area>
class BenchModel {
public:
    BenchModel() {
        model.Initialise(area, timer, dialogs);
        RebuildScriptProgram(model);
        model.MemoryAt(0).SetValue(7);
    }

    // The line typed over whatever the box held, then ENTER.
    void Enter(TextView command) {
        CCmdEdit& box = model.CommandBox();
        box.ReplaceText(command, static_cast<int32_t>(command.size()));
        box.SetFresh(false);
        model.EnterKey();
    }

    // The class store of the script libraries in a folder of its own, on disk as the user's
    // is, so an engine start costs what it costs the user: registering never touches the
    // user's settings.
    CTemporarySettings config{"calc-bench", CTemporarySettings::Medium::Disk};
    Area area;
    FakeTimer timer;
    FakeDialogs dialogs;
    CCalcEng model;
};

template <class Area>
void BM_ExecuteCycle(benchmark::State& state) {
    BenchModel<Area> bench;
    std::size_t next = 0;
    for (auto _ : state) {
        bench.Enter(kCommands[next]);
        next = (next + 1) % std::size(kCommands);
    }
    benchmark::DoNotOptimize(bench.model.AnswerAt(1).value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExecuteCycle<FakeInfoArea>);
BENCHMARK(BM_ExecuteCycle<CTerminalInfoArea>);

// A fresh engine on the composed program: what the recycling after 100 runs costs.
void BM_EngineStart(benchmark::State& state) {
    BenchModel<FakeInfoArea> bench;
    CScriptSite& site = bench.model.ScriptSite();
    for (auto _ : state) {
        site.CloseEngine();
        benchmark::DoNotOptimize(site.RunScript(u"", bench.model.EvalError(), true));
    }
}
BENCHMARK(BM_EngineStart);

// The lines of answers in each display format the options offer.
void BM_BuildInfoLines(benchmark::State& state) {
    const DisplayOptions options{.decimals = 4, .displayFormat = static_cast<int>(state.range(0))};
    constexpr double kValues[] = {14, 1.25, 1022.75, 1534.2892135623731, 0.0013, -3.5e12};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildInfoLines(1, kValues[next], options));
        next = (next + 1) % std::size(kValues);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildInfoLines)->DenseRange(0, kDisplayFormatCount - 1);

} // namespace

BENCHMARK_MAIN();

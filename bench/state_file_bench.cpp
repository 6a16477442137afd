// Saving and loading the full state: a model with 1000 data values, 100 named memories, key
// maps, user constants and procedures and a program, to and from a file in a fresh temporary
// folder. The file commands include the flush to disk before the rename; the in-memory cases
// show what the archive itself takes. Target: each file command under 5 ms.

#include "engine/calc_eng.h"
#include "engine/tests/fakes.h"
#include "persistence/state_files.h"
#include "persistence/state_image.h"
#include "persistence/testing/quiet_state_host.h"
#include "persistence/testing/sample_state.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int32_t kDataValues = 1000;

// A filled model and its state file's path in a folder removed at the end.
class BenchState {
public:
    BenchState() {
        std::string name = (std::filesystem::temp_directory_path() / "state_bench.XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        folder_ = name;
        path = TextFromUtf8((folder_ / "state.qza").string());
        model.Initialise(area_, timer_, dialogs_);
        FillModel(model, kDataValues);
    }
    ~BenchState() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchState(const BenchState&) = delete;
    BenchState& operator=(const BenchState&) = delete;

    // True when no command reported a failure.
    bool Quiet() const { return dialogs_.messageBoxes.empty(); }
    std::uintmax_t FileSize() const { return std::filesystem::file_size(folder_ / "state.qza"); }

    CCalcEng model;
    CQuietStateHost host;
    CStateFiles files{model, host};
    Text path;

private:
    std::filesystem::path folder_;
    FakeInfoArea area_;
    FakeTimer timer_;
    FakeDialogs dialogs_;
};

void BM_SaveStateFile(benchmark::State& state) {
    BenchState bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.files.WriteFile(Component::FullState, bench.path));
    }
    if (!bench.Quiet()) {
        state.SkipWithError("the state could not be written");
        return;
    }
    state.counters["bytes"] = static_cast<double>(bench.FileSize());
}
BENCHMARK(BM_SaveStateFile)->Unit(benchmark::kMillisecond);

void BM_LoadStateFile(benchmark::State& state) {
    BenchState bench;
    if (!bench.files.WriteFile(Component::FullState, bench.path)) {
        state.SkipWithError("the state could not be written");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.files.ReadFile(Component::FullState, bench.path));
    }
    if (!bench.Quiet() || bench.model.DataSet().GetSize() != kDataValues) {
        state.SkipWithError("the state could not be read back");
    }
}
BENCHMARK(BM_LoadStateFile)->Unit(benchmark::kMillisecond);

void BM_StoreStateInMemory(benchmark::State& state) {
    BenchState bench;
    for (auto _ : state) {
        CStateImage image = CaptureState(bench.model);
        benchmark::DoNotOptimize(StoreState(image));
    }
}
BENCHMARK(BM_StoreStateInMemory)->Unit(benchmark::kMillisecond);

void BM_LoadStateInMemory(benchmark::State& state) {
    BenchState bench;
    CStateImage image = CaptureState(bench.model);
    const std::vector<uint8_t> bytes = StoreState(image);
    for (auto _ : state) {
        ApplyState(LoadState(bytes), bench.model);
    }
}
BENCHMARK(BM_LoadStateInMemory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

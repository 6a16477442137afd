// A 400-point curve of a calculator function, computed through the script engine and drawn:
// in the terminal's braille cells, and by the window's painter into an 800 by 500 image at 1x
// and 2x. The parts on their own beside the whole: the sampling, each drawing.

#include "engine/calc_eng.h"
#include "engine/program_composition.h"
#include "engine/tests/fakes.h"
#include "platform/registry/testing/temporary_settings.h"
#include "plot/braille.h"
#include "plot/plot_request.h"
#include "ui/offscreen_images.h"
#include "ui/plot_image_file.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// A money function and a trigonometric one in each point, in degrees.
// The monthly payment of a 30-year loan of 200000 at x % a year.
constexpr TextView kCurve = u"PMT(200000, 0, x / 12, 360) * (1 + Sin(x) / 10) 1 12 400";
constexpr QSize kImageSize(800, 500);

class PlotBench {
public:
    PlotBench() {
        model.Initialise(area, timer, dialogs);
        RebuildScriptProgram(model);
    }

    PlotFigure Figure() { return BuildFigure(model, request).figure; }

    CTemporarySettings config{"calc-bench", CTemporarySettings::Medium::Disk};
    FakeInfoArea area;
    FakeTimer timer;
    FakeDialogs dialogs;
    CCalcEng model;
    PlotRequest request = ParsePlotRequest(kCurve).request;
};

void BM_SampleCurve(benchmark::State& state) {
    PlotBench bench;
    const PlotFigure figure = bench.Figure();
    if (figure.series.empty() ||
        std::any_of(figure.series[0].points.begin(), figure.series[0].points.end(), IsGap)) {
        state.SkipWithError("the curve has gaps: not the figure to measure");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Figure());
    }
    state.SetItemsProcessed(state.iterations() * bench.request.curves.points);
}
BENCHMARK(BM_SampleCurve)->Unit(benchmark::kMillisecond);

void BM_CurveInBraille(benchmark::State& state) {
    PlotBench bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderBraille(bench.Figure(), 80, 24));
    }
}
BENCHMARK(BM_CurveInBraille)->Unit(benchmark::kMillisecond);

// state.range(0): the scale, 1 or 2.
void BM_CurveInImage(benchmark::State& state) {
    PlotBench bench;
    for (auto _ : state) {
        const PlotFigure figure = bench.Figure();
        benchmark::DoNotOptimize(PlotImage(figure, FigureRanges(figure), kImageSize,
                                           static_cast<qreal>(state.range(0))));
    }
}
BENCHMARK(BM_CurveInImage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The painter alone, on a figure sampled once.
void BM_PaintOnly(benchmark::State& state) {
    PlotBench bench;
    const PlotFigure figure = bench.Figure();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlotImage(figure, FigureRanges(figure), kImageSize, 1.0));
    }
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

} // namespace

// The painter needs an application for its fonts; no display.
int main(int argc, char** argv) {
    EnsureOffscreenApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

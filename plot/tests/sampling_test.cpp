#include "engine/program_composition.h"
#include "engine/run_guard.h"
#include "plot/plot_request.h"
#include "plot/ranges.h"
#include "plot/tests/plot_model_fixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace {

using SamplingTest = PlotModelTest;

CurveSampling Curves(std::vector<Text> expressions, double from, double to, int points) {
    return {std::move(expressions), {from, to}, points};
}

TEST_F(SamplingTest, PointsSpanTheRangeEvenlyWithBothEnds) {
    const SampledCurves curves = SampleCurves(model, Curves({u"2 * x + 1"}, -1.0, 3.0, 5));
    ASSERT_TRUE(curves.error.empty());
    ASSERT_EQ(curves.series.size(), 1u);
    const std::vector<PlotPoint> expected{{-1, -1}, {0, 1}, {1, 3}, {2, 5}, {3, 7}};
    ASSERT_EQ(curves.series[0].points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(curves.series[0].points[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(curves.series[0].points[i].y, expected[i].y) << i;
    }
}

TEST_F(SamplingTest, FailingPointsAreGapsAndTheRestIsSampled) {
    // 1 / 0 fails, Log of a negative number fails, a text is no number, 1E308 * 10 overflows.
    struct Case {
        TextView expression;
        std::vector<bool> gaps; // at -2, -1, 0, 1, 2
    };
    const Case cases[] = {
        {u"1 / x", {false, false, true, false, false}},
        {u"Log(x)", {true, true, true, false, false}},
        {u"Array(1, \"one\", 3, 4, 5)(x + 2)", {false, true, false, false, false}},
        {u"1E308 * 10 ^ x", {false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        const SampledCurves curves = SampleCurves(model, Curves({Text(c.expression)}, -2, 2, 5));
        ASSERT_TRUE(curves.error.empty()) << TextToUtf8(c.expression);
        const std::vector<PlotPoint>& points = curves.series[0].points;
        ASSERT_EQ(points.size(), c.gaps.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(IsGap(points[i]), c.gaps[i]) << TextToUtf8(c.expression) << " at " << i;
        }
    }
}

TEST_F(SamplingTest, TheCurrentAngleUnitHolds) {
    model.Options().angleMode = 0; // degrees
    SampledCurves curves = SampleCurves(model, Curves({u"Sin(x)"}, 0, 90, 2));
    EXPECT_NEAR(curves.series[0].points[1].y, 1.0, 1e-12);
    model.Options().angleMode = 1; // radians
    curves = SampleCurves(model, Curves({u"Sin(x)"}, 0, 90, 2));
    EXPECT_NEAR(curves.series[0].points[1].y, std::sin(90.0), 1e-12);
}

TEST_F(SamplingTest, EachCurveIsOneRunWhateverItsPoints) {
    ASSERT_TRUE(Run(u"1"));
    const int32_t before = Site().RunCounter();
    // The monthly payment of a 30-year loan at x % a year, from 1 % to 12.97 %.
    const SampledCurves curves =
        SampleCurves(model, Curves({u"Sin(x)", u"PMT(200000, 0, x / 12, 360)"}, 1, 12.97, 400));
    ASSERT_EQ(curves.series.size(), 2u);
    EXPECT_EQ(curves.series[1].points.size(), 400u);
    EXPECT_EQ(Site().RunCounter(), before + 2);
    // Point 200 is at 7 %, and no point is a gap.
    EXPECT_EQ(std::count_if(curves.series[1].points.begin(), curves.series[1].points.end(), IsGap),
              0);
    const double payment = curves.series[1].points[200].y;
    EXPECT_EQ(payment, ValueOf(u"PMT(200000, 0, 7 / 12, 360)"));
}

TEST_F(SamplingTest, APlotLeavesTheAnswersAndTheDataSetAlone) {
    ASSERT_TRUE(Run(u"6 * 7"));
    FillDataSet({1, 2, 3});
    const SampledCurves curves = SampleCurves(model, Curves({u"x / 0", u"x"}, 0, 1, 20));
    EXPECT_EQ(curves.series.size(), 2u);
    EXPECT_EQ(Answer(), 42);
    EXPECT_EQ(model.DataSet().GetSize(), 3);
    EXPECT_FALSE(Errors().HasError()); // the failing points leave nothing behind
}

TEST_F(SamplingTest, UserProceduresAndScriptGlobalsAreInReach) {
    LoadProgramLines(model,
                     std::vector<Text>{u"Function Dbl(a, b)", u"Dbl = 2 * a + b", u"End Function"});
    RebuildScriptProgram(model);
    ASSERT_TRUE(Site().RunScript(u"scale = 10", Errors(), true));
    const SampledCurves curves = SampleCurves(model, Curves({u"Dbl(x, 1) * scale"}, 0, 1, 2));
    ASSERT_TRUE(curves.error.empty());
    EXPECT_DOUBLE_EQ(curves.series[0].points[0].y, 10.0);
    EXPECT_DOUBLE_EQ(curves.series[0].points[1].y, 30.0);
}

TEST_F(SamplingTest, AnExpressionThatDoesNotCompileIsAnError) {
    const SampledCurves curves = SampleCurves(model, Curves({u"x +* 2"}, 0, 1, 10));
    EXPECT_TRUE(curves.series.empty());
    // The engine's message, without a line of the program around the generated function.
    EXPECT_EQ(curves.error, (std::vector<Text>{u"Cannot plot x +* 2", u"Expected expression"}));
}

// The points are one run: a time limit or a stop ends the whole curve, not one point of it.
TEST_F(SamplingTest, AStoppedCurveIsAnErrorNotAGapPerPoint) {
    using namespace std::chrono_literals;
    CRunGuard guard;
    guard.SetTimeLimit(100ms);
    Site().SetGuard(&guard);
    ASSERT_TRUE(Site().RunScript(u"calls = 0\r\nFunction Spin(a)\r\ncalls = calls + 1\r\n"
                                 u"Do: Loop\r\nEnd Function",
                                 Errors(), true));
    const SampledCurves curves = SampleCurves(model, Curves({u"Spin(x)"}, 0, 1, 400));
    Site().SetGuard(nullptr);
    EXPECT_TRUE(curves.series.empty());
    EXPECT_EQ(curves.error,
              (std::vector<Text>{u"Plot of Spin(x) stopped", u"Time limit of 1 s reached"}));
    EXPECT_EQ(ValueOf(u"calls"), 1); // no point was called after the stop
}

TEST_F(SamplingTest, TheEngineRecycledOnTheDefiningRunStillSamples) {
    ASSERT_TRUE(Run(u"1"));
    while (Site().RunCounter() < CScriptSite::kRunsPerEngine) {
        ASSERT_TRUE(Run(u"1"));
    }
    const SampledCurves curves = SampleCurves(model, Curves({u"x * x"}, 0, 2, 3));
    ASSERT_TRUE(curves.error.empty());
    EXPECT_DOUBLE_EQ(curves.series[0].points[2].y, 4.0);
}

TEST_F(SamplingTest, TheYRangeComesFromTheFiniteValuesUnlessGiven) {
    ParsedPlotRequest parsed = ParsePlotRequest(u"1 / x; x -2 2 5");
    ASSERT_TRUE(parsed.error.empty());
    FigureResult result = BuildFigure(model, parsed.request);
    ASSERT_TRUE(result.error.empty());
    // Values -0.5, -1, gap, 1, 0.5 and -2 .. 2: the range of all finite ones, with its margin.
    EXPECT_DOUBLE_EQ(result.figure.y.low, -2.2);
    EXPECT_DOUBLE_EQ(result.figure.y.high, 2.2);
    parsed = ParsePlotRequest(u"1 / x -2 2 5 y=-5:3");
    result = BuildFigure(model, parsed.request);
    EXPECT_DOUBLE_EQ(result.figure.y.low, -5.0);
    EXPECT_DOUBLE_EQ(result.figure.y.high, 3.0);
    parsed = ParsePlotRequest(u"Log(x) -2 -1");
    result = BuildFigure(model, parsed.request);
    EXPECT_EQ(result.error, std::vector<Text>{u"No point of the plot has a value"});
}

TEST(RangesTest, PaddingAndFlatValues) {
    struct Case {
        PlotRange in;
        PlotRange padded;
    };
    const Case cases[] = {
        {{0, 10}, {-0.5, 10.5}},
        {{4, 4}, {2, 6}},
        {{0, 0}, {-1, 1}},
        {{-8, -8}, {-12, -4}},
    };
    for (const Case& c : cases) {
        const PlotRange out = PaddedRange(c.in);
        EXPECT_DOUBLE_EQ(out.low, c.padded.low) << c.in.low << " " << c.in.high;
        EXPECT_DOUBLE_EQ(out.high, c.padded.high) << c.in.low << " " << c.in.high;
    }
}

} // namespace

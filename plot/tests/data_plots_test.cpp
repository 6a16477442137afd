#include "plot/data_plots.h"
#include "plot/plot_request.h"
#include "plot/tests/plot_model_fixture.h"

#include <cmath>
#include <numeric>

namespace {

using DataPlotsTest = PlotModelTest;

// Sets of different shapes: spread, skewed with an outlier, repeated values, one value.
const std::vector<std::vector<double>> kSets = {
    {2, 4, 4, 4, 5, 5, 7, 9},
    {1, 2, 2, 3, 3, 3, 4, 4, 5, 40},
    {6, 6, 6, 6, 6, 7},
    {3.5},
    {-12.5, 0.25, 3, 8, 8.5, 9, 11, 11, 14, 20, 21.5, 30},
};

std::string Name(const std::vector<double>& values) {
    std::string name;
    for (const double v : values) {
        name += std::to_string(v) + " ";
    }
    return name;
}

TEST_F(DataPlotsTest, BoxFiguresAreTheStatisticsFunctions) {
    for (const std::vector<double>& values : kSets) {
        FillDataSet(values);
        const BoxFigures box = BoxFiguresOf(values);
        const std::string name = Name(values);
        EXPECT_EQ(box.minimum, ValueOf(u"MinD")) << name;
        EXPECT_EQ(box.lowerQuartile, ValueOf(u"PctlV(25)")) << name;
        EXPECT_EQ(box.median, ValueOf(u"Med")) << name;
        EXPECT_EQ(box.upperQuartile, ValueOf(u"PctlV(75)")) << name;
        EXPECT_EQ(box.maximum, ValueOf(u"Max")) << name;
        // Whiskers reach the farthest values within 1.5 box lengths; the rest are outliers.
        const double reach = 1.5 * (box.upperQuartile - box.lowerQuartile);
        std::size_t inside = 0;
        for (const double v : values) {
            const bool within = v >= box.lowerQuartile - reach && v <= box.upperQuartile + reach;
            inside += within ? 1 : 0;
            if (within) {
                EXPECT_GE(v, box.lowWhisker) << name;
                EXPECT_LE(v, box.highWhisker) << name;
            }
        }
        EXPECT_EQ(box.outliers.size(), values.size() - inside) << name;
    }
}

TEST_F(DataPlotsTest, TheOutlierOfASkewedSetStandsApart) {
    const BoxFigures box = BoxFiguresOf(kSets[1]);
    EXPECT_EQ(box.outliers, std::vector<double>{40});
    EXPECT_EQ(box.highWhisker, 5);
    EXPECT_EQ(box.lowWhisker, 1);
}

TEST_F(DataPlotsTest, HistogramBinsFollowFreedmanDiaconisOnTheSetsQuartiles) {
    for (const std::vector<double>& values : kSets) {
        FillDataSet(values);
        const std::string name = Name(values);
        const Histogram histogram = HistogramOf(values, std::nullopt);
        const double iqr = ValueOf(u"PctlV(75)") - ValueOf(u"PctlV(25)");
        const double span = ValueOf(u"Max") - ValueOf(u"MinD");
        const double n = static_cast<double>(values.size());
        const int expected = span == 0.0 ? 1
                             : iqr == 0.0
                                 ? static_cast<int>(std::ceil(std::log2(n))) + 1
                                 : static_cast<int>(std::ceil(span / (2.0 * iqr / std::cbrt(n))));
        EXPECT_EQ(static_cast<int>(histogram.counts.size()), expected) << name;
        EXPECT_EQ(std::accumulate(histogram.counts.begin(), histogram.counts.end(), 0),
                  static_cast<int>(values.size()))
            << name;
        // Each value lies in the bin that counts it.
        for (std::size_t b = 0; b < histogram.counts.size(); ++b) {
            const double left = histogram.Edge(static_cast<int>(b));
            const double right = histogram.Edge(static_cast<int>(b) + 1);
            const bool last = b + 1 == histogram.counts.size();
            const auto in = std::count_if(values.begin(), values.end(), [&](double v) {
                return v >= left && (v < right || (last && v <= right));
            });
            EXPECT_EQ(histogram.counts[b], in) << name << " bin " << b;
        }
    }
}

TEST_F(DataPlotsTest, TheBinCountCanBeGiven) {
    const Histogram histogram = HistogramOf(kSets[4], 3);
    EXPECT_EQ(histogram.counts, (std::vector<int>{2, 7, 3}));
    EXPECT_DOUBLE_EQ(histogram.low, -12.5);
    EXPECT_DOUBLE_EQ(histogram.width, 42.5 / 3);
}

TEST_F(DataPlotsTest, FiguresOfTheDataSetThroughTheRequest) {
    FillDataSet({3, 1, 4, 1, 5, 9, 2, 6});
    FigureResult result = BuildFigure(model, ParsePlotRequest(u"data points").request);
    ASSERT_TRUE(result.error.empty());
    ASSERT_EQ(result.figure.series.size(), 1u);
    EXPECT_EQ(result.figure.series[0].mark, PlotMark::Points);
    EXPECT_EQ(result.figure.series[0].points[5].x, 6);
    EXPECT_EQ(result.figure.series[0].points[5].y, 9);
    EXPECT_EQ(result.figure.x.low, 1);
    EXPECT_EQ(result.figure.x.high, 8);

    result = BuildFigure(model, ParsePlotRequest(u"data box").request);
    ASSERT_TRUE(result.error.empty());
    ASSERT_EQ(result.figure.series[0].rects.size(), 1u);
    EXPECT_EQ(result.figure.series[0].rects[0].y0, ValueOf(u"PctlV(25)"));
    EXPECT_EQ(result.figure.series[0].rects[0].y1, ValueOf(u"PctlV(75)"));
    EXPECT_EQ(result.figure.series[1].points[0].y, ValueOf(u"Med"));

    model.DataSet().RemoveAll();
    result = BuildFigure(model, ParsePlotRequest(u"data hist").request);
    EXPECT_EQ(result.error, std::vector<Text>{u"The data set is empty"});
}

} // namespace

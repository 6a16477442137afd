#include "plot/data_plots.h"

#include "calculation/data_math.h"
#include "plot/ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kWhiskerReach = 1.5; // box lengths beyond the quartiles
constexpr int kMaxBins = 200;         // a rule's count, capped for the plot's width
constexpr double kBoxHalfWidth = 0.3;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Iqr(std::span<const double> sorted) {
    return PercentileValue(sorted, 75.0) - PercentileValue(sorted, 25.0);
}

int SturgesBins(std::size_t n) {
    return static_cast<int>(std::ceil(std::log2(static_cast<double>(n)))) + 1;
}

PlotFigure EmptyFigure(Text title, const DisplayOptions& display) {
    PlotFigure figure;
    figure.title = std::move(title);
    figure.display = display;
    return figure;
}

} // namespace

int FreedmanDiaconisBins(std::span<const double> sorted) {
    const double span = sorted.back() - sorted.front();
    const double width = 2.0 * Iqr(sorted) / std::cbrt(static_cast<double>(sorted.size()));
    if (!(span > 0.0)) {
        return 1;
    }
    if (!(width > 0.0)) {
        return std::min(SturgesBins(sorted.size()), kMaxBins);
    }
    return std::clamp(static_cast<int>(std::ceil(span / width)), 1, kMaxBins);
}

Histogram HistogramOf(std::span<const double> values, std::optional<int> bins) {
    const std::vector<double> sorted = SortedAscending(values);
    const int count = std::max(bins.value_or(FreedmanDiaconisBins(sorted)), 1);
    Histogram histogram;
    histogram.low = sorted.front();
    const double span = sorted.back() - sorted.front();
    histogram.width = span > 0.0 ? span / count : 1.0;
    if (!(span > 0.0)) {
        histogram.low -= 0.5;
    }
    histogram.high = histogram.low + (span > 0.0 ? span : 1.0);
    histogram.counts.assign(static_cast<std::size_t>(count), 0);
    for (const double v : sorted) {
        // Placed by division, then moved to lie between the edges the plot draws; the top
        // edge belongs to the last bin.
        const double place = std::floor((v - histogram.low) / histogram.width);
        int bin = std::clamp(static_cast<int>(place), 0, count - 1);
        while (bin > 0 && v < histogram.Edge(bin)) {
            --bin;
        }
        while (bin < count - 1 && v >= histogram.Edge(bin + 1)) {
            ++bin;
        }
        ++histogram.counts[static_cast<std::size_t>(bin)];
    }
    return histogram;
}

BoxFigures BoxFiguresOf(std::span<const double> values) {
    const std::vector<double> sorted = SortedAscending(values);
    BoxFigures box{};
    box.minimum = sorted.front();
    box.maximum = sorted.back();
    box.lowerQuartile = PercentileValue(sorted, 25.0);
    box.median = PercentileValue(sorted, 50.0);
    box.upperQuartile = PercentileValue(sorted, 75.0);
    const double reach = kWhiskerReach * (box.upperQuartile - box.lowerQuartile);
    const double lowFence = box.lowerQuartile - reach;
    const double highFence = box.upperQuartile + reach;
    box.lowWhisker = box.lowerQuartile;
    box.highWhisker = box.upperQuartile;
    for (const double v : sorted) {
        if (v < lowFence || v > highFence) {
            box.outliers.push_back(v);
        } else {
            box.lowWhisker = std::min(box.lowWhisker, v);
            box.highWhisker = std::max(box.highWhisker, v);
        }
    }
    return box;
}

PlotFigure DataFigure(std::span<const double> values, DataPlotKind kind, std::optional<int> bins,
                      const DisplayOptions& display) {
    const double n = static_cast<double>(values.size());
    switch (kind) {
    case DataPlotKind::Line:
    case DataPlotKind::Points: {
        PlotFigure figure = EmptyFigure(u"Data set", display);
        PlotSeries series =
            MakeSeries(u"Data", kind == DataPlotKind::Line ? PlotMark::Line : PlotMark::Points, 0);
        for (std::size_t i = 0; i < values.size(); ++i) {
            series.points.push_back({static_cast<double>(i + 1), values[i]});
        }
        figure.series.push_back(std::move(series));
        figure.x = values.size() > 1 ? PlotRange{1.0, n} : PlotRange{0.0, 2.0};
        figure.y = PaddedRange(*FiniteRange(figure.series, false));
        figure.integerX = true;
        return figure;
    }
    case DataPlotKind::Histogram: {
        const Histogram histogram = HistogramOf(values, bins);
        PlotFigure figure = EmptyFigure(u"Histogram", display);
        PlotSeries series = MakeSeries(u"Count", PlotMark::Rects, 0);
        int highest = 0;
        for (std::size_t b = 0; b < histogram.counts.size(); ++b) {
            const int bin = static_cast<int>(b);
            series.rects.push_back({histogram.Edge(bin), histogram.Edge(bin + 1), 0.0,
                                    static_cast<double>(histogram.counts[b])});
            highest = std::max(highest, histogram.counts[b]);
        }
        figure.series.push_back(std::move(series));
        figure.x = {histogram.low, histogram.Edge(static_cast<int>(histogram.counts.size()))};
        figure.y = RangeFromZero({0.0, static_cast<double>(highest)});
        return figure;
    }
    case DataPlotKind::Box: {
        const BoxFigures box = BoxFiguresOf(values);
        PlotFigure figure = EmptyFigure(u"Box plot", display);
        const double l = 1.0 - kBoxHalfWidth;
        const double r = 1.0 + kBoxHalfWidth;
        PlotSeries quartiles = MakeSeries(u"Quartiles", PlotMark::Rects, 0);
        quartiles.rects.push_back({l, r, box.lowerQuartile, box.upperQuartile});
        quartiles.filled = false;
        // The median across the box, then each whisker with its cap, apart at the gaps.
        PlotSeries strokes = MakeSeries(u"Median and whiskers", PlotMark::Line, 1);
        strokes.points = {{l, box.median},          {r, box.median},        {r, kNaN},
                          {1.0, box.upperQuartile}, {1.0, box.highWhisker}, {1.0, kNaN},
                          {l, box.highWhisker},     {r, box.highWhisker},   {r, kNaN},
                          {1.0, box.lowerQuartile}, {1.0, box.lowWhisker},  {1.0, kNaN},
                          {l, box.lowWhisker},      {r, box.lowWhisker}};
        figure.series.push_back(std::move(quartiles));
        figure.series.push_back(std::move(strokes));
        if (!box.outliers.empty()) {
            PlotSeries outliers = MakeSeries(u"Outliers", PlotMark::Points, 2);
            for (const double v : box.outliers) {
                outliers.points.push_back({1.0, v});
            }
            figure.series.push_back(std::move(outliers));
        }
        figure.x = {0.0, 2.0};
        figure.xScale = false;
        figure.y = PaddedRange({box.minimum, box.maximum});
        return figure;
    }
    }
    return EmptyFigure(Text(), display);
}

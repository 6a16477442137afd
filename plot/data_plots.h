#pragma once
// The data set's plots: its values by index, a histogram and a box plot. The quartiles come
// from the same percentile arithmetic as the statistics functions (PctlV, Med), so the plot
// shows what those give.

#include "plot/figure.h"

#include <optional>
#include <span>
#include <vector>

struct Histogram {
    double low = 0.0;        // left edge of the first bin
    double width = 1.0;      // of every bin
    std::vector<int> counts; // values per bin; a value on an inner edge goes to the right bin
    double high = 1.0;       // right edge of the last bin: the largest value
    // The left edge of bin, or with the bin count, the right edge of the last.
    double Edge(int bin) const {
        return bin == static_cast<int>(counts.size()) ? high : low + width * bin;
    }
};

// Bins by the Freedman–Diaconis rule, width 2 IQR / n^(1/3), unless `bins` gives their count;
// when the quartiles coincide, Sturges' count ceil(log2 n) + 1. Values not empty.
Histogram HistogramOf(std::span<const double> values, std::optional<int> bins);
// The bin count the Freedman–Diaconis rule gives, at least 1.
int FreedmanDiaconisBins(std::span<const double> sorted);

struct BoxFigures {
    double minimum, lowerQuartile, median, upperQuartile, maximum;
    double lowWhisker, highWhisker; // the most extreme values within 1.5 IQR of the box
    std::vector<double> outliers;   // the values beyond the whiskers, ascending
};

// Values not empty.
BoxFigures BoxFiguresOf(std::span<const double> values);

enum class DataPlotKind { Line, Points, Histogram, Box };

// The figure of each kind; values not empty.
PlotFigure DataFigure(std::span<const double> values, DataPlotKind kind, std::optional<int> bins,
                      const DisplayOptions& display);

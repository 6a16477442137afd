#pragma once
// PlotFigure: what a plot shows, in the plot's own coordinates, for every renderer (the
// terminal's braille cells, the window's painter, the image files). Three marks cover every
// kind of plot: lines broken at gaps, points, and filled rectangles (histogram bars, the box of
// a box plot, a loan's stacked payments).

#include "display/display_options.h"
#include "platform/text/text.h"

#include <cmath>
#include <optional>
#include <vector>

struct PlotPoint {
    double x;
    double y; // NaN: a gap, where the line breaks
};

struct PlotRect {
    double x0, x1; // left and right
    double y0, y1; // bottom and top
};

struct PlotRange {
    double low = 0.0;
    double high = 1.0;
    double Span() const { return high - low; }
    bool Contains(double v) const { return v >= low && v <= high; }
};

enum class PlotMark {
    Line,   // points joined in order, broken where y is NaN
    Points, // each point alone
    Rects,  // filled rectangles
};

struct PlotSeries {
    Text name; // in the legend; empty: not listed
    PlotMark mark = PlotMark::Line;
    std::vector<PlotPoint> points; // Line and Points
    std::vector<PlotRect> rects;   // Rects
    int colour = 0;                // index into the renderer's palette
    bool rightAxis = false;        // measured on the second y axis
    bool filled = true;            // Rects: solid, or outlined over a light fill
};

inline PlotSeries MakeSeries(Text name, PlotMark mark, int colour) {
    PlotSeries series;
    series.name = std::move(name);
    series.mark = mark;
    series.colour = colour;
    return series;
}

struct PlotFigure {
    Text title;
    std::vector<PlotSeries> series; // drawn in order, the first lowest
    PlotRange x;
    PlotRange y;
    std::optional<PlotRange> y2; // the second y axis, right
    DisplayOptions display;      // the axis labels' format
    bool integerX = false;       // x ticks only at whole numbers (indices, periods)
    bool xScale = true;          // false: x has no meaning to label (a box plot's)
};

inline bool IsGap(const PlotPoint& p) {
    return !std::isfinite(p.y);
}

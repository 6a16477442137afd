#pragma once
// The window's renderer of a figure, on any QPainter: the Plot view's canvas, PNG images and
// SVG files all draw through it. Axes with ticks labelled in the figure's display format, a
// grid, the series clipped to the plotting area, and the legend in its top right corner.

#include "plot/figure.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <optional>

class QPainter;

// The axes' ranges on show; the figure's own until zoomed or panned.
struct PlotViewRanges {
    PlotRange x;
    PlotRange y;
    std::optional<PlotRange> y2;
};

PlotViewRanges FigureRanges(const PlotFigure& figure);

// Where the plotting area lies in the painted bounds, and plot coordinates to pixels and back.
struct PlotGeometry {
    QRectF area;
    PlotViewRanges ranges;

    QPointF ToPixel(double x, double y, bool rightAxis = false) const;
    double XAt(double px) const;
    double YAt(double py) const;
    std::optional<double> Y2At(double py) const;
};

// The area the figure's axes leave inside the bounds, for the fonts of the painter.
PlotGeometry LayOutPlot(QPainter& painter, const PlotFigure& figure, const QRectF& bounds,
                        const PlotViewRanges& ranges);
// Paints everything within the bounds and returns where the area went.
PlotGeometry PaintPlot(QPainter& painter, const PlotFigure& figure, const QRectF& bounds,
                       const PlotViewRanges& ranges);

// The colour of a series' palette index.
QColor SeriesColour(int index);

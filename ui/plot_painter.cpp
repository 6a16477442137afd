#include "ui/plot_painter.h"

#include "plot/axis_ticks.h"
#include "ui/qt_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A palette that stays apart for the colour-blind (Okabe and Ito's).
constexpr std::array<QRgb, 6> kPalette{0x0072B2, 0xD55E00, 0x009E73, 0xE69F00, 0x56B4E9, 0xCC79A7};
constexpr double kGap = 6.0; // between labels and the area, in pixels
constexpr double kTickLength = 4.0;
constexpr double kPointRadius = 2.5;
constexpr int kXTicks = 6;
constexpr int kYTicks = 6;
constexpr int kOutlineFillAlpha = 60;
constexpr double kMinEdgedWidth = 4.0; // pixels
constexpr QRgb kGridColour = 0xE0E0E0;
constexpr QRgb kAxisColour = 0x404040;

double StepOf(const std::vector<double>& ticks, const PlotRange& range) {
    return ticks.size() > 1 ? ticks[1] - ticks[0] : range.Span();
}

QString Label(double value, const PlotFigure& figure, double step) {
    return ToQString(AxisLabel(value, figure.display, step));
}

double WidestLabel(const QFontMetricsF& metrics, const PlotFigure& figure, const PlotRange& range) {
    const std::vector<double> ticks = AxisTicks(range, kYTicks, false);
    double widest = 0.0;
    for (const double t : ticks) {
        widest =
            std::max(widest, metrics.horizontalAdvance(Label(t, figure, StepOf(ticks, range))));
    }
    return widest;
}

void PaintSeries(QPainter& painter, const PlotSeries& series, const PlotGeometry& geometry) {
    const QColor colour = SeriesColour(series.colour);
    switch (series.mark) {
    case PlotMark::Line: {
        QPainterPath path;
        bool open = false;
        for (const PlotPoint& p : series.points) {
            if (IsGap(p)) {
                open = false;
                continue;
            }
            const QPointF at = geometry.ToPixel(p.x, p.y, series.rightAxis);
            if (open) {
                path.lineTo(at);
            } else {
                path.moveTo(at);
                open = true;
            }
        }
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        return;
    }
    case PlotMark::Points:
        painter.setPen(QPen(colour, 1.0));
        painter.setBrush(colour);
        for (const PlotPoint& p : series.points) {
            if (!IsGap(p)) {
                painter.drawEllipse(geometry.ToPixel(p.x, p.y, series.rightAxis), kPointRadius,
                                    kPointRadius);
            }
        }
        return;
    case PlotMark::Rects: {
        QColor fill = colour;
        if (!series.filled) {
            fill.setAlpha(kOutlineFillAlpha);
        }
        const QPen edge(series.filled ? colour.darker(130) : colour, 1.0);
        for (const PlotRect& r : series.rects) {
            const QRectF shape = QRectF(geometry.ToPixel(r.x0, r.y1, series.rightAxis),
                                        geometry.ToPixel(r.x1, r.y0, series.rightAxis))
                                     .normalized();
            // Bars a few pixels wide (a long loan's) only blur with their edges drawn; without
            // them an outlined series is told apart by a fuller colour.
            const bool narrow = shape.width() < kMinEdgedWidth;
            painter.setPen(narrow ? QPen(Qt::NoPen) : edge);
            painter.setBrush(narrow && !series.filled ? colour.lighter(120) : fill);
            painter.drawRect(shape);
        }
        return;
    }
    }
}

void PaintLegend(QPainter& painter, const PlotFigure& figure, const PlotGeometry& geometry) {
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const double sign = line * 1.6;
    double width = 0.0;
    int entries = 0;
    for (const PlotSeries& series : figure.series) {
        if (!series.name.empty()) {
            width = std::max(width, metrics.horizontalAdvance(ToQString(series.name)));
            ++entries;
        }
    }
    if (entries == 0) {
        return;
    }
    const QRectF box(geometry.area.right() - width - sign - 3 * kGap, geometry.area.top() + kGap,
                     width + sign + 2 * kGap, entries * line + kGap);
    painter.setPen(QPen(QColor(kAxisColour), 0.8));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    double y = box.top() + kGap / 2;
    for (const PlotSeries& series : figure.series) {
        if (series.name.empty()) {
            continue;
        }
        const QColor colour = SeriesColour(series.colour);
        const QRectF signBox(box.left() + kGap, y + line * 0.25, sign - kGap, line * 0.5);
        if (series.mark == PlotMark::Line) {
            painter.setPen(QPen(colour, 1.6));
            painter.drawLine(QPointF(signBox.left(), signBox.center().y()),
                             QPointF(signBox.right(), signBox.center().y()));
        } else if (series.mark == PlotMark::Points) {
            painter.setPen(QPen(colour, 1.0));
            painter.setBrush(colour);
            painter.drawEllipse(signBox.center(), kPointRadius, kPointRadius);
        } else {
            QColor fill = colour;
            if (!series.filled) {
                fill.setAlpha(kOutlineFillAlpha);
            }
            painter.setPen(QPen(colour, 1.0));
            painter.setBrush(fill);
            painter.drawRect(signBox);
        }
        painter.setPen(QColor(kAxisColour));
        painter.drawText(QRectF(box.left() + sign + kGap, y, width + kGap, line),
                         Qt::AlignLeft | Qt::AlignVCenter, ToQString(series.name));
        y += line;
    }
}

} // namespace

QColor SeriesColour(int index) {
    return QColor(kPalette[static_cast<std::size_t>(index) % kPalette.size()]);
}

PlotViewRanges FigureRanges(const PlotFigure& figure) {
    return {figure.x, figure.y, figure.y2};
}

QPointF PlotGeometry::ToPixel(double x, double y, bool rightAxis) const {
    const PlotRange& yr = rightAxis && ranges.y2 ? *ranges.y2 : ranges.y;
    return {area.left() + (x - ranges.x.low) / ranges.x.Span() * area.width(),
            area.bottom() - (y - yr.low) / yr.Span() * area.height()};
}

double PlotGeometry::XAt(double px) const {
    return ranges.x.low + (px - area.left()) / area.width() * ranges.x.Span();
}

double PlotGeometry::YAt(double py) const {
    return ranges.y.low + (area.bottom() - py) / area.height() * ranges.y.Span();
}

std::optional<double> PlotGeometry::Y2At(double py) const {
    if (!ranges.y2) {
        return std::nullopt;
    }
    return ranges.y2->low + (area.bottom() - py) / area.height() * ranges.y2->Span();
}

PlotGeometry LayOutPlot(QPainter& painter, const PlotFigure& figure, const QRectF& bounds,
                        const PlotViewRanges& ranges) {
    const QFontMetricsF metrics(painter.font());
    const double left = WidestLabel(metrics, figure, ranges.y) + kTickLength + 2 * kGap;
    // Without a second axis, room for half the last x label, centred on the edge.
    const double right =
        ranges.y2 ? WidestLabel(metrics, figure, *ranges.y2) + kTickLength + 2 * kGap
                  : metrics.horizontalAdvance(Label(ranges.x.high, figure, 1.0)) / 2 + kGap;
    const double top = (figure.title.empty() ? 0.0 : metrics.height()) + 2 * kGap;
    const double bottom = metrics.height() + kTickLength + 2 * kGap;
    QRectF area = bounds.adjusted(left, top, -right, -bottom);
    if (area.width() < 1.0 || area.height() < 1.0) {
        area = QRectF(bounds.center(), QSizeF(1.0, 1.0));
    }
    return {area, ranges};
}

PlotGeometry PaintPlot(QPainter& painter, const PlotFigure& figure, const QRectF& bounds,
                       const PlotViewRanges& ranges) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(bounds, Qt::white);
    const PlotGeometry geometry = LayOutPlot(painter, figure, bounds, ranges);
    const QRectF& area = geometry.area;
    const QFontMetricsF metrics(painter.font());

    // Grid and ticks.
    // As many x ticks as their labels leave room for.
    const double xLabelWidth =
        std::max(metrics.horizontalAdvance(Label(ranges.x.low, figure, 1.0)),
                 metrics.horizontalAdvance(Label(ranges.x.high, figure, 1.0)));
    const int xWanted =
        std::clamp(static_cast<int>(area.width() / (xLabelWidth + 3 * kGap)), 2, kXTicks);
    const std::vector<double> xTicks =
        figure.xScale ? AxisTicks(ranges.x, xWanted, figure.integerX) : std::vector<double>();
    const std::vector<double> yTicks = AxisTicks(ranges.y, kYTicks, false);
    painter.setPen(QPen(QColor(kGridColour), 1.0));
    for (const double t : xTicks) {
        const double px = geometry.ToPixel(t, ranges.y.low).x();
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
    }
    for (const double t : yTicks) {
        const double py = geometry.ToPixel(ranges.x.low, t).y();
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
    }

    painter.save();
    painter.setClipRect(area);
    for (const PlotSeries& series : figure.series) {
        PaintSeries(painter, series, geometry);
    }
    painter.restore();

    painter.setPen(QPen(QColor(kAxisColour), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    const double labelHeight = metrics.height();
    for (const double t : xTicks) {
        const double px = geometry.ToPixel(t, ranges.y.low).x();
        painter.drawLine(QPointF(px, area.bottom()), QPointF(px, area.bottom() + kTickLength));
        painter.drawText(QRectF(px - 60, area.bottom() + kTickLength + kGap / 2, 120, labelHeight),
                         Qt::AlignHCenter | Qt::AlignTop,
                         Label(t, figure, StepOf(xTicks, ranges.x)));
    }
    for (const double t : yTicks) {
        const double py = geometry.ToPixel(ranges.x.low, t).y();
        painter.drawLine(QPointF(area.left() - kTickLength, py), QPointF(area.left(), py));
        painter.drawText(QRectF(bounds.left(), py - labelHeight / 2,
                                area.left() - kTickLength - kGap - bounds.left(), labelHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         Label(t, figure, StepOf(yTicks, ranges.y)));
    }
    if (ranges.y2) {
        const std::vector<double> y2Ticks = AxisTicks(*ranges.y2, kYTicks, false);
        for (const double t : y2Ticks) {
            const double py = geometry.ToPixel(ranges.x.low, t, true).y();
            painter.drawLine(QPointF(area.right(), py), QPointF(area.right() + kTickLength, py));
            painter.drawText(QRectF(area.right() + kTickLength + kGap, py - labelHeight / 2,
                                    bounds.right() - area.right(), labelHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             Label(t, figure, StepOf(y2Ticks, *ranges.y2)));
        }
    }
    if (!figure.title.empty()) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(
            QRectF(area.left(), bounds.top() + kGap, area.width(), labelHeight),
            Qt::AlignHCenter | Qt::AlignTop,
            QFontMetricsF(bold).elidedText(ToQString(figure.title), Qt::ElideRight, area.width()));
        bold.setBold(false);
        painter.setFont(bold);
    }
    PaintLegend(painter, figure, geometry);
    painter.restore();
    return geometry;
}

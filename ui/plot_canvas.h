#pragma once
// CPlotCanvas: the Plot view's drawing. The wheel zooms about the mouse, a drag pans, a double
// click goes back to the figure's own ranges; a crosshair follows the mouse with x and y (and
// the second axis' y) under it, in the display format.

#include "plot/figure.h"
#include "ui/plot_painter.h"

#include <QPoint>
#include <QWidget>
#include <optional>

class CPlotCanvas : public QWidget {
    Q_OBJECT

public:
    explicit CPlotCanvas(QWidget* parent = nullptr);

    void SetFigure(PlotFigure figure);
    const PlotFigure& Figure() const { return figure_; }
    bool HasFigure() const { return hasFigure_; }
    const PlotViewRanges& Ranges() const { return ranges_; }
    // Where the area was last painted, which the mouse is measured against.
    const PlotGeometry& Geometry() const { return geometry_; }
    // Zoom by `factor` (below 1 zooms in) about the point of the canvas.
    void ZoomAt(QPointF at, double factor);
    void PanBy(QPointF pixels);
    void ResetView();
    // Where the crosshair stands, or nothing.
    std::optional<QPointF> Crosshair() const { return crosshair_; }
    QString CrosshairText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PlotFigure figure_;
    bool hasFigure_ = false;
    PlotViewRanges ranges_;
    PlotGeometry geometry_{};          // as last painted
    std::optional<QPointF> crosshair_; // the mouse over the area
    std::optional<QPointF> dragFrom_;  // the left button's last place while it is down
};

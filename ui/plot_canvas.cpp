#include "ui/plot_canvas.h"

#include "display/value_text.h"
#include "ui/qt_text.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr double kWheelStep = 0.85; // the span kept by one notch of the wheel
constexpr double kNotch = 120.0;    // angle delta of one notch

PlotRange Zoomed(const PlotRange& range, double at, double factor) {
    return {at - (at - range.low) * factor, at + (range.high - at) * factor};
}

PlotRange Shifted(const PlotRange& range, double by) {
    return {range.low + by, range.high + by};
}

} // namespace

CPlotCanvas::CPlotCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setMinimumSize(240, 180);
    setObjectName("plotCanvas");
}

void CPlotCanvas::SetFigure(PlotFigure figure) {
    figure_ = std::move(figure);
    hasFigure_ = true;
    ResetView();
}

void CPlotCanvas::ResetView() {
    ranges_ = FigureRanges(figure_);
    update();
}

void CPlotCanvas::ZoomAt(QPointF at, double factor) {
    if (!hasFigure_) {
        return;
    }
    ranges_.x = Zoomed(ranges_.x, geometry_.XAt(at.x()), factor);
    ranges_.y = Zoomed(ranges_.y, geometry_.YAt(at.y()), factor);
    if (ranges_.y2) {
        ranges_.y2 = Zoomed(*ranges_.y2, *geometry_.Y2At(at.y()), factor);
    }
    geometry_.ranges = ranges_;
    update();
}

void CPlotCanvas::PanBy(QPointF pixels) {
    if (!hasFigure_ || geometry_.area.width() <= 0 || geometry_.area.height() <= 0) {
        return;
    }
    const double dx = -pixels.x() / geometry_.area.width();
    const double dy = pixels.y() / geometry_.area.height();
    ranges_.x = Shifted(ranges_.x, dx * ranges_.x.Span());
    ranges_.y = Shifted(ranges_.y, dy * ranges_.y.Span());
    if (ranges_.y2) {
        ranges_.y2 = Shifted(*ranges_.y2, dy * ranges_.y2->Span());
    }
    geometry_.ranges = ranges_;
    update();
}

QString CPlotCanvas::CrosshairText() const {
    if (!crosshair_) {
        return {};
    }
    auto text = [this](double v) { return ToQString(FormatValueText(v, figure_.display)); };
    QString shown =
        "x " + text(geometry_.XAt(crosshair_->x())) + "  y " + text(geometry_.YAt(crosshair_->y()));
    if (const std::optional<double> y2 = geometry_.Y2At(crosshair_->y())) {
        shown += "  right " + text(*y2);
    }
    return shown;
}

void CPlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!hasFigure_) {
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, "Type what to plot above and press Enter");
        return;
    }
    geometry_ = PaintPlot(painter, figure_, QRectF(rect()), ranges_);
    if (crosshair_ && geometry_.area.contains(*crosshair_)) {
        painter.setPen(QPen(QColor(0, 0, 0, 120), 1.0, Qt::DashLine));
        painter.drawLine(QPointF(crosshair_->x(), geometry_.area.top()),
                         QPointF(crosshair_->x(), geometry_.area.bottom()));
        painter.drawLine(QPointF(geometry_.area.left(), crosshair_->y()),
                         QPointF(geometry_.area.right(), crosshair_->y()));
        const QString shown = CrosshairText();
        const QRectF box = painter.fontMetrics().boundingRect(shown).adjusted(-4, -2, 4, 2);
        const QRectF placed = box.translated(geometry_.area.left() + 6 - box.left(),
                                             geometry_.area.bottom() - 6 - box.bottom());
        painter.fillRect(placed, QColor(255, 255, 240, 230));
        painter.setPen(Qt::black);
        painter.drawText(placed, Qt::AlignCenter, shown);
    }
}

void CPlotCanvas::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / kNotch;
    if (notches != 0.0) {
        ZoomAt(event->position(), std::pow(kWheelStep, notches));
    }
    event->accept();
}

void CPlotCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void CPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_) {
        PanBy(event->position() - *dragFrom_);
        dragFrom_ = event->position();
    }
    crosshair_ = geometry_.area.contains(event->position())
                     ? std::optional<QPointF>(event->position())
                     : std::nullopt;
    update();
}

void CPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_.reset();
        unsetCursor();
    }
}

void CPlotCanvas::mouseDoubleClickEvent(QMouseEvent*) {
    ResetView();
}

void CPlotCanvas::leaveEvent(QEvent*) {
    crosshair_.reset();
    update();
}

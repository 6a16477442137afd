#include "ui/plot_image_file.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

QImage PlotImage(const PlotFigure& figure, const PlotViewRanges& ranges, QSize size, qreal scale) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPlot(painter, figure, QRectF(QPointF(0, 0), QSizeF(size)), ranges);
    return image;
}

bool WritePlotFile(const PlotFigure& figure, const PlotViewRanges& ranges, QSize size,
                   const QString& path, QString& error) {
    // Written beside the file and renamed over it, so a failed write leaves the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QString::fromStdU16String(figure.title));
        QPainter painter(&svg);
        PaintPlot(painter, figure, QRectF(QPointF(0, 0), QSizeF(size)), ranges);
        painter.end();
    } else if (!PlotImage(figure, ranges, size, 1.0).save(&file, "PNG")) {
        error = "the image could not be encoded";
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

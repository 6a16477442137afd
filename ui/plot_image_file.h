#pragma once
// A figure as an image: a PNG or an SVG file by its ending, or a picture for the clipboard, all
// painted by the window's renderer. Works on any Qt platform, the offscreen one included.

#include "plot/figure.h"
#include "ui/plot_painter.h"

#include <QImage>
#include <QSize>
#include <QString>

// The image at `size` device-independent pixels, drawn at `scale` pixels each.
QImage PlotImage(const PlotFigure& figure, const PlotViewRanges& ranges, QSize size, qreal scale);
// False, with the reason in `error`, when the file was not written.
bool WritePlotFile(const PlotFigure& figure, const PlotViewRanges& ranges, QSize size,
                   const QString& path, QString& error);

#include "ui/offscreen_images.h"

#include "plot/plot_image.h"
#include "ui/plot_image_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

void EnsureOffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The folder Qt would fall back on, named so that it does not warn on every image run.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir::tempPath() + "/runtime-" +
                                                     qEnvironmentVariable("USER", "calc")));
    }
    static int argc = 1;
    static char name[] = "calc";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

bool WriteOffscreenPlotImage(const PlotFigure& figure, const std::string& path,
                             std::string& error) {
    EnsureOffscreenApplication();
    QString message;
    if (!WritePlotFile(figure, FigureRanges(figure), QSize(kPlotImageWidth, kPlotImageHeight),
                       QString::fromStdString(path), message)) {
        error = message.toStdString();
        return false;
    }
    return true;
}

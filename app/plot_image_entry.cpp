// The window module's image writer, for plots asked for in the terminal.

#include "app/window_front_end.h"
#include "plot/plot_image.h"
#include "ui/plot_image_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace {

// Painting text needs an application; the terminal's run has none until the first image. It
// lives to the end of the run, as the module does.
void EnsureApplication() {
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

} // namespace

extern "C" bool CalcWritePlotImage(const PlotFigure* figure, const char* path, std::string* error) {
    EnsureApplication();
    QString message;
    if (!WritePlotFile(*figure, FigureRanges(*figure), QSize(kPlotImageWidth, kPlotImageHeight),
                       QString::fromUtf8(path), message)) {
        *error = message.toStdString();
        return false;
    }
    return true;
}

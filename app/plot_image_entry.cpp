// The window module's image writer, for plots asked for in the terminal.

#include "app/window_front_end.h"
#include "ui/offscreen_images.h"

extern "C" bool CalcWritePlotImage(const PlotFigure* figure, const char* path, std::string* error) {
    return WriteOffscreenPlotImage(*figure, path, *error);
}

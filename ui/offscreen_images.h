#pragma once
// Plot images in a run that has no window: the renderer needs an application for its fonts,
// made here on Qt's offscreen platform the first time, so that it works without a display.

#include "plot/figure.h"

#include <string>

// Makes the application when there is none yet; it lives to the end of the run.
void EnsureOffscreenApplication();
// The figure at the plot images' size as a PNG or an SVG by the file's ending; false, with the
// reason in `error`, when the file was not written.
bool WriteOffscreenPlotImage(const PlotFigure& figure, const std::string& path, std::string& error);

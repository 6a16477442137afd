#pragma once
// Writing a figure as an image is the window's renderer's job (Qt, on its offscreen platform
// when there is no display); the terminal front end reaches it through a writer the program
// hands it, so that it never links Qt itself.

#include "plot/figure.h"

#include <functional>
#include <string>

// A PNG or an SVG by the file's ending; false, with the reason in `error`, when none was written.
using PlotImageWriter =
    std::function<bool(const PlotFigure& figure, const std::string& path, std::string& error)>;

// The size an image is drawn at, in pixels at 1x.
inline constexpr int kPlotImageWidth = 800;
inline constexpr int kPlotImageHeight = 500;

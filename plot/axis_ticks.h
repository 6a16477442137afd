#pragma once
// Tick values for an axis: steps of 1, 2 or 5 times a power of ten, about as many as asked, and
// their labels in the display format the calculator shows values in.

#include "display/display_options.h"
#include "plot/figure.h"

#include <vector>

// The ticks within the range, ascending; whole numbers only when asked.
std::vector<double> AxisTicks(const PlotRange& range, int wanted, bool integers);
// The tick's label: its value in the display format, a value within rounding of zero as 0.
Text AxisLabel(double value, const DisplayOptions& display, double step);

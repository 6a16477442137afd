#pragma once
// The axes' ranges a figure starts with, from the values it shows.

#include "plot/figure.h"

#include <optional>
#include <span>

// The range of the finite y values of the series on one axis, or nothing when none has one.
std::optional<PlotRange> FiniteRange(std::span<const PlotSeries> series, bool rightAxis);
// A range with a margin of a twentieth on each side; a single value gets a unit around it.
PlotRange PaddedRange(PlotRange range);
// From zero (or below it, for negative values) to a twentieth above the highest value.
PlotRange RangeFromZero(PlotRange range);

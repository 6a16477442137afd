#include "plot/ranges.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMargin = 0.05; // of the span, on each side

} // namespace

std::optional<PlotRange> FiniteRange(std::span<const PlotSeries> series, bool rightAxis) {
    std::optional<PlotRange> range;
    auto take = [&](double v) {
        if (!std::isfinite(v)) {
            return;
        }
        if (!range) {
            range = PlotRange{v, v};
        }
        range->low = std::min(range->low, v);
        range->high = std::max(range->high, v);
    };
    for (const PlotSeries& s : series) {
        if (s.rightAxis != rightAxis) {
            continue;
        }
        for (const PlotPoint& p : s.points) {
            take(p.y);
        }
        for (const PlotRect& r : s.rects) {
            take(r.y0);
            take(r.y1);
        }
    }
    return range;
}

PlotRange PaddedRange(PlotRange range) {
    const double span = range.Span();
    if (!(span > 0.0)) {
        const double half = range.low == 0.0 ? 1.0 : std::abs(range.low) * 0.5;
        return {range.low - half, range.high + half};
    }
    return {range.low - span * kMargin, range.high + span * kMargin};
}

PlotRange RangeFromZero(PlotRange range) {
    const PlotRange padded = PaddedRange(range);
    return {std::min(0.0, range.low < 0.0 ? padded.low : 0.0),
            range.high > 0.0 ? padded.high : std::max(0.0, range.high) + 1.0};
}

#include "plot/axis_ticks.h"

#include "display/value_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<double, 3> kSteps{1.0, 2.0, 5.0};
constexpr int kMaxTicks = 100;
constexpr double kZeroShare = 1e-9; // of a step: what counts as zero on the axis

double StepFor(double span, int wanted) {
    const double raw = span / std::max(wanted, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : kSteps) {
        if (m * power >= raw) {
            return m * power;
        }
    }
    return 10.0 * power;
}

} // namespace

std::vector<double> AxisTicks(const PlotRange& range, int wanted, bool integers) {
    std::vector<double> ticks;
    const double span = range.Span();
    if (!(span > 0.0) || !std::isfinite(span)) {
        return ticks;
    }
    double step = StepFor(span, wanted);
    if (integers) {
        step = std::max(1.0, std::round(step));
    }
    const double first = std::ceil(range.low / step);
    for (double k = first; ticks.size() < kMaxTicks; k += 1.0) {
        const double value = k * step;
        if (value > range.high + step * kZeroShare) {
            break;
        }
        ticks.push_back(std::abs(value) < step * kZeroShare ? 0.0 : value);
    }
    return ticks;
}

Text AxisLabel(double value, const DisplayOptions& display, double step) {
    return FormatValueText(std::abs(value) < std::abs(step) * kZeroShare ? 0.0 : value, display);
}

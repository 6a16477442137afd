#include "plot/loan_schedule.h"

#include "calculation/time_value.h"
#include "plot/ranges.h"

#include <cmath>

namespace {

constexpr double kMaxPeriods = 10000; // a schedule longer than this is no picture
constexpr double kBarHalfWidth = 0.4;

} // namespace

std::optional<LoanSchedule> LoanScheduleOf(double amount, double rate, double periods) {
    const double n = std::trunc(periods);
    if (!(n >= 1.0) || n > kMaxPeriods) {
        return std::nullopt;
    }
    // With the functions' signs: BAL(k) = FV(pv, PMT(pv, 0, i, n), i, k), negative while owed.
    const double payment = Payment(amount, 0.0, rate, n);
    if (!std::isfinite(payment)) {
        return std::nullopt;
    }
    LoanSchedule schedule;
    schedule.payment = -payment;
    double before = -amount;
    for (double k = 1.0; k <= n; k += 1.0) {
        const double after = FutureValue(amount, payment, rate, k);
        if (!std::isfinite(after)) {
            return std::nullopt;
        }
        // TOTP(k, k) is before - after, TOTI(k, k) the payment less that.
        const double principal = after - before;
        schedule.periods.push_back({-after, -payment - principal, principal});
        before = after;
    }
    return schedule;
}

PlotFigure LoanFigure(const LoanSchedule& schedule, const DisplayOptions& display) {
    PlotFigure figure;
    figure.title = u"Loan schedule";
    figure.display = display;
    figure.integerX = true;
    PlotSeries interest = MakeSeries(u"Interest", PlotMark::Rects, 3);
    PlotSeries principal = MakeSeries(u"Principal", PlotMark::Rects, 4);
    principal.filled = false;
    PlotSeries balance = MakeSeries(u"Balance (right)", PlotMark::Line, 2);
    balance.rightAxis = true;
    const double n = static_cast<double>(schedule.periods.size());
    balance.points.push_back(
        {0.0, schedule.periods.empty()
                  ? 0.0
                  : schedule.periods.front().balance + schedule.periods.front().principal});
    for (std::size_t p = 0; p < schedule.periods.size(); ++p) {
        const LoanPeriod& period = schedule.periods[p];
        const double x = static_cast<double>(p + 1);
        interest.rects.push_back({x - kBarHalfWidth, x + kBarHalfWidth, 0.0, period.interest});
        principal.rects.push_back({x - kBarHalfWidth, x + kBarHalfWidth, period.interest,
                                   period.interest + period.principal});
        balance.points.push_back({x, period.balance});
    }
    figure.series = {std::move(interest), std::move(principal), std::move(balance)};
    figure.x = {0.0, n + 1.0};
    const std::optional<PlotRange> bars = FiniteRange(figure.series, false);
    figure.y = bars ? RangeFromZero(*bars) : PlotRange{};
    const std::optional<PlotRange> owed = FiniteRange(figure.series, true);
    figure.y2 = owed ? RangeFromZero(*owed) : PlotRange{};
    return figure;
}

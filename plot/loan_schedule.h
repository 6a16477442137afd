#pragma once
// A loan's schedule from the money functions' arithmetic: the payment PMT gives, the balance
// BAL gives after each period, and each payment split into the principal the balance fell by
// and the interest that is the rest, so that the sums over any periods are TOTP and TOTI.
// Amounts are shown positive for an ordinary loan (the functions' signs turned round);
// payments fall at the end of each period, as the money functions have them.

#include "plot/figure.h"

#include <optional>
#include <vector>

struct LoanPeriod {
    double balance;   // owed after the period's payment
    double interest;  // of the period's payment
    double principal; // of the period's payment
};

struct LoanSchedule {
    double payment = 0.0;            // each period's, positive
    std::vector<LoanPeriod> periods; // period 1 first
};

// Amount lent, rate in percent per period, whole periods (truncated, at least 1). Nothing when
// the money functions give no finite payment.
std::optional<LoanSchedule> LoanScheduleOf(double amount, double rate, double periods);

// The balance on the right axis as a line, the payments as stacked bars (interest below).
PlotFigure LoanFigure(const LoanSchedule& schedule, const DisplayOptions& display);

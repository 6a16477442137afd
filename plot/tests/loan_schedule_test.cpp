#include "platform/text/format.h"
#include "plot/loan_schedule.h"
#include "plot/plot_request.h"
#include "plot/tests/plot_model_fixture.h"

#include <string>

namespace {

using LoanScheduleTest = PlotModelTest;

struct Loan {
    double amount;
    double rate; // percent per period
    double periods;
};

// A 30-year mortgage by the month, a short loan, a loan without interest, a high rate.
constexpr Loan kLoans[] = {
    {125000, 0.75, 360},
    {10000, 1.0, 12},
    {6000, 0.0, 24},
    {2500, 12.5, 7},
};

Text Call(const char* name, const Loan& loan, int first, int last) {
    const std::string text = std::string(name) + "(" + std::to_string(loan.amount) + ", " +
                             std::to_string(loan.rate) + ", " + std::to_string(loan.periods) +
                             ", " + std::to_string(first) + ", " + std::to_string(last) + ")";
    return TextFromUtf8(text);
}

TEST_F(LoanScheduleTest, SumsOverPeriodsAreTotiAndTotp) {
    for (const Loan& loan : kLoans) {
        const std::optional<LoanSchedule> schedule =
            LoanScheduleOf(loan.amount, loan.rate, loan.periods);
        ASSERT_TRUE(schedule) << loan.amount;
        const int n = static_cast<int>(loan.periods);
        ASSERT_EQ(static_cast<int>(schedule->periods.size()), n);
        // Ranges from the start, inside and to the end, and single periods.
        const std::pair<int, int> ranges[] = {{1, n}, {1, 1}, {n, n}, {2, (n + 1) / 2}};
        for (const auto& [first, last] : ranges) {
            double interest = 0.0;
            double principal = 0.0;
            for (int k = first; k <= last; ++k) {
                interest += schedule->periods[static_cast<std::size_t>(k - 1)].interest;
                principal += schedule->periods[static_cast<std::size_t>(k - 1)].principal;
            }
            const double tolerance = 1e-9 * loan.amount;
            const std::string what = std::to_string(loan.amount) + " periods " +
                                     std::to_string(first) + ".." + std::to_string(last);
            // The functions' signs: paid is negative.
            EXPECT_NEAR(-interest, ValueOf(Call("TOTI", loan, first, last)), tolerance) << what;
            EXPECT_NEAR(-principal, ValueOf(Call("TOTP", loan, first, last)), tolerance) << what;
        }
        const Text payment =
            TextFromUtf8("PMT(" + std::to_string(loan.amount) + ", 0, " +
                         std::to_string(loan.rate) + ", " + std::to_string(loan.periods) + ")");
        EXPECT_NEAR(-schedule->payment, ValueOf(payment), 1e-9 * loan.amount);
        EXPECT_NEAR(schedule->periods.back().balance, 0.0, 1e-6 * loan.amount);
    }
}

TEST_F(LoanScheduleTest, BalanceFollowsBal) {
    const Loan loan = kLoans[0];
    const std::optional<LoanSchedule> schedule =
        LoanScheduleOf(loan.amount, loan.rate, loan.periods);
    ASSERT_TRUE(schedule);
    for (const int k : {1, 12, 180, 359}) {
        const Text bal = TextFromUtf8("BAL(125000, 0.75, 360, " + std::to_string(k) + ")");
        EXPECT_NEAR(-schedule->periods[static_cast<std::size_t>(k - 1)].balance, ValueOf(bal), 1e-6)
            << k;
    }
}

TEST_F(LoanScheduleTest, TheFigureStacksPrincipalOnInterest) {
    const FigureResult result = BuildFigure(model, ParsePlotRequest(u"loan 10000 1 12").request);
    ASSERT_TRUE(result.error.empty());
    const PlotFigure& figure = result.figure;
    ASSERT_EQ(figure.series.size(), 3u);
    const PlotSeries& interest = figure.series[0];
    const PlotSeries& principal = figure.series[1];
    ASSERT_EQ(interest.rects.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(principal.rects[k].y0, interest.rects[k].y1) << k;
        EXPECT_NEAR(principal.rects[k].y1, 888.4878867834, 1e-6) << k; // the payment
    }
    EXPECT_TRUE(figure.series[2].rightAxis);
    EXPECT_EQ(figure.series[2].points.front().y, 10000);
}

TEST_F(LoanScheduleTest, NoScheduleWithoutPeriodsOrAPayment) {
    EXPECT_FALSE(LoanScheduleOf(1000, 1, 0));
    EXPECT_FALSE(LoanScheduleOf(1000, 1, 20000));
    const FigureResult result = BuildFigure(model, ParsePlotRequest(u"loan 1000 1 0.5").request);
    EXPECT_EQ(result.error, std::vector<Text>{u"No schedule for this loan"});
}

} // namespace

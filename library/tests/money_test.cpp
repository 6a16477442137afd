// The money functions, called through the contract class as the script library calls them:
// worked examples from published references, round trips over grids of rates, terms and
// signs, the failure paths with their message lines, and the options-driven helpers.

#include "library/tests/worked_cases.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using MoneyTest = WorkedCasesTest;

// Cash-flow signs as in the references: a loan received is positive, payments negative.
TEST_F(MoneyTest, PublishedAnnuityAndLoanExamples) {
    const Worked cases[] = {
        // Microsoft Excel function reference, PMT, example 1: 10,000 borrowed at 8 % a year,
        // repaid monthly over 10 months: -1,037.03 (shown to the cent).
        {"PMT(10000, 0, 8/12, 10)", [](auto& s) { return s.PMT(10000, 0, 8.0 / 12, 10); }, -1037.03,
         0.005},
        // Excel reference, PMT, example 2: saving 50,000 over 18 years at 6 % a year: -129.08.
        {"PMT(0, 50000, 0.5, 216)", [](auto& s) { return s.PMT(0, 50000, 0.5, 216); }, -129.08,
         0.005},
        // Excel reference, FV, example 2: 12 monthly deposits of 1,000 at 12 % a year:
        // 12,682.50.
        {"FV(0, -1000, 1, 12)", [](auto& s) { return s.FV(0, -1000, 1, 12); }, 12682.50, 0.005},
        // Excel reference, PV: an annuity of 500 a month for 20 years at 8 %: -59,777.15.
        {"PV(0, 500, 8/12, 240)", [](auto& s) { return s.PV(0, 500, 8.0 / 12, 240); }, -59777.15,
         0.005},
        // Excel reference, NPER, example 2: 1 % a period, payments -100, pv -1,000, fv
        // 10,000: 60.0821 periods.
        {"NPER(-1000, 10000, -100, 1)", [](auto& s) { return s.NPER(-1000, 10000, -100, 1); },
         60.0821, 0.00005},
        // Excel reference, RATE: 8,000 repaid by 48 monthly payments of 200: 9.24 % a year
        // (published to two decimals).
        {"RATE(8000, 0, -200, 48) x 12", [](auto& s) { return s.RATE(8000, 0, -200, 48) * 12; },
         9.24, 0.005},
        // Excel reference, CUMIPMT: 125,000 at 9 % a year over 30 years, interest in months 13
        // to 24: -11,135.23; in the first month: -937.50.
        {"TOTI(125000, 0.75, 360, 13, 24)",
         [](auto& s) { return s.TOTI(125000, 0.75, 360, 13, 24); }, -11135.23, 0.005},
        {"TOTI(125000, 0.75, 360, 1, 1)", [](auto& s) { return s.TOTI(125000, 0.75, 360, 1, 1); },
         -937.50, 0.005},
        // Excel reference, CUMPRINC: the same loan, principal in months 13 to 24:
        // -934.1071234; in the first month: -68.27827118.
        {"TOTP(125000, 0.75, 360, 13, 24)",
         [](auto& s) { return s.TOTP(125000, 0.75, 360, 13, 24); }, -934.1071234, 5e-7},
        {"TOTP(125000, 0.75, 360, 1, 1)", [](auto& s) { return s.TOTP(125000, 0.75, 360, 1, 1); },
         -68.27827118, 5e-9},
        // The CUMIPMT and CUMPRINC cases as the second year of the loan in years.
        {"LTotI(125000, 9, 30, 2) - LTotI(.., 1)",
         [](auto& s) { return s.LTotI(125000, 9, 30, 2) - s.LTotI(125000, 9, 30, 1); }, 11135.23,
         0.005},
        {"LTotP(125000, 9, 30, 2) - LTotP(.., 1)",
         [](auto& s) { return s.LTotP(125000, 9, 30, 2) - s.LTotP(125000, 9, 30, 1); }, 934.1071234,
         5e-7},
        // The PMT and RATE examples through the loan functions in years.
        {"LPay(10000, 8, 10/12)", [](auto& s) { return s.LPay(10000, 8, 10.0 / 12); }, 1037.03,
         0.005},
        {"LAmt(1037.03, 8, 10/12)", [](auto& s) { return s.LAmt(1037.03, 8, 10.0 / 12); }, 10000,
         0.05},
        {"LYrs(10000, 1037.03, 8) x 12", [](auto& s) { return s.LYrs(10000, 1037.03, 8) * 12; }, 10,
         0.001},
        {"LInt(8000, 200, 4)", [](auto& s) { return s.LInt(8000, 200, 4); }, 9.24, 0.005},
        // Compound-interest tables (future value of 1 at 3 % for 10 periods: 1.343916), as
        // inflation of 1,000 and its deflation.
        {"InfV(1000, 3, 10)", [](auto& s) { return s.InfV(1000, 3, 10); }, 1343.916, 0.0005},
        {"DefV(1343.916, 3, 10)", [](auto& s) { return s.DefV(1343.916, 3, 10); }, 1000, 0.0005},
    };
    ExpectWorked(cases);
}

// Cases whose results follow from the formulas directly.
TEST_F(MoneyTest, FunctionsOwnCases) {
    const Worked cases[] = {
        {"PMT(1000, 0, 1, 12)", [](auto& s) { return s.PMT(1000, 0, 1, 12); }, -88.84878867834168,
         1e-9},
        {"FV(-1000, -100, 1, 12)", [](auto& s) { return s.FV(-1000, -100, 1, 12); },
         2395.0753314516674, 1e-9},
        {"FV(-1000, -100, 1, 12.9): n truncated",
         [](auto& s) { return s.FV(-1000, -100, 1, 12.9); }, 2395.0753314516674, 1e-9},
        {"PV(0, -100, 1, 12)", [](auto& s) { return s.PV(0, -100, 1, 12); }, 1125.5077473484635,
         1e-9},
        {"PV(0, -100, 1, -0.5): n truncated to 0", [](auto& s) { return s.PV(0, -100, 1, -0.5); },
         0, 1e-12},
        {"NPER(1000, 0, -88.84878867834168, 1)",
         [](auto& s) { return s.NPER(1000, 0, -88.84878867834168, 1); }, 12, 1e-9},
        {"RATE(1000, 0, -88.84878867834168, 12)",
         [](auto& s) { return s.RATE(1000, 0, -88.84878867834168, 12); }, 1, 1e-4},
        {"BAL(1000, 1, 12, 0)", [](auto& s) { return s.BAL(1000, 1, 12, 0); }, -1000, 0},
        {"BAL(1000, 1, 12, 6)", [](auto& s) { return s.BAL(1000, 1, 12, 6); }, -514.92, 0.005},
        {"BAL(1000, 1, 12, 12)", [](auto& s) { return s.BAL(1000, 1, 12, 12); }, 0, 1e-9},
        {"BAL(1000, 1, 12.7, 6.9): n and p truncated",
         [](auto& s) { return s.BAL(1000, 1, 12.7, 6.9); }, -514.92, 0.005},
        {"TOTP(1000, 1, 12, 1, 12)", [](auto& s) { return s.TOTP(1000, 1, 12, 1, 12); }, -1000,
         1e-9},
        {"TOTI(1000, 1, 12, 1, 12)", [](auto& s) { return s.TOTI(1000, 1, 12, 1, 12); }, -66.19,
         0.005},
        {"LPay(10000, 6, 5)", [](auto& s) { return s.LPay(10000, 6, 5); }, 193.3280152942827, 1e-9},
        {"LAmt(193.3280152942827, 6, 5)", [](auto& s) { return s.LAmt(193.3280152942827, 6, 5); },
         10000, 1e-7},
        {"LYrs(10000, 193.3280152942827, 6)",
         [](auto& s) { return s.LYrs(10000, 193.3280152942827, 6); }, 5, 1e-9},
        {"LTotI(10000, 6, 5, 5)", [](auto& s) { return s.LTotI(10000, 6, 5, 5); }, 1599.68, 0.005},
        {"LTotP(10000, 6, 5, 1)", [](auto& s) { return s.LTotP(10000, 6, 5, 1); }, 1768.03, 0.005},
        {"LTotP(10000, 6, 5, 0.96): nearest month 12",
         [](auto& s) { return s.LTotP(10000, 6, 5, 0.96); }, 1768.03, 0.005},
        {"YR2MR(12)", [](auto& s) { return s.YR2MR(12); }, 0.9488792934583046, 1e-12},
        {"MR2YR(1)", [](auto& s) { return s.MR2YR(1); }, 12.682503013196978, 1e-12},
        {"DefV(1000, 3, 10)", [](auto& s) { return s.DefV(1000, 3, 10); }, 744.093914896725, 1e-9},
        {"InfV(1000, 3, 10)", [](auto& s) { return s.InfV(1000, 3, 10); }, 1343.9163793441223,
         1e-9},
        // Inflation of -100 % leaves nothing to deflate by: the value comes back as given.
        {"DefV(1000, -100, 10)", [](auto& s) { return s.DefV(1000, -100, 10); }, 1000, 0},
        {"IAPmt(100000, 8, 20, 3)", [](auto& s) { return s.IAPmt(100000, 8, 20, 3); }, -7925.47,
         0.005},
        {"IAPmt(100000, 8, 20, 0) is PMT",
         [](auto& s) { return s.IAPmt(100000, 8, 20, 0) - s.PMT(100000, 0, 8, 20); }, 0, 1e-8},
    };
    ExpectWorked(cases);
}

TEST_F(MoneyTest, ZeroRatesUseTheLinearForms) {
    const Worked cases[] = {
        {"FV(-1000, -100, 0, 12)", [](auto& s) { return s.FV(-1000, -100, 0, 12); }, 2200, 0},
        {"PV(0, -100, 0, 12)", [](auto& s) { return s.PV(0, -100, 0, 12); }, 1200, 0},
        {"PMT(1000, 0, 0, 10)", [](auto& s) { return s.PMT(1000, 0, 0, 10); }, -100, 0},
        {"PMT(1200, 0, 0, 4.8): n unchanged", [](auto& s) { return s.PMT(1200, 0, 0, 4.8); }, -250,
         1e-12},
        {"NPER(1200, 0, -100, 0)", [](auto& s) { return s.NPER(1200, 0, -100, 0); }, 12, 0},
        {"BAL(1200, 0, 12, 6)", [](auto& s) { return s.BAL(1200, 0, 12, 6); }, -600, 1e-12},
        {"TOTI(1200, 0, 12, 1, 12)", [](auto& s) { return s.TOTI(1200, 0, 12, 1, 12); }, 0, 1e-12},
        {"YR2MR(0)", [](auto& s) { return s.YR2MR(0); }, 0, 0},
        {"LPay(1200, 0, 1)", [](auto& s) { return s.LPay(1200, 0, 1); }, 100, 0},
    };
    ExpectWorked(cases);
}

// Without interest PMT and NPER return what they computed: a zero period count or payment
// fails only later, as the command's value.
TEST_F(MoneyTest, ZeroRateShortcutsAreNotChecked) {
    EXPECT_EQ(script.PMT(1000, 0, 0, 0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(script.NPER(1000, 0, 0, 0), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(script.NPER(0, 0, 0, 0)));
    EXPECT_FALSE(model.EvalError().HasError());
}

// pv paid now (negative) and fv received later (positive), the way every other function here
// and every financial calculator signs them.
TEST_F(MoneyTest, RateWithoutPaymentTakesTheCashFlowSigns) {
    const double rate = script.RATE(-15000, 20000, 0, 5);
    EXPECT_NEAR(rate, 5.9224, 0.00005) << "calculated " << rate;
    EXPECT_NEAR(script.PMT(-15000, 20000, rate, 5), 0.0, 1e-9) << "the rate needs no payment";
    const double doubling = (std::pow(2.0, 0.1) - 1.0) * 100.0;
    EXPECT_DOUBLE_EQ(script.RATE(1000, 2000, 0, 10), doubling) << "one sign, as before";
    EXPECT_DOUBLE_EQ(script.RATE(-1000, -2000, 0, 10), doubling);
    EXPECT_DOUBLE_EQ(script.RATE(1000, 2000, 0, 10), 7.177346253629313);
    EXPECT_FALSE(model.EvalError().HasError());
}

struct Failure {
    const char* what;
    Call call;
    Lines lines;
};

TEST_F(MoneyTest, FailuresReportTheirLines) {
    const Failure cases[] = {
        {"RATE without a solution",
         [](auto& s) { return s.RATE(1000, 0, 100, 12); },
         {u"ERROR Computing RATE(", u" 1000", u" 0", u" 100", u" 12)"}},
        {"RATE over negative periods",
         [](auto& s) { return s.RATE(1000, 0, -88.85, -12); },
         {u"ERROR Computing RATE(", u" 1000", u" 0", u" -88.85", u" -12)"}},
        {"RATE over half a period",
         [](auto& s) { return s.RATE(1000, 0, -88.85, 0.5); },
         {u"ERROR Computing RATE, no periods"}},
        {"RATE over no period",
         [](auto& s) { return s.RATE(1000, 2000, 0, 0); },
         {u"ERROR Computing RATE, no periods"}},
        {"RATE over -0.9 periods",
         [](auto& s) { return s.RATE(1000, 0, -88.85, -0.9); },
         {u"ERROR Computing RATE, no periods"}},
        {"PMT over no period",
         [](auto& s) { return s.PMT(1000, 0, 1, 0); },
         {u"ERROR PMT(", u" 1000", u" 0", u" 1", u" 0)"}},
        {"NPER that never gets there",
         [](auto& s) { return s.NPER(1000, 0, -5, 1); },
         {u"ERROR NPER(", u" 1000", u" 0", u" 1)"}},
        {"FV overflow shows n truncated",
         [](auto& s) { return s.FV(1e300, 0, 100, 1000.7); },
         {u"ERROR FV(", u" 1e+300", u" 0", u" 100", u" 1000)"}},
        {"InfV overflow",
         [](auto& s) { return s.InfV(1000, 3, 1e6); },
         {u"ERROR InfV(", u" 1000", u" 3", u" 1e+006)"}},
        {"YR2MR below -100 %", [](auto& s) { return s.YR2MR(-200); }, {u"ERROR YR2MR(", u" -200)"}},
        {"BAL with an unchecked infinite payment",
         [](auto& s) { return s.BAL(1000, 0, 0, 5); },
         {u"ERROR BAL(", u" 1000", u" 0", u" 0", u" 5)"}},
        {"BAL stops at its inner PMT",
         [](auto& s) { return s.BAL(1000, 1, 0, 5); },
         {u"ERROR PMT(", u" 1000", u" 0", u" 1", u" 0)"}},
        {"TOTI reports for itself",
         [](auto& s) { return s.TOTI(1000, 1, 0.5, 1.9, 12); },
         {u"ERROR TOTI(", u" 1000", u" 1", u" 0", u" 1", u" 12)"}},
        {"TOTP reports for itself",
         [](auto& s) { return s.TOTP(1000, 1, 0, 1, 12); },
         {u"ERROR TOTP(", u" 1000", u" 1", u" 0", u" 1", u" 12)"}},
        {"LPay over no month shows its PMT",
         [](auto& s) { return s.LPay(10000, 6, 0.05); },
         {u"ERROR PMT(", u" 10000", u" 0", u" 0.5", u" 0)"}},
        {"LInt over no month shows its RATE",
         [](auto& s) { return s.LInt(10000, 193, 0); },
         {u"ERROR Computing RATE, no periods"}},
        {"LTotI reports its TOTI",
         [](auto& s) { return s.LTotI(10000, 6, 0, 1); },
         {u"ERROR TOTI(", u" 10000", u" 0.5", u" 0", u" 1", u" 12)"}},
        {"LAmt stops at its PV",
         [](auto& s) { return s.LAmt(100, 12, 1e6); },
         {u"ERROR PV(", u" 0", u" -100", u" 1", u" 1.2e+007)"}},
    };
    for (const Failure& c : cases) {
        model.EvalError().Reset();
        EXPECT_EQ(c.call(script), ERROR_VALUE) << c.what;
        EXPECT_EQ(Messages(), c.lines) << c.what << ": " << Shown(Messages());
    }
}

TEST_F(MoneyTest, LoanFunctionNamesItselfForAnUncheckedInnerResult) {
    // No months without interest: PMT's unchecked -infinity becomes LPay's own failure.
    EXPECT_EQ(script.LPay(1200, 0, 0), ERROR_VALUE);
    EXPECT_EQ(Messages(), (Lines{u"ERROR LPay(", u" 1200", u" 0", u" 0)"})) << Shown(Messages());
}

TEST_F(MoneyTest, FailedRateTrialsLeaveNoMessage) {
    // Over 10,000 periods the trial rates 10 and 15 overflow PMT. The search still finds the
    // rate, and the record is cleared, an earlier line with it.
    model.EvalError().SetMessages({u"earlier"});
    const double rate = script.RATE(1000, 0, -10, 10000);
    EXPECT_NEAR(rate, 1.0, 1e-4) << "calculated " << rate;
    EXPECT_FALSE(model.EvalError().HasError()) << Shown(Messages());
    // When no trial fails, nothing is cleared.
    script.RATE(1000, 0, -88.84878867834168, 12);
    EXPECT_FALSE(model.EvalError().HasError());
    model.EvalError().SetMessages({u"earlier"});
    script.RATE(1000, 0, -88.84878867834168, 12);
    EXPECT_EQ(Messages(), Lines{u"earlier"});
}

TEST_F(MoneyTest, CompoundTotalsClearInnerFailures) {
    model.EvalError().SetMessages({u"earlier"});
    EXPECT_EQ(script.TOTP(1000, 1, 0, 1, 12), ERROR_VALUE);
    EXPECT_EQ(Messages(), (Lines{u"ERROR TOTP(", u" 1000", u" 1", u" 0", u" 1", u" 12)"}))
        << Shown(Messages());
}

// Round trips over rates (negative, zero, small and large), terms and cash-flow signs.
const double kRates[] = {-5, 0, 0.25, 1, 8, 25};
const double kTerms[] = {1, 12, 60, 360};
const double kAmounts[] = {-1000, 2500};
const double kPayments[] = {0, -50, 75};

TEST_F(MoneyTest, PresentValueOfFutureValueIsTheStart) {
    for (double i : kRates) {
        for (double n : kTerms) {
            for (double pv : kAmounts) {
                for (double pmt : kPayments) {
                    const double fv = script.FV(pv, pmt, i, n);
                    if (!std::isfinite(fv)) {
                        continue; // beyond the doubles: checked among the failures
                    }
                    const double back = script.PV(fv, pmt, i, n);
                    const double scale = std::fabs(pv) + std::fabs(pmt) * n;
                    EXPECT_NEAR(back, pv, 1e-9 * scale)
                        << "PV(FV(" << pv << ", " << pmt << ", " << i << ", " << n << "))";
                }
            }
        }
    }
    EXPECT_FALSE(model.EvalError().HasError()) << Shown(Messages());
}

// Growth of one unit over the term: where it is large, what is left to pay after the term is
// lost in rounding and the period count cannot be recovered.
double GrowthOver(double i, double n) {
    return std::pow(1.0 + i / 100.0, n);
}

TEST_F(MoneyTest, PeriodsOfPaymentAreTheTerm) {
    for (double i : kRates) {
        for (double n : kTerms) {
            if (GrowthOver(i, n) > 1e6) {
                continue;
            }
            for (double pv : kAmounts) {
                const double fv = -pv / 4; // a balloon of a quarter of the loan
                const double pmt = script.PMT(pv, fv, i, n);
                const double periods = script.NPER(pv, fv, pmt, i);
                EXPECT_NEAR(periods, n, 1e-6 * n)
                    << "NPER(" << pv << ", " << fv << ", PMT at " << i << " over " << n << ")";
            }
        }
    }
    EXPECT_FALSE(model.EvalError().HasError()) << Shown(Messages());
}

TEST_F(MoneyTest, RateOfPaymentIsTheRate) {
    const double rates[] = {0.1, 0.5, 1, 2.5, 7, 15};
    const double terms[] = {6, 24, 120, 360};
    const double balloons[] = {0, 0.5, -0.5}; // fv as a share of pv
    for (double i : rates) {
        for (double n : terms) {
            for (double pv : kAmounts) {
                for (double share : balloons) {
                    const double fv = share * pv;
                    const double pmt = script.PMT(pv, fv, i, n);
                    const double rate = script.RATE(pv, fv, pmt, n);
                    const std::string what = "RATE(" + std::to_string(pv) + ", " +
                                             std::to_string(fv) + ", PMT at " + std::to_string(i) +
                                             ", " + std::to_string(n) + ")";
                    ASSERT_NE(rate, ERROR_VALUE) << what << ": " << Shown(Messages());
                    EXPECT_NEAR(script.PMT(pv, fv, rate, n), pmt, 0.0001) << what;
                    EXPECT_NEAR(rate, i, 1e-3) << what;
                }
            }
        }
    }
}

TEST_F(MoneyTest, WholeLoanRepaysItsPrincipal) {
    for (double i : kRates) {
        for (double n : kTerms) {
            // The balance is a difference of amounts of the size of the grown loan.
            const double tolerance = 1e-12 * 1000 * std::max(1.0, GrowthOver(i, n));
            EXPECT_NEAR(script.TOTP(1000, i, n, 1, n), -1000, tolerance)
                << "TOTP over " << n << " periods at " << i;
            EXPECT_NEAR(script.BAL(1000, i, n, n), 0, tolerance)
                << "BAL after " << n << " periods at " << i;
        }
    }
    EXPECT_FALSE(model.EvalError().HasError()) << Shown(Messages());
}

TEST_F(MoneyTest, MonthlyAndYearlyRatesConvertBack) {
    for (double rate : {-50.0, -1.0, 0.0, 0.5, 6.0, 12.0, 100.0}) {
        EXPECT_NEAR(script.MR2YR(script.YR2MR(rate)), rate, 1e-9 * (1 + std::fabs(rate)))
            << "MR2YR(YR2MR(" << rate << "))";
    }
}

TEST_F(MoneyTest, TipAndTaxShowTheirShare) {
    struct Case {
        double tipRate;
        double taxRate;
        double amount;
        double withTip;
        Text tipLine;
        double withTax;
        Text taxLine;
    };
    const Case cases[] = {
        {0.15, 0.0, 10, 11.5, u"Tip: 1.50 On: 10.00", 10, u"Tax: 0.00 On: 10.00"},
        {0.2, 0.0825, 40, 48, u"Tip: 8.00 On: 40.00", 43.3, u"Tax: 3.30 On: 40.00"},
        {0.18, 0.07, -12.5, -14.75, u"Tip: -2.25 On: -12.50", -13.375, u"Tax: -0.88 On: -12.50"},
    };
    for (const Case& c : cases) {
        model.tipRate = c.tipRate;
        model.taxRate = c.taxRate;
        EXPECT_DOUBLE_EQ(script.wTip(c.amount), c.withTip) << "wTip(" << c.amount << ")";
        EXPECT_EQ(model.MessageLines(), Lines{c.tipLine});
        EXPECT_DOUBLE_EQ(script.wTax(c.amount), c.withTax) << "wTax(" << c.amount << ")";
        EXPECT_EQ(model.MessageLines(), Lines{c.taxLine});
    }
    EXPECT_EQ(script.wTip(std::numeric_limits<double>::infinity()), ERROR_VALUE);
    EXPECT_EQ(Messages(), (Lines{u"ERROR wTip(", u" inf)"}));
}

TEST_F(MoneyTest, ExchangeUsesTheRatioOrOne) {
    struct Case {
        double ratio;
        double amount;
        double toDomestic;
        double toForeign;
    };
    const Case cases[] = {
        {2100, 2100, 1, 4410000}, {2100, 1, 1.0 / 2100, 2100},
        {0, 50, 50, 50},  // no ratio: one for one
        {-3, 50, 50, 50}, // nor a negative one
        {0.5, 10, 20, 5},
    };
    for (const Case& c : cases) {
        model.exchangeRate = c.ratio;
        EXPECT_DOUBLE_EQ(script.FX2D(c.amount), c.toDomestic) << "FX2D at ratio " << c.ratio;
        EXPECT_DOUBLE_EQ(script.D2FX(c.amount), c.toForeign) << "D2FX at ratio " << c.ratio;
    }
    EXPECT_FALSE(model.EvalError().HasError());
}

} // namespace

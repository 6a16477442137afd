// The bond operations, called through the contract class: published price, yield and
// duration examples in both bases, round trips of price and yield, and the failure paths.

#include "library/tests/worked_cases.h"
#include "platform/oledate/calendar.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BondsTest = WorkedCasesTest;

double Day(int year, int month, int day) {
    return DayNumberFromCivil({year, month, day});
}

// A ten-year bond of 15 January 2001 to 15 January 2011, coupon 8 %, two coupons a year.
const double kIssue = Day(2001, 1, 15);
const double kMaturity = Day(2011, 1, 15);
const double kApril = Day(2001, 4, 15);

TEST_F(BondsTest, PublishedExamples) {
    const Worked cases[] = {
        // Microsoft Excel function reference, PRICE example: settled 15 February 2008,
        // maturing 15 November 2017, coupon 5.75 %, yield 6.5 %, two coupons a year, 30/360:
        // 94.63436.
        {"BPrcC3 Excel PRICE",
         [](auto& s) { return s.BPrcC3(Day(2008, 2, 15), Day(2017, 11, 15), 100, 5.75, 2, 6.5); },
         94.63436, 5e-6},
        // Excel reference, YIELD example: settled 15 February 2008, maturing 15 November
        // 2016, coupon 5.75 %, price 95.04287, two coupons a year, 30/360: 6.5 %.
        {"BYld3 Excel YIELD",
         [](auto& s) {
             return s.BYld3(Day(2008, 2, 15), Day(2016, 11, 15), 100, 5.75, 2, 95.04287);
         },
         6.5, 1e-5},
        // Excel reference, DURATION example: settled 1 January 2018, maturing 1 January 2026,
        // coupon 8 %, yield 9 %, two coupons a year, actual/actual: 5.993775 years. The
        // duration here is a difference quotient over 0.2 points of yield, close to the
        // analytic value to about 1e-5.
        {"BDurA Excel DURATION",
         [](auto& s) { return s.BDurA(Day(2018, 1, 1), Day(2026, 1, 1), 100, 8, 2, 9); }, 5.993775,
         1e-4},
        // Excel reference, MDURATION example: the same terms from 1 January 2008 to 1 January
        // 2016: 5.73567.
        {"BMDurA Excel MDURATION",
         [](auto& s) { return s.BMDurA(Day(2008, 1, 1), Day(2016, 1, 1), 100, 8, 2, 9); }, 5.73567,
         1e-4},
        // Fabozzi, Bond Markets, Analysis and Strategies, pricing a bond: a 20-year 10 % bond,
        // par 1,000, two coupons a year, required yield 11 %: 919.77.
        {"BPrcC3 Fabozzi 20-year 10 % at 11 %",
         [](auto& s) { return s.BPrcC3(Day(2001, 1, 15), Day(2021, 1, 15), 1000, 10, 2, 11); },
         919.77, 0.005},
        {"BPrcCA the same in actual/actual",
         [](auto& s) { return s.BPrcCA(Day(2001, 1, 15), Day(2021, 1, 15), 1000, 10, 2, 11); },
         919.77, 0.005},
        // QuantLib 1.29, FixedRateBond with ActualActual(ISMA) and the yield compounded at
        // the coupon frequency (BondFunctions cleanPrice, accruedAmount, yield): a 6.5 % bond
        // from 1 March 2004 to 15 August 2013 at 7.25 %: clean 94.925199, full 95.193056;
        // yield 7.086898 % for the clean price 96.
        {"BPrcCA QuantLib ISMA",
         [](auto& s) { return s.BPrcCA(Day(2004, 3, 1), Day(2013, 8, 15), 100, 6.5, 2, 7.25); },
         94.925199, 1e-6},
        {"BPrcFA QuantLib ISMA",
         [](auto& s) { return s.BPrcFA(Day(2004, 3, 1), Day(2013, 8, 15), 100, 6.5, 2, 7.25); },
         95.193056, 1e-6},
        {"BYldA QuantLib ISMA",
         [](auto& s) { return s.BYldA(Day(2004, 3, 1), Day(2013, 8, 15), 100, 6.5, 2, 96); },
         7.086898, 1e-5},
        // QuantLib as above, quarterly: 4 % from 10 June 2020 to 30 September 2027 at 3.1 %:
        // clean 105.861894; yield 3.303965 % for the clean price 104.5.
        {"BPrcCA QuantLib ISMA quarterly",
         [](auto& s) { return s.BPrcCA(Day(2020, 6, 10), Day(2027, 9, 30), 100, 4, 4, 3.1); },
         105.861894, 1e-6},
        {"BYldA QuantLib ISMA quarterly",
         [](auto& s) { return s.BYldA(Day(2020, 6, 10), Day(2027, 9, 30), 100, 4, 4, 104.5); },
         3.303965, 1e-5},
    };
    ExpectWorked(cases);
}

TEST_F(BondsTest, TenYearBondCases) {
    const Worked cases[] = {
        {"DC360 forward", [](auto& s) { return s.DC360(kIssue, kMaturity); }, 3600, 0},
        {"DC360 backward", [](auto& s) { return s.DC360(kMaturity, kIssue); }, -3600, 0},
        {"DC360 ignores the time of day",
         [](auto& s) { return s.DC360(kIssue + 0.9, kMaturity + 0.2); }, 3600, 0},
        {"BCpnN on a coupon date", [](auto& s) { return s.BCpnN(kIssue, kMaturity, 2); }, 21, 0},
        {"BCpnN between coupons", [](auto& s) { return s.BCpnN(kApril, kMaturity, 2); }, 20, 0},
        {"BCpnN at noon of a coupon date",
         [](auto& s) { return s.BCpnN(kIssue + 0.5, kMaturity, 2); }, 20, 0},
        {"BCpnN quarterly", [](auto& s) { return s.BCpnN(kApril, kMaturity, 4); }, 40, 0},
        {"BCpnN settled after maturity",
         [](auto& s) { return s.BCpnN(kMaturity + 1, kMaturity, 2); }, 0, 0},
        // On a coupon date the full price holds that day's coupon.
        {"BPrcF3 on a coupon date",
         [](auto& s) { return s.BPrcF3(kIssue, kMaturity, 100, 8, 2, 8); }, 104, 1e-9},
        {"BPrcC3 on a coupon date",
         [](auto& s) { return s.BPrcC3(kIssue, kMaturity, 100, 8, 2, 8); }, 100, 1e-9},
        {"BPrcF3 in April", [](auto& s) { return s.BPrcF3(kApril, kMaturity, 100, 8, 2, 8); },
         101.98039, 5e-6},
        {"BPrcC3 in April", [](auto& s) { return s.BPrcC3(kApril, kMaturity, 100, 8, 2, 8); },
         99.98039, 5e-6},
        {"BPrcFA in April", [](auto& s) { return s.BPrcFA(kApril, kMaturity, 100, 8, 2, 8); },
         101.96934, 5e-6},
        {"BPrcCA in April", [](auto& s) { return s.BPrcCA(kApril, kMaturity, 100, 8, 2, 8); },
         99.98039, 5e-6},
        // At noon of a coupon date the coupon is gone: in 30/360 the new period starts that
        // day (the full price is again a par bond's 104), in actual/actual the whole period
        // is still to run (100).
        {"BPrcF3 at noon of a coupon date",
         [](auto& s) { return s.BPrcF3(kIssue + 0.5, kMaturity, 100, 8, 2, 8); }, 104, 1e-9},
        {"BPrcFA at noon of a coupon date",
         [](auto& s) { return s.BPrcFA(kIssue + 0.5, kMaturity, 100, 8, 2, 8); }, 100, 1e-9},
        {"BYld3 at par", [](auto& s) { return s.BYld3(kIssue, kMaturity, 100, 8, 2, 100); }, 8,
         1e-6},
        {"BMDur3", [](auto& s) { return s.BMDur3(kIssue, kMaturity, 100, 8, 2, 8); }, 6.7953, 5e-5},
        {"BDur3", [](auto& s) { return s.BDur3(kIssue, kMaturity, 100, 8, 2, 8); }, 7.0671, 5e-5},
        {"ZPrc3", [](auto& s) { return s.ZPrc3(kIssue, kMaturity, 100, 2, 8); }, 45.6387, 5e-5},
        {"ZPrcA", [](auto& s) { return s.ZPrcA(kIssue, kMaturity, 100, 2, 8); }, 45.6387, 5e-5},
        {"ZDur3", [](auto& s) { return s.ZDur3(kIssue, kMaturity, 100, 2, 8); }, 10.0002, 5e-5},
        // Settled on the maturity day: the last coupon and the maturity value; nothing moves
        // with the yield.
        {"BPrcF3 on the maturity day",
         [](auto& s) { return s.BPrcF3(kMaturity, kMaturity, 100, 8, 2, 8); }, 104, 0},
        {"BPrcC3 on the maturity day",
         [](auto& s) { return s.BPrcC3(kMaturity, kMaturity, 100, 8, 2, 8); }, 100, 0},
        {"ZPrcA on the maturity day",
         [](auto& s) { return s.ZPrcA(kMaturity, kMaturity, 100, 2, 8); }, 100, 0},
        {"BMDur3 on the maturity day",
         [](auto& s) { return s.BMDur3(kMaturity, kMaturity, 100, 8, 2, 8); }, 0, 0},
        // A bond worth nothing at the start of the search has yield 0.
        {"BYld3 of a worthless bond",
         [](auto& s) { return s.BYld3(kApril, kMaturity, 0, 0, 2, 5); }, 0, 0},
    };
    ExpectWorked(cases);
}

// Price and yield for both bases, zero and coupon bonds, every usual frequency, low to high
// yields, settled on a coupon date and between coupons.
TEST_F(BondsTest, YieldOfPriceIsTheYield) {
    using Price = double (CDLLIFaceParent::*)(double, double, double, double, double, double);
    using ZeroPrice = double (CDLLIFaceParent::*)(double, double, double, double, double);
    struct Basis {
        const char* name;
        Price price;
        Price yield;
        ZeroPrice zeroPrice;
        ZeroPrice zeroYield;
    };
    const Basis bases[] = {
        {"30/360", &CDLLIFaceParent::BPrcC3, &CDLLIFaceParent::BYld3, &CDLLIFaceParent::ZPrc3,
         &CDLLIFaceParent::ZYld3},
        {"actual", &CDLLIFaceParent::BPrcCA, &CDLLIFaceParent::BYldA, &CDLLIFaceParent::ZPrcA,
         &CDLLIFaceParent::ZYldA},
    };
    const double settlements[] = {Day(2003, 3, 31), Day(2003, 6, 30), Day(2004, 1, 20)};
    const double maturity = Day(2013, 6, 30);
    int solved = 0;
    for (const Basis& basis : bases) {
        for (double sd : settlements) {
            for (double freq : {1.0, 2.0, 4.0, 12.0}) {
                for (double yld : {0.5, 3.0, 8.0, 15.0}) {
                    const std::string what = std::string(basis.name) + " settled " +
                                             std::to_string(sd) + ", " + std::to_string(freq) +
                                             " a year, yield " + std::to_string(yld);
                    const double zero = (script.*basis.zeroPrice)(sd, maturity, 100, freq, yld);
                    EXPECT_NEAR((script.*basis.zeroYield)(sd, maturity, 100, freq, zero), yld, 1e-4)
                        << "zero bond, " << what;
                    for (double cr : {4.0, 9.0}) {
                        const double price =
                            (script.*basis.price)(sd, maturity, 100, cr, freq, yld);
                        EXPECT_NEAR((script.*basis.yield)(sd, maturity, 100, cr, freq, price), yld,
                                    1e-4)
                            << "coupon " << cr << ", " << what;
                    }
                    solved += 3;
                }
            }
        }
    }
    EXPECT_EQ(solved, 2 * 3 * 4 * 4 * 3);
    EXPECT_FALSE(model.EvalError().HasError()) << Shown(Messages());
}

// A zero-coupon bond's Macaulay duration is its time to maturity in years: the coupon periods
// still to run over the frequency.
TEST_F(BondsTest, ZeroCouponDurationIsTheTimeToMaturity) {
    struct Case {
        double sd;
        double md;
        double freq;
        double years;
    };
    const Case cases[] = {
        {kIssue, kMaturity, 2, 10},
        {kApril, kMaturity, 2, 9.75},
        {kApril, kMaturity, 1, 9.75},
        {Day(2001, 2, 15), kMaturity, 12, 9 + 11.0 / 12},
    };
    for (const Case& c : cases) {
        for (double yld : {2.0, 6.0, 12.0}) {
            EXPECT_NEAR(script.ZDur3(c.sd, c.md, 100, c.freq, yld), c.years, 2e-3)
                << c.freq << " a year at " << yld;
            const double modified = script.ZMDur3(c.sd, c.md, 100, c.freq, yld);
            EXPECT_DOUBLE_EQ(script.ZDur3(c.sd, c.md, 100, c.freq, yld),
                             modified * (yld / 100 / c.freq + 1))
                << "Macaulay from modified, " << c.freq << " a year at " << yld;
        }
    }
}

TEST_F(BondsTest, ZeroCouponPriceIsThePresentValue) {
    for (double freq : {1.0, 2.0, 4.0}) {
        for (double yld : {1.0, 5.0, 9.5}) {
            const double periods = script.BCpnN(kIssue, kMaturity, freq) - 1;
            EXPECT_NEAR(script.ZPrc3(kIssue, kMaturity, 100, freq, yld),
                        -script.PV(100, 0, yld / freq, periods), 1e-9)
                << freq << " a year at " << yld;
        }
    }
}

struct Failure {
    const char* name;
    Call call;
};

// sd one day after md for every function that refuses it.
TEST_F(BondsTest, SettlementAfterMaturityIsRefused) {
    const double sd = kMaturity + 1;
    const double md = kMaturity;
    const Failure cases[] = {
        {"BPrcF3", [&](auto& s) { return s.BPrcF3(sd, md, 100, 8, 2, 8); }},
        {"BPrcC3", [&](auto& s) { return s.BPrcC3(sd, md, 100, 8, 2, 8); }},
        {"BPrcFA", [&](auto& s) { return s.BPrcFA(sd, md, 100, 8, 2, 8); }},
        {"BPrcCA", [&](auto& s) { return s.BPrcCA(sd, md, 100, 8, 2, 8); }},
        {"BYld3", [&](auto& s) { return s.BYld3(sd, md, 100, 8, 2, 100); }},
        {"BYldA", [&](auto& s) { return s.BYldA(sd, md, 100, 8, 2, 100); }},
        {"ZPrc3", [&](auto& s) { return s.ZPrc3(sd, md, 100, 2, 8); }},
        {"ZPrcA", [&](auto& s) { return s.ZPrcA(sd, md, 100, 2, 8); }},
        {"ZYld3", [&](auto& s) { return s.ZYld3(sd, md, 100, 2, 50); }},
        {"ZYldA", [&](auto& s) { return s.ZYldA(sd, md, 100, 2, 50); }},
        {"ZDur3", [&](auto& s) { return s.ZDur3(sd, md, 100, 2, 8); }},
        {"ZDurA", [&](auto& s) { return s.ZDurA(sd, md, 100, 2, 8); }},
        {"BDur3", [&](auto& s) { return s.BDur3(sd, md, 100, 8, 2, 8); }},
        {"BDurA", [&](auto& s) { return s.BDurA(sd, md, 100, 8, 2, 8); }},
        {"ZMDur3", [&](auto& s) { return s.ZMDur3(sd, md, 100, 2, 8); }},
        {"ZMDurA", [&](auto& s) { return s.ZMDurA(sd, md, 100, 2, 8); }},
        {"BMDur3", [&](auto& s) { return s.BMDur3(sd, md, 100, 8, 2, 8); }},
        {"BMDurA", [&](auto& s) { return s.BMDurA(sd, md, 100, 8, 2, 8); }},
    };
    for (const Failure& c : cases) {
        model.EvalError().Reset();
        EXPECT_EQ(c.call(script), ERROR_VALUE) << c.name;
        const Text name(c.name, c.name + std::char_traits<char>::length(c.name));
        EXPECT_EQ(Messages(), Lines{u"ERROR " + name + u", settle date after maturity"})
            << Shown(Messages());
    }
    // Compared before truncation: later in the same day is after maturity too.
    model.EvalError().Reset();
    EXPECT_EQ(script.BPrcF3(md + 0.5, md, 100, 8, 2, 8), ERROR_VALUE);
    EXPECT_EQ(Messages(), Lines{u"ERROR BPrcF3, settle date after maturity"});
}

TEST_F(BondsTest, FailuresNameTheFunction) {
    struct Case {
        const char* what;
        Call call;
        Lines lines;
    };
    const Case cases[] = {
        // No yield gives a negative price; from the second start value the search runs out.
        {"coupon yield without a solution",
         [](auto& s) { return s.BYld3(kApril, kMaturity, 100, 8, 2, -10); },
         {u"ERROR BYld3"}},
        {"zero yield without a solution",
         [](auto& s) { return s.ZYldA(kApril, kMaturity, 100, 2, -10); },
         {u"ERROR ZYldA"}},
        {"duration of a worthless bond",
         [](auto& s) { return s.BMDur3(kApril, kMaturity, 0, 0, 2, 8); },
         {u"ERROR BMDur3"}},
        {"no coupons a year",
         [](auto& s) { return s.BPrcF3(kIssue, kMaturity, 100, 8, 0.5, 8); },
         {u"ERROR BPrcF3"}},
        {"more than twelve coupons a year",
         [](auto& s) { return s.ZPrcA(kIssue, kMaturity, 100, 13, 8); },
         {u"ERROR ZPrcA"}},
        {"coupon count without coupons",
         [](auto& s) { return s.BCpnN(kIssue, kMaturity, 0); },
         {u"ERROR BCpnN"}},
        {"a date beyond the calendar", [](auto& s) { return s.DC360(0, 3e6); }, {u"ERROR DC360"}},
        {"a date that is not a number",
         [](auto& s) { return s.DC360(std::nan(""), kMaturity); },
         {u"ERROR DC360"}},
        {"a maturity beyond the calendar",
         [](auto& s) { return s.BDurA(kIssue, 3e6, 100, 8, 2, 8); },
         {u"ERROR BDurA"}},
        {"a price overflow",
         [](auto& s) { return s.ZPrc3(kIssue, kMaturity, 1e308, 2, -50); },
         {u"ERROR ZPrc3"}},
    };
    for (const Case& c : cases) {
        model.EvalError().Reset();
        EXPECT_EQ(c.call(script), ERROR_VALUE) << c.what;
        EXPECT_EQ(Messages(), c.lines) << c.what << ": " << Shown(Messages());
    }
}

} // namespace

// The time-period and workday functions scripts call: conversions between days and hours,
// minutes and seconds, the workday functions on the model's shift and calendar, the limit of
// WDAdd, and the note on dates outside 1901 to 2099. The options record's calendar is the
// model's (engine/tests).

#include "calculation/tests/civil_days.h"
#include "library/olvane_environment.h"
#include "library/tests/stand_in_model.h"
#include "platform/oledate/oledate.h"
#include "shared/dll_iface_parent.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using civil_days::At;
using civil_days::DayNumber;
using civil_days::WeekdayOf;
using Lines = std::vector<Text>;

constexpr double kHour = 1.0 / 24.0;
constexpr double kTolerance = 1e-9;
const Text kOutsideNote = u"Workday calculations are good from Jan 1, 1901 to Dec 31 2099";

class WorkdaysTest : public ::testing::Test {
protected:
    // The calendar's cycle starts in the current year, as the model's does.
    WorkdaysTest() { model.calendar = CDayStateArray(LocalNowFields().year); }

    const Lines& Errors() { return model.EvalError().Messages(); }
    const Lines& Notes() { return model.MessageLines(); }

    StandInModel model;
    COlvaneironment environment{model};
    CDLLIFaceParent& script = environment;
};

TEST_F(WorkdaysTest, PeriodsAreDays) {
    EXPECT_DOUBLE_EQ(script.DHMS(1, 12, 0, 0), 1.5);
    EXPECT_DOUBLE_EQ(script.DHMS(2, 6, 30, 36), 2.0 + 23436.0 / 86400.0);
    EXPECT_DOUBLE_EQ(script.DHMS(0, -12, 0, 0), -0.5);
    EXPECT_DOUBLE_EQ(script.Hr(6), 0.25);
    EXPECT_DOUBLE_EQ(script.Min(90), 0.0625);
    EXPECT_DOUBLE_EQ(script.Sec(43200), 0.5);
    EXPECT_EQ(script.Day(2.75), 2.75);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(WorkdaysTest, WorkTimeAndClockTimeConvertByTheShiftLength) {
    EXPECT_DOUBLE_EQ(script.WD2T(1), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(script.T2WD(1), 3.0);
    model.workStart = 22 * kHour;
    model.workEnd = 1.0 + 4 * kHour;
    EXPECT_DOUBLE_EQ(script.WD2T(2), 0.5);
    EXPECT_DOUBLE_EQ(script.T2WD(0.5), 2.0);
}

TEST_F(WorkdaysTest, AZeroShiftMakesClockTimeInfiniteWorkTime) {
    model.workEnd = model.workStart;
    EXPECT_TRUE(std::isinf(script.T2WD(1)));
    EXPECT_FALSE(model.EvalError().HasError());
}

// Monday 6 March 2023 and the days after it.
double March2023(unsigned day, int hour) {
    return At(2023, 3, day, hour);
}

TEST_F(WorkdaysTest, TheDefaultsWorkMondayToFridayNineToFive) {
    ASSERT_EQ(WeekdayOf(DayNumber(2023, 3, 6)), 1);
    EXPECT_NEAR(script.WDAdd(March2023(10, 15), 0.5), March2023(13, 11), kTolerance);
    EXPECT_NEAR(script.WDSub(March2023(6, 13), March2023(7, 11)), 0.75, kTolerance);
    // One day of clock time is three workdays.
    EXPECT_NEAR(script.WDTAdd(March2023(6, 9), 1.0), March2023(8, 17), kTolerance);
    EXPECT_TRUE(Notes().empty());
}

TEST_F(WorkdaysTest, TheShiftAndCalendarOfTheOptionsApply) {
    model.workStart = 22 * kHour;
    model.workEnd = 1.0 + 6 * kHour;
    EXPECT_NEAR(script.WDAdd(March2023(6, 23), 0.5), March2023(7, 3), kTolerance);
    EXPECT_NEAR(script.WDSub(March2023(7, 2), March2023(7, 23)), 0.625, kTolerance);

    // Tuesday off: Monday's shift still runs into Tuesday, the next one starts on Wednesday.
    model.calendar.MarkRange(DayNumber(2023, 3, 7), DayNumber(2023, 3, 7), true);
    EXPECT_NEAR(script.WDAdd(March2023(6, 23), 1.5), March2023(9, 3), kTolerance);
}

TEST_F(WorkdaysTest, WDAddRunsUpToTheLimitEitherWay) {
    const double start = March2023(6, 9);
    for (double days : {36525.0, -36525.0}) {
        const double reached = script.WDAdd(start, days);
        EXPECT_FALSE(script.IsErrorValue(reached)) << days;
        EXPECT_TRUE(std::isfinite(reached)) << days;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(WorkdaysTest, WDAddFailsBeyondTheLimit) {
    struct Case {
        double days;
        Lines expected;
    };
    const Case cases[] = {
        {36526.0, {u"ERROR WDAdd days > 36525:(", u" 36526)"}},
        {-36526.0, {u"ERROR WDAdd days > 36525:(", u" -36526)"}},
        {36525.5, {u"ERROR WDAdd days > 36525:(", u" 36525.5)"}},
        {1e9, {u"ERROR WDAdd days > 36525:(", u" 1e+009)"}},
    };
    for (const Case& c : cases) {
        model.EvalError().Reset();
        EXPECT_TRUE(script.IsErrorValue(script.WDAdd(March2023(6, 9), c.days))) << c.days;
        EXPECT_EQ(Errors(), c.expected) << c.days;
    }
}

TEST_F(WorkdaysTest, WDTAddFailsThroughWDAdd) {
    // 20000 days of clock time are 60000 workdays.
    EXPECT_TRUE(script.IsErrorValue(script.WDTAdd(March2023(6, 9), 20000.0)));
    EXPECT_EQ(Errors(), (Lines{u"ERROR WDAdd days > 36525:(", u" 60000)"}));
}

TEST_F(WorkdaysTest, DatesOutsideNineteenOhOneToTwentyNinetyNineAreWorkedWithANote) {
    struct Case {
        const char* what;
        double first;
        double second;
        bool noted;
    };
    const Case cases[] = {
        {"first moment of 1901", At(1901, 1, 1, 0), At(1901, 1, 2, 0), false},
        {"last minute of 2099", At(2099, 12, 31, 23, 59), At(2099, 12, 30, 9), false},
        {"last minute of 1900", At(1900, 12, 31, 23, 59), At(1901, 1, 3, 0), true},
        {"first moment of 2100", At(2100, 1, 1, 0), At(2099, 12, 1, 0), true},
        {"before day 0", -400.5, At(1950, 1, 1, 0), true},
    };
    for (const Case& c : cases) {
        model.SetMessageLines({});
        const double between = script.WDSub(c.first, c.second);
        EXPECT_TRUE(std::isfinite(between)) << c.what;
        EXPECT_EQ(Notes(), c.noted ? Lines{kOutsideNote} : Lines{}) << c.what;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(WorkdaysTest, AResultAfter2099IsNoted) {
    ASSERT_EQ(WeekdayOf(DayNumber(2099, 12, 31)), 4);
    const double reached = script.WDAdd(At(2099, 12, 31, 15), 1.0);
    EXPECT_GT(reached, DayNumber(2100, 1, 1));
    EXPECT_EQ(Notes(), Lines{kOutsideNote});
    model.SetMessageLines({});
    script.WDAdd(At(2099, 12, 31, 15), 0.25);
    EXPECT_TRUE(Notes().empty());
}

TEST_F(WorkdaysTest, TheNoteIsAddedOnceAfterLinesAlreadyThere) {
    model.SetMessageLines({u"from the script"});
    script.WDAdd(DayNumber(1899, 1, 2), 1.0);
    script.WDSub(DayNumber(2150, 1, 1), DayNumber(2150, 2, 1));
    EXPECT_EQ(Notes(), (Lines{u"from the script", kOutsideNote}));
}

} // namespace

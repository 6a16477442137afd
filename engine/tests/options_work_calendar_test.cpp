// The options record's workday calendar: Monday to Friday from its first year, and copied with
// the record.

#include "calculation/tests/civil_days.h"
#include "engine/options_setting.h"

#include <gtest/gtest.h>

namespace {

using civil_days::DayNumber;
using civil_days::WeekdayOf;

TEST(OptionsWorkCalendar, NewOptionsWorkMondayToFridayFromTheirFirstYear) {
    const COptionsSetting options;
    const CDayStateArray& calendar = options.workCalendar;
    EXPECT_EQ(calendar.windowStart, DayNumber(options.firstWorkYear, 1, 1));
    EXPECT_EQ(calendar.windowEnd, DayNumber(options.firstWorkYear + 27, 12, 31));
    for (int day = DayNumber(2020, 1, 1); day <= DayNumber(2021, 12, 31); ++day) {
        const int weekday = WeekdayOf(day);
        EXPECT_EQ(calendar.IsOff(day), weekday == 0 || weekday == 6) << day;
    }
}

TEST(OptionsWorkCalendar, ACopyCarriesTheCalendarAndIsIndependent) {
    COptionsSetting options;
    options.workCalendar.MarkRange(DayNumber(2024, 12, 24), DayNumber(2024, 12, 26), true);
    COptionsSetting copy = options;
    EXPECT_EQ(copy.workCalendar.monthWords, options.workCalendar.monthWords);
    EXPECT_EQ(copy.workCalendar.yearTypes, options.workCalendar.yearTypes);
    copy.workCalendar.ToggleWeekday(3);
    copy.workCalendar.SetWindow(1990);
    EXPECT_NE(copy.workCalendar.monthWords, options.workCalendar.monthWords);
    EXPECT_EQ(options.workCalendar.windowStart, DayNumber(options.firstWorkYear, 1, 1));
    EXPECT_FALSE(options.workCalendar.IsOff(DayNumber(2024, 12, 18)));
}

} // namespace

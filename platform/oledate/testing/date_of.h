#pragma once

// Tests' shorthand for the automation date of a calendar date and time.

#include "platform/oledate/oledate.h"

#include <gtest/gtest.h>

inline double DateOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    SystemTime time;
    time.year = year;
    time.month = month;
    time.day = day;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    double date = 0.0;
    EXPECT_TRUE(SystemTimeToVariantTime(time, date));
    return date;
}

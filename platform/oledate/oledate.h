#pragma once
// Automation dates: days since 30 December 1899; the fraction is the time of day. Before that
// day the fraction still counts forward within the day, so -1.25 is 29 December 1899 06:00.
// Valid range: 1 January 100 to 31 December 9999.

#include "platform/text/text.h"

#include <cstdint>
#include <optional>

struct SystemTime {
    int year = 0;         // 100 .. 9999
    int month = 0;        // 1 .. 12
    int dayOfWeek = 0;    // 0 Sunday .. 6 Saturday
    int day = 0;          // 1 .. 31
    int hour = 0;         // 0 .. 23
    int minute = 0;       // 0 .. 59
    int second = 0;       // 0 .. 59
    int milliseconds = 0; // always 0 from a conversion: times round to the nearest second
};

constexpr double kMinDate = -657434.0;        // 1 January 100
constexpr double kMaxDate = 2958465.99999999; // 31 December 9999, end of day

// Rounds to the nearest second; fails outside the valid range or on NaN. The whole part decides
// the day; rounding may carry into the next day, except on the last day, which ends at 23:59:59.
bool VariantTimeToSystemTime(double date, SystemTime& out);
// Fails on fields out of range (month 1..12, day valid for the month, hour 0..23 ...).
// Milliseconds (0..999) count in the fraction; dayOfWeek is ignored.
bool SystemTimeToVariantTime(const SystemTime& time, double& out);

// US English texts (locale 1033). Fields out of range give an empty text; the long date names
// the weekday of the date, whatever dayOfWeek holds.
Text FormatShortDate(const SystemTime& time);   // M/d/yyyy: "1/1/1999"
Text FormatTime24(const SystemTime& time);      // H:mm:ss: "13:20:00"
Text FormatLongDate(const SystemTime& time);    // dddd, MMMM dd, yyyy: "Friday, January 01, 1999"
Text FormatDefaultTime(const SystemTime& time); // h:mm:ss tt: "1:20:00 PM"

// The text of a date value as automation conversion writes it: short date, a blank and the
// default time; the date alone when there is no time of day, the time alone on day 0.
std::optional<Text> DateToText(double date);
// Reads what users and scripts write for a date or time: "1/1/1999", "1/1/99 13:20",
// "1:20:00 PM", "January 1, 1999", "1 Jan 1999 10:00", "1999-01-01". Two-digit years 0..29 are
// 2000..2029, 30..99 are 1930..1999.
std::optional<double> DateFromText(TextView text);

// Local wall-clock time now, in fields to the millisecond and as an automation date; both read
// the same clock, so a value cut to the second never runs ahead of one that is not.
SystemTime LocalNowFields();
double LocalNowAsDate();

// The device's pseudo-random generator: state * 214013 + 2531011, result bits 16 to 30.
class DeviceRandom {
public:
    explicit DeviceRandom(uint32_t seed = 1) : state_(seed) {}
    void Seed(uint32_t seed) { state_ = seed; }
    int Next(); // 0 .. 32767
    static constexpr int kMax = 32767;

private:
    uint32_t state_;
};

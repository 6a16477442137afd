#include "display/angles.h"
#include "display/binary_digits.h"
#include "display/date_literal.h"
#include "display/days_hms.h"
#include "display/engineering.h"
#include "display/format_list.h"
#include "display/inches.h"
#include "display/period.h"
#include "platform/text/format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct TextCase {
    double value;
    int decimals;
    const char16_t* expected;
};

TEST(FormatEngineering, MovesTheExponentToAMultipleOfThree) {
    const TextCase cases[] = {
        {123456789, 2, u"123.46E6"},
        {-123456789, 2, u"-123.46E6"},
        {0.005, 2, u"5.00E-3"},
        {1e-7, 2, u"100.00E-9"},
        {0.0099, 2, u"9.90E-3"},
        {1000, 2, u"1.00E3"},
        {36161.055, 4, u"36.1611E3"},
        {-0.0005, 1, u"-500.0E-6"},
        {1e308, 3, u"100.000E306"},
        {2.3e-308, 2, u"23.00E-309"},
        // Fixed between 0.01 and below 1000, and without an exponent below the normal range.
        {999.999, 2, u"1000.00"},
        {0.01, 2, u"0.01"},
        {-5, 0, u"-5"},
        {0, 4, u"0.0000"},
        {5e-324, 2, u"0.00"},
        // Decimals beyond the range are clamped.
        {1000, -3, u"1E3"},
        {0.5, 40, u"0.500000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatEngineering(c.value, c.decimals), c.expected) << c.value;
    }
}

TEST(FormatEngineering, WritesNonFiniteValuesInFixedForm) {
    for (const double v :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(FormatEngineering(v, 2), FormatText(u"%01.*f", 2, v));
    }
}

TEST(FormatInches, RoundsToThirtySecondsAndReduces) {
    const struct {
        double value;
        const char16_t* expected;
    } cases[] = {
        {5.875, u"5+7/8"},
        {-0.5, u"-1/2"},
        {-2.25, u"-(2+1/4)"},
        {0.75, u"3/4"},
        {3.0625, u"3+1/16"},
        {0.03125, u"1/32"},
        {0.015625, u"1/32"}, // exactly half a step rounds
                             // up
        {0.0156, u"0"},
        {0.984, u"31/32"},
        {5.99, u"6"}, // 32/32 carries into the whole
                      // inches
        {-0.99, u"-1"},
        {-5.0, u"-5"},
        {12, u"12"},
        {0.01, u"0"},
        {-0.01, u"0"}, // a zero text has no sign
        {1e21, u"1e+021"},
        {-1e21, u"-1e+021"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatInches(c.value), c.expected) << c.value;
    }
}

TEST(FormatPeriod, ShowsTheLeadingUnitsWithTheSignOnTheFirst) {
    const double hms = 11045.0 / 86400; // 3 h 4 min 5 s
    const double twoYears = 365.2425 * 2 + 10.5;
    const TextCase cases[] = {
        {0, 7, u"0.0000000Sec"},
        {-0.0, 7, u"0.0000000Sec"},
        {0.5 / 86400, 4, u"0.5000Sec"},
        {12.34 / 86400, 4, u"12.3400Sec"},
        {0.0005, 7, u"43.2000000Sec"},
        {0.005 / 86400, 2, u"5.00E-3Sec"},
        {-0.005 / 86400, 2, u"-5.00E-3Sec"},
        {303.25 / 86400, 3, u"5Min 3.250Sec"},
        {-303.25 / 86400, 3, u"-5Min 3.250Sec"},
        {1.0 / 24, 4, u"1Hr 0Min 0.00Sec"},
        {5415.5 / 86400, 2, u"1Hr 30Min 15.50Sec"},
        {-5415.5 / 86400, 2, u"-1Hr 30Min 15.50Sec"},
        {2 + hms, 2, u"2Day 3Hr 4Min 5.00Sec"},
        {-(2 + hms), 2, u"-2Day 3Hr 4Min 5.00Sec"},
        {twoYears, 2, u"2Yr 10D 12H 0M 0.00S"},
        {-twoYears, 2, u"-2Yr 10D 12H 0M 0.00S"},
        {1e19, 2, u"27379070069885076Yr 0D 0H 0M 0.00S"},
        {1e20, 2, u"273.790700698850742E15 Years"},
        {-1e20, 2, u"-273.790700698850742E15 Years"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPeriod(c.value, c.decimals), c.expected) << c.value;
    }
}

TEST(FormatDaysHms, RoundsOnceToTheLastSecondDigit) {
    const TextCase cases[] = {
        {1, 4, u"DHMS(1,0,0,0.0000)"},
        {0.5, 4, u"DHMS(0,12,0,0.0000)"},
        {12.341 / 86400, 2, u"DHMS(0,0,0,12.34)"},
        {59.9999 / 86400, 2, u"DHMS(0,0,1,0.00)"},
        {0.0011575, 4, u"DHMS(0,0,1,40.0080)"},
        {1.5, 2, u"DHMS(1,12,0,0.00)"},
        {-1.5, 2, u"-DHMS(1,12,0,0.00)"},
        {36161 + 4800.0 / 86400, 0, u"DHMS(36161,1,20,0)"},
        {1e16, 4, u"DHMS(10000000000000000,0,0,0.0000)"},
        {1e17, 4, u"DHMS(1.000000000000000e+017,0,0,0.0000)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDaysHms(c.value, c.decimals), c.expected) << c.value;
    }
}

TEST(FormatBinaryDigits, WritesNibblesOfTheTwosComplement) {
    const struct {
        double value;
        int nibbles;
        const char16_t* separator;
        const char16_t* expected;
    } cases[] = {
        {65, 2, u" ", u"0100 0001"},
        {65, 2, u",", u"0100,0001"},
        {32065, 4, u",", u"0111,1101,0100,0001"},
        {65, 8, u"", u"00000000000000000000000001000001"},
        {-1, 4, u" ", u"1111 1111 1111 1111"},
        {1e12, 8, u"", u"01111111111111111111111111111111"},
        {-1e12, 8, u"", u"10000000000000000000000000000000"},
        {3.9, 1, u"", u"0011"},
        {65, 0, u" ", u""},
        {65, 12, u"", u"00000000000000000000000001000001"}, // no more than 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatBinaryDigits(c.value, c.nibbles, c.separator), c.expected) << c.value;
    }
}

TEST(SplitAngle, RoundsTurnsDownAndKeepsDegreesWithinOneTurn) {
    const struct {
        double degrees;
        AngleParts expected;
    } cases[] = {
        {-90, {-1, 270, 0, 0}}, {-0.5, {-1, 359, 30, 0}}, {-720, {-2, 0, 0, 0}},
        {765, {2, 45, 0, 0}},   {22.5, {0, 22, 30, 0}},   {10.2575, {0, 10, 15, 27}},
        {0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const AngleParts parts = SplitAngle(c.degrees);
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(parts.turns, c.expected.turns);
        EXPECT_EQ(parts.degrees, c.expected.degrees);
        EXPECT_EQ(parts.minutes, c.expected.minutes);
        EXPECT_NEAR(parts.seconds, c.expected.seconds, 1e-9);
    }
}

TEST(SplitAngleShown, SecondsThatWouldShowAs60CarryUpward) {
    const struct {
        double degrees;
        int decimals;
        AngleParts expected;
    } cases[] = {
        {1235, 2, {3, 155, 0, 0}},                                  // 154Deg 59Min 59.99999...Sec
        {0.5, 7, {0, 0, 30, 0}},                                    // 29Min 59.9999999...Sec
        {359.9999999, 2, {1, 0, 0, 0}},                             // into the turns
        {10.2575, 2, {0, 10, 15, 27}},                              // nothing to carry
        {10.0 + 59.0 / 60 + 59.994 / 3600, 2, {0, 10, 59, 59.994}}, // shows 59.99
        {10.0 + 59.0 / 60 + 59.996 / 3600, 2, {0, 11, 0, 0}},
    };
    for (const auto& c : cases) {
        const AngleParts parts = SplitAngleShown(c.degrees, c.decimals);
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(parts.turns, c.expected.turns);
        EXPECT_EQ(parts.degrees, c.expected.degrees);
        EXPECT_EQ(parts.minutes, c.expected.minutes);
        EXPECT_NEAR(parts.seconds, c.expected.seconds, 1e-6);
    }
}

TEST(SplitAngle, NegativeZeroHasNoNegativeParts) {
    const AngleParts parts = SplitAngle(-0.0);
    EXPECT_FALSE(std::signbit(parts.turns));
    EXPECT_FALSE(std::signbit(parts.degrees));
    EXPECT_FALSE(std::signbit(parts.minutes));
    EXPECT_FALSE(std::signbit(parts.seconds));
}

TEST(AngleModes, ConvertThroughAFullTurn) {
    EXPECT_EQ(DegreesFromRadians(-1.5707963267948966), -90.0);
    EXPECT_EQ(RadiansFromDegrees(-90), -1.5707963267948966);
}

TEST(FormatDateLiteral, IsShortDateAnd24HourTimeBetweenHashes) {
    const SystemTime afternoon{.year = 1999, .month = 1, .day = 1, .hour = 13, .minute = 20};
    EXPECT_EQ(FormatDateLiteral(afternoon), u"#1/1/1999 13:20:00#");
    const SystemTime morning{
        .year = 2024, .month = 12, .day = 31, .hour = 7, .minute = 5, .second = 9};
    EXPECT_EQ(FormatDateLiteral(morning), u"#12/31/2024 7:05:09#");
}

TEST(DisplayFormatList, NamesEachFormatAtItsIndex) {
    const struct {
        DisplayFormat format;
        TextView name;
    } names[] = {
        {DisplayFormat::Decimal, u"Decimal Numbers"},
        {DisplayFormat::Scientific, u"Scientific Notation"},
        {DisplayFormat::Engineering, u"Engineering Notation"},
        {DisplayFormat::DaysHMS, u"Days, H:M:S"},
        {DisplayFormat::DateTime, u"Date/Time"},
        {DisplayFormat::Hexadecimal, u"Hexadecimal"},
        {DisplayFormat::Seconds, u"Seconds"},
        {DisplayFormat::Minutes, u"Minutes"},
        {DisplayFormat::Hours, u"Hours"},
        {DisplayFormat::Days, u"Days "},
        {DisplayFormat::GenTime, u"Gen Time"},
        {DisplayFormat::RtnDegMinSec, u"RtnDegMinSec"},
        {DisplayFormat::Binary32, u"Binary 32bits"},
        {DisplayFormat::Binary16, u"Binary 16bits"},
        {DisplayFormat::Binary8, u"Binary 8bits"},
        {DisplayFormat::Inches, u"Construction Inches"},
    };
    ASSERT_EQ(std::size(names), kDisplayFormatListTexts.size());
    for (const auto& n : names) {
        const TextView text = kDisplayFormatListTexts[static_cast<size_t>(n.format)];
        EXPECT_EQ(text.substr(0, n.name.size()), n.name);
    }
    EXPECT_EQ(kDisplayFormatListTexts[0], u"Decimal Numbers        36161.055");
    EXPECT_EQ(kDisplayFormatListTexts[12],
              u"Binary 32bits Bin(0111, 1101 ,0100, 0001, 0111, 1101 ,0100, 0001)");
    EXPECT_EQ(kDisplayFormatListTexts[15], u"Construction Inches        5+7/8");
}

} // namespace

#include "display/info_lines.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Lines = std::vector<Text>;

Lines Info(double value, DisplayFormat format, int decimals, int angleMode = 0) {
    return BuildInfoLines(1, value, DisplayOptions{angleMode, decimals, static_cast<int>(format)});
}

TEST(InfoLines, DecimalNumbers) {
    const Lines expected = {
        u"22.50000",         u"2.25000e+001",           u"22Day 12Hr 0Min 0.00Sec",
        u"12:00:00 PM",      u"22Deg 30Min 0.00000Sec", u"Degrees: 22.50000",
        u"Radians: 0.39270", u"Round32: 22+1/2 ",       u"&h00000016&  \"   \x16\"",
    };
    EXPECT_EQ(Info(22.5, DisplayFormat::Decimal, 2), expected);
}

TEST(InfoLines, ScientificEngineeringAndGenTimeLeadWithTheirOwnForms) {
    const Lines scientific = Info(1234.5, DisplayFormat::Scientific, 1);
    ASSERT_EQ(scientific.size(), 9u);
    EXPECT_EQ(scientific[0], u"1.2345e+003");
    EXPECT_EQ(scientific[1], u"1234.5000");

    const Lines engineering = Info(1234.5, DisplayFormat::Engineering, 1);
    ASSERT_EQ(engineering.size(), 10u);
    EXPECT_EQ(engineering[0], u"1.2345E3");
    EXPECT_EQ(engineering[1], u"1.2345e+003");
    EXPECT_EQ(engineering[2], u"1234.5000");

    // Gen Time has no form of its own: its first line is empty.
    const Lines genTime = Info(1, DisplayFormat::GenTime, 4);
    ASSERT_EQ(genTime.size(), 10u);
    EXPECT_EQ(genTime[0], u"");
    EXPECT_EQ(genTime[1], u"1.0000000e+000");
    EXPECT_EQ(genTime[2], u"1.0000000");
    EXPECT_EQ(genTime[3], u"1Day 0Hr 0Min 0.00Sec");
}

TEST(InfoLines, HexadecimalOfAByte) {
    const Lines expected = {
        u"65 \"   A\"",  u"0100 0001",           u"65.000",          u"65Day 0Hr 0Min 0.00Sec",
        u"12:00:00 AM",  u"65Deg 0Min 0.000Sec", u"Degrees: 65.000", u"Radians: 1.134",
        u"Round32: 65 ",
    };
    EXPECT_EQ(Info(65, DisplayFormat::Hexadecimal, 0), expected);
}

TEST(InfoLines, HexadecimalOfSixteenBits) {
    const Lines lines = Info(300, DisplayFormat::Hexadecimal, 0);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], u"0000 0001 0010 1100");
    EXPECT_EQ(lines[2], u"300.000");
}

TEST(InfoLines, HexadecimalOfANegativeValueShowsItsTwosComplement) {
    const Lines expected = {
        u"4294967295 \"    \"",       u"1111 1111 1111 1111",
        u"1111 1111 1111 1111",       u"-1.000",
        u"-1Day 0Hr 0Min 0.00Sec",    u"12:00:00 AM",
        u"-1Rtn 359Deg 0Min 0.00Sec", u"Degrees: -1.000",
        u"Radians: -0.017",           u"Round32: -1 ",
    };
    EXPECT_EQ(Info(-1, DisplayFormat::Hexadecimal, 0), expected);
}

TEST(InfoLines, HexadecimalBeyondTheSignedRangeSkipsTheUnsignedLines) {
    const Lines expected = {
        u"3000000000.000",
        u"Year: 8215621",
        u"12:00:00 AM",
        u"8333333Rtn 120Deg 0Min 0.00Sec",
        u"Degrees: 3000000000.000",
        u"Radians: 52359877.560",
        u"Round32: 3000000000 ",
    };
    EXPECT_EQ(Info(3e9, DisplayFormat::Hexadecimal, 0), expected);
}

TEST(InfoLines, DateTime) {
    const Lines expected = {
        u"Friday, January 01, 1999",
        u"Friday, January 01, 1999",
        u"12:00:00 PM",
        u"36161.5000000",
        u"100Rtn 161Deg 30Min 0.00Sec",
        u"Degrees: 36161.5000000",
        u"Radians: 631.1372375",
        u"Round32: 36161+1/2 ",
        u"&h00008D41&  \"   A\"",
    };
    EXPECT_EQ(Info(36161.5, DisplayFormat::DateTime, 4), expected);
}

TEST(InfoLines, DaysHms) {
    const Lines expected = {
        u"1Day 12Hr 0Min 0.00Sec",
        u"12:00:00 PM",
        u"Sunday, December 31, 1899",
        u"12:00:00 PM",
        u"1.50000",
        u"1Deg 30Min 0.00000Sec",
        u"Degrees: 1.50000",
        u"Radians: 0.02618",
        u"Round32: 1+1/2 ",
        u"&h00000001&  \"   \x01\"",
    };
    EXPECT_EQ(Info(1.5, DisplayFormat::DaysHMS, 2), expected);
}

TEST(InfoLines, Seconds) {
    const Lines expected = {
        u"43.2000000Sec",      u"12:00:43 AM",        u"0.0005000",   u"0Deg 0Min 1.8000000Sec",
        u"Degrees: 0.0005000", u"Radians: 0.0000087", u"Round32: 0 ", u"&h00000000&  \"    \"",
    };
    EXPECT_EQ(Info(0.0005, DisplayFormat::Seconds, 4), expected);
}

TEST(InfoLines, RtnDegMinSecInDegrees) {
    const Lines expected = {
        u"-1Rtn 270Deg 0Min 0.00Sec",
        u"Radians: -1.57080",
        u"Degrees: -90.00000",
        u"Round32: -90 ",
        u"-90Day 0Hr 0Min 0.00Sec",
        u"12:00:00 AM",
        u"-90 ",
        u"&hFFFFFFA6&  \"    \"",
    };
    EXPECT_EQ(Info(-90, DisplayFormat::RtnDegMinSec, 2), expected);
}

TEST(InfoLines, RtnDegMinSecInRadians) {
    // The angle lines use the angle in both units; the others use the value itself.
    const Lines expected = {
        u"-1Rtn 270Deg 0Min 0.00Sec",
        u"Radians: -1.57080",
        u"Degrees: -90.00000",
        u"Round32: -(1+9/16) ",
        u"-1Day 13Hr 41Min 56.80Sec",
        u"10:18:03 AM", // the fraction counted forward: 1 - 0.5707963...
        u"-(1+9/16) ",
        u"&hFFFFFFFF&  \"    \"",
    };
    EXPECT_EQ(Info(-1.5707963267948966, DisplayFormat::RtnDegMinSec, 2, 1), expected);
}

TEST(InfoLines, Binary) {
    const Lines expected = {
        u"0100 0001",    u"&h00000041& \"   A\"", u"65.000",          u"65Day 0Hr 0Min 0.00Sec",
        u"12:00:00 AM",  u"65Deg 0Min 0.000Sec",  u"Degrees: 65.000", u"Radians: 1.134",
        u"Round32: 65 ",
    };
    EXPECT_EQ(Info(65, DisplayFormat::Binary8, 0), expected);
    EXPECT_EQ(Info(65, DisplayFormat::Binary16, 0)[0], u"0000 0000 0100 0001");
    EXPECT_EQ(Info(65, DisplayFormat::Binary32, 0)[0], u"00000000000000000000000001000001");
}

TEST(InfoLines, ConstructionInches) {
    const Lines expected = {
        u"5 Ft, 7+7/8 In",          u"67.8750",         u"6.7875e+001",
        u"67Day 21Hr 0Min 0.00Sec", u"9:00:00 PM",      u"67Deg 52Min 30.0000Sec",
        u"Degrees: 67.8750",        u"Radians: 1.1846", u"&h00000043&  \"   C\"",
    };
    EXPECT_EQ(Info(67.875, DisplayFormat::Inches, 1), expected);
}

TEST(InfoLines, FeetLineOfNegativeAndHugeLengths) {
    EXPECT_EQ(Info(-67.875, DisplayFormat::Inches, 1)[0], u"- 5 Ft, 7+7/8 In");
    EXPECT_EQ(Info(1e17, DisplayFormat::Inches, 1)[0], u"8.3333e+015 Ft");
    EXPECT_EQ(Info(-1e17, DisplayFormat::Inches, 1)[0], u"-8.3333e+015 Ft");
}

TEST(InfoLines, DataSetAppendIsOneLine) {
    const DisplayOptions options{};
    EXPECT_EQ(BuildInfoLines(3, 5, options), Lines{u"3 items added, total: 7"});
    EXPECT_EQ(BuildInfoLines(2, 1, options), Lines{u"2 items added, total: 2"});
    EXPECT_EQ(BuildInfoLines(1000, 1, options), Lines{u"1000 items added, total: 1000"});
}

TEST(InfoLines, ShowThreeMoreDecimalsWithinZeroToFifteen) {
    const struct {
        int decimals;
        const char16_t* first;
    } cases[] = {
        {12, u"1.500000000000000"},
        {100, u"1.500000000000000"},
        {std::numeric_limits<int>::max(), u"1.500000000000000"},
        {-1, u"1.50"},
        {-3, u"2"},   // 0 decimals
        {-4, u"1.5"}, // below 0: 1
        {std::numeric_limits<int>::min(), u"1.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Info(1.5, DisplayFormat::Decimal, c.decimals).at(0), c.first) << c.decimals;
    }
}

TEST(InfoLines, UnknownFormatHasNoLines) {
    EXPECT_TRUE(Info(1, static_cast<DisplayFormat>(kDisplayFormatCount), 4).empty());
    EXPECT_TRUE(Info(1, static_cast<DisplayFormat>(-1), 4).empty());
}

} // namespace

// Formatting tables: each case is a format, its arguments and the exact text expected.

#include "platform/text/format.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

struct FormatCase {
    TextView format;
    std::vector<FormatArg> args;
    TextView expected;
};

void ExpectFormats(const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases) {
        EXPECT_EQ(TextToUtf8(FormatTextArgs(c.format, c.args)), TextToUtf8(c.expected))
            << "format \"" << TextToUtf8(c.format) << "\"";
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(FormatInteger, WidthsOfTheLengthModifiers) {
    ExpectFormats({
        {u"%d", {42}, u"42"},
        {u"%ld", {-42L}, u"-42"},
        {u"%01d", {7}, u"7"},
        {u"%01ld", {-7}, u"-7"},
        {u"%i", {123}, u"123"},
        {u"%ld", {4294967296LL}, u"0"},
        {u"%ld", {2147483648LL}, u"-2147483648"},
        {u"%d", {std::numeric_limits<long long>::min()}, u"0"},
        {u"%hd", {70000}, u"4464"},
        {u"%hd", {32768}, u"-32768"},
        {u"%hu", {-1}, u"65535"},
        {u"%u", {-1}, u"4294967295"},
        {u"%lu", {-2L}, u"4294967294"},
        {u"%lld", {std::numeric_limits<long long>::min()}, u"-9223372036854775808"},
        {u"%llu", {-1}, u"18446744073709551615"},
        {u"%llX", {-1}, u"FFFFFFFFFFFFFFFF"},
    });
}

TEST(FormatInteger, HexAndOctal) {
    ExpectFormats({
        {u"%lX", {-1}, u"FFFFFFFF"},
        {u"%lX", {-65536}, u"FFFF0000"},
        {u"%04lX", {255}, u"00FF"},
        {u"%04lX", {0x12345}, u"12345"},
        {u"%08lX", {-2}, u"FFFFFFFE"},
        {u"&h%08lX&", {48879}, u"&h0000BEEF&"},
        {u"%x", {48879}, u"beef"},
        {u"%#x", {255}, u"0xff"},
        {u"%#X", {255}, u"0XFF"},
        {u"%#x", {0}, u"0"},
        {u"%#08x", {255}, u"0x0000ff"},
        {u"%o", {8}, u"10"},
        {u"%#o", {8}, u"010"},
        {u"%#o", {0}, u"0"},
        {u"%#.3o", {8}, u"010"},
        {u"%hX", {-1}, u"FFFF"},
    });
}

TEST(FormatInteger, FlagsWidthAndPrecision) {
    ExpectFormats({
        {u"%5d|", {42}, u"   42|"},
        {u"%-5d|", {42}, u"42   |"},
        {u"%05d", {-42}, u"-0042"},
        {u"%-05d|", {-42}, u"-42  |"},
        {u"%+d", {5}, u"+5"},
        {u"%+d", {-5}, u"-5"},
        {u"% d", {5}, u" 5"},
        {u"%+ d", {5}, u"+5"},
        {u"%+u", {5}, u"5"},
        {u"%.3d", {42}, u"042"},
        {u"%.3d", {-42}, u"-042"},
        {u"%08.3d", {42}, u"     042"},
        {u"%.0d", {0}, u""},
        {u"[%5.0d]", {0}, u"[     ]"},
        {u"%*d", {5, 42}, u"   42"},
        {u"%-*d|", {-5, 42}, u"42   |"},
        {u"%*d|", {-5, 42}, u"42   |"},
        {u"%.*d", {4, 7}, u"0007"},
    });
}

TEST(FormatFixed, RoundsTheExactBinaryValueWithTiesAwayFromZero) {
    ExpectFormats({
        {u"%f", {1.5}, u"1.500000"},
        {u"%.2f", {0.125}, u"0.13"},
        {u"%.2f", {0.1250000001}, u"0.13"},
        {u"%.2f", {0.12499999}, u"0.12"},
        {u"%.2f", {0.625}, u"0.63"},
        {u"%.2f", {-0.625}, u"-0.63"},
        {u"%.2f", {1.005}, u"1.00"}, // 1.00499999999999989...
        {u"%.1f", {0.35}, u"0.3"},   // 0.34999999999999997...
        {u"%.1f", {0.25}, u"0.3"},
        {u"%.0f", {0.5}, u"1"},
        {u"%.0f", {1.5}, u"2"},
        {u"%.0f", {2.5}, u"3"},
        {u"%.0f", {-2.5}, u"-3"},
        {u"%.0f", {0.49999999999999994}, u"0"},
        {u"%0.0f", {9.5}, u"10"},
        {u"%.1f", {99.95}, u"100.0"}, // 99.9500000000000028...
        {u"%.1f", {9.25}, u"9.3"},
        {u"%.2f", {999.995}, u"1000.00"}, // 999.99500000000000454...
        {u"%.3f", {0.0005}, u"0.001"},
        {u"%01.*f", {2, 3.14159}, u"3.14"},
        {u"%01.*f", {0, 0.5}, u"1"},
        {u"%01.*f", {4, -1.0}, u"-1.0000"},
        {u"%.10f", {1e-10}, u"0.0000000001"},
        {u"%f", {123456789.0}, u"123456789.000000"},
        {u"%.*f", {-1, 2.0}, u"2.000000"},
    });
}

// The exact binary value decides, also where its shortest round-trip digits read otherwise:
// they may stop short of digits the field shows, or lie just on the other side of a half.
TEST(FormatFixed, ExactDigitsBeyondTheShortestOnes) {
    ExpectFormats({
        {u"%.4f", {1534.2892}, u"1534.2892"},
        {u"%.4f", {-0.0}, u"-0.0000"},
        {u"%#.0f", {3.0}, u"3."},
        {u"%.4f", {1e15 + 0.25}, u"1000000000000000.2500"}, // shortest: ...0.2
        {u"%.20f", {0.1}, u"0.10000000000000000555"},
        {u"%.17f", {0.3}, u"0.29999999999999999"},
        {u"%.0f", {9007199254740994.0}, u"9007199254740994"},
        {u"%.4f", {5e-324}, u"0.0000"},
        {u"%.4f", {720.0 / 21.0}, u"34.2857"},
        {u"%.4f", {9.99996}, u"10.0000"},
        {u"%.2f", {-0.996}, u"-1.00"},
        {u"%.0f", {1234.5678}, u"1235"},
        {u"%.4f", {2.00005}, u"2.0000"}, // 2.00004999999999988...
        {u"%.4f", {0.00015}, u"0.0001"}, // 0.000149999999999999993...
    });
}

TEST(FormatFixed, SignsFlagsAndWidths) {
    ExpectFormats({
        {u"%f", {-0.0}, u"-0.000000"},
        {u"%.0f", {-0.4}, u"-0"},
        {u"%+.1f", {2.0}, u"+2.0"},
        {u"% .1f", {2.0}, u" 2.0"},
        {u"%08.2f", {-3.14159}, u"-0003.14"},
        {u"%+08.2f", {3.14159}, u"+0003.14"},
        {u"%8.2f|", {3.14159}, u"    3.14|"},
        {u"%-8.2f|", {3.14159}, u"3.14    |"},
        {u"%#.0f", {3.0}, u"3."},
        {u"%#.0f", {2.5}, u"3."},
        {u"%F", {1.25}, u"1.250000"},
        {u"Tip: %0.2f On: %0.2f", {1.5, 10.0}, u"Tip: 1.50 On: 10.00"},
    });
}

TEST(FormatExponent, HasThreeExponentDigits) {
    ExpectFormats({
        {u"%e", {36161.055}, u"3.616106e+004"},
        {u"%.5e", {36161.055}, u"3.61611e+004"},
        {u"%01.*e", {5, 36161.055}, u"3.61611e+004"},
        {u"%E", {36161.055}, u"3.616106E+004"},
        {u"%e", {0.0}, u"0.000000e+000"},
        {u"%e", {-0.0}, u"-0.000000e+000"},
        {u"%e", {1e100}, u"1.000000e+100"},
        {u"%e", {1.5e-300}, u"1.500000e-300"},
        {u"%e", {1e-5}, u"1.000000e-005"},
        {u"%.3e", {5e-324}, u"4.941e-324"},
        {u"%.3e", {2.2250738585072014e-308}, u"2.225e-308"},
        {u"%e", {1.7976931348623157e308}, u"1.797693e+308"},
        {u"%01.0e", {1e21}, u"1e+021"},
        {u"%0.15e", {2.0}, u"2.000000000000000e+000"},
        {u"%01.15e", {1.0 / 3.0}, u"3.333333333333333e-001"},
        {u"%01.18e", {0.1}, u"1.000000000000000056e-001"},
        {u"%01.18lf", {0.1}, u"0.100000000000000006"},
        {u"%#.0e", {3.0}, u"3.e+000"},
        {u"%+12.3e|", {-1234.56}, u" -1.235e+003|"},
        {u"%012.3e", {1234.4}, u"001.234e+003"},
        {u"%-12.3e|", {1234.5}, u"1.235e+003  |"},
    });
}

TEST(FormatExponent, TiesRoundAwayAndCarriesRenormalise) {
    ExpectFormats({
        {u"%.0e", {2.5}, u"3e+000"},
        {u"%.0e", {25.0}, u"3e+001"},
        {u"%.0e", {45.0}, u"5e+001"},
        {u"%.1e", {125.0}, u"1.3e+002"},
        {u"%.1e", {0.125}, u"1.3e-001"},
        {u"%.0e", {9.5}, u"1e+001"},
        {u"%.2e", {9.995}, u"9.99e+000"}, // 9.99499999999999921...
        {u"%.2e", {9.9951}, u"1.00e+001"},
        {u"%.0e", {0.5}, u"5e-001"},
        {u"%.0e", {1e23}, u"1e+023"}, // the double is 99999999999999991611392
        {u"%.22e", {1e23}, u"9.9999999999999991611392e+022"},
    });
}

TEST(FormatGeneral, SwitchPointsAndTrimming) {
    ExpectFormats({
        {u"%g", {1e-5}, u"1e-005"},
        {u"%g", {1e20}, u"1e+020"},
        {u"%g", {0.0001}, u"0.0001"},
        {u"%g", {0.00012345678}, u"0.000123457"},
        {u"%g", {0.00001234}, u"1.234e-005"},
        {u"%g", {123456.0}, u"123456"},
        {u"%g", {999999.0}, u"999999"},
        {u"%g", {1234567.0}, u"1.23457e+006"},
        {u"%g", {999999.5}, u"1e+006"},
        {u"%g", {9999995.0}, u"1e+007"},
        {u"%g", {0.0}, u"0"},
        {u"%g", {-0.0}, u"-0"},
        {u"%g", {1.5}, u"1.5"},
        {u"%g", {100.0}, u"100"},
        {u"%g", {-2.0}, u"-2"},
        {u"%g", {5e-324}, u"4.94066e-324"},
        {u"%G", {1e-10}, u"1E-010"},
        {u"%#g", {1.5}, u"1.50000"},
        {u"%#g", {1e-5}, u"1.00000e-005"},
        {u"%#g", {100.0}, u"100.000"},
        {u"%#.1g", {3.0}, u"3."},
        {u"%#.2g", {99.6}, u"1.0e+002"},
        {u"%#.3g", {99.96}, u"100."},
        {u"%#.2g", {0.000099996}, u"0.00010"},
        {u"%.0g", {0.5}, u"0.5"},
        {u"%.1g", {2.5}, u"3"},
        {u"%.1g", {0.25}, u"0.3"},
        {u"%.2g", {0.125}, u"0.13"},
        {u"%.2g", {0.124999}, u"0.12"},
        {u"%.3g", {100.0}, u"100"},
        {u"%.3g", {1000.0}, u"1e+003"},
        {u"%.17g", {0.1}, u"0.10000000000000001"},
        {u"%01.5g", {3.14159265}, u"3.1416"},
        {u"%01.5g", {43560.0}, u"43560"},
        {u" %g", {2.0}, u" 2"},
        {u"%08g|", {-1.5}, u"-00001.5|"},
        {u"%-8g|", {1e-5}, u"1e-005  |"},
    });
}

TEST(FormatReal, InfinityAndNaN) {
    ExpectFormats({
        {u"%f", {kInf}, u"inf"},
        {u"%f", {-kInf}, u"-inf"},
        {u"%e", {kNaN}, u"nan"},
        {u"%g", {-kNaN}, u"nan"},
        {u"%+f", {kInf}, u"+inf"},
        {u"% e", {kInf}, u" inf"},
        {u"%+g", {kNaN}, u"+nan"},
        {u"%8f|", {kInf}, u"     inf|"},
        {u"%-8e|", {-kInf}, u"-inf    |"},
        {u"%08f", {-kInf}, u"    -inf"},
        {u"%.400f", {kNaN}, u"nan"},
        {u"%E", {kInf}, u"INF"},
        {u"%G", {kNaN}, u"NAN"},
    });
}

TEST(FormatText, StringsAndCharacters) {
    ExpectFormats({
        {u"%s", {u"abc"}, u"abc"},
        {u"R%d: %s", {2, u"5"}, u"R2: 5"},
        {u"%5s|", {u"abc"}, u"  abc|"},
        {u"%-5s|", {u"abc"}, u"abc  |"},
        {u"%.2s", {u"abc"}, u"ab"},
        {u"%.5s", {u"abc"}, u"abc"},
        {u"%s", {u"\u00E9\U0001F600"}, u"\u00E9\U0001F600"},
        {u"%s \n", {u"line"}, u"line \n"},
        {u"%c", {65}, u"A"},
        {u"%c", {0x20AC}, u"\u20AC"},
        {u"%3c|", {65}, u"  A|"},
        {u"%-3c|", {65}, u"A  |"},
        {u"100%%", {}, u"100%"},
        {u"\u00E9%d\u00E9", {1}, u"\u00E91\u00E9"},
    });
}

TEST(FormatArguments, KindsConvertAndMissingOnesWriteNothing) {
    ExpectFormats({
        {u"%d", {3.9}, u"3"},
        {u"%d", {-3.9}, u"-3"},
        {u"%lX", {-1.0}, u"FFFFFFFF"},
        {u"%lld", {1e30}, u"9223372036854775807"},
        {u"%lld", {-1e30}, u"-9223372036854775808"},
        {u"%d", {kNaN}, u"0"},
        {u"%c", {66.7}, u"B"},
        {u"%f", {2}, u"2.000000"},
        {u"%g", {1234567LL}, u"1.23457e+006"},
        {u"%*d", {5.9, 1}, u"    1"},
        {u"ERROR A(%0.0f) max: %d", {12.0, 10}, u"ERROR A(12) max: 10"},
        {u"a%db", {}, u"ab"},
        {u"a%d%db", {1}, u"a1b"},
        {u"%s", {5}, u""},
        {u"%d|%s", {u"x", u"y"}, u"|y"},
        {u"%f", {u"x"}, u""},
        {u"%y%d", {1}, u"%y1"},
        {u"%-5k|", {}, u"%-5k|"},
        {u"abc%", {}, u"abc"},
        {u"abc%5.2", {1.0}, u"abc"},
    });
}

// The long conversions are checked against the C library, which writes the exact digits of
// every double; none of these values is a tie, where the two roundings would differ.
TEST(FormatFixed, HugePrecisionAndHugeValues) {
    const auto reference = [](const char* format, int precision, double v) {
        std::vector<char> buffer(2000);
        std::snprintf(buffer.data(), buffer.size(), format, precision, v);
        return std::string(buffer.data());
    };
    for (const double v : {0.1, 1e308, -1e308, 1.7976931348623157e308, 5e-324, 1.0 / 3.0, 1e22}) {
        for (const int precision : {0, 6, 17, 400, 1074}) {
            EXPECT_EQ(TextToUtf8(FormatText(u"%.*f", precision, v)),
                      reference("%.*f", precision, v))
                << v << " precision " << precision;
        }
    }
    EXPECT_EQ(TextToUtf8(FormatText(u"%.*e", 400, 0.1)).substr(402), "e-001");
    EXPECT_EQ(TextToUtf8(FormatText(u"%.*e", 400, 0.1)).substr(0, 402),
              reference("%.*e", 400, 0.1).substr(0, 402));
    EXPECT_EQ(FormatText(u"%.*f", 1000000, 1.0).size(), 100002u); // precision capped at 100000
    EXPECT_EQ(FormatText(u"%*d", 1 << 30, 1).size(), 100000u);
}

} // namespace

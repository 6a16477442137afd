// Circular and hyperbolic functions in degree and radian mode, the explicit conversions and
// RDMS: known values, identities between the functions, and the lines of their failures.

#include "library/tests/environment_fixture.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

using AnglesTest = EnvironmentTest;

TEST_F(AnglesTest, DegreeModeValues) {
    UseDegrees();
    EXPECT_EQ(script.Sin(30.0), 0.49999999999999994);  // pi / 6 is not exact
    EXPECT_EQ(script.Tan(90.0), 1.633123935319537e16); // nor is pi / 2: no error
    EXPECT_EQ(script.ASin(1.0), 90.0);
    EXPECT_EQ(script.ATan(1.0), 45.0);
    EXPECT_DOUBLE_EQ(script.ACos(0.5), 60.0);
    EXPECT_DOUBLE_EQ(script.Cos(60.0), 0.5);
    EXPECT_DOUBLE_EQ(script.Sin(-90.0), -1.0);
    EXPECT_DOUBLE_EQ(script.Cos(180.0), -1.0);
    // The hyperbolic functions convert their argument too: 180 degrees is pi.
    EXPECT_DOUBLE_EQ(script.Sinh(180.0), std::sinh(kPi));
    EXPECT_DOUBLE_EQ(script.Cosh(180.0), std::cosh(kPi));
    EXPECT_DOUBLE_EQ(script.Tanh(180.0), std::tanh(kPi));
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(AnglesTest, RadianModeValues) {
    UseRadians();
    EXPECT_EQ(script.Sin(script.pi() / 2.0), 1.0);
    EXPECT_EQ(script.ASin(1.0), 1.5707963267948966);
    EXPECT_EQ(script.ATan(1.0), kPi / 4.0);
    EXPECT_DOUBLE_EQ(script.Cos(kPi / 3.0), 0.5);
    EXPECT_DOUBLE_EQ(script.Sinh(1.0), (std::numbers::e - 1.0 / std::numbers::e) / 2.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(AnglesTest, TheModeIsReadAtEveryCall) {
    UseDegrees();
    EXPECT_DOUBLE_EQ(script.Sin(90.0), 1.0);
    UseRadians();
    EXPECT_DOUBLE_EQ(script.Sin(90.0), 0.8939966636005579); // 90 radians
    UseDegrees();
    EXPECT_DOUBLE_EQ(script.Sin(90.0), 1.0);
}

TEST_F(AnglesTest, ExplicitConversionsIgnoreTheMode) {
    for (int mode : {0, 1}) {
        model.angleMode = mode;
        EXPECT_EQ(script.Degree(script.pi()), 180.0) << "mode " << mode;
        EXPECT_EQ(script.Radian(180.0), kPi) << "mode " << mode;
        EXPECT_EQ(script.Radian(360.0), 2.0 * kPi) << "mode " << mode;
        EXPECT_DOUBLE_EQ(script.Degree(1.0), 180.0 / kPi) << "mode " << mode;
    }
}

TEST_F(AnglesTest, IdentitiesHoldInBothModes) {
    for (int mode : {0, 1}) {
        model.angleMode = mode;
        const double turn = mode == 0 ? 360.0 : 2.0 * kPi;
        for (int step = -12; step <= 12; ++step) {
            const double x = turn * step / 17.0;
            const double s = script.Sin(x);
            const double c = script.Cos(x);
            EXPECT_NEAR(s * s + c * c, 1.0, 1e-15) << x;
            EXPECT_NEAR(script.Tan(x), s / c, 1e-13 * (1.0 + std::fabs(s / c))) << x;
            // sin(x) = cos(quarter turn - x)
            EXPECT_NEAR(s, script.Cos(turn / 4.0 - x), 1e-15) << x;

            const double sh = script.Sinh(x / 10.0);
            const double ch = script.Cosh(x / 10.0);
            EXPECT_NEAR(ch * ch - sh * sh, 1.0, 1e-13 * ch * ch) << x;
            EXPECT_NEAR(script.Tanh(x / 10.0), sh / ch, 1e-15) << x;
        }
        // The inverses give the angle back within their principal ranges.
        for (int step = -8; step <= 8; ++step) {
            const double x = turn / 4.0 * step / 9.0;
            EXPECT_NEAR(script.ASin(script.Sin(x)), x, 1e-12) << x;
            EXPECT_NEAR(script.ATan(script.Tan(x)), x, 1e-12) << x;
            EXPECT_NEAR(script.ACos(script.Cos(x)), std::fabs(x), 1e-12) << x;
        }
        EXPECT_FALSE(model.EvalError().HasError()) << "mode " << mode;
    }
}

TEST_F(AnglesTest, RdmsBuildsAnAngleInTheCurrentUnit) {
    struct Case {
        int mode;
        double rot, deg, minutes, seconds;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 270, 30, 0, 270.50000000000006}, // through radians and back
        {0, 1, 0, 0, 0, 360.0},
        {1, 1, 0, 0, 0, 6.283185307179586},
        {1, 0, 45, 0, 0, 0.7853981633974483},
        {1, 0, 180, 0, 0, kPi},
        {0, 0, 0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        model.angleMode = c.mode;
        EXPECT_EQ(script.RDMS(c.rot, c.deg, c.minutes, c.seconds), c.expected)
            << c.rot << " " << c.deg << " " << c.minutes << " " << c.seconds << " mode " << c.mode;
    }
    UseDegrees();
    // 10 degrees 30 minutes 36 seconds is 10.51 degrees; -1 turn + 90 degrees is -270; two
    // turns, 90 minutes and 1800 seconds are 720 + 1.5 + 0.5 degrees.
    EXPECT_DOUBLE_EQ(script.RDMS(0, 10, 30, 36), 10.51);
    EXPECT_DOUBLE_EQ(script.RDMS(-1, 90, 0, 0), -270.0);
    EXPECT_DOUBLE_EQ(script.RDMS(2, 0, 90, 1800), 722.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(AnglesTest, FailuresNameTheFunctionAndItsArgument) {
    UseDegrees();
    const FailingCall degreeCalls[] = {
        {"ASin(2)", [](auto& s) { return s.ASin(2.0); }, {u"ERROR ASin(", u" 2)"}},
        {"ACos(-1.5)", [](auto& s) { return s.ACos(-1.5); }, {u"ERROR ACos(", u" -1.5)"}},
        {"Sin(inf)", [](auto& s) { return s.Sin(kInf); }, {u"ERROR Sin(", u" inf)"}},
        {"Cos(-inf)", [](auto& s) { return s.Cos(-kInf); }, {u"ERROR Cos(", u" -inf)"}},
        {"Tan(inf)", [](auto& s) { return s.Tan(kInf); }, {u"ERROR Tan(", u" inf)"}},
        {"ATan(NaN)", [](auto& s) { return s.ATan(std::nan("")); }, {u"ERROR ATan(", u" nan)"}},
        {"Tanh(NaN)", [](auto& s) { return s.Tanh(std::nan("")); }, {u"ERROR Tanh(", u" nan)"}},
        {"Radian(inf)", [](auto& s) { return s.Radian(kInf); }, {u"ERROR Radian(", u" inf)"}},
        {"Degree(-inf)", [](auto& s) { return s.Degree(-kInf); }, {u"ERROR Degree(", u" -inf)"}},
        // RDMS converts through Radian, whose check comes first.
        {"RDMS(0, inf, 0, 0)",
         [](auto& s) { return s.RDMS(0, kInf, 0, 0); },
         {u"ERROR Radian(", u" inf)"}},
    };
    ExpectFailures(degreeCalls);

    UseRadians();
    const FailingCall radianCalls[] = {
        {"Sinh(1000)", [](auto& s) { return s.Sinh(1000.0); }, {u"ERROR Sinh(", u" 1000)"}},
        {"Cosh(-1000)", [](auto& s) { return s.Cosh(-1000.0); }, {u"ERROR Cosh(", u" -1000)"}},
        {"ASin(-1.0001)", [](auto& s) { return s.ASin(-1.0001); }, {u"ERROR ASin(", u" -1.0001)"}},
    };
    ExpectFailures(radianCalls);
}

} // namespace

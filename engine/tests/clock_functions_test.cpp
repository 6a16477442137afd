// Intrvl, Beep, Rand and Now as scripts call them, on the model's clocks driven by hand.

#include "engine/tests/model_functions_fixture.h"
#include "platform/oledate/oledate.h"

#include <gtest/gtest.h>

namespace {

using ClockFunctionsTest = ModelFunctionsTest;

TEST_F(ClockFunctionsTest, IntrvlReadsTheStopwatch) {
    AdvanceSeconds(4.0);
    EXPECT_DOUBLE_EQ(script.Intrvl(), 4.0); // since the model started
    AdvanceSeconds(1.5);
    EXPECT_DOUBLE_EQ(script.Intrvl(), 1.5);
}

TEST_F(ClockFunctionsTest, BeepStartsTheMetronome) {
    EXPECT_DOUBLE_EQ(script.Beep(3.0, 1.5), 4.5);
    for (int step = 0; step < 45; ++step) {
        AdvanceSeconds(0.1);
        timer.Fire();
    }
    EXPECT_EQ(timer.beeps, 3);
    EXPECT_FALSE(timer.tick);
}

TEST_F(ClockFunctionsTest, RandDrawsFromTheSeededGenerator) {
    // The model started with the counter at 0: seed 0.
    DeviceRandom reference(0);
    for (int k = 0; k < 100; ++k) {
        const double r = script.Rand();
        EXPECT_EQ(r, reference.Next() / 32767.0) << "draw " << k;
        EXPECT_GE(r, 0.0);
        EXPECT_LE(r, 1.0);
    }
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(ClockFunctionsTest, NowIsTheLocalTimeToTheSecond) {
    const double before = LocalNowAsDate();
    const double now = script.Now();
    const double after = LocalNowAsDate();
    EXPECT_GE(now, before - 1.0 / 86400.0);
    EXPECT_LE(now, after);
    SystemTime fields;
    ASSERT_TRUE(VariantTimeToSystemTime(now, fields));
    double whole = 0.0;
    ASSERT_TRUE(SystemTimeToVariantTime(fields, whole));
    EXPECT_EQ(now, whole); // no fraction of a second
}

} // namespace

// The graduated rate functions scripts call: schedule selection and its message, on the default
// schedules. The options record carrying the eight schedules is the model's (engine/tests).

#include "calculation/tax_schedule.h"
#include "library/olvane_environment.h"
#include "library/tests/stand_in_model.h"
#include "shared/dll_iface_parent.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using Lines = std::vector<Text>;
using RateFunction = double (CDLLIFaceParent::*)(double, double);

struct Named {
    const char* name;
    RateFunction function;
};

const Named kRateFunctions[] = {
    {"GRVal", &CDLLIFaceParent::GRVal}, {"GRMax", &CDLLIFaceParent::GRMax},
    {"GRPct", &CDLLIFaceParent::GRPct}, {"GRCl", &CDLLIFaceParent::GRCl},
    {"GRFl", &CDLLIFaceParent::GRFl},
};

class GradRatesTest : public ::testing::Test {
protected:
    GradRatesTest() { LoadDefaultBrackets(model.schedules); }

    StandInModel model;
    COlvaneironment environment{model};
    CDLLIFaceParent& script = environment;
};

TEST_F(GradRatesTest, DefaultSchedules) {
    struct Case {
        const char* what;
        RateFunction function;
        double which;
        double amount;
        double expected;
    };
    const Case cases[] = {
        {"GRVal 1", &CDLLIFaceParent::GRVal, 1, 25000, 2000},
        {"GRVal 1 above the top ceiling", &CDLLIFaceParent::GRVal, 1, 50000, 10000},
        {"GRVal 2 above its one ceiling", &CDLLIFaceParent::GRVal, 2, 100000, 5625},
        {"GRVal 3", &CDLLIFaceParent::GRVal, 3, 6000, 150},
        {"GRPct 1", &CDLLIFaceParent::GRPct, 1, 15000, 10},
        {"GRPct 2", &CDLLIFaceParent::GRPct, 2, 100, 7.5},
        {"GRMax 1", &CDLLIFaceParent::GRMax, 1, 1000, 400},
        {"GRMax 2: the next bracket has no ceiling", &CDLLIFaceParent::GRMax, 2, 1000, 0},
        {"GRCl 1", &CDLLIFaceParent::GRCl, 1, 25000, 30000},
        {"GRFl 1", &CDLLIFaceParent::GRFl, 1, 25000, 20000},
        {"GRFl 3 in the open bracket", &CDLLIFaceParent::GRFl, 3, 1e7, 5000},
        {"a fresh schedule", &CDLLIFaceParent::GRVal, 4, 1e6, 0},
        {"a fresh schedule's rate", &CDLLIFaceParent::GRPct, 8, 1e6, 0},
        {"a fresh schedule's ceiling", &CDLLIFaceParent::GRCl, 5, 1e6, 1.7976931348623157e308},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR((script.*c.function)(c.which, c.amount), c.expected, 1e-9) << c.what;
    }
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(GradRatesTest, ScheduleNumbersSelectTheirSchedule) {
    // Each schedule a single 1 % .. 8 % bracket without a ceiling.
    for (std::size_t s = 0; s < 8; ++s) {
        model.schedules[s] = CTax{};
        model.schedules[s].brackets[0].rate = 0.01 * static_cast<double>(s + 1);
    }
    struct Case {
        double which;
        double percent;
    };
    const Case cases[] = {{1, 1}, {1.9, 1}, {0.5, 1}, {2, 2}, {7.99, 7}, {8, 8}, {8.0, 8}};
    for (const Case& c : cases) {
        EXPECT_NEAR(script.GRPct(c.which, 100.0), c.percent, 1e-12) << c.which;
    }
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(GradRatesTest, ScheduleNumbersOutsideOneToEightFailWithZero) {
    struct Case {
        double which;
        const char16_t* message;
    };
    const Case cases[] = {
        {9, u"Attempt to access grad rate: 9, max is: 8"},
        {8.5, u"Attempt to access grad rate: 8, max is: 8"},
        {0, u"Attempt to access grad rate: 0, max is: 8"},
        {-1, u"Attempt to access grad rate: -1, max is: 8"},
        {-1e12, u"Attempt to access grad rate: -2147483648, max is: 8"},
        {std::nan(""), u"Attempt to access grad rate: 0, max is: 8"},
    };
    for (const Named& f : kRateFunctions) {
        for (const Case& c : cases) {
            model.EvalError().Reset();
            EXPECT_EQ((script.*f.function)(c.which, 25000.0), 0.0) << f.name << " " << c.which;
            EXPECT_FALSE(script.IsErrorValue(0.0));
            EXPECT_EQ(model.EvalError().Messages(), (Lines{c.message})) << f.name << " " << c.which;
        }
    }
}

TEST_F(GradRatesTest, TheFirstFailureOfARunWins) {
    script.GRVal(9, 1.0);
    script.GRVal(0, 1.0);
    EXPECT_EQ(model.EvalError().Messages(), (Lines{u"Attempt to access grad rate: 9, max is: 8"}));
}

} // namespace

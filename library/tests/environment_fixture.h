#pragma once
// The script functions on the stand-in model, and the script's view of its operations.

#include "library/olvane_environment.h"
#include "library/tests/stand_in_model.h"
#include "shared/dll_iface_parent.h"

#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <vector>

// A call that must fail, and the lines it must leave in the record.
struct FailingCall {
    const char* call;
    std::function<double(CDLLIFaceParent&)> run;
    std::vector<Text> lines;
};

class EnvironmentTest : public ::testing::Test {
protected:
    using Lines = std::vector<Text>;

    const Lines& Messages() { return model.EvalError().Messages(); }
    void ResetErrors() { model.EvalError().Reset(); }
    void UseDegrees() { model.angleMode = 0; }
    void UseRadians() { model.angleMode = 1; }

    // Each call on a fresh record: ERROR_VALUE and exactly its lines.
    void ExpectFailures(std::span<const FailingCall> calls) {
        for (const FailingCall& c : calls) {
            ResetErrors();
            EXPECT_EQ(c.run(script), ERROR_VALUE) << c.call;
            EXPECT_EQ(Messages(), c.lines) << c.call;
        }
    }

    StandInModel model;
    COlvaneironment environment{model};
    CDLLIFaceParent& script = environment;
};

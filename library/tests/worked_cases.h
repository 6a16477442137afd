#pragma once
// Worked examples called through the contract class as the script library calls it: each case
// names its source, the call, the published figure and the tolerance it is given to.

#include "library/olvane_environment.h"
#include "library/tests/stand_in_model.h"
#include "shared/dll_iface_parent.h"

#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

using Lines = std::vector<Text>;
using Call = std::function<double(CDLLIFaceParent&)>;

struct Worked {
    const char* what;
    Call call;
    double expected;
    double tolerance;
};

// The record's lines, bracketed, for failure messages.
inline std::string Shown(const Lines& lines) {
    std::string text;
    for (const Text& line : lines) {
        text += '[' + std::string(line.begin(), line.end()) + ']';
    }
    return text;
}

class WorkedCasesTest : public ::testing::Test {
protected:
    const Lines& Messages() { return model.EvalError().Messages(); }

    // Each case on a fresh record: its figure within tolerance and no error recorded.
    void ExpectWorked(std::span<const Worked> cases) {
        for (const Worked& c : cases) {
            model.EvalError().Reset();
            const double calculated = c.call(script);
            EXPECT_NEAR(calculated, c.expected, c.tolerance)
                << c.what << ": calculated " << calculated << ", expected " << c.expected;
            EXPECT_FALSE(model.EvalError().HasError()) << c.what << ": " << Shown(Messages());
        }
    }

    StandInModel model;
    COlvaneironment environment{model};
    CDLLIFaceParent& script = environment;
};

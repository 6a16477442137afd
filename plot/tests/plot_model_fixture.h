#pragma once
// The script model of the engine's tests, with a data set to fill and commands whose value the
// plots must agree with.

#include "engine/tests/script_model_fixture.h"

#include <vector>

class PlotModelTest : public ScriptModelTest {
protected:
    void FillDataSet(const std::vector<double>& values) {
        model.DataSet().RemoveAll();
        for (const double v : values) {
            model.DataSet().Add(v);
        }
    }
    // The value of a command, as the calculator computes it.
    double ValueOf(TextView command) {
        EXPECT_TRUE(Run(command)) << TextToUtf8(command);
        return Answer();
    }
};

#pragma once
// The script functions on the whole model: its clocks, driven by a counter the test advances
// by hand, its pickers and the fake surroundings' dialogs and timer.

#include "engine/calc_eng.h"
#include "engine/tests/fakes.h"
#include "shared/dll_iface_parent.h"

#include <cstdint>
#include <gtest/gtest.h>

class ModelFunctionsTest : public ::testing::Test {
protected:
    // The hand-driven counter counts milliseconds.
    static constexpr int64_t kCountsPerSecond = 1000;

    ModelFunctionsTest() : script(model.Environment()) {
        model.Clocks().UseCounter({[this] { return counter; }, kCountsPerSecond});
        model.Initialise(area, timer, dialogs);
    }

    void AdvanceSeconds(double seconds) {
        counter += static_cast<int64_t>(seconds * static_cast<double>(kCountsPerSecond));
    }

    int64_t counter = 0;
    FakeInfoArea area;
    FakeTimer timer;
    FakeDialogs dialogs;
    CCalcEng model;
    CDLLIFaceParent& script;
};

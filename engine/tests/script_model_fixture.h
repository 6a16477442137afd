#pragma once
// A model with fake surroundings whose script host registers, starts and runs the real engine
// and the real script object library. Each test has a class store of its own.

#include "engine/calc_eng.h"
#include "engine/tests/fakes.h"
#include "platform/registry/testing/temporary_settings.h"

#include <gtest/gtest.h>

class ScriptModelTest : public ::testing::Test {
protected:
    static constexpr TextView kAnswerPrefix = u"VXH8AJCPG4RZDCZ5TB7RUE = ";

    ScriptModelTest() { model.Initialise(area, timer, dialogs); }

    CScriptSite& Site() { return model.ScriptSite(); }
    CEvalError& Errors() { return model.EvalError(); }
    // The command as the execution cycle wraps it; its value lands in the current record.
    bool Run(TextView command) {
        return Site().RunScript(Text(kAnswerPrefix) + Text(command), Errors(), true);
    }
    double Answer() { return model.AnswerAt(0).value; }

    CTemporarySettings config{"calc-script"}; // outlives the model and its engine
    FakeInfoArea area;
    FakeTimer timer;
    FakeDialogs dialogs;
    CCalcEng model;
};

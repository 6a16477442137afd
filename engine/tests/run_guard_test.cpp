// Runs stopped from outside: asked from another thread, or at the time limit; the engine goes
// on with the next command. And programs held back from the engines started.

#include "engine/run_guard.h"
#include "engine/tests/script_model_fixture.h"

#include <atomic>
#include <thread>

namespace {

using Lines = std::vector<Text>;
using namespace std::chrono_literals;

class RunGuardTest : public ScriptModelTest {
protected:
    RunGuardTest() { Site().SetGuard(&guard); }
    ~RunGuardTest() override { Site().SetGuard(nullptr); }

    // Runs the command while another thread stops it as soon as it runs.
    bool RunStopped(TextView command) {
        std::atomic<bool> ended = false;
        std::thread stopper([this, &ended] {
            while (!ended && !guard.Stop()) {
                std::this_thread::yield();
            }
        });
        const bool ran = Run(command);
        ended = true;
        stopper.join();
        return ran;
    }
    double ValueOf(TextView command) {
        EXPECT_TRUE(Run(command)) << TextToUtf8(command);
        return Answer();
    }

    CRunGuard guard;
};

TEST_F(RunGuardTest, AStopEndsAnEndlessRunAndTheEngineGoesOn) {
    const TextView endless[] = {
        u"0 : Do : Loop",
        u"0 : While True : Wend",
        u"0 : Dim i : For i = 1 To 2 : i = 1 : Next",
        u"0 : Do : Do While False : Loop : Loop",
    };
    EXPECT_EQ(ValueOf(u"1+1"), 2.0);
    for (TextView command : endless) {
        EXPECT_FALSE(RunStopped(command)) << TextToUtf8(command);
        EXPECT_EQ(Errors().Messages(), Lines{u"Interrupted"}) << TextToUtf8(command);
        EXPECT_TRUE(Site().IsLive());
        EXPECT_EQ(ValueOf(u"1+1"), 2.0) << "after " << TextToUtf8(command);
    }
}

TEST_F(RunGuardTest, OnErrorResumeNextDoesNotCatchTheStop) {
    EXPECT_FALSE(RunStopped(u"0 : On Error Resume Next : Do : Loop"));
    EXPECT_EQ(Errors().Messages(), Lines{u"Interrupted"});
}

TEST_F(RunGuardTest, WithoutARunThereIsNothingToStop) {
    EXPECT_FALSE(guard.Stop());
    EXPECT_EQ(ValueOf(u"2*3"), 6.0); // nor does the next run stop
}

TEST_F(RunGuardTest, TheTimeLimitStopsARunThatOutlastsIt) {
    guard.SetTimeLimit(20ms);
    EXPECT_FALSE(Run(u"0 : Do : Loop"));
    EXPECT_EQ(Errors().Messages(), Lines{u"Time limit of 1 s reached"});
    guard.SetTimeLimit(1500ms);
    EXPECT_FALSE(Run(u"0 : Do : Loop : x = 1")) << "a later run has a time limit of its own";
    EXPECT_EQ(Errors().Messages(), Lines{u"Time limit of 2 s reached"});
    EXPECT_EQ(ValueOf(u"4-1"), 3.0);
}

TEST_F(RunGuardTest, TheProgramsTopLevelCodeStopsLikeACommand) {
    Site().SetProgramText(u"Dim n\r\nDo\r\n  n = n + 1\r\nLoop\r\n");
    Site().CloseEngine();
    EXPECT_FALSE(RunStopped(u"1"));
    ASSERT_FALSE(Errors().Messages().empty());
    EXPECT_EQ(Errors().Messages()[0], u"Interrupted");
}

TEST_F(RunGuardTest, AHeldProgramReachesNoEngineUntilAnotherIsGiven) {
    const Text endless = u"Function Twice(x)\r\n  Twice = 2 * x\r\nEnd Function\r\nDo : Loop\r\n";
    Site().HoldPrograms();
    Site().SetProgramText(endless);
    Site().CloseEngine();
    EXPECT_TRUE(Site().IsProgramHeld());
    EXPECT_TRUE(Site().Segments()[SegmentKind::Program].Get().empty());
    EXPECT_EQ(ValueOf(u"5"), 5.0);
    EXPECT_FALSE(Run(u"Twice(2)")); // the program is not there

    // Held by its text: given again it stays out, a new program goes in.
    Site().HoldProgram(endless);
    Site().SetProgramText(endless);
    Site().CloseEngine();
    EXPECT_TRUE(Site().IsProgramHeld());
    EXPECT_EQ(ValueOf(u"6"), 6.0);
    const Text mended = u"Function Twice(x)\r\n  Twice = 2 * x\r\nEnd Function\r\n";
    Site().SetProgramText(mended);
    Site().CloseEngine();
    EXPECT_FALSE(Site().IsProgramHeld());
    EXPECT_EQ(Site().Segments()[SegmentKind::Program].Get(), mended);
    EXPECT_EQ(ValueOf(u"Twice(4)"), 8.0);
    Site().SetProgramText(endless); // the hold is over
    EXPECT_FALSE(Site().IsProgramHeld());
}

} // namespace

// Run events: a front end on the model's thread is told while a run goes on and may stop it;
// the stopped run fails as one stopped from outside does, and the engine goes on.

#include "engine/run_events.h"
#include "engine/tests/script_model_fixture.h"

namespace {

using Lines = std::vector<Text>;
using namespace std::chrono_literals;

// Counts what it is told; asks for a stop once the run has gone on for `stopAfter`.
class CountingEvents final : public CRunEvents {
public:
    explicit CountingEvents(std::chrono::milliseconds stopAfter) : stopAfter_(stopAfter) {}
    bool WhileRunning(std::chrono::milliseconds elapsed) override {
        ++told;
        EXPECT_EQ(ended, 0) << "told after the end";
        EXPECT_GE(elapsed, last);
        last = elapsed;
        return elapsed >= stopAfter_;
    }
    void RunEnded() override { ++ended; }

    int told = 0;
    int ended = 0;
    std::chrono::milliseconds last{0};

private:
    std::chrono::milliseconds stopAfter_;
};

class RunEventsTest : public ScriptModelTest {
protected:
    ~RunEventsTest() override { SetRunEvents(model, nullptr); }
};

TEST_F(RunEventsTest, EventsAreToldDuringALongRunAndCanStopIt) {
    const TextView endless[] = {
        u"0 : Do : Loop",
        u"0 : On Error Resume Next : While True : Wend",
    };
    EXPECT_TRUE(Run(u"1")); // an engine before the events: it is given the callback too
    for (TextView command : endless) {
        CountingEvents events(100ms);
        SetRunEvents(model, &events);
        EXPECT_FALSE(Run(command)) << TextToUtf8(command);
        EXPECT_EQ(Errors().Messages(), Lines{u"Interrupted"}) << TextToUtf8(command);
        EXPECT_GE(events.told, 2) << "every few tens of milliseconds until the stop";
        EXPECT_GE(events.last, 100ms);
        EXPECT_EQ(events.ended, 1);
        EXPECT_TRUE(Run(u"1+1"));
        EXPECT_EQ(Answer(), 2.0);
        EXPECT_EQ(events.ended, 1) << "a short run tells nothing";
    }
}

TEST_F(RunEventsTest, ARunThatEndsByItselfIsToldAndEndsWell) {
    CountingEvents events(1h);
    SetRunEvents(model, &events);
    EXPECT_TRUE(Run(u"0 : Dim t : t = Timer : Do While Timer < t + 0.1 : Loop"));
    EXPECT_TRUE(Errors().Messages().empty());
    EXPECT_GE(events.told, 1);
    EXPECT_EQ(events.ended, 1);
}

TEST_F(RunEventsTest, TheProgramsTopLevelCodeStopsLikeACommand) {
    CountingEvents events(50ms);
    SetRunEvents(model, &events);
    Site().SetProgramText(u"Dim n\r\nDo\r\n  n = n + 1\r\nLoop\r\n");
    Site().CloseEngine();
    EXPECT_FALSE(Run(u"1"));
    ASSERT_FALSE(Errors().Messages().empty());
    EXPECT_EQ(Errors().Messages()[0], u"Interrupted");
    EXPECT_EQ(events.ended, 1);
}

TEST_F(RunEventsTest, WithoutEventsNothingIsTold) {
    CountingEvents events(0ms);
    SetRunEvents(model, &events);
    SetRunEvents(model, nullptr);
    EXPECT_TRUE(Run(u"0 : Dim t : t = Timer : Do While Timer < t + 0.05 : Loop"));
    EXPECT_EQ(events.told, 0);
}

} // namespace

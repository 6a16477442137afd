#pragma once
// CRunEvents: what a front end that runs on the model's one thread does while the engine runs a
// command or a program there: the model tells it every kRunEventsInterval of the run (a window
// processes its events then, so that it paints and can offer a stop) and once the run has ended.

#include <chrono>

class CCalcEng;

class CRunEvents {
public:
    // During a run, `elapsed` since it began. True stops the run: it fails with "Interrupted".
    // Must not run scripts meanwhile.
    virtual bool WhileRunning(std::chrono::milliseconds elapsed) = 0;
    // After a run that told WhileRunning at least once, its error (if any) recorded.
    virtual void RunEnded() = 0;

protected:
    ~CRunEvents() = default;
};

// The model's runs tell `events` from now on; null for none. The events outlive the model's
// runs, or are taken away first.
void SetRunEvents(CCalcEng& model, CRunEvents* events);

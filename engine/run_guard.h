#pragma once
// CRunGuard: stops the script engine's runs from outside them. A run stops when someone asks,
// from any thread, or when it outlasts the time limit. The model and the engine stay on their
// one thread; the guard's own thread only gives the engine's interrupt, which any thread may
// give and which the running machine sees within a few steps (loop turns or calls), so a run
// that never calls out of the engine stops as well. A run clears the interrupt as it starts,
// so the guard gives it again until the run has ended: a stop asked while the text was still
// being compiled is not lost.

#include "scripting/run_stopper.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class CRunGuard final : public CRunStopper {
public:
    CRunGuard();
    ~CRunGuard();
    CRunGuard(const CRunGuard&) = delete;
    CRunGuard& operator=(const CRunGuard&) = delete;

    // How long each run may take from its start; zero for no limit. Holds from the next run.
    void SetTimeLimit(std::chrono::milliseconds limit);
    std::chrono::milliseconds TimeLimit() const override;

    // The engine's thread, around each run of the engine (runs inside a run count as its part).
    void Begin(IActiveScript& engine) override;
    // Why the run that ends was stopped.
    RunStop End() override;

    // Any thread: the run in progress stops. False, and nothing changes, when none is.
    bool Stop();

private:
    void Watch();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::chrono::milliseconds limit_{0};
    IActiveScript* engine_ = nullptr; // the engine of the run in progress
    int depth_ = 0;                   // runs begun and not ended
    uint64_t run_ = 0;                // counts outermost runs, so a deadline finds its own
    std::chrono::steady_clock::time_point deadline_;
    RunStop stop_ = RunStop::None; // why the run in progress is being stopped
    bool quit_ = false;
    std::thread watcher_; // last: starts when everything above is ready
};

#pragma once
// CRunStopper: what the script site tells whoever may stop its runs from outside (the run
// guard), and asks of it. Every run of the engine begins and ends with it, runs inside a run as
// its part; a run it stopped fails with "Interrupted", or at its time limit with the limit.

#include <chrono>

class IActiveScript;

// Why a run was stopped.
enum class RunStop {
    None,      // it was not
    Asked,     // Stop was called
    TimeLimit, // it outlasted the time limit
};

class CRunStopper {
public:
    // The engine's thread, around each run of the engine.
    virtual void Begin(IActiveScript& engine) = 0;
    // Why the run that ends was stopped.
    virtual RunStop End() = 0;
    // How long each run may take from its start; zero for no limit.
    virtual std::chrono::milliseconds TimeLimit() const = 0;

protected:
    ~CRunStopper() = default;
};

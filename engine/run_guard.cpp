#include "engine/run_guard.h"

#include "platform/vbscript/script_host.h"

#include <utility>

namespace {

// How often the interrupt is given again until the run ends.
constexpr std::chrono::milliseconds kRepeat{10};

} // namespace

CRunGuard::CRunGuard() : watcher_([this] { Watch(); }) {}

CRunGuard::~CRunGuard() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    watcher_.join();
}

void CRunGuard::SetTimeLimit(std::chrono::milliseconds limit) {
    const std::lock_guard lock(mutex_);
    limit_ = limit;
}

std::chrono::milliseconds CRunGuard::TimeLimit() const {
    const std::lock_guard lock(mutex_);
    return limit_;
}

void CRunGuard::Begin(IActiveScript& engine) {
    {
        const std::lock_guard lock(mutex_);
        if (depth_++ > 0) {
            return;
        }
        engine_ = &engine;
        stop_ = RunStop::None;
        ++run_;
        deadline_ = std::chrono::steady_clock::now() + limit_;
    }
    changed_.notify_all();
}

RunStop CRunGuard::End() {
    const std::lock_guard lock(mutex_);
    if (depth_ == 0 || --depth_ > 0) {
        return RunStop::None;
    }
    engine_ = nullptr;
    return std::exchange(stop_, RunStop::None);
}

bool CRunGuard::Stop() {
    {
        const std::lock_guard lock(mutex_);
        if (engine_ == nullptr) {
            return false;
        }
        if (stop_ == RunStop::None) {
            stop_ = RunStop::Asked;
        }
    }
    changed_.notify_all();
    return true;
}

void CRunGuard::Watch() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (engine_ == nullptr) {
            changed_.wait(lock);
        } else if (stop_ != RunStop::None) {
            engine_->InterruptScriptThread(SCRIPTTHREADID_BASE, nullptr, 0);
            changed_.wait_for(lock, kRepeat);
        } else if (limit_.count() > 0) {
            const uint64_t run = run_;
            const auto deadline = deadline_;
            changed_.wait_until(lock, deadline);
            if (engine_ != nullptr && run_ == run && stop_ == RunStop::None &&
                std::chrono::steady_clock::now() >= deadline) {
                stop_ = RunStop::TimeLimit;
            }
        } else {
            changed_.wait(lock);
        }
    }
}

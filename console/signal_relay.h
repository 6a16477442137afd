#pragma once
// CSignalRelay: what the terminal front end does with Ctrl-C (SIGINT), SIGTERM and closing the
// terminal (SIGHUP), and, for the line editor, with SIGWINCH and SIGCONT. No handler runs:
// every thread keeps the signals blocked and the relay's thread takes them with sigwait. A Ctrl-C
// during a command stops the command through the run guard; one at an idle prompt is left for the
// line editor, which clears its line. SIGTERM and SIGHUP stop the command as well and end the
// session, which saves the state as a normal end does; then the program ends by the signal.
//
// The model's thread learns of a signal where it waits for input: the wake descriptor becomes
// readable, and a read blocked on a stream is broken off by a kick (SIGUSR1, with a handler that
// does nothing) so that it can return.

#include "engine/run_guard.h"

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>

class CSignalRelay {
public:
    // The signals are blocked before the guard's thread and the relay's start. One relay at a
    // time, on the model's thread.
    CSignalRelay();
    ~CSignalRelay();
    CSignalRelay(const CSignalRelay&) = delete;
    CSignalRelay& operator=(const CSignalRelay&) = delete;

    CRunGuard& Guard() { return guard_; }

    // Readable while a signal waits to be seen; Drain empties it.
    int WakeDescriptor() const { return setup_.wake[0]; }
    void Drain();
    // A Ctrl-C that stopped no command, reported once.
    bool TakeInterrupt() { return interrupts_.exchange(0) > 0; }
    // The signal that ends the session, or 0.
    int Ending() const { return ending_.load(); }
    // The terminal changed its size; the program was continued after a stop (Ctrl-Z), which
    // leaves the terminal as the shell set it. Each reported once.
    bool TakeResize() { return resized_.exchange(false); }
    bool TakeContinue() { return continued_.exchange(false); }

    // Around a read that blocks on a stream: an ending signal breaks it off (the read fails with
    // EINTR).
    void BeginBlockingRead() { reading_.store(true); }
    void EndBlockingRead() { reading_.store(false); }

    // After the state is saved: the program ends as the signal ends it (the status the parent
    // sees names the signal).
    [[noreturn]] static void EndBy(int signal);

private:
    void Relay();
    void Wake();

    // Made before any other member starts a thread, undone after: the signals blocked in the
    // constructing thread, the wake pipe, the kick's handler.
    struct Setup {
        Setup();
        ~Setup();
        Setup(const Setup&) = delete;
        Setup& operator=(const Setup&) = delete;
        sigset_t previousMask;
        struct sigaction previousKick {};
        int wake[2] = {-1, -1}; // the model's thread polls [0]
    };
    Setup setup_;
    std::atomic<int> interrupts_ = 0;
    std::atomic<int> ending_ = 0;
    std::atomic<bool> reading_ = false;
    std::atomic<bool> resized_ = false;
    std::atomic<bool> continued_ = false;
    std::atomic<bool> quit_ = false;
    pthread_t modelThread_ = pthread_self();
    CRunGuard guard_;
    std::thread relay_; // last: starts when everything above is ready
};

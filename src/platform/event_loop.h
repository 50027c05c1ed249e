#pragma once
#include <chrono>
#include <functional>
#include <stdexcept>

namespace platform {

// Raised by a loop that can tell a wait will never end (the virtual-time
// loop of the tests: nothing is pending and no timer runs). It is not an
// error of the program's own, so error handlers let it pass.
class Deadlock : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Raised by every wait once the program is ending (see endWaits): the
// program's work is over, so a handler that waits unwinds at once. Like
// Deadlock it is no error of the program's own; error handlers let it pass.
class Ending : public std::logic_error {
public:
    Ending() : std::logic_error("the program is ending") {}
};

// The window thread's event processing: timers, "let pending events run
// once", and waits that keep processing events until a condition holds.
// Everything of the programs runs on this one thread.
class EventLoop {
public:
    using TimerId = int;
    using Millis = std::chrono::milliseconds;

    virtual ~EventLoop() = default;

    // A repeating timer; it does not run until an interval is set.
    virtual TimerId createTimer(std::function<void()> onTick) = 0;
    // Sets the interval and restarts the timer from now; 0 stops it.
    virtual void setTimerInterval(TimerId id, int milliseconds) = 0;
    virtual void destroyTimer(TimerId id) = 0;

    // Runs a function once, after the given delay, on the window thread.
    virtual void callLater(int milliseconds, std::function<void()> fn) = 0;

    // Lets the events that are pending now run once.
    virtual void processEvents() = 0;

    // Keeps processing events until the condition holds. Raises Ending
    // once endWaits has been called.
    virtual void waitUntil(const std::function<bool()>& condition) = 0;

    // The program ends: every wait running now, and every later one, ends
    // by raising Ending, so that nothing keeps running after the end.
    void endWaits() { ending_ = true; }
    bool ending() const { return ending_; }

    // Time since the loop started.
    virtual Millis now() const = 0;

private:
    bool ending_ = false;
};

}  // namespace platform

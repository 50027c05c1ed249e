#pragma once
#include <functional>
#include <string>

#include "platform/bytes.h"
#include "platform/error.h"
#include "platform/say.h"
#include "platform/event_loop.h"
#include "platform/serial_port.h"
#include "ui/timer.h"

namespace devlink {

// How a sequence reaches the port. Every call keeps the window's events
// running while it waits, so receive events, timers and clicks go on.
struct Line {
    // One byte at a time, each once the port's transmit queue is empty.
    std::function<void(const std::string&)> sendPaced;
    // All bytes in one write, once the port's transmit queue is empty.
    std::function<void(const std::string&)> sendWhole;
    // Waits the given time on the program's pause timer.
    std::function<void(int milliseconds)> pause;
    // A remark on what the program is doing, kept between the bytes by a
    // session log (see platform::SerialPort::note); none when unset.
    std::function<void(const std::string&)> note;
    void remark(const std::string& text) const
    {
        if (note)
            note(text);
    }
};

// Raised by a send when the link to the panel is down, so that nothing
// more goes out; whoever noticed the loss has told the user.
class LinkLost : public platform::Error {
public:
    using platform::Error::Error;
};

// Raised by a send whose port closed while it waited (the device went
// away, or the program closed the port).
class PortClosed : public LinkLost {
public:
    PortClosed() : LinkLost(platform::errc::PortNotOpen, platform::say("link", "Порт закрыт: устройство отключено")) {}
};

// The paced and whole sending and the timed wait of one program: one port,
// its event loop and the window's `Timer_pause`. Each program has exactly
// one, so all its timed waits share that timer and `pause_end`.
// Window-free: both programs use it.
class PortLine {
public:
    // Hooks the pause timer's tick and the port's events.
    PortLine(platform::SerialPort& port, platform::EventLoop& loop, ui::Timer& pauseTimer);
    PortLine(const PortLine&) = delete;
    PortLine& operator=(const PortLine&) = delete;

    void sendPaced(const std::string& bytes);
    void sendWhole(const std::string& bytes);
    // Starts the pause timer, lets pending events run once, then keeps
    // processing events until the timer's tick has set `pause_end`. A
    // pause started by a handler meanwhile takes over the one timer: this
    // wait then ends with it, never on a timer that no longer runs.
    void pause(int milliseconds);

    // The three operations bound to this object.
    Line line();

    // The sink gets every data-received event's waiting bytes; line errors
    // and other port events are ignored.
    void onReceive(std::function<void(const platform::Bytes&)> sink);
    // Called when the port reports that its device is gone (the port has
    // closed). Sends waiting on that port end with PortClosed.
    void onGone(std::function<void()> sink);

    // Set by the pause timer's tick when a timed wait has run out.
    bool pause_end = false;

private:
    void waitForEmptyTransmitQueue();

    platform::SerialPort& port_;
    platform::EventLoop& loop_;
    ui::Timer& pauseTimer_;
    std::function<void(const platform::Bytes&)> sink_;
    std::function<void()> gone_;
};

}  // namespace devlink

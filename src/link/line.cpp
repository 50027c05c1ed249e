/*
 * Turns one serial port, its event loop and a pause timer into sends and timed waits that keep
 * processing events while they wait. The constructor routes each receive event to the sink set by
 * onReceive and the gone event to the one set by onGone. line() hands out the send and pause calls
 * bound to this object. A pause and the timer's tick share two signals that a wait is over:
 * pause_end and a zero timer interval.
 */
#include "link/line.h"

namespace devlink {

PortLine::PortLine(platform::SerialPort& port, platform::EventLoop& loop, ui::Timer& pauseTimer)
    : port_(port), loop_(loop), pauseTimer_(pauseTimer)
{
    // The tick stops the timer by setting its interval to 0 before it sets pause_end, so a waiting
    // pause ends on either signal.
    pauseTimer_.onTick.listen([this] {
        pauseTimer_.setInterval(0);
        loop_.processEvents();
        pause_end = true;
    });
    port_.onEvent = [this](platform::PortEvent event) {
        if (event == platform::PortEvent::Gone && gone_)
            gone_();
        if (event != platform::PortEvent::Receive)
            return;
        // All waiting bytes are read on each receive event, even with no sink set, so the port's
        // input is drained either way.
        platform::Bytes bytes = port_.readAll();
        if (sink_)
            sink_(bytes);
    };
}

void PortLine::waitForEmptyTransmitQueue()
{
    // A closed port may still count bytes it will never send.
    loop_.waitUntil([this] { return !port_.isOpen() || port_.outBufferCount() == 0; });
    if (!port_.isOpen())
        throw PortClosed();
}

void PortLine::sendPaced(const std::string& bytes)
{
    // Each byte waits for an empty transmit queue: a 10-byte string means ten waits and ten
    // one-byte writes.
    for (char c : bytes) {
        waitForEmptyTransmitQueue();
        port_.write(platform::Bytes{static_cast<std::uint8_t>(c)});
    }
}

void PortLine::sendWhole(const std::string& bytes)
{
    waitForEmptyTransmitQueue();
    port_.write(platform::bytesOf(bytes));
}

void PortLine::pause(int milliseconds)
{
    pauseTimer_.setInterval(milliseconds);
    loop_.processEvents();
    pause_end = false;
    // A pause run to its end in the event pass above stopped the timer.
    loop_.waitUntil([this] { return pause_end || pauseTimer_.interval() == 0; });
}

Line PortLine::line()
{
    return Line{
        [this](const std::string& bytes) { sendPaced(bytes); },
        [this](const std::string& bytes) { sendWhole(bytes); },
        [this](int milliseconds) { pause(milliseconds); },
        [this](const std::string& text) { port_.note(text); },
    };
}

void PortLine::onReceive(std::function<void(const platform::Bytes&)> sink) { sink_ = std::move(sink); }

void PortLine::onGone(std::function<void()> sink) { gone_ = std::move(sink); }

}  // namespace devlink

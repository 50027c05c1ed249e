#pragma once
#include <string>

#include "platform/clock.h"
#include "platform/event_loop.h"

namespace configurator::monitor {

// A moment of the session to the millisecond: the computer's date and time
// of the first frame heard, carried on by the event loop's time, which
// counts milliseconds and never steps back.
class SessionClock {
public:
    // The session begins: `wall` is the computer's time at the loop's `loop`.
    void begin(const platform::LocalDateTime& wall, platform::EventLoop::Millis loop);
    bool begun() const { return begun_; }

    // "2010-12-09T14:05:33.250": the computer's local time at the loop's
    // time `loop`, ISO 8601 with milliseconds.
    std::string isoTime(platform::EventLoop::Millis loop) const;
    // "09.12.2010 14:05:33".
    std::string dateTime(platform::EventLoop::Millis loop) const;
    // "14:05:33", for lists on screen.
    std::string timeOfDay(platform::EventLoop::Millis loop) const;
    platform::LocalDateTime wallTime(platform::EventLoop::Millis loop) const;

private:
    // Milliseconds since 1970-01-01 00:00 of the local calendar.
    long long localMillis(platform::EventLoop::Millis loop) const;
    bool begun_ = false;
    long long wallAtBegin_ = 0;
    platform::EventLoop::Millis loopAtBegin_{0};
};

}  // namespace configurator::monitor

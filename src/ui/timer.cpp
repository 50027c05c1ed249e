/*
 * Ties a window timer to a timer in the event loop, whose callback fires onTick.
 */
#include "ui/timer.h"

namespace ui {

Timer::Timer(const ControlRow& design, platform::EventLoop& loop) : Control(design), loop_(loop)
{
    // The callback captures this; the destructor removes the loop's timer with it.
    id_ = loop_.createTimer([this] { onTick(); });
    setInterval(design.interval);
}

Timer::~Timer() { loop_.destroyTimer(id_); }

void Timer::setInterval(int milliseconds)
{
    // Negative intervals become 0, which stops the timer.
    interval_ = milliseconds > 0 ? milliseconds : 0;
    loop_.setTimerInterval(id_, interval_);
}

}  // namespace ui

/*
 * Runs an event loop on a virtual clock: time moves only when fireNext jumps now_ to the next
 * thing due. One-shot calls sit in calls_, keyed by (due time, sequence), and fireNext takes its
 * first entry as the earliest. Repeating timers sit in timers_ with a due time and a generation
 * drawn from the same sequence_ counter, so things due at the same moment fire in the order they
 * were scheduled. processEvents runs what is already due without moving the clock, while
 * waitUntil, runFor and runUntil advance the clock by calling fireNext again and again.
 */
#include "platform/virtual_event_loop.h"

#include <limits>
#include <vector>

namespace platform {

EventLoop::TimerId VirtualEventLoop::createTimer(std::function<void()> onTick)
{
    TimerId id = nextTimerId_++;
    timers_[id].onTick = std::move(onTick);
    return id;
}

void VirtualEventLoop::setTimerInterval(TimerId id, int milliseconds)
{
    // An unknown id is ignored.
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    // An interval of zero or less is stored as 0, which marks the timer stopped. Otherwise the
    // countdown restarts from now: at now_=100, 30 ms makes it due at 130.
    it->second.interval = milliseconds > 0 ? milliseconds : 0;
    it->second.due = now_ + Millis(it->second.interval);
    it->second.generation = ++sequence_;
}

void VirtualEventLoop::destroyTimer(TimerId id) { timers_.erase(id); }

void VirtualEventLoop::callLater(int milliseconds, std::function<void()> fn)
{
    // A negative delay makes the call due at once.
    Millis due = now_ + Millis(milliseconds > 0 ? milliseconds : 0);
    calls_.emplace(std::make_pair(due, ++sequence_), Call{std::move(fn)});
}

void VirtualEventLoop::runDueCalls()
{
    // Only what is pending at entry runs; calls posted meanwhile wait for
    // the next pass, as with a real window's event queue.
    long limit = sequence_;
    std::vector<std::function<void()>> due;
    // The walk stops at the first call due later than now_, since entries are in due order.
    for (auto it = calls_.begin(); it != calls_.end() && it->first.first <= now_;) {
        if (it->first.second <= limit) {
            due.push_back(std::move(it->second.fn));
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
    // These run only after the loop is done, because a call may post new calls.
    for (auto& fn : due)
        fn();
}

void VirtualEventLoop::processEvents()
{
    runDueCalls();
    // The ids are gathered first, because a tick may create or destroy timers.
    std::vector<TimerId> dueTimers;
    for (auto& [id, timer] : timers_)
        if (timer.interval > 0 && timer.due <= now_)
            dueTimers.push_back(id);
    for (TimerId id : dueTimers) {
        auto it = timers_.find(id);
        // An earlier tick may have destroyed, stopped or rescheduled this timer.
        if (it == timers_.end() || it->second.interval == 0 || it->second.due > now_)
            continue;
        it->second.due = now_ + Millis(it->second.interval);
        it->second.generation = ++sequence_;
        // The copy keeps the callback alive if the tick destroys its own timer.
        auto tick = it->second.onTick;
        tick();
    }
}

bool VirtualEventLoop::fireNext(Millis until)
{
    Millis best = Millis::max();
    long bestSeq = std::numeric_limits<long>::max();
    TimerId bestTimer = 0;
    bool isCall = false;
    if (!calls_.empty()) {
        best = calls_.begin()->first.first;
        bestSeq = calls_.begin()->first.second;
        isCall = true;
    }
    for (auto& [id, timer] : timers_) {
        if (timer.interval == 0)
            continue;
        // Ties go to the lower sequence: a call due at 50 with seq 7 loses to a timer due at 50
        // with generation 4.
        if (timer.due < best || (timer.due == best && timer.generation < bestSeq)) {
            best = timer.due;
            bestSeq = timer.generation;
            bestTimer = id;
            isCall = false;
        }
    }
    // The clock does not move when nothing is pending or the next thing lies beyond `until`.
    if (best == Millis::max() || best > until)
        return false;
    // The clock never goes back, so an overdue item runs at the current time.
    if (best > now_)
        now_ = best;
    if (isCall) {
        auto fn = std::move(calls_.begin()->second.fn);
        calls_.erase(calls_.begin());
        fn();
    } else {
        Timer& timer = timers_[bestTimer];
        timer.due = now_ + Millis(timer.interval);
        timer.generation = ++sequence_;
        auto tick = timer.onTick;
        tick();
    }
    return true;
}

void VirtualEventLoop::waitUntil(const std::function<bool()>& condition)
{
    Millis start = now_;
    while (!condition()) {
        if (ending())
            throw Ending();
        processEvents();
        if (ending())
            throw Ending();
        if (condition())
            return;
        // Deadlock is thrown once virtual time since the start passes waitLimit_, or when nothing
        // at all is pending.
        if (now_ - start > waitLimit_)
            throw Deadlock("a wait did not end within the virtual time limit");
        if (!fireNext(Millis::max()))
            throw Deadlock("a wait can never end: nothing is pending");
    }
}

// The clock ends at now + span even if nothing was pending.
void VirtualEventLoop::runFor(Millis span)
{
    Millis end = now_ + span;
    while (fireNext(end)) {
    }
    if (now_ < end)
        now_ = end;
}

// Returns false when the limit is reached with the condition still false; the clock then stands at
// the limit.
bool VirtualEventLoop::runUntil(const std::function<bool()>& condition, Millis limit)
{
    Millis end = now_ + limit;
    while (!condition()) {
        if (!fireNext(end)) {
            if (now_ < end)
                now_ = end;
            return condition();
        }
    }
    return true;
}

}  // namespace platform

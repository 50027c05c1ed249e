/*
 * Tests a loop on a simulated clock: time moves only by jumping to the next due timer or callback,
 * so waits end at exact millisecond values, and a wait with nothing left to run throws Deadlock
 * instead of hanging.
 */
#include <gtest/gtest.h>

#include "platform/virtual_event_loop.h"

namespace virtual_event_loop_test {

using platform::VirtualEventLoop;
using Millis = std::chrono::milliseconds;

TEST(VirtualEventLoop, RepeatingTimerTicksAtItsIntervalAndStopsAtZero)
{
    VirtualEventLoop loop;
    std::vector<long> ticks;
    auto id = loop.createTimer([&] { ticks.push_back(loop.now().count()); });
    loop.setTimerInterval(id, 2000);
    // 6500 ms holds ticks at 2000, 4000 and 6000; the next one, at 8000, falls after the end.
    loop.runFor(6500);
    EXPECT_EQ(ticks, (std::vector<long>{2000, 4000, 6000}));
    // An interval of 0 stops the repeating timer.
    loop.setTimerInterval(id, 0);
    loop.runFor(10000);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(VirtualEventLoop, WaitAdvancesToTheNextDeadlineAndTimersStartedInsideCountFromThere)
{
    VirtualEventLoop loop;
    bool done = false;
    long secondStart = -1;
    auto second = loop.createTimer([&] {
        done = true;
        loop.setTimerInterval(0, 0);
    });
    auto first = loop.createTimer([&] {
        secondStart = loop.now().count();
        // Started at 1000 with a 500 ms interval, second fires at 1500, and there the wait ends.
        loop.setTimerInterval(second, 500);
    });
    loop.setTimerInterval(first, 1000);
    loop.waitUntil([&] { return done; });
    EXPECT_EQ(secondStart, 1000);
    EXPECT_EQ(loop.now(), Millis(1500));
    (void)first;
}

TEST(VirtualEventLoop, NestedWaitsInsideCallbacksWork)
{
    VirtualEventLoop loop;
    bool inner = false, outer = false;
    loop.callLater(100, [&] {
        // inner falls due at 100 + 300 = 400; the nested wait moves the clock there before the
        // outer callback goes on.
        loop.callLater(300, [&] { inner = true; });
        loop.waitUntil([&] { return inner; });
        outer = true;
    });
    loop.waitUntil([&] { return outer; });
    EXPECT_EQ(loop.now(), Millis(400));
}

TEST(VirtualEventLoop, AWaitThatCanNeverEndIsReportedInsteadOfHanging)
{
    VirtualEventLoop loop;
    EXPECT_THROW(loop.waitUntil([] { return false; }), platform::Deadlock);
}

TEST(VirtualEventLoop, ProcessEventsRunsOnlyWhatIsDueNow)
{
    VirtualEventLoop loop;
    int ran = 0;
    loop.callLater(0, [&] { ++ran; });
    loop.callLater(10, [&] { ++ran; });
    // processEvents does not move the clock: the callback due at 0 runs, and the one due at 10
    // waits.
    loop.processEvents();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(loop.now(), Millis(0));
}

}  // namespace virtual_event_loop_test

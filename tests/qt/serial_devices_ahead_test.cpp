/*
 * Checks that SerialDevicesAhead runs one lookup in the background after begin, gives its result
 * to the first list() and looks up anew for each later one. It also checks that a list() asked for
 * before that lookup ends waits for it instead of starting another, and that destruction waits for
 * a lookup ahead nobody asked for. CountedSystem numbers each result by its call count. HeldLookup
 * blocks its first call on a promise the test fulfils.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>

#include "qt/serial_devices_ahead.h"

namespace serial_devices_ahead_test {

using platform::SerialDevice;
using Devices = std::vector<SerialDevice>;

// A system whose lookups are counted: lookup n finds "/dev/ttyUSB<n>".
struct CountedSystem {
    std::atomic<int> lookups = 0;
    qt::SerialDevicesAhead::Lookup lookup()
    {
        // The counter is atomic because the lookup ahead runs on another thread. The third call
        // returns "/dev/ttyUSB3".
        return [this] { return Devices{{"/dev/ttyUSB" + std::to_string(++lookups), ""}}; };
    }
};

TEST(SerialDevicesAhead, TheFirstListAfterTheLookupAheadIsTheOneFoundAheadAndEveryLaterOneIsLookedUpAnew)
{
    CountedSystem system;
    qt::SerialDevicesAhead devices(system.lookup());
    std::promise<void> found;
    // The callback fulfils the promise, and waiting on it makes holdsFoundAhead's answer certain.
    devices.begin([&found] { found.set_value(); });
    found.get_future().wait();
    EXPECT_TRUE(devices.holdsFoundAhead());
    EXPECT_EQ(devices.list(), (Devices{{"/dev/ttyUSB1", ""}}));
    EXPECT_FALSE(devices.holdsFoundAhead());
    EXPECT_EQ(devices.list(), (Devices{{"/dev/ttyUSB2", ""}}));
    EXPECT_EQ(devices.list(), (Devices{{"/dev/ttyUSB3", ""}}));
    EXPECT_EQ(system.lookups, 3);
}

TEST(SerialDevicesAhead, WithoutALookupAheadEveryListIsLookedUpAnew)
{
    CountedSystem system;
    qt::SerialDevicesAhead devices(system.lookup());
    EXPECT_FALSE(devices.holdsFoundAhead());
    EXPECT_EQ(devices.list(), (Devices{{"/dev/ttyUSB1", ""}}));
    EXPECT_EQ(devices.list(), (Devices{{"/dev/ttyUSB2", ""}}));
}

// A lookup ahead that ends only when the test lets it.
struct HeldLookup {
    std::promise<void> begun;
    std::promise<void> release;
    std::atomic<int> lookups = 0;
    std::atomic<bool> ended = false;
    qt::SerialDevicesAhead::Lookup lookup()
    {
        // A promise gives its future only once, so lookup() may be called once per HeldLookup; the
        // shared_future lets copies of the lambda wait on it.
        return [this, released = release.get_future().share()] {
            // Later calls return at once and never touch the promises again; a second set_value on
            // begun would throw.
            if (++lookups > 1)
                return Devices{{"/dev/ttyUSB9", "looked up anew"}};
            begun.set_value();
            released.wait();
            ended = true;
            return Devices{{"/dev/ttyACM0", "found ahead"}};
        };
    }
};

TEST(SerialDevicesAhead, AListAskedForBeforeTheLookupAheadEndsWaitsForIt)
{
    HeldLookup held;
    qt::SerialDevicesAhead devices(held.lookup());
    devices.begin();
    held.begun.get_future().wait();
    // list() runs on its own thread because it is expected to block until the release on the next
    // line.
    std::future<Devices> first = std::async(std::launch::async, [&devices] { return devices.list(); });
    held.release.set_value();
    EXPECT_EQ(first.get(), (Devices{{"/dev/ttyACM0", "found ahead"}}));
    // A single lookup shows that list() waited; a fresh lookup would have returned "/dev/ttyUSB9".
    EXPECT_EQ(held.lookups, 1);
}

TEST(SerialDevicesAhead, ALookupAheadNobodyAskedForIsWaitedForAtTheEnd)
{
    HeldLookup held;
    // Without this releaser the destructor at the block's end would wait forever for the held
    // lookup.
    std::future<void> releaser = std::async(std::launch::async, [&held] {
        held.begun.get_future().wait();
        held.release.set_value();
    });
    {
        qt::SerialDevicesAhead devices(held.lookup());
        devices.begin();
    }
    // ended is already true after the block, so destruction waited for the lookup to finish.
    EXPECT_TRUE(held.ended);
    releaser.get();
}

}  // namespace serial_devices_ahead_test

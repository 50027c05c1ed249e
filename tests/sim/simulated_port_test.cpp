/*
 * Checks a simulated serial port against a recording device on its far end, both driven by a
 * virtual event loop whose time moves as the test runs it. The port validates settings strings and
 * handshaking modes, attaches its device on open, and refuses writes while closed. It also models
 * line time: each byte takes ten bit times at the set baud rate and reaches the other side at the
 * first whole millisecond after it finishes. RecordingDevice stamps every delivery with the loop's
 * time, so tests check both the data and when it came. Failures arrive as platform::Error with a
 * number, which errorNumberOf pulls out.
 */
#include "sim/simulated_port.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/error.h"
#include "platform/virtual_event_loop.h"

namespace sim {
namespace simulated_port_test {

using platform::Bytes;
using std::chrono::milliseconds;

// A far end that records what reaches it and when.
struct RecordingDevice : Device {
    // The loop is held by reference only to stamp arrivals, so it must outlive the device.
    explicit RecordingDevice(platform::EventLoop& l) : loop(l) {}
    // open calls attach; the kept line lets tests send bytes toward the computer, and attachCount
    // shows how many times open attached.
    void attach(LineEnd& l) override
    {
        line = &l;
        ++attachCount;
    }
    // One call is one arrival: bytes finishing in the same millisecond come in a single call, so
    // arrivals counts deliveries, not bytes.
    void receiveFromComputer(const Bytes& bytes) override { arrivals.push_back({loop.now(), bytes}); }

    // Joins the arrivals in order, giving the byte stream however it was split.
    Bytes allReceived() const
    {
        Bytes all;
        for (const auto& a : arrivals)
            all.insert(all.end(), a.bytes.begin(), a.bytes.end());
        return all;
    }

    struct Arrival {
        milliseconds at;
        Bytes bytes;
    };
    platform::EventLoop& loop;
    LineEnd* line = nullptr;
    int attachCount = 0;
    std::vector<Arrival> arrivals;
};

// Byte i holds i truncated to eight bits, so a misplaced or dropped byte shows up as a wrong
// value.
Bytes counting(std::size_t n)
{
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

// Members are built in declaration order (loop, then the device on it, then the port on both), and
// reordering them would hand out references to unbuilt objects.
class SimulatedPortTest : public ::testing::Test {
protected:
    platform::VirtualEventLoop loop;
    RecordingDevice device{loop};
    SimulatedPort port{loop, device};

    // The settings are applied before open, so the baud rate is fixed before any byte is timed.
    void openAt(const char* settings)
    {
        port.setSettings(settings);
        port.open();
    }
};

// Returns 0 when the action throws nothing, so an expected nonzero number fails if the action
// succeeds; other exception types propagate.
int errorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const platform::Error& e) {
        return e.number();
    }
    return 0;
}

TEST_F(SimulatedPortTest, RefusesBadSettingsAndHandshaking)
{
    // The first string has three fields instead of four, and the second has a non-numeric rate;
    // both give 380.
    EXPECT_EQ(errorNumberOf([&] { port.setSettings("9600,n,8"); }), 380);
    EXPECT_EQ(errorNumberOf([&] { port.setSettings("fast,n,8,1"); }), 380);
    // 9600 is the port's starting rate, left in place by both refused strings.
    EXPECT_EQ(port.settings().baud, 9600) << "a refused string changes nothing";
    port.setSettings("115200,e,7,2");
    EXPECT_EQ(port.settings().baud, 115200);
    EXPECT_EQ(port.settings().parity, 'e');

    // Modes 0 to 3 are accepted; one below and one above that range are refused.
    for (int mode : {-1, 4})
        EXPECT_EQ(errorNumberOf([&] { port.setHandshaking(mode); }), 380) << mode;
    for (int mode : {0, 1, 2, 3}) {
        port.setHandshaking(mode);
        EXPECT_EQ(port.handshaking(), mode);
    }
}

TEST_F(SimulatedPortTest, OpenAttachesTheDeviceOnceAndRefusesASecondOpen)
{
    EXPECT_FALSE(port.isOpen());
    port.open();
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(device.attachCount, 1);
    try {
        port.open();
        FAIL() << "a second open must fail";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 8005);
        EXPECT_EQ(e.description(), "Порт уже открыт");
    }
    // The failed second open leaves the device attached once.
    EXPECT_EQ(device.attachCount, 1);
}

TEST_F(SimulatedPortTest, InjectedOpenFailureHappensOnce)
{
    // The injected failure is used up by the first open, which attaches nothing; the next open
    // then succeeds.
    port.failOpen(8002, "Invalid port number");
    try {
        port.open();
        FAIL() << "the injected failure must be thrown";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 8002);
        EXPECT_EQ(e.description(), "Invalid port number");
    }
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(device.attachCount, 0);
    port.open();
    EXPECT_TRUE(port.isOpen());
}

TEST_F(SimulatedPortTest, WritingToAClosedPortFails)
{
    // A refused write leaves no record of its bytes.
    EXPECT_EQ(errorNumberOf([&] { port.write({0x01}); }), 8012);
    EXPECT_TRUE(port.written().empty());
}

TEST_F(SimulatedPortTest, AWriteTakesTenBitTimesPerByte)
{
    struct Case {
        const char* settings;
        std::size_t bytes;
        long expectedMs;
    };
    // At ten bits per byte, 9600 baud gives 1.0417 ms a byte, so 1024 bytes take 1066.7 ms and
    // land at 1067. 115200 gives 88.9 ms, landing at 89; 64 bytes at 2400 take 266.7 ms, landing
    // at 267; one byte at 9600 ends at 1.04 ms and arrives at 2.
    for (Case c : {Case{"9600,n,8,1", 1024, 1067}, Case{"115200,n,8,1", 1024, 89}, Case{"2400,n,8,1", 64, 267},
                   Case{"9600,n,8,1", 1, 2}}) {
        // Each case builds its own loop, device and port, so time starts at zero for every case.
        platform::VirtualEventLoop caseLoop;
        RecordingDevice caseDevice{caseLoop};
        SimulatedPort casePort{caseLoop, caseDevice};
        casePort.setSettings(c.settings);
        casePort.open();
        casePort.write(counting(c.bytes));
        // runUntil returns false if the buffer has not emptied within ten seconds of loop time.
        ASSERT_TRUE(caseLoop.runUntil([&] { return casePort.outBufferCount() == 0; }, milliseconds(10000)));
        EXPECT_EQ(caseLoop.now().count(), c.expectedMs) << c.settings << " " << c.bytes;
        EXPECT_EQ(caseDevice.allReceived(), counting(c.bytes)) << c.settings;
    }
}

TEST_F(SimulatedPortTest, OutBufferCountsDownAsBytesLeaveTheLine)
{
    openAt("9600,n,8,1");
    port.write(counting(1024));
    // The whole write counts as pending until its bytes finish on the line.
    EXPECT_EQ(port.outBufferCount(), 1024);
    loop.runFor(500);
    // 500 ms hold 480 whole byte times of 1.0417 ms.
    EXPECT_EQ(port.outBufferCount(), 1024 - 480);
    EXPECT_EQ(device.allReceived().size(), 480u);
    // By 1066 ms, 1023 bytes have finished (1066 / 1.0417 = 1023.4), and the last one is owed
    // until 1067.
    loop.runFor(566);
    EXPECT_EQ(port.outBufferCount(), 1);
    loop.runFor(1);
    EXPECT_EQ(port.outBufferCount(), 0);
    // At 9600 baud no two bytes finish within the same millisecond.
    EXPECT_EQ(device.arrivals.size(), 1024u);
}

TEST_F(SimulatedPortTest, BytesFinishingInTheSameMillisecondArriveTogether)
{
    openAt("115200,n,8,1");
    port.write(counting(100));  // 86.8 us each: 11 or 12 per millisecond
    loop.runFor(100);
    // 100 bytes take 8.68 ms, so they finish across milliseconds 1 to 9, with one arrival for each
    // millisecond.
    ASSERT_EQ(device.arrivals.size(), 9u);
    EXPECT_EQ(device.arrivals.front().at, milliseconds(1));
    // By 1 ms, 1 / 0.0868 = 11.5, so 11 whole bytes have finished.
    EXPECT_EQ(device.arrivals.front().bytes.size(), 11u);
    EXPECT_EQ(device.allReceived(), counting(100));
}

TEST_F(SimulatedPortTest, WritesQueueBehindEachOtherAndAreRecorded)
{
    openAt("9600,n,8,1");
    // Moves the clock to 5 ms so that the recorded write time can be checked against it.
    loop.runFor(5);
    port.write(counting(10));
    port.write(counting(10));
    // The second write queues behind the first rather than replacing it.
    EXPECT_EQ(port.outBufferCount(), 20);
    ASSERT_EQ(port.writes().size(), 2u);
    EXPECT_EQ(port.writes()[1].at, milliseconds(5));
    EXPECT_EQ(port.written().size(), 20u);
    ASSERT_TRUE(loop.runUntil([&] { return port.outBufferCount() == 0; }, milliseconds(100)));
    // From 5 ms, 20 bytes take 20.8 ms, finish at 25.8 and arrive at 26.
    EXPECT_EQ(loop.now(), milliseconds(5 + 21));

    // After the line went idle a write starts afresh, with no time owed.
    loop.runFor(100);
    port.write(counting(1));
    ASSERT_TRUE(loop.runUntil([&] { return port.outBufferCount() == 0; }, milliseconds(100)));
    // From 126 ms a single byte ends at 127.04 and arrives at 128, with nothing carried over from
    // the earlier writes.
    EXPECT_EQ(loop.now(), milliseconds(126 + 2));
    port.clearWritten();
    EXPECT_TRUE(port.written().empty());
}

TEST_F(SimulatedPortTest, DeviceBytesArriveWithLineTimeAndRaiseReceiveEvents)
{
    openAt("9600,n,8,1");
    std::vector<platform::PortEvent> events;
    port.onEvent = [&](platform::PortEvent e) { events.push_back(e); };
    // Bytes from the device also travel at line speed: byte n finishes at n × 1.0417 ms.
    device.line->sendToComputer(counting(5));
    loop.runFor(4);
    EXPECT_EQ(port.readAll(), counting(3)) << "the third byte finishes at 3.1 ms";
    EXPECT_TRUE(port.readAll().empty()) << "readAll empties the receive buffer";
    loop.runFor(10);
    EXPECT_EQ(port.readAll(), Bytes({3, 4}));
    // There is one Receive event per arrival, and at 9600 each of the five bytes arrives in its
    // own millisecond.
    EXPECT_EQ(events.size(), 5u);
    for (auto e : events)
        EXPECT_EQ(e, platform::PortEvent::Receive);
}

TEST_F(SimulatedPortTest, LineErrorsReachTheProgramWithoutTouchingTheData)
{
    openAt("9600,n,8,1");
    std::vector<platform::PortEvent> events;
    port.onEvent = [&](platform::PortEvent e) { events.push_back(e); };
    device.line->sendToComputer({0x41});
    loop.runFor(5);
    // The injected error comes as its own event after the earlier Receive, and the byte already
    // received stays readable.
    port.injectLineError(platform::PortEvent::Framing);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], platform::PortEvent::Framing);
    EXPECT_EQ(port.readAll(), Bytes({0x41}));
}

TEST(SimulatedPortLifetime, BytesInFlightWhenThePortIsGoneAreDropped)
{
    platform::VirtualEventLoop loop;
    RecordingDevice device{loop};
    {
        // The port lives only in this block; by 10 ms about nine of the 50 bytes in each direction
        // have finished.
        SimulatedPort port{loop, device};
        port.open();
        port.write(counting(50));
        device.line->sendToComputer(counting(50));
        loop.runFor(10);
    }
    loop.runFor(1000);
    // Once the port is destroyed, running on for a second delivers nothing more, so fewer than all
    // 50 bytes reach the device.
    EXPECT_LT(device.allReceived().size(), 50u);
}

}  // namespace simulated_port_test
}  // namespace sim

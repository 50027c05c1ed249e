#include <gtest/gtest.h>

#include <vector>

#include "configurator/monitor/panel_follower.h"
#include "configurator/monitor/panel_record.h"
#include "platform/virtual_event_loop.h"
#include "support/panel_session.h"

namespace panel_record_test {

using configurator::editor::StatusSeen;
using configurator::monitor::InputRecord;
using configurator::monitor::MonitorEvent;
using configurator::monitor::PanelFollower;
using configurator::monitor::PanelRecord;
using configurator::monitor::Sample;
using Kind = MonitorEvent::Kind;
using Millis = configurator::monitor::Millis;

const platform::LocalDateTime Start{2010, 12, 9, 14, 5, 33};

// Status frames as the poll cycle tells them, at times of the event loop.
struct Frame {
    int atMs;
    std::uint8_t inputs = 0, outputs = 0, guardByte = 0, temperature = 0x80;
    bool withVersion = true;
};

StatusSeen seen(const Frame& f)
{
    StatusSeen s;
    s.fields.inputs = f.inputs;
    s.fields.outputs = f.outputs;
    s.fields.guardByte = f.guardByte;
    s.fields.temperature = f.temperature;
    s.fields.input8Level = 120;
    if (f.withVersion)
        s.version = "RZ4.5";
    s.at = Start;  // the computer's clock, read once a second: the loop's time carries the milliseconds
    s.loopTime = Millis(f.atMs);
    return s;
}

TEST(PanelRecord, ChangesBetweenFramesBecomeEventsWithTheirTimesAndTheInputsCountTheirTrips)
{
    PanelRecord r;
    std::vector<MonitorEvent> heard;
    auto sub = r.eventAdded.subscribe([&](const MonitorEvent& e) { heard.push_back(e); });
    // Input 2 is in alarm from the start: where the session starts, no trip.
    const Frame frames[] = {
        {1000, 0x02},
        {3000, 0x06, 0, 0, 0x80, false},  // input 3 trips; a frame without a version counts as any other
        {5500, 0x02, 0x01},               // input 3 back, output 1 on
        {7500, 0x06, 0x01, 0x08},         // input 3 trips again, armed
        {9500, 0x00, 0x00, 0x00},         // inputs 2 and 3 normal, output 1 off, disarmed
        {11500, 0x00, 0x00, 0x00},        // nothing changed
    };
    for (const Frame& f : frames)
        r.take(seen(f));

    const std::vector<MonitorEvent> expected = {
        {Millis(1000), Kind::LinkBack, 0},  {Millis(3000), Kind::InputAlarm, 3}, {Millis(5500), Kind::InputNormal, 3},
        {Millis(5500), Kind::OutputOn, 1},  {Millis(7500), Kind::InputAlarm, 3}, {Millis(7500), Kind::Armed, 0},
        {Millis(9500), Kind::InputNormal, 2}, {Millis(9500), Kind::InputNormal, 3},
        {Millis(9500), Kind::OutputOff, 1}, {Millis(9500), Kind::Disarmed, 0},
    };
    EXPECT_EQ(r.events(), expected);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(r.inputs()[2].trips, 2);
    EXPECT_EQ(r.inputs()[2].lastChange, Millis(9500));
    EXPECT_EQ(r.inputs()[1].trips, 0);  // was in alarm from the start, then went back
    EXPECT_EQ(r.inputs()[1].lastChange, Millis(9500));
    EXPECT_FALSE(r.inputs()[0].lastChange.has_value());
    EXPECT_EQ(r.framesTaken(), 6u);
    EXPECT_EQ(r.version(), "RZ4.5");  // a frame without one does not forget it

    EXPECT_EQ(configurator::monitor::describe(expected[1]), "вход 3: тревога");
    EXPECT_EQ(configurator::monitor::describe(expected[3]), "выход 1: включён");
    EXPECT_EQ(r.clock().isoTime(Millis(5500)), "2010-12-09T14:05:37.500");
    const std::string csv = r.eventsCsv();
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), "time,event\r\n");
    EXPECT_NE(csv.find("2010-12-09T14:05:35.000,\"вход 3: тревога\"\r\n"), std::string::npos) << csv;
}

TEST(PanelRecord, NoSensorIsAGapInTheTemperatureNotAZero)
{
    PanelRecord r;
    for (const Frame& f : {Frame{0, 0, 0, 0, 0x17}, Frame{2000, 0, 0, 0, 0x80}, Frame{4000, 0, 0, 0, 0xFB},
                           Frame{6000, 0, 0, 0, 0x00}})
        r.take(seen(f));
    std::vector<std::int16_t> temperatures;
    for (const Sample& s : r.history())
        temperatures.push_back(s.temperature);
    EXPECT_EQ(temperatures, (std::vector<std::int16_t>{23, Sample::NoSensor, -5, 0}));
}

TEST(PanelRecord, LevelsInVolts)
{
    struct Case {
        std::uint8_t level;
        const char* input6;
        const char* input8;
    } cases[] = {{0, "0.00", "0.00"}, {5, "0.50", "0.55"}, {120, "12.00", "13.20"}, {255, "25.50", "28.05"}};
    for (const Case& c : cases) {
        EXPECT_EQ(configurator::monitor::voltsText(configurator::monitor::input6Hundredths(c.level)), c.input6);
        EXPECT_EQ(configurator::monitor::voltsText(configurator::monitor::input8Hundredths(c.level)), c.input8);
    }
    EXPECT_EQ(configurator::monitor::voltsText(1320, ","), "13,20");
}

TEST(PanelRecord, SessionTimeRunsOnOverMidnightWithMilliseconds)
{
    configurator::monitor::SessionClock clock;
    clock.begin({2010, 12, 31, 23, 59, 59}, Millis(500));
    EXPECT_EQ(clock.isoTime(Millis(500)), "2010-12-31T23:59:59.000");
    EXPECT_EQ(clock.isoTime(Millis(1750)), "2011-01-01T00:00:00.250");
    EXPECT_EQ(clock.timeOfDay(Millis(3600500)), "00:59:59");
}

// A day of frames every 2 s, the temperature changing once an hour and
// input 1 tripping every ten minutes: every change is kept, an unchanged
// value once a minute, and the record stays small.
TEST(PanelRecord, ADayOfFramesKeepsEveryChangeAndThinsOutTheUnchanged)
{
    PanelRecord r;
    const int day = 24 * 3600 * 1000;
    int changes = 0;
    std::uint8_t lastTemperature = 0;
    for (int t = 0; t < day; t += 2000) {
        Frame f{t};
        f.temperature = std::uint8_t(10 + t / 3600000);
        f.inputs = (t / 600000) % 2;
        if (t > 0 && f.temperature != lastTemperature)
            ++changes;
        lastTemperature = f.temperature;
        r.take(seen(f));
    }
    EXPECT_EQ(changes, 23);
    // One a minute, and the frame before each change besides the change.
    EXPECT_LE(r.history().size(), std::size_t(24 * 60 + 2 * changes + 1));
    for (std::size_t i = 1; i < r.history().size(); ++i) {
        if (r.history()[i].temperature != r.history()[i - 1].temperature) {
            // The step is where it happened: the frame before it was kept.
            EXPECT_EQ((r.history()[i].at - r.history()[i - 1].at).count(), 2000) << i;
        }
    }
    EXPECT_EQ(r.inputs()[0].trips, 72);
    EXPECT_LT(r.bytesHeld(), std::size_t(20) << 20);
}

// The follower through editor::Events: a silence as long as the poll
// cycle's is a lost link in the middle of the record, a gap in its plots.
TEST(PanelFollower, ASilentPanelIsALostLinkAndItsNextFrameBringsItBack)
{
    platform::VirtualEventLoop loop;
    configurator::editor::Events events;
    PanelFollower follower(events, loop);
    auto frameAt = [&](int ms, std::uint8_t temperature) {
        loop.runFor(Millis(ms) - loop.now());
        events.statusSeen.notify(seen({ms, 0, 0, 0, temperature}));
    };
    frameAt(0, 20);
    frameAt(2000, 20);
    frameAt(4000, 21);
    loop.runFor(PanelFollower::SilentMs - 1);
    follower.checkSilence();
    EXPECT_TRUE(follower.record().linked());
    loop.runFor(500);
    follower.checkSilence();
    EXPECT_FALSE(follower.record().linked());
    frameAt(30000, 22);
    // Nobody looked during the second silence: the next frame finds it.
    frameAt(60000, 22);
    const std::vector<MonitorEvent> expected = {
        {Millis(0), Kind::LinkBack, 0},
        {Millis(4000 + PanelFollower::SilentMs + 499), Kind::LinkLost, 0},
        {Millis(30000), Kind::LinkBack, 0},
        {Millis(30000 + PanelFollower::SilentMs), Kind::LinkLost, 0},
        {Millis(60000), Kind::LinkBack, 0},
    };
    EXPECT_EQ(follower.record().events(), expected);
    const auto& h = follower.record().history();
    ASSERT_GE(h.size(), 3u);
    EXPECT_FALSE(h[h.size() - 2].linked);
    EXPECT_EQ(h.back().temperature, 22);
}

// Through the window's poll cycle and a simulated panel: the record follows
// what the panel reports, and a panel that falls silent and comes back.
TEST(PanelFollower, FollowsTheLinkedPanelThroughThePollCycle)
{
    support::PanelSession s;
    PanelFollower follower(s.app.events(), s.loop);
    s.panel.temperature = 0x17;
    s.linkUpAndUnlocked();
    s.panel.inputs = 0x10;  // input 5 trips
    ASSERT_TRUE(s.runUntil([&] { return follower.record().inputs()[4].trips == 1; }, 10000));
    s.panel.silent = true;
    ASSERT_TRUE(s.runUntil([&] {
        follower.checkSilence();
        return !follower.record().linked();
    }, 20000));
    s.host.messages.clear();  // the window tells of the silence too
    s.panel.silent = false;
    s.panel.inputs = 0;
    ASSERT_TRUE(s.runUntil([&] { return follower.record().linked() && !follower.record().inputs()[4].alarm; },
                           20000));
    std::vector<Kind> kinds;
    for (const MonitorEvent& e : follower.record().events())
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::LinkBack, Kind::InputAlarm, Kind::LinkLost, Kind::LinkBack,
                                        Kind::InputNormal}));
    EXPECT_EQ(follower.record().history().front().temperature, 23);
}

}  // namespace panel_record_test

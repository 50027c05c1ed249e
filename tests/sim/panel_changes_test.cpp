/*
 * Tests the text commands that change a simulated panel's reported state, and the scenarios that
 * schedule them. applyPanelChange returns no value when a change is applied and a message when it
 * is rejected. parseScenario turns lines of "seconds change" into timed changes; it skips "#"
 * comments and blank lines and throws invalid_argument naming the bad line. playScenario then
 * applies the changes on the loop at their times.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/virtual_event_loop.h"
#include "sim/panel.h"
#include "sim/panel_changes.h"

namespace panel_changes_test {

// These are the panel fields that a status frame reports, grouped so one EXPECT_EQ compares them
// all at once.
struct Reported {
    std::uint8_t inputs, outputs, temperature, input6Level, input8Level;
    bool guard, silent;
    bool operator==(const Reported&) const = default;
};
Reported reported(const sim::Panel& p)
{
    return {p.inputs, p.outputs, p.temperature, p.input6Level, p.input8Level, p.guard, p.silent};
}

TEST(PanelChanges, EachChangeSetsWhatThePanelReports)
{
    platform::VirtualEventLoop loop;
    struct Case {
        const char* change;
        Reported after;  // from inputs 0x01, outputs 0, no sensor, 12.0 V and 13.2 V, disarmed
    } cases[] = {
        {"input 3 alarm", {0x05, 0, 0x80, 120, 120, false, false}},
        {"input 1 normal", {0x00, 0, 0x80, 120, 120, false, false}},
        {"output 3 on", {0x01, 0x04, 0x80, 120, 120, false, false}},
        {"temperature -5", {0x01, 0, 0xFB, 120, 120, false, false}},
        {"temperature 23", {0x01, 0, 0x17, 120, 120, false, false}},
        {"temperature none", {0x01, 0, 0x80, 120, 120, false, false}},
        {"input6 11.5", {0x01, 0, 0x80, 115, 120, false, false}},
        {"input8 12.1", {0x01, 0, 0x80, 120, 110, false, false}},
        {"armed on", {0x01, 0, 0x80, 120, 120, true, false}},
        {"silent on", {0x01, 0, 0x80, 120, 120, false, true}},
    };
    // Each case gets a fresh panel with inputs 0x01 and input6Level 120, so every change is
    // applied to the same start. For example, "input 3 alarm" sets bit 2, turning 0x01 into 0x05.
    // "input6 11.5" is stored as 115, and "temperature -5" as 0xFB, its two's-complement byte.
    for (const Case& c : cases) {
        sim::Panel panel(loop);
        panel.inputs = 0x01;
        panel.input6Level = 120;
        EXPECT_EQ(sim::applyPanelChange(panel, c.change), std::nullopt) << c.change;
        EXPECT_EQ(reported(panel), c.after) << c.change;
    }
    sim::Panel panel(loop);
    // Numbers or values out of range, unknown words or names, and trailing text each return a
    // message instead of applying the change.
    for (const char* wrong : {"input 9 alarm", "input 0 alarm", "input 2 on", "output 4 on", "temperature 200",
                              "temperature warm", "input6 30", "input8 -1", "armed yes", "siren on", "input 1 alarm x"})
        EXPECT_TRUE(sim::applyPanelChange(panel, wrong).has_value()) << wrong;
}

TEST(PanelChanges, AScenarioChangesThePanelAtItsTimes)
{
    // CRLF and LF line ends, a comment and an empty line are all accepted, leaving three changes.
    const auto changes = sim::parseScenario("# a walk test\r\n"
                                            "2 input 3 alarm\r\n"
                                            "\n"
                                            "4.5 input 3 normal\n"
                                            "6 temperature none\n");
    ASSERT_EQ(changes.size(), 3u);
    platform::VirtualEventLoop loop;
    sim::Panel panel(loop);
    sim::playScenario(loop, panel, changes);
    // Nothing has happened at 1999 ms, and one more millisecond applies the 2 s change, so the
    // seconds are converted to exact milliseconds.
    loop.runFor(1999);
    EXPECT_EQ(panel.inputs, 0);
    loop.runFor(1);
    EXPECT_EQ(panel.inputs, 0x04);
    // At 4500 ms in all, the 4.5 s change has set input 3 back to normal.
    loop.runFor(2500);
    EXPECT_EQ(panel.inputs, 0);
    EXPECT_EQ(panel.temperature, 0x80);

    for (const char* wrong : {"2 input 9 alarm", "soon input 1 alarm", "-1 armed on", "3"}) {
        try {
            sim::parseScenario(std::string("1 armed on\n") + wrong + "\n");
            ADD_FAILURE() << wrong;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind("line 2: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace panel_changes_test

/*
 * Tests how status frames and user clicks reach the status grid, the version and clock labels, the
 * web link and the write request. Most tests feed frames either from the simulated panel or
 * straight into session.panel.receive while the panel is silent, then run virtual time so a poll
 * cycle applies them. The static helpers of StatusDisplay are checked against tables of inputs and
 * expected texts. LinkedWindow wires the window, port link, status display, request buttons and
 * poll cycle by hand, around a layout that is sure to contain the controls the link looks up by
 * name.
 */
#include <gtest/gtest.h>

#include "configurator/editor/layout/form1_layout.h"
#include "configurator/editor/layout/help_layout.h"
#include "configurator/link/output_control.h"
#include "configurator/link/poll_cycle.h"
#include "configurator/link/port_link.h"
#include "configurator/link/status_display.h"
#include "support/hex_bytes.h"
#include "support/panel_session.h"

namespace status_display_test {

using support::PanelSession;

TEST(StatusDisplay, TheStatusFieldsFillTheStateColumnOfTheStatusGrid)
{
    PanelSession s;
    // The regional decimal separator becomes a comma, so the voltage in row 8 is written with it.
    s.regional.separator = ",";
    s.panel.inputs = 0x81 | 0x20;  // inputs 1 and 8 in alarm, and input 6
    s.panel.input8Level = 120;
    s.panel.temperature = 0xFB;
    s.panel.outputs = 0x05;
    s.panel.guard = true;
    ui::Grid& grid = s.w.grid("MSFlexGrid_csd_input");
    // Row 6 and cell (9,3) are pre-filled so the test can prove the display leaves them alone.
    grid.setCell(6, 2, "untouched");
    grid.setCell(9, 3, "v");
    s.connect();
    ASSERT_TRUE(s.runUntilHeard(1));

    // Rows with nullptr are not checked. Outputs 0x05 set bits 0 and 2, so rows 9 and 11 read ВКЛ
    // and row 10 reads выкл. Temperature 0xFB, read as a signed byte, is -5 (row 12), and the
    // guard flag lights row 13. Row 6 keeps "untouched" even though its input bit is set.
    const char* expected[14] = {nullptr,  "АЛАРМ", "норма", "норма", "норма",           nullptr, "untouched",
                                nullptr,  "+13,2V, АЛАРМ", "ВКЛ", "выкл", "ВКЛ", "-5", "ВКЛ"};
    for (int row = 1; row < 14; ++row) {
        if (expected[row]) {
            EXPECT_EQ(grid.cell(row, 2), expected[row]) << "row " << row;
        }
    }
    EXPECT_EQ(grid.cell(9, 3), "v");  // the user's tick stays
}

TEST(StatusDisplay, Input8LevelIsShownInVoltsWithOneDecimal)
{
    struct Case {
        std::uint8_t byte;
        const char* separator;
        const char* text;
    } cases[] = {{120, ".", "+13.2V"}, {0, ",", "+0,0V"}, {5, ".", "+0.6V"}, {255, ".", "+28.1V"}, {91, ",", "+10,0V"}};
    for (const Case& c : cases)
        EXPECT_EQ(configurator::link::StatusDisplay::input8LevelText(c.byte, c.separator), c.text) << int(c.byte);
}

TEST(StatusDisplay, TheVersionCheckWarnsAboutOtherOrMissingVersions)
{
    struct Case {
        const char* name;
        std::string buffer;
        bool workWithFile;
        const char* version;
        const char* clock;
    } cases[] = {
        {"expected", "4C 49 07 45 52 5A 34 2E 35 00 78 00 80 00 00 45 4E 05 09 ", false, "RZ4.5", ""},
        {"older", "4C 49 07 45 52 5A 34 2E 33 00 78 00 80 00 00 45 4E 05 09 ", false, "RZ4.3",
         "У Вас версия ПО 4.3. ОБНОВИТЕ на 4.5 !!!"},
        {"newer", "4C 49 07 45 52 5A 34 2E 36 00 78 00 80 00 00 45 4E 05 09 ", false, "RZ4.6",
         "У Вас версия ПО 4.6 — новее версии 4.5, которую знает этот конфигуратор."},
        // Fewer than ten bytes from the marker on: no version (the
        // fields then fail too, and the frame is passed over).
        {"none", "4C 49 07 45 45 4E 05 09 ", false, "old", "ОБНОВИТЕ версию ПО на 4.5 !!!"},
        {"file in work", "4C 49 07 45 52 5A 34 2E 33 00 78 00 80 00 00 45 4E 05 09 ", true, "old", ""},
    };
    for (const Case& c : cases) {
        PanelSession s;
        // The panel is silenced so that only the hand-made frame arrives. autoload_done is set
        // before anything is received.
        s.panel.silent = true;
        s.connect();
        s.session.autoload_done = true;
        // While a file is in work, even a frame carrying another version leaves the label at "old"
        // and gives no advice.
        s.w.work_with_file = c.workWithFile;
        // "old" is a starting value that stays visible whenever no version is taken from the
        // frame.
        s.w.showFirmware("old");
        s.session.panel.receive(support::bytesOfHex(c.buffer));
        // Two seconds of virtual time let a poll cycle take the received bytes.
        s.loop.runFor(2000);
        EXPECT_EQ(s.w[form1::Label_version].caption(), c.version) << c.name;
        EXPECT_EQ(s.w.shownDevice().firmware, c.version) << c.name;
        EXPECT_EQ(s.w.label("Label_clock").caption(), c.clock) << c.name;
    }
}

TEST(StatusDisplay, VersionAdviceUpdatesOnlyToANewerVersion)
{
    const std::string update = "ОБНОВИТЕ на 4.5 !!!";
    const std::string newer = "новее версии 4.5, которую знает этот конфигуратор.";
    struct Case {
        const char* version;
        std::string advice;
    } cases[] = {
        {"RZ4.5", ""},
        {"RZ4.4", "У Вас версия ПО 4.4. " + update},
        {"RZ3.9", "У Вас версия ПО 3.9. " + update},
        {"RZ0.0", "У Вас версия ПО 0.0. " + update},
        {"RZ4.6", "У Вас версия ПО 4.6 — " + newer},
        {"RZ5.0", "У Вас версия ПО 5.0 — " + newer},
        {"RZ9.9", "У Вас версия ПО 9.9 — " + newer},
        // Not a version number: nothing tells it is newer.
        {"RZ4.X", "У Вас версия ПО 4.X. " + update},
        {"RZ4,6", "У Вас версия ПО 4,6. " + update},
        {"RZ46 ", "У Вас версия ПО 46 . " + update},
    };
    // The text after the first two characters is quoted as it stands. The "newer" sentence is used
    // only when that text reads as a number greater than 4.5; anything else, including text that
    // is not a number, gets the update advice, and 4.5 itself gets none.
    for (const Case& c : cases)
        EXPECT_EQ(configurator::link::StatusDisplay::versionAdvice(c.version), c.advice) << c.version;
}

TEST(StatusDisplay, AClockFrameIsShownUnlessAStatusFrameFollowsInTheSameCycle)
{
    const platform::Bytes clock = platform::bytesOf("CLK: \"10/12/09,14:05:33\"\r\n");
    for (bool statusFollows : {false, true}) {
        PanelSession s;
        s.panel.silent = true;
        s.connect();
        s.session.autoload_done = true;
        s.session.panel.receive(clock);
        if (statusFollows)
            s.session.panel.receive(s.panel.statusFrame());
        s.loop.runFor(2000);
        // A status frame received in the same cycle after the clock frame leaves the clock label
        // empty. Only a clock frame with nothing after it is shown.
        EXPECT_EQ(s.w.label("Label_clock").caption(), statusFollows ? "" : "Время Устройства: 10/12/09,14:05:33");
    }
}

TEST(OutputControl, OnlyTheControlCellsOfOutputsAndGuardToggleAndRaiseTheRequest)
{
    struct Case {
        int row, col;
        std::string before, after;
        bool raised;
    } cases[] = {
        {9, 3, "", "v", true},     {10, 3, "v", "", true},    {11, 3, "x", "", true},  {13, 3, "", "v", true},
        {12, 3, "", "", false},    {8, 3, "", "", false},     {9, 2, "выкл", "выкл", false},
    };
    for (const Case& c : cases) {
        PanelSession s;
        ui::Grid& grid = s.w.grid("MSFlexGrid_csd_input");
        grid.setCell(c.row, c.col, c.before);
        grid.userClick(c.row, c.col);
        EXPECT_EQ(grid.cell(c.row, c.col), c.after) << c.row << "," << c.col;
        EXPECT_EQ(s.session.panel.pending(devlink::Request::SetOutputs), c.raised) << c.row << "," << c.col;
    }
}

// The main window with the controls of other tabs that the link reaches by
// name, added where the layout does not have them yet.
ui::WindowTable form1WithLinkedControls()
{
    ui::WindowTable design = configurator::editor::layout::form1Table();
    // A control is added only when none of that name exists, so controls the layout already has
    // keep their own kind and caption.
    auto ensure = [&design](ui::Kind kind, const std::string& name, const std::string& caption) {
        for (const auto& c : design.controls)
            if (c.name == name)
                return;
        ui::ControlRow c;
        c.kind = kind;
        c.name = name;
        c.caption = caption;
        design.controls.push_back(c);
    };
    ensure(ui::Kind::Label, "Label_web", "Вход на Web-server");
    ensure(ui::Kind::TextField, "Text_ip", "");
    ensure(ui::Kind::TextField, "Text_port", "");
    ensure(ui::Kind::TextField, "Text_lev_12v", "");
    ensure(ui::Kind::TextField, "Text_lev_low_batt", "");
    return design;
}

// Members are built in declaration order. The loop comes before the panel and port that take it,
// and `w` comes before the link, display, request buttons and cycle that hold it, so reordering
// these fields would hand over unbuilt objects.
struct LinkedWindow {
    platform::VirtualEventLoop loop;
    sim::Panel panel{loop};
    sim::SimulatedPort port{loop, panel};
    platform::ScriptedHost host;
    platform::FixedClock clock;
    platform::FixedRegional regional;
    configurator::editor::MainWindow w{{loop, port, host, clock, regional}, form1WithLinkedControls(), configurator::editor::layout::helpTable()};
    configurator::link::Session session;
    configurator::editor::Events events;
    support::SaveAnswer save;
    support::ModemStartCount modem;
    configurator::link::PortLink link{w, session, events, save, modem};
    // No image: the cycle alone.
    support::ImageStandIn image = [this] {
        support::ImageStandIn cycleAlone;
        cycleAlone.keepDump = true;
        cycleAlone.send = [] {};
        cycleAlone.attach(nullptr, w);
        return cycleAlone;
    }();
    configurator::link::StatusDisplay display{w};
    configurator::link::RequestButtons requests{w, session, events, link.line()};
    // link.line() and link.status() give the request buttons and the poll cycle the same line and
    // status line that the port link uses.
    configurator::link::PollCycle cycle{w, session, events, image, link.line(), display, link.status(), requests};
};

TEST(StatusDisplay, TheWebLinkOpensTheServerAddressOfTheGprsSettings)
{
    LinkedWindow lw;
    lw.w.text("Text_ip").setText("193.0.2.15");
    lw.w.text("Text_port").setText("8080");
    lw.w.label("Label_web").userClick();
    lw.w.text("Text_ip").setText("");
    // The address is joined from the IP and port fields without any check, so an empty IP still
    // opens a URL with nothing before the colon.
    lw.w.label("Label_web").userClick();
    EXPECT_EQ(lw.host.urls, (std::vector<std::string>{"http://193.0.2.15:8080", "http://:8080"}));
}

TEST(WriteRequest, KeepsTheLowBatteryThresholdAtOrBelowTheSupplyThreshold)
{
    struct Case {
        const char* supply;
        const char* lowBattery;
        const char* after;
    } cases[] = {{"110", "120", "110"}, {"120", "110", "110"}, {"110", "110", "110"}, {"", "120", "120"}};
    for (const Case& c : cases) {
        LinkedWindow lw;
        lw.w.text("Text_lev_12v").setText(c.supply);
        lw.w.text("Text_lev_low_batt").setText(c.lowBattery);
        lw.w.showSerial("Q0012345");
        lw.w.showFirmware("RZ4.5");
        // The shown serial and firmware are filled in so the test can watch writeRequest clear
        // them. holds_configuration lets the request through.
        lw.w.holds_configuration = true;
        lw.requests.writeRequest();
        EXPECT_EQ(lw.w.text("Text_lev_low_batt").text(), c.after) << c.supply << " " << c.lowBattery;
        EXPECT_TRUE(lw.session.panel.pending(devlink::Request::Write));
        // Once the request is raised, reading is locked and the send button is highlighted. The
        // version, ID and shown device are all emptied.
        EXPECT_FALSE(lw.w.button("Command_receiv").enabled());
        EXPECT_EQ(lw.w.button("Command_send").backColor(), ui::color::Highlight);
        EXPECT_EQ(lw.w[form1::Label_version].caption(), "");
        EXPECT_EQ(lw.w[form1::Label_ID].caption(), "");
        EXPECT_EQ(lw.w.shownDevice().serial, "");
        EXPECT_EQ(lw.w.shownDevice().firmware, "");
    }
}

}  // namespace status_display_test

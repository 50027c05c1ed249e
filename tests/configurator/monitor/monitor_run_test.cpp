/*
 * Tests of the command-line monitor run against a simulated panel on a virtual event loop:
 * runBatch records frames into a CSV table and prints events, and its exit status tells file, port
 * and answer problems apart. The fixture wires the panel to a simulated port and supplies a fixed
 * clock, regional settings and captured output and error streams. Changes to the panel are
 * scheduled on the loop before the run starts and fire as virtual time passes. A last test checks
 * which argument combinations parseBatchArguments accepts or refuses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "configurator/app/batch_mode.h"
#include "configurator/files/files_fixture.h"
#include "platform/virtual_event_loop.h"
#include "sim/panel.h"
#include "sim/simulated_port.h"
#include "support/work_folder.h"

namespace monitor_run_test {

using configurator::app::BatchRequest;
namespace batch_exit = configurator::app::batch_exit;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Splits at '\n' only, so a CRLF-ended line keeps its '\r'; this is why the CSV row expectations
// below end in "\r".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class MonitorRun : public ::testing::Test {
protected:
    // Builds a Monitor request for the simulated port path with the given duration and CSV name.
    // It hands runBatch the fixture's loop, port, clock, regional settings and streams, and
    // returns its exit status.
    int run(int seconds, const std::string& csv = "panel.csv")
    {
        BatchRequest request{.action = BatchRequest::Action::Monitor, .port = "/dev/ttyPANEL"};
        request.monitorSeconds = seconds;
        request.csvFile = csv;
        return configurator::app::runBatch(request, loop, port, clock, regional, out, err);
    }
    // Changes the panel's states `ms` after the run starts.
    void at(int ms, std::function<void()> change) { loop.callLater(ms, std::move(change)); }

    support::WorkFolder folder;
    platform::VirtualEventLoop loop;
    sim::Panel panel{loop};
    sim::SimulatedPort port{loop, panel};
    platform::FixedClock clock{{2010, 12, 9, 14, 5, 33}};
    platform::FixedRegional regional{","};
    std::ostringstream out, err;
};

// A session with trips, a temperature sensor unplugged, a silent panel in
// the middle: every frame is a row, every change an event printed as it
// happens, and the panel heard nothing but the keep-alive.
TEST_F(MonitorRun, RecordsEveryFrameAsARowAndPrintsTheEventsAsTheyHappen)
{
    // 0x17 is 23, the temperature expected in the rows of the alarm phase.
    panel.temperature = 0x17;
    panel.input6Level = 123;
    // Bit 2 of the inputs is input 3, so its alarm and its return to normal at 9 s are the second
    // and third events.
    at(5000, [&] { panel.inputs = 0x04; });
    at(9000, [&] {
        panel.inputs = 0;
        panel.temperature = 0x80;
    });
    // From 14 s to 40 s the panel stays silent, so the link is lost and then found again.
    at(14000, [&] { panel.silent = true; });
    at(40000, [&] {
        panel.silent = false;
        panel.guard = true;
        panel.temperature = 0xFB;
    });
    ASSERT_EQ(run(60), batch_exit::Ok) << err.str();

    const std::string o = out.str();
    // The clock starts at 14:05:33 and a 60 s run ends at 14:06:33, so every stamp falls in minute
    // 5 or 6. The captured group is the event's text.
    const std::regex event("event: 2010-12-09T14:0[5-6]:[0-9][0-9]\\.[0-9]{3} (.*)");
    std::vector<std::string> events;
    for (const std::string& line : linesOf(o)) {
        std::smatch m;
        if (std::regex_match(line, m, event))
            events.push_back(m[1]);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"связь есть", "вход 3: тревога", "вход 3: норма", "связь потеряна",
                                                "связь есть", "под охраной"}))
        << o;
    EXPECT_TRUE(contains(o, "csv: записан panel.csv")) << o;
    for (const auto& h : panel.heard())
        EXPECT_EQ(h.command, "poll");

    const std::vector<std::string> rows = linesOf(files_test::readBytes("panel.csv"));
    ASSERT_GT(rows.size(), 10u);
    EXPECT_EQ(rows[0], "time,input1,input2,input3,input4,input5,input6,input7,input8,output1,output2,output3,armed,"
                       "temperature,input6_volts,input8_volts\r");
    // Each row holds a stamp, twelve 0/1 columns (eight inputs, three outputs, armed), an optional
    // signed temperature and the two voltages. With input6Level at 123, the input 6 column reads
    // 12.30 throughout.
    const std::regex row("2010-12-09T14:0[5-6]:[0-9][0-9]\\.[0-9]{3}(,[01]){12},(-?[0-9]+)?,12\\.30,13\\.20\r");
    int inAlarm = 0, withoutSensor = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_TRUE(std::regex_match(rows[i], row)) << rows[i];
        // A row with only input 3 set and temperature 23 marks the alarm phase. A row with every
        // column clear and an empty temperature marks the time the sensor was unplugged.
        inAlarm += contains(rows[i], ",0,0,1,0,0,0,0,0,0,0,0,0,23,");
        withoutSensor += contains(rows[i], ",0,0,0,0,0,0,0,0,0,0,0,0,,12.30");
    }
    EXPECT_GE(inAlarm, 1);
    EXPECT_GE(withoutSensor, 1);
    // The run ends armed with temperature -5, which is 0xFB read as a signed byte.
    EXPECT_TRUE(contains(rows.back(), ",0,0,0,0,0,0,0,0,0,0,0,1,-5,12.30,13.20\r")) << rows.back();
}

TEST_F(MonitorRun, AFileThatCannotBeWrittenIsToldBeforeThePortOpens)
{
    // The CSV folder does not exist, so the run stops before opening the port and nothing is sent
    // to the panel.
    EXPECT_EQ(run(10, "missing/panel.csv"), batch_exit::FileProblem);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(panel.heard().empty());
    EXPECT_TRUE(contains(err.str(), "csv missing/panel.csv:")) << err.str();
}

TEST_F(MonitorRun, APanelThatNeverAnswersLeavesNoFile)
{
    panel.silent = true;
    // With no answer within 20 s of a 60 s run, the exit status is NoAnswer and no CSV is created.
    EXPECT_EQ(run(60), batch_exit::NoAnswer);
    EXPECT_TRUE(contains(err.str(), "link: прибор не ответил за 20 с")) << err.str();
    EXPECT_FALSE(std::filesystem::exists("panel.csv"));
}

// The port's device goes away: the recording ends there, what was
// recorded is written, and the exit status says the port failed.
TEST_F(MonitorRun, APortThatGoesAwayEndsTheRecordingAndKeepsWhatWasRecorded)
{
    // The port vanishes 12 s into the run. At least four lines, the header among them, must still
    // reach the file.
    at(12000, [&] { port.vanishNow(); });
    EXPECT_EQ(run(60), batch_exit::PortProblem);
    EXPECT_TRUE(contains(err.str(), "monitor: ")) << err.str();
    const auto rows = linesOf(files_test::readBytes("panel.csv"));
    EXPECT_GE(rows.size(), 4u);
}

TEST(MonitorArguments, TheMonitorNeedsAPortAndTheTableNeedsTheMonitor)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: a request
    } cases[] = {
        {{"--port", "p", "--monitor", "30", "--csv", "a.csv"}, ""},
        {{"--port", "p", "--monitor", "30"}, ""},
        {{"--monitor", "30", "--csv", "a.csv"}, "--monitor требует --port PATH"},
        {{"--port", "p", "--csv", "a.csv"}, "--csv используется только с --monitor"},
        {{"--port", "p", "--read-to", "a.cfq", "--csv", "a.csv"}, "--csv используется только с --monitor"},
        {{"--port", "p", "--monitor", "0"}, "--monitor"},
        {{"--port", "p", "--monitor", "soon"}, "--monitor"},
        {{"--port", "p", "--monitor", "30", "--info"}, "только одно"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[2]);
        auto parsed = configurator::app::parseBatchArguments(c.args);
        // Every case, valid or not, counts as wanted batch use. The valid ones must carry the 30 s
        // duration (--csv is optional), and the others an error containing the given text; 0 and a
        // non-number are both refused.
        EXPECT_TRUE(parsed.wanted());
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(parsed.request) << parsed.error;
            EXPECT_EQ(parsed.request->monitorSeconds, 30);
        } else {
            EXPECT_TRUE(contains(parsed.error, c.error)) << parsed.error;
        }
    }
}

}  // namespace monitor_run_test

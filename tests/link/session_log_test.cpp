/*
 * Checks that a logged serial port writes each session as text lines: a time of day, a direction
 * mark ("->" for a write, "<-" for bytes received, "**" for an event) and, on data lines, a hex
 * column and a printable column between bars. RecordedDevice sits between the simulated port and
 * the panel and keeps a copy of every byte the panel sends, so the log can be compared with what
 * really crossed in each direction. parse turns the log text back into LogLine records, and joined
 * concatenates the bytes of one direction. LoggedSession runs the configurator on the logged port
 * in virtual time and starts it at construction, and readOnce clicks the read button and waits for
 * the OK label.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/configurator.h"
#include "platform/error.h"
#include "platform/logged_serial_port.h"
#include "platform/scripted_host.h"
#include "platform/session_log.h"
#include "platform/virtual_event_loop.h"
#include "sim/panel.h"
#include "sim/simulated_port.h"
#include "support/editor_window.h"
#include "support/work_folder.h"

namespace {

using platform::Bytes;

// The panel behind a recorder of everything it sends.
class RecordedDevice : public sim::Device, private sim::LineEnd {
public:
    // Holds a reference to the wrapped device, so that device must outlive this recorder.
    explicit RecordedDevice(sim::Device& inner) : inner_(inner) {}
    // Stores the real line end and attaches the wrapped device to this object instead, so every
    // byte the device sends passes through sendToComputer below before it reaches the line.
    void attach(sim::LineEnd& line) override
    {
        line_ = &line;
        inner_.attach(*this);
    }
    // Bytes from the computer pass through unrecorded; the port's own record of writes is what the
    // test compares them with.
    void receiveFromComputer(const Bytes& bytes) override { inner_.receiveFromComputer(bytes); }
    // Every byte the wrapped device has sent, in order, across all calls.
    Bytes sent;

private:
    void sendToComputer(const Bytes& bytes) override
    {
        // Records first, then forwards the same bytes; line_ is set only by attach, so this relies
        // on attach having run.
        sent.insert(sent.end(), bytes.begin(), bytes.end());
        line_->sendToComputer(bytes);
    }
    sim::Device& inner_;
    sim::LineEnd* line_ = nullptr;
};

// ms is milliseconds since midnight taken from the time field; rest is everything after the
// direction mark; bytes and printable stay empty on "**" lines.
struct LogLine {
    long long ms;
    std::string direction;
    std::string rest;
    Bytes bytes;  // sent or received lines
    std::string printable;
};

// Reads hex pairs separated by whitespace, e.g. "43 4C" gives {0x43, 0x4C}; an empty string gives
// no bytes, and a token that is not hex makes stoi throw.
Bytes bytesOfHex(const std::string& hex)
{
    Bytes bytes;
    std::istringstream in(hex);
    std::string pair;
    while (in >> pair)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
    return bytes;
}

std::vector<LogLine> parse(const std::string& log)
{
    // shape is HH:MM:SS.mmm, the mark, then the rest; data is one or more upper-case hex pairs
    // joined by single spaces, at least one space, then text between bars, so a data line with no
    // bytes would not match.
    static const std::regex shape(R"((\d\d):(\d\d):(\d\d)\.(\d\d\d) (->|<-|\*\*) (.*))");
    static const std::regex data(R"(((?:[0-9A-F]{2} )*[0-9A-F]{2}) +\|(.*)\|)");
    std::vector<LogLine> lines;
    std::istringstream in(log);
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        // A line of any other shape fails the test, and its empty match makes the loop skip it.
        EXPECT_TRUE(std::regex_match(text, m, shape)) << text;
        if (m.empty())
            continue;
        LogLine l;
        // For "14:05:33.007": ((14*60+5)*60+33)*1000+7 = 50733007.
        l.ms = ((std::stoll(m[1]) * 60 + std::stoll(m[2])) * 60 + std::stoll(m[3])) * 1000 + std::stoll(m[4]);
        l.direction = m[5];
        l.rest = m[6];
        if (l.direction != "**") {
            std::smatch d;
            EXPECT_TRUE(std::regex_match(l.rest, d, data)) << text;
            if (!d.empty()) {
                l.bytes = bytesOfHex(d[1]);
                l.printable = d[2];
            }
        }
        lines.push_back(l);
    }
    return lines;
}

// Concatenates, in log order, the bytes of every line whose mark equals direction.
Bytes joined(const std::vector<LogLine>& lines, const std::string& direction)
{
    Bytes all;
    for (const LogLine& l : lines)
        if (l.direction == direction)
            all.insert(all.end(), l.bytes.begin(), l.bytes.end());
    return all;
}

// The configurator on a logged port to a simulated panel, in virtual time.
struct LoggedSession {
    // Members are built in declaration order and each takes references to earlier ones, so the
    // loop, panel, recorder and line must keep this order.
    support::WorkFolder folder{support::readyFolder()};
    platform::VirtualEventLoop loop;
    sim::Panel panel{loop};
    RecordedDevice device{panel};
    sim::SimulatedPort line{loop, device};
    std::ostringstream log;
    // The log's clock reads the virtual loop, so logged times are virtual milliseconds, the same
    // values the simulated port stores with each write.
    platform::LoggedSerialPort port{line, log, [this] { return loop.now(); }};
    platform::ScriptedHost host;
    platform::FixedClock clock{{2010, 12, 9, 14, 5, 33}};
    platform::FixedRegional regional{"."};
    app::Configurator app{{loop, port, host, clock, regional}};
    editor::MainWindow& w = app.window();

    LoggedSession() { app.start(); }
    void readOnce()
    {
        w.button("Cmd(0)").userClick();
        // Waits, for up to one virtual minute, until the label reads "L    OK" and the send button
        // is enabled again.
        loop.runUntil([&] { return w.label("Label_ok").caption() == "L    OK" && w.button("Command_send").enabled(); },
                      std::chrono::minutes(1));
        loop.runFor(5000);  // keep-alives after the read
    }
};

TEST(SessionLog, HoldsEveryByteOfASessionInOrderWithTimeAndDirection)
{
    LoggedSession s;
    s.readOnce();
    ASSERT_EQ(s.w.label("Label_ok").caption(), "L    OK");

    std::vector<LogLine> lines = parse(s.log.str());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().direction, "**");
    // The first line is always the open event, giving the port number, the line settings and the
    // handshaking.
    EXPECT_EQ(lines.front().rest, "open port 1 9600,n,8,1 handshaking 0");

    // Nothing lost, nothing added, in both directions.
    EXPECT_EQ(joined(lines, "->"), s.line.written());
    EXPECT_EQ(joined(lines, "<-"), s.device.sent);
    // A lower bound on the panel's traffic, so the two comparisons above cannot pass on an empty
    // or near-empty session.
    EXPECT_GT(s.device.sent.size(), 1069u);

    // One line for each write, at the time it was made.
    std::vector<LogLine> sent;
    for (const LogLine& l : lines)
        if (l.direction == "->")
            sent.push_back(l);
    // One "->" line for each write: writes are neither merged nor split, and each line carries the
    // virtual time of its write.
    ASSERT_EQ(sent.size(), s.line.writes().size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].ms, s.line.writes()[i].at.count()) << i;
        EXPECT_EQ(sent[i].bytes, s.line.writes()[i].bytes) << i;
    }

    // Times never go backwards, and each printable column is exactly what printableColumn makes of
    // that line's bytes.
    long long previous = 0;
    for (const LogLine& l : lines) {
        EXPECT_GE(l.ms, previous);
        previous = l.ms;
        EXPECT_EQ(l.printable, platform::printableColumn(l.bytes));
    }
}

TEST(SessionLog, LineErrorsAndRefusedOpeningsGetALineOfTheirOwn)
{
    LoggedSession s;
    // The first open fails with error 8005, so the first click produces one host message and a
    // logged refusal, and the second click opens the port.
    s.line.failOpen(8005, "Port already open");
    s.w.button("Cmd(0)").userClick();
    ASSERT_EQ(s.host.messages.size(), 1u);
    s.w.button("Cmd(0)").userClick();
    s.loop.runFor(100);
    s.line.injectLineError(platform::PortEvent::Framing);
    s.loop.runFor(10);

    std::vector<LogLine> lines = parse(s.log.str());
    ASSERT_GE(lines.size(), 3u);
    // A refused opening is logged as the open line with ": Error#" and the error number and text
    // appended.
    EXPECT_EQ(lines[0].rest, "open port 1 9600,n,8,1 handshaking 0: Error#8005 Port already open");
    EXPECT_EQ(lines[1].rest, "open port 1 9600,n,8,1 handshaking 0");
    EXPECT_EQ(lines.back().direction, "**");
    EXPECT_EQ(lines.back().rest, "framing error");
    // The framing error gets its own "**" line at the virtual time it was injected, 100 ms.
    EXPECT_EQ(lines.back().ms, 100);
}

TEST(SessionLog, ColumnsOfOneLine)
{
    struct Case {
        Bytes bytes;
        const char* hex;
        const char* text;
    } cases[] = {
        {platform::bytesOf("CLK:"), "43 4C 4B 3A", "CLK:"},
        {{0x00, 0x0D, 0x0A, 0x1F, 0x20, 0x7E, 0x7F, 0xC0, 0xFF}, "00 0D 0A 1F 20 7E 7F C0 FF", ".... ~..."},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::hexColumn(c.bytes), c.hex);
        EXPECT_EQ(platform::printableColumn(c.bytes), c.text);
    }
    EXPECT_EQ(platform::timeOfDayText(std::chrono::milliseconds(0)), "00:00:00.000");
    // ((14*60+5)*60+33)*1000+7 = 50733007 ms gives "14:05:33.007"; 86,399,999 is the last
    // millisecond of a day.
    EXPECT_EQ(platform::timeOfDayText(std::chrono::milliseconds(((14 * 60 + 5) * 60 + 33) * 1000 + 7)), "14:05:33.007");
    EXPECT_EQ(platform::timeOfDayText(std::chrono::milliseconds(86'399'999)), "23:59:59.999");
}

TEST(SessionLog, FileIsAppendedToAndComplete)
{
    support::WorkFolder folder;
    platform::VirtualEventLoop loop;
    sim::Panel panel{loop};
    sim::SimulatedPort line{loop, panel};
    // Text already in the file must survive, since the log is appended to.
    std::ofstream("session.log") << "earlier session\n";
    {
        platform::SessionLog log(line, "session.log", "panelsetup");
        log.port().setDevicePath("/dev/ttyUSB0");
        log.port().open();
        log.port().write(platform::bytesOf("PING"));

        // Read while the log is still open: every line is already on disk.
        std::ifstream in("session.log");
        std::string first, header, opened, sent;
        std::getline(in, first);
        std::getline(in, header);
        std::getline(in, opened);
        std::getline(in, sent);
        EXPECT_EQ(first, "earlier session");
        EXPECT_TRUE(std::regex_match(header, std::regex(R"(# panelsetup session log, \d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
            << header;
        EXPECT_NE(opened.find(" ** open /dev/ttyUSB0 "), std::string::npos) << opened;
        EXPECT_NE(sent.find(" -> 50 49 4E 47 "), std::string::npos) << sent;
        EXPECT_NE(sent.find("|PING|"), std::string::npos) << sent;
    }

    std::filesystem::create_directory("folder");
    try {
        // A folder given as the log path makes the constructor throw a platform::Error whose
        // description names the path.
        platform::SessionLog log(line, "folder", "panelsetup");
        ADD_FAILURE() << "a folder opened as the log";
    } catch (const platform::Error& e) {
        EXPECT_NE(e.description().find("folder"), std::string::npos) << e.description();
    }
}

}  // namespace

/*
 * Tests the log that LoggedSerialPort and SessionLog write beside a serial line. Each entry is a
 * time of day, a mark ("->" written, "<-" received, "**" port events, "##" notes) and, for bytes,
 * a hex column and a printable column, with 32-byte continuation rows for longer entries. parse
 * turns the text back into entries, so the bytes can be compared with what the simulated line and
 * a RecordedDevice carried. LoggedSession runs the whole configurator through a read in virtual
 * time, and LoggedLine logs a bare line whose Talker sends only what a test tells it to. The later
 * tests cover gathering single-byte writes, floods, repeated events, appending, the cap and failed
 * writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "configurator/app/configurator.h"
#include "platform/error.h"
#include "platform/logged_serial_port.h"
#include "platform/scripted_host.h"
#include "platform/session_log.h"
#include "platform/virtual_event_loop.h"
#include "sim/panel.h"
#include "sim/simulated_port.h"
#include "support/editor_window.h"
#include "support/work_folder.h"

namespace session_log_test {

using platform::Bytes;
using platform::bytesOf;

// The panel behind a recorder of everything it sends.
class RecordedDevice : public sim::Device, private sim::LineEnd {
public:
    explicit RecordedDevice(sim::Device& inner) : inner_(inner) {}
    // The inner device is attached to this recorder instead of the line, so every byte it sends
    // passes through sendToComputer below before reaching the real line end.
    void attach(sim::LineEnd& line) override
    {
        line_ = &line;
        inner_.attach(*this);
    }
    void receiveFromComputer(const Bytes& bytes) override { inner_.receiveFromComputer(bytes); }
    // Everything the panel sent, in order, to be compared with the log's received bytes.
    Bytes sent;

private:
    void sendToComputer(const Bytes& bytes) override
    {
        sent.insert(sent.end(), bytes.begin(), bytes.end());
        line_->sendToComputer(bytes);
    }
    sim::Device& inner_;
    sim::LineEnd* line_ = nullptr;
};

// One entry of the log: a line with time and direction, and for bytes the
// rows that continue it.
struct LogLine {
    long long ms;
    std::string direction;
    std::string rest;
    Bytes bytes;  // sent or received entries, all rows
    std::string printable;
    // This is 1 for the entry line plus one for each continuation row, and 0 for entries without
    // bytes.
    int rows = 0;
};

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
    // An entry line: the time, one of the four marks, then the rest.
    static const std::regex shape(R"((\d\d):(\d\d):(\d\d)\.(\d\d\d) (->|<-|\*\*|##) (.*))");
    // The rest of a bytes entry: hex pairs, padding spaces, the printable text between bars, and a
    // byte count that only entries longer than one row carry.
    static const std::regex data(R"(((?:[0-9A-F]{2} )*[0-9A-F]{2}) +\|(.*)\|(  \d+ bytes)?)");
    // A continuation row has no time, only a "+offset" after leading spaces, then its hex and
    // printable text.
    static const std::regex row(R"( +\+(\d+) ((?:[0-9A-F]{2} )*[0-9A-F]{2}) +\|(.*)\|)");
    std::vector<LogLine> lines;
    std::istringstream in(log);
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        // Rows are tried first because they carry no time and would fail the entry shape.
        if (std::regex_match(text, m, row)) {
            EXPECT_FALSE(lines.empty()) << text;
            if (lines.empty())
                continue;
            LogLine& l = lines.back();
            // Offsets count the bytes already gathered, so after a full first row the next row
            // must say +32.
            EXPECT_EQ(std::stoul(m[1]), l.bytes.size()) << "the offset of a row is that of its first byte: " << text;
            Bytes more = bytesOfHex(m[2]);
            l.bytes.insert(l.bytes.end(), more.begin(), more.end());
            l.printable += m[3];
            ++l.rows;
            continue;
        }
        EXPECT_TRUE(std::regex_match(text, m, shape)) << text;
        // A failed regex_match leaves the results empty, so an unparsable line is reported by the
        // expectation above and then skipped.
        if (m.empty())
            continue;
        LogLine l;
        // For example, 14:05:33.007 gives ((14*60+5)*60+33)*1000+7 = 50733007 ms.
        l.ms = ((std::stoll(m[1]) * 60 + std::stoll(m[2])) * 60 + std::stoll(m[3])) * 1000 + std::stoll(m[4]);
        l.direction = m[5];
        l.rest = m[6];
        // Only sent and received entries carry bytes; "**" and "##" lines keep just their text in
        // rest.
        if (l.direction == "->" || l.direction == "<-") {
            std::smatch d;
            EXPECT_TRUE(std::regex_match(l.rest, d, data)) << text;
            if (!d.empty()) {
                l.bytes = bytesOfHex(d[1]);
                l.printable = d[2];
                l.rows = 1;
            }
        }
        lines.push_back(l);
    }
    return lines;
}

// Joining every entry of one direction undoes the log's split into entries and rows, so whole
// streams can be compared.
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
    support::WorkFolder folder{support::readyFolder()};
    platform::VirtualEventLoop loop;
    sim::Panel panel{loop};
    RecordedDevice device{panel};
    sim::SimulatedPort line{loop, device};
    std::ostringstream log;
    // The log takes its times from the loop, so entry times are the loop's virtual milliseconds.
    platform::LoggedSerialPort port{line, log, [this] { return loop.now(); }};
    platform::ScriptedHost host;
    platform::FixedClock clock{{2010, 12, 9, 14, 5, 33}};
    platform::FixedRegional regional{"."};
    configurator::app::Configurator app{{loop, port, host, clock, regional}};
    configurator::editor::MainWindow& w = app.window();

    LoggedSession() { app.start(); }
    void readOnce()
    {
        w.button("Cmd(0)").userClick();
        // Runs until the read shows as done and sending is enabled again, giving up after a minute
        // of virtual time.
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
    s.port.settle();

    std::vector<LogLine> lines = parse(s.log.str());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().direction, "**");
    // The first entry is the port's own note of opening, with its settings.
    EXPECT_EQ(lines.front().rest, "open port 1 9600,n,8,1 handshaking 0");

    // Nothing lost, nothing added, in both directions.
    EXPECT_EQ(joined(lines, "->"), s.line.written());
    EXPECT_EQ(joined(lines, "<-"), s.device.sent);
    EXPECT_GT(s.device.sent.size(), 1069u);

    // The read command, sent a byte at a time, is one entry at the time of
    // its first byte, after the note of what asked for it.
    const Bytes readCommand{0x01, 0x01, 0x01, 0x09, 0x0B, 0x0D};
    auto read = std::find_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.bytes == readCommand; });
    ASSERT_NE(read, lines.end());
    EXPECT_EQ(read->direction, "->");
    EXPECT_EQ((read - 1)->rest, "automatic read after the panel's first answer");
    auto firstByte = std::find_if(s.line.writes().begin(), s.line.writes().end(),
                                  [](const sim::SimulatedPort::Write& w) { return w.bytes == Bytes{0x01}; });
    ASSERT_NE(firstByte, s.line.writes().end());
    // The entry's time is that of the first lone 0x01 write the line recorded, not that of the
    // command's last byte.
    EXPECT_EQ(read->ms, firstByte->at.count());

    // The dump, a long delivery, in rows of a fixed width.
    std::size_t widest = 0;
    std::istringstream text(s.log.str());
    for (std::string l; std::getline(text, l);)
        widest = std::max(widest, l.size());
    // Rows wrap at a fixed width, so even the long dump keeps every text line within 180
    // characters, and at least one entry spans more than ten rows.
    EXPECT_LE(widest, 180u);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const LogLine& l) { return l.rows > 10; }));

    long long previous = 0;
    for (const LogLine& l : lines) {
        // Times never go back, and every entry's printable column matches printableColumn over all
        // its bytes, rows included.
        EXPECT_GE(l.ms, previous);
        previous = l.ms;
        EXPECT_EQ(l.printable, platform::printableColumn(l.bytes));
    }
}

TEST(SessionLog, LineErrorsAndRefusedOpeningsGetALineOfTheirOwn)
{
    LoggedSession s;
    // The first opening is refused with code 8005, so the first click shows one host message and
    // logs the failure after the open note.
    s.line.failOpen(8005, "Port already open");
    s.w.button("Cmd(0)").userClick();
    ASSERT_EQ(s.host.messages.size(), 1u);
    s.w.button("Cmd(0)").userClick();
    s.loop.runFor(100);
    // The error comes after 100 ms of virtual time, so its "**" entry is stamped 100 even though
    // the loop runs 10 ms more.
    s.line.injectLineError(platform::PortEvent::Framing);
    s.loop.runFor(10);

    std::vector<LogLine> lines = parse(s.log.str());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].rest, "open port 1 9600,n,8,1 handshaking 0: Error#8005 Port already open");
    EXPECT_EQ(lines[1].rest, "open port 1 9600,n,8,1 handshaking 0");
    EXPECT_EQ(lines.back().direction, "**");
    EXPECT_EQ(lines.back().rest, "framing error");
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
        // Only 0x20 to 0x7E print as themselves; 0x00, 0x0D, 0x0A, 0x1F, 0x7F, 0xC0 and 0xFF show
        // as dots.
        EXPECT_EQ(platform::printableColumn(c.bytes), c.text);
    }
    EXPECT_EQ(platform::timeOfDayText(std::chrono::milliseconds(0)), "00:00:00.000");
    EXPECT_EQ(platform::timeOfDayText(std::chrono::milliseconds(((14 * 60 + 5) * 60 + 33) * 1000 + 7)), "14:05:33.007");
    EXPECT_EQ(platform::timeOfDayText(std::chrono::milliseconds(86'399'999)), "23:59:59.999");
}

TEST(SessionLog, EntriesOfBytesGoOnInRowsOfAFixedWidthWithTheOffsetOfTheirFirstByte)
{
    auto counting = [](std::size_t n) {
        Bytes bytes(n);
        for (std::size_t i = 0; i < n; ++i)
            bytes[i] = static_cast<std::uint8_t>(i);
        return bytes;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::string> rowStarts;  // each row's beginning, up to its bytes
        const char* firstRowEnd;
    } cases[] = {
        {"a short frame", bytesOf("CLK:"), {"00:00:01.500 <- 43 4C 4B 3A "}, "|CLK:|"},
        {"one whole row", counting(32), {"00:00:01.500 <- 00 01 "}, "|"},
        {"one byte more", counting(33), {"00:00:01.500 <- 00 01 ", "            +32 20 "}, "|  33 bytes"},
        {"a dump", counting(1069),
         {"00:00:01.500 <- 00 01 ", "            +32 20 ", "            +64 40 "}, "|  1069 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = platform::bytesEntryText(std::chrono::milliseconds(1500), "<-", c.bytes);
        std::vector<std::string> rows;
        std::istringstream in(text);
        for (std::string row; std::getline(in, row);)
            rows.push_back(row);
        // Each row holds 32 bytes, so 33 bytes take two rows and 1069 take (1069+31)/32 = 34.
        ASSERT_EQ(rows.size(), (c.bytes.size() + 31) / 32);
        for (std::size_t i = 0; i < c.rowStarts.size(); ++i)
            EXPECT_TRUE(rows[i].starts_with(c.rowStarts[i])) << rows[i];
        // A single row ends at its printable column; a longer entry adds two spaces and its byte
        // count after the bar.
        EXPECT_TRUE(rows.front().ends_with(c.firstRowEnd)) << rows.front();
        // The text column stands at the same place on every row.
        for (const std::string& row : rows)
            EXPECT_EQ(row.find('|'), rows.front().find('|')) << row;
        if (rows.size() > 1) {
            std::string offset = "+" + std::to_string((rows.size() - 1) * 32) + " ";
            // Continuation rows right-align "+offset " within the 16 characters a time and mark
            // take up. For 1069 bytes the last row starts with 10 spaces and "+1056 ".
            EXPECT_EQ(rows.back().substr(0, 16), std::string(16 - offset.size(), ' ') + offset);
        }
    }
}

// A device that only says what it is told to.
struct Talker : sim::Device {
    // Keeps the line end, so a test can push bytes toward the computer through end.
    void attach(sim::LineEnd& line) override { end = &line; }
    void receiveFromComputer(const Bytes&) override {}
    sim::LineEnd* end = nullptr;
};

struct LoggedLine {
    platform::VirtualEventLoop loop;
    Talker device;
    sim::SimulatedPort line{loop, device};
    std::ostringstream log;
    platform::LoggedSerialPort port{line, log, [this] { return loop.now(); }};

    LoggedLine()
    {
        // Each receive event reads all waiting bytes, so incoming data passes through the logging
        // port as it arrives.
        port.onEvent = [this](platform::PortEvent e) {
            if (e == platform::PortEvent::Receive)
                port.readAll();
        };
        line.setSettings("115200,n,8,1");
        port.open();
    }
    // The entries after the opening, as direction and bytes or text.
    std::vector<std::string> entries()
    {
        std::vector<std::string> out;
        for (const LogLine& l : parse(log.str()))
            out.push_back(l.direction + " " + (l.bytes.empty() ? l.rest : platform::hexColumn(l.bytes)));
        // The first entry is the opening note from the constructor, so it is dropped.
        out.erase(out.begin());
        return out;
    }
};

TEST(SessionLog, ACommandSentAByteAtATimeIsOneEntryUntilSomethingElseComes)
{
    enum class Kind { Byte, Bytes, Wait, Answer, Note };
    struct Step {
        Kind kind;
        std::string text;
        int ms = 0;
    };
    auto paced = [](const std::string& text) {
        std::vector<Step> steps;
        // Each character is its own write followed by 2 ms of waiting, like a command typed out
        // byte by byte.
        for (char c : text) {
            steps.push_back({Kind::Byte, std::string(1, c)});
            steps.push_back({Kind::Wait, "", 2});
        }
        return steps;
    };
    auto then = [](std::vector<Step> a, const std::vector<Step>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Byte writes 2 ms apart join into one entry; a 2000 ms pause, an answer, a note or a
    // multi-byte write ends it. Answer pieces 5 ms apart join in the same way, while a 300 ms
    // pause splits them.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> entries;
    } cases[] = {
        {"a dial command", paced("ATD+380671234567\r"),
         {"-> 41 54 44 2B 33 38 30 36 37 31 32 33 34 35 36 37 0D"}},
        {"two commands a pause apart", then(then(paced("+++"), {{Kind::Wait, "", 2000}}), paced("ATH\r")),
         {"-> 2B 2B 2B", "-> 41 54 48 0D"}},
        {"an answer in the middle", then(then(paced("AT"), {{Kind::Answer, "OK"}}), paced("Z")),
         {"-> 41 54", "<- 4F 4B", "-> 5A"}},
        {"an answer in pieces", {{Kind::Answer, "O"}, {Kind::Answer, "K"}, {Kind::Wait, "", 300}, {Kind::Answer, "!"}},
         {"<- 4F 4B", "<- 21"}},
        {"a note in the middle", then(then(paced("A"), {{Kind::Note, "user pressed \"X\""}}), paced("B")),
         {"-> 41", "## user pressed \"X\"", "-> 42"}},
        {"a whole write after single bytes", then(paced("A"), {{Kind::Bytes, "BC"}}), {"-> 41", "-> 42 43"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedLine l;
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Kind::Byte:
            case Kind::Bytes: l.port.write(bytesOf(step.text)); break;
            case Kind::Wait: l.loop.runFor(step.ms); break;
            case Kind::Answer:
                l.device.end->sendToComputer(bytesOf(step.text));
                // Five milliseconds let the simulated line deliver the answer before the next
                // step.
                l.loop.runFor(5);
                break;
            case Kind::Note: l.port.note(step.text); break;
            }
        }
        l.line.close();  // the port's own doings end the gathering
        l.port.note("end");
        std::vector<std::string> expected = c.entries;
        expected.push_back("## end");
        EXPECT_EQ(l.entries(), expected);
    }
}

TEST(SessionLog, TheDeviceGoneAndTheCloseAreLoggedAndARepeatingEventOnlyCounted)
{
    {
        LoggedLine l;
        l.loop.runFor(10);
        l.line.vanishNow();
        l.port.close();  // closed already: nothing more to log
        EXPECT_EQ(l.entries(), std::vector<std::string>({"** device gone, the port closed itself"}));
    }
    {
        LoggedLine l;
        for (int i = 0; i < 1000; ++i)
            l.line.injectLineError(platform::PortEvent::Framing);
        l.port.close();
        // Only the first of the 1000 identical errors is written; the other 999 are summed in one
        // line that comes before the close entry.
        EXPECT_EQ(l.entries(), std::vector<std::string>(
                                   {"** framing error", "** framing error: 999 more time(s)", "** close"}));
    }
}

TEST(SessionLog, FileIsAppendedToAndComplete)
{
    support::WorkFolder folder;
    platform::VirtualEventLoop loop;
    sim::Panel panel{loop};
    sim::SimulatedPort line{loop, panel};
    // The file already holds a line, so the log must append after it rather than replace it.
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
        // The second line is a header with the name given to the constructor and a date and time.
        EXPECT_TRUE(std::regex_match(header, std::regex(R"(# panelsetup session log, \d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
            << header;
        EXPECT_NE(opened.find(" ** open /dev/ttyUSB0 "), std::string::npos) << opened;
        EXPECT_NE(sent.find(" -> 50 49 4E 47 "), std::string::npos) << sent;
        EXPECT_NE(sent.find("|PING|"), std::string::npos) << sent;
    }

    std::filesystem::create_directory("folder");
    try {
        // Opening a folder as the log throws platform::Error, whose description names the path.
        platform::SessionLog log(line, "folder", "panelsetup");
        ADD_FAILURE() << "a folder opened as the log";
    } catch (const platform::Error& e) {
        EXPECT_NE(e.description().find("folder"), std::string::npos) << e.description();
    }
}

// A babbling device: bytes that come on without a pause past a frame's
// length are counted, not written, and the memory they take is bounded.
TEST(SessionLog, AFloodWithoutAPauseIsWrittenAsItsBeginningAndACount)
{
    constexpr std::size_t Flood = platform::LoggedSerialPort::FloodBytes;
    const struct {
        const char* name;
        std::size_t chunk;  // bytes a piece, sent a millisecond apart, arriving as the line carries them
        std::size_t pieces;
    } cases[] = {
        {"many small pieces", 64, 400},
        {"one piece far past the bound", 3 * Flood + 5, 1},
        {"exactly the bound", Flood, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedLine l;
        const Bytes piece(c.chunk, 0x55);
        for (std::size_t i = 0; i < c.pieces; ++i) {
            l.device.end->sendToComputer(piece);
            l.loop.runFor(1);
        }
        l.loop.runFor(5000);  // the line carries the rest, then the device falls silent
        l.device.end->sendToComputer(bytesOf("OK"));
        l.loop.runFor(5);
        l.port.note("end");
        std::vector<LogLine> lines = parse(l.log.str());
        ASSERT_GE(lines.size(), 4u) << l.log.str();
        EXPECT_EQ(lines[1].direction, "<-");
        EXPECT_EQ(lines[1].bytes, Bytes(Flood, 0x55));
        // Everything past the bound is only counted. One piece of 3*Flood+5 bytes leaves 2*Flood+5
        // counted; exactly Flood leaves 0, so no flood line is written.
        const std::size_t counted = c.chunk * c.pieces - Flood;
        if (counted > 0) {
            EXPECT_EQ(lines[2].direction + " " + lines[2].rest,
                      "** <- flood: " + std::to_string(counted) + " more bytes without a pause, not logged");
            // With the count line removed, each case must leave the open note, the flood entry,
            // "OK" and the closing note.
            lines.erase(lines.begin() + 2);
        }
        ASSERT_EQ(lines.size(), 4u) << l.log.str();
        EXPECT_EQ(lines[2].bytes, bytesOf("OK")) << "what comes after a pause is an entry again";
        // The whole log stays under 30000 characters even though 64 × 400 = 25600 bytes arrived in
        // the first case.
        EXPECT_LT(l.log.str().size(), 30000u);
    }
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reading in binary keeps the string's size equal to the file's byte size, which is what the
    // cap is checked against.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One session's log stops at its cap with a last line that says so; a
// later session starts anew.
TEST(SessionLog, ASessionIsCutAtItsCapWithALastLineSayingSo)
{
    support::WorkFolder folder;
    platform::VirtualEventLoop loop;
    Talker device;
    sim::SimulatedPort line{loop, device};
    constexpr std::uintmax_t Cap = 4096;
    {
        platform::SessionLog log(line, "capped.log", "panelsetup", Cap);
        for (int i = 0; i < 1000; ++i)
            log.port().note("user pressed \"Считать настройки\" " + std::to_string(i));
        EXPECT_FALSE(log.problem()) << "a cut is no failure";
    }
    const std::string text = fileText("capped.log");
    EXPECT_LE(text.size(), Cap);
    // The file ends close to the cap: it may fall short by at most the room kept for the cut line
    // plus 200 bytes.
    EXPECT_GT(text.size(), Cap - platform::CappedLogFile::CutLineRoom - 200);
    // Searching back from size-2 skips the final newline, so the substring is the whole last line,
    // newline included.
    const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
    EXPECT_TRUE(std::regex_match(last, std::regex(R"(\d\d:\d\d:\d\d\.\d{3} ## log cut: this session's log reached 4096 bytes; nothing more is written\n)")))
        << last;
    EXPECT_EQ(text.find("Считать настройки\" 999"), std::string::npos);

    // A new SessionLog on the same full file writes again, so the cap counts one session's bytes,
    // not the file's.
    platform::SessionLog next(line, "capped.log", "panelsetup", Cap);
    next.port().note("the next session");
    EXPECT_NE(fileText("capped.log").find("## the next session\n"), std::string::npos);
}

// A log that cannot be written says so once, whenever it is asked, and
// the program goes on.
TEST(SessionLog, AWriteThatFailsIsToldOnceAndTheProgramGoesOn)
{
    platform::VirtualEventLoop loop;
    Talker device;
    sim::SimulatedPort line{loop, device};
    // Writing to /dev/full fails for lack of space, so the problem is known as soon as the log is
    // made, before any port traffic.
    platform::SessionLog log(line, "/dev/full", "panelsetup");
    ASSERT_TRUE(log.problem());
    EXPECT_EQ(*log.problem(), "Журнал обмена больше не пишется: Диск заполнен: /dev/full");
    std::vector<std::string> told;
    // The listener is added after the failure and still hears of it once; the later open, write
    // and note bring no further calls.
    log.whenBroken([&](const std::string& problem) { told.push_back(problem); });
    log.port().open();
    log.port().write(bytesOf("PING"));
    log.port().note("more");
    EXPECT_EQ(told, std::vector<std::string>{*log.problem()});
    // The port stays open even though its log is broken.
    EXPECT_TRUE(log.port().isOpen());
}

}  // namespace session_log_test

/*
 * Tests the simulated panel through a simulated port on a virtual event loop. It checks the exact
 * bytes of the status, dump and clock frames, and the announcement after every three seconds of
 * silence. It checks the answers to poll, read, clock, output and write commands, and faults such
 * as garbage between frames, chunked delivery, damaged frames and a panel destroyed with answers
 * pending. framesIn turns the received bytes back into frame names, and PanelTest records every
 * arrival with its virtual time. Most tests connect, write command bytes from command_bytes.h, run
 * the loop and compare the frames that came back.
 */
#include "sim/panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "platform/virtual_event_loop.h"
#include "sim/simulated_port.h"

#include "command_bytes.h"

namespace sim {
namespace panel_test {

using platform::Bytes;
using std::chrono::milliseconds;

using namespace sim_test;

// The sum is accumulated in unsigned and cast, which keeps only the low byte; for example, 200 +
// 100 gives 44.
std::uint8_t sum8(const Bytes& bytes) { return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0u)); }

// Returns false rather than reading past the end when the marker would not fit.
bool startsAt(const Bytes& stream, std::size_t at, const Bytes& marker)
{
    return at + marker.size() <= stream.size() && std::equal(marker.begin(), marker.end(), stream.begin() + static_cast<long>(at));
}

// The frames in what the computer received, by name, in order. Each frame
// is skipped whole once found, so image bytes never count as markers.
std::vector<std::string> framesIn(const Bytes& stream)
{
    const Bytes statusEnd{'E', 'N', 0x05, 0x09};
    std::vector<std::string> frames;
    std::size_t i = 0;
    while (i < stream.size()) {
        if (startsAt(stream, i, {'L', 'I', 0x07, 'E'})) {
            frames.push_back("status");
            // A status frame varies in length, because the version can be absent, so its end is
            // found by searching for the end marker. If the marker is missing, i goes past the end
            // and the scan stops.
            auto end = std::search(stream.begin() + static_cast<long>(i), stream.end(), statusEnd.begin(), statusEnd.end());
            i = static_cast<std::size_t>(end - stream.begin()) + statusEnd.size();
        } else if (startsAt(stream, i, {'L', 'O', 0x08, 0x02})) {
            // A dump has a fixed length of 1069 bytes with its tail marker at offset 1062. A dump
            // without that tail is named "broken dump" but is still skipped whole.
            frames.push_back(startsAt(stream, i + 1062, {'T', 'A', 'I', 'L', 0x01, 0x02, 0x03}) ? "dump" : "broken dump");
            i += 1069;
        } else if (startsAt(stream, i, {'C', 'L', 'K', ':'})) {
            frames.push_back("clock");
            // 23 bytes are skipped; any further bytes of the clock frame are then scanned one at a
            // time as noise.
            i += 23;
        } else if (startsAt(stream, i, {'A', 'C', 0x03, 0x01})) {
            frames.push_back("ack");
            i += 4;
        } else if (startsAt(stream, i, {'N', 'K', 0x02, 0x06})) {
            frames.push_back("nak");
            i += 4;
        } else {
            // A byte that starts no marker is noise and is skipped on its own.
            ++i;
        }
    }
    return frames;
}

using Frames = std::vector<std::string>;

// A panel of its own on an open line, collecting what the computer receives.
struct FreshLine {
    FreshLine()
    {
        // Every arrival is kept in got. The port is opened with its default settings, since
        // setSettings is never called.
        port.onEvent = [this](platform::PortEvent) {
            Bytes b = port.readAll();
            got.insert(got.end(), b.begin(), b.end());
        };
        port.open();
    }
    platform::VirtualEventLoop loop;
    Panel panel{loop};
    SimulatedPort port{loop, panel};
    Bytes got;
};

class PanelTest : public ::testing::Test {
protected:
    platform::VirtualEventLoop loop;
    Panel panel{loop};
    SimulatedPort port{loop, panel};
    Bytes received;
    struct Receipt {
        milliseconds at;
        Bytes bytes;
    };
    std::vector<Receipt> receipts;

    void SetUp() override
    {
        // Installed before any test opens the port. Each arrival is appended to received and also
        // kept with its virtual time, so tests can check how frames were split.
        port.onEvent = [this](platform::PortEvent) {
            Bytes bytes = port.readAll();
            received.insert(received.end(), bytes.begin(), bytes.end());
            receipts.push_back({loop.now(), bytes});
        };
    }

    void connect(const char* settings = "9600,n,8,1")
    {
        port.setSettings(settings);
        port.open();
    }

    void waitForEmptyOutput()
    {
        // Waits up to 5000 ms of virtual time for the port's outgoing bytes to leave.
        ASSERT_TRUE(loop.runUntil([&] { return port.outBufferCount() == 0; }, milliseconds(5000)));
    }

    // The write stream as the configurator sends it: the command byte by
    // byte, sixteen blocks of 64 bytes each followed by a 500 ms pause, then
    // the checksum byte.
    void sendWriteStream(const Panel::Image& image, std::uint8_t checksum)
    {
        // The header goes byte by byte, each byte only after the previous one has left.
        for (std::uint8_t b : WriteHeader) {
            waitForEmptyOutput();
            port.write({b});
        }
        for (int block = 0; block < 16; ++block) {
            waitForEmptyOutput();
            port.write(Bytes(image.begin() + block * 64, image.begin() + (block + 1) * 64));
            // The loop runs 500 ms after each block, as described in the comment above
            // sendWriteStream.
            loop.runFor(500);
        }
        waitForEmptyOutput();
        port.write({checksum});
    }

    std::vector<std::string> heardCommands() const
    {
        std::vector<std::string> names;
        for (const auto& h : panel.heard())
            names.push_back(h.command);
        return names;
    }
};

// Byte i is (i*7 + seed) mod 200, so each seed gives a different image whose bytes all stay below
// 200.
Panel::Image patternImage(int seed)
{
    Panel::Image image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed)) % 200);
    return image;
}

std::uint8_t imageSum(const Panel::Image& image) { return sum8(Bytes(image.begin(), image.end())); }

// --- The frames, byte for byte -------------------------------------------

TEST_F(PanelTest, StatusFrameCarriesTheStateAndOmitsAnEmptyVersion)
{
    panel.input6Level = 0x21;
    panel.input8Level = 0x76;
    panel.inputs = 0x81;
    panel.temperature = 0xFB;
    panel.outputs = 0x05;
    panel.guard = true;
    // The fields in frame order are input 6 level, input 8 level, inputs, temperature, outputs,
    // and the guard shown as 0x08. With the five-byte version the frame is 19 bytes; with an empty
    // version, 14.
    const Bytes fields{0x21, 0x76, 0x81, 0xFB, 0x05, 0x08};
    EXPECT_EQ(panel.statusFrame(), cat({{'L', 'I', 0x07, 'E'}, platform::bytesOf("RZ4.5"), fields, {'E', 'N', 0x05, 0x09}}));

    panel.version = "";
    EXPECT_EQ(panel.statusFrame(), cat({{'L', 'I', 0x07, 'E'}, fields, {'E', 'N', 0x05, 0x09}}));
}

TEST_F(PanelTest, DumpFrameHoldsImageInfoBlockAndChecksum)
{
    panel.image = patternImage(3);
    panel.input6Level = 11;
    panel.input8Level = 118;
    const Bytes frame = panel.dumpFrame();
    // 1069 = 4 marker bytes + 1024 image bytes + 33 info-block bytes + 1 checksum byte + 7 tail
    // bytes.
    ASSERT_EQ(frame.size(), 1069u);
    EXPECT_TRUE(startsAt(frame, 0, {'L', 'O', 0x08, 0x02}));
    EXPECT_TRUE(std::equal(panel.image.begin(), panel.image.end(), frame.begin() + 4));
    // The info block holds the two levels, the serial number, a zero, the web password and four
    // zeros: 33 bytes in all.
    const Bytes block = cat({{11, 118}, platform::bytesOf("Q0012345"), {0}, platform::bytesOf("pw4Kx9Lm2Qa7Zr5Tn8"), {0, 0, 0, 0}});
    ASSERT_EQ(block.size(), 33u);
    EXPECT_EQ(Bytes(frame.begin() + 1028, frame.begin() + 1061), block);
    EXPECT_EQ(panel.deviceInfoBlock(), block);
    // The checksum covers the image and the info block but neither the marker nor the tail.
    EXPECT_EQ(frame[1061], sum8(cat({Bytes(panel.image.begin(), panel.image.end()), block})));
    EXPECT_TRUE(startsAt(frame, 1062, {'T', 'A', 'I', 'L', 0x01, 0x02, 0x03}));

    panel.badDumpChecksum = true;
    // badDumpChecksum raises the checksum byte by one.
    EXPECT_EQ(panel.dumpFrame()[1061], static_cast<std::uint8_t>(frame[1061] + 1));
}

TEST_F(PanelTest, AllZeroDumpHasChecksumZero)
{
    panel.image.fill(0);
    panel.input6Level = panel.input8Level = 0;
    panel.serialNumber = panel.webPassword = "";
    // With every summed byte zero the checksum is 0, so nothing beyond the bytes themselves goes
    // into the sum.
    EXPECT_EQ(panel.dumpFrame()[1061], 0);
}

TEST_F(PanelTest, ClockFrameShowsTheClockTextAtItsPlace)
{
    const Bytes frame = panel.clockFrame();
    // The clock text occupies bytes 6 to 22, so the frame needs at least 24 bytes.
    ASSERT_GE(frame.size(), 24u) << "the clock text must be followed by at least one byte";
    EXPECT_TRUE(startsAt(frame, 0, {'C', 'L', 'K', ':'}));
    EXPECT_EQ(std::string(frame.begin() + 6, frame.begin() + 23), "10/12/09,14:05:33");
}

// --- Announcing itself -----------------------------------------------------

TEST_F(PanelTest, SaysNothingBeforeThePortIsOpened)
{
    loop.runFor(10000);
    EXPECT_TRUE(received.empty());
}

TEST_F(PanelTest, AnnouncesAStatusFrameEveryThreeSecondsWhileItHearsNothing)
{
    connect();
    // Nothing has arrived at 2999 ms, because the first announcement follows three full seconds of
    // silence after opening.
    loop.runFor(2999);
    EXPECT_TRUE(received.empty());
    loop.runFor(21);  // 19 bytes take 19.8 ms on the line
    EXPECT_EQ(received, panel.statusFrame());
    // 6000 ms more bring two further announcements, three in all, and the panel has heard nothing.
    loop.runFor(6000);
    EXPECT_EQ(framesIn(received), Frames({"status", "status", "status"}));
    EXPECT_TRUE(panel.heard().empty());
}

TEST_F(PanelTest, CommandsEveryTwoSecondsKeepItFromAnnouncing)
{
    connect();
    // A poll every 2000 ms keeps each silence under three seconds. The 2900 ms after the last poll
    // is also short of three seconds.
    for (int tick = 1; tick <= 4; ++tick) {
        loop.runFor(2000);
        port.write(Poll);
    }
    loop.runFor(2900);
    // Only the four answers, no announcement in between.
    EXPECT_EQ(framesIn(received), Frames({"status", "status", "status", "status"}));
    EXPECT_EQ(heardCommands(), std::vector<std::string>({"poll", "poll", "poll", "poll"}));
}

TEST_F(PanelTest, SilentPanelSendsNothingButStillListens)
{
    panel.silent = true;
    connect();
    port.write(Poll);
    loop.runFor(10000);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(heardCommands(), std::vector<std::string>({"poll"}));

    panel.silent = false;
    loop.runFor(3000);
    EXPECT_EQ(framesIn(received), Frames({"status"}));
}

// --- Answering commands --------------------------------------------------------

TEST_F(PanelTest, AnswersEachCommandWithItsFramesAndThenAStatusFrame)
{
    struct Case {
        const char* heard;
        Bytes command;
        Frames answer;
    };
    // setOutputs(0x01) builds an outputs command with state 0x01.
    const std::vector<Case> cases{{"poll", Poll, {"status"}},
                                  {"read", Read, {"dump", "status"}},
                                  {"clock", SetClock, {"clock", "status"}},
                                  {"outputs", setOutputs(0x01), {"status"}}};
    for (const Case& c : cases) {
        // Each case gets a FreshLine, so each panel's list of heard commands starts empty.
        FreshLine line;
        Panel& casePanel = line.panel;
        Bytes& got = line.got;
        line.port.write(c.command);
        line.loop.runFor(2000);
        EXPECT_EQ(framesIn(got), c.answer) << c.heard;
        ASSERT_EQ(casePanel.heard().size(), 1u) << c.heard;
        EXPECT_EQ(casePanel.heard()[0].command, c.heard);
        EXPECT_EQ(casePanel.heard()[0].bytes, c.command) << c.heard;
    }
}

TEST_F(PanelTest, AnswerFollowsTheCommandAfterAShortThinkTime)
{
    connect();
    port.write(Poll);  // arrives after 6.25 ms
    // Nothing has arrived by 56 ms, although the poll arrived at 6.25 ms. The whole frame is there
    // by 86 ms, which bounds the think time plus the frame's 19.8 ms on the line.
    loop.runFor(56);
    EXPECT_TRUE(received.empty());
    loop.runFor(30);
    EXPECT_EQ(received, panel.statusFrame());
}

TEST_F(PanelTest, TakesACommandThatArrivesPacedByteByByte)
{
    connect();
    // Each byte of the clock command is sent only after the previous one has left, yet the panel
    // still joins them into one command.
    for (std::uint8_t b : SetClock) {
        waitForEmptyOutput();
        port.write({b});
    }
    loop.runFor(200);
    EXPECT_EQ(panel.lastClockCommandText(), ClockCommandText);
    EXPECT_EQ(framesIn(received), Frames({"clock", "status"}));
}

TEST_F(PanelTest, ASetClockSetsTheClockItReportsAndNoiseLeavesItAlone)
{
    struct Case {
        std::string text;
        std::string clock;
    } cases[] = {{"AT+CCLK=\"23/02/28,07:08:09+00\"", "23/02/28,07:08:09"},
                 {"AT+CCLK=\"23/02", "10/12/09,14:05:33"},
                 {"XX+CCLK=\"23/02/28,07:08:09+00\"", "10/12/09,14:05:33"}};
    // Only a complete AT+CCLK text sets the clock. Cut-off text, or a different prefix, leaves the
    // default clock. In every case the clock frame reports whatever clock the panel now holds.
    for (const Case& c : cases) {
        FreshLine line;
        Panel& casePanel = line.panel;
        Bytes& got = line.got;
        // The header, then the text, then 0x0D and 0x00.
        line.port.write(cat({{0x01, 0x01, 0x03, 0x08, 0x0B, 0x0C}, platform::bytesOf(c.text), {0x0D, 0x00}}));
        line.loop.runFor(500);
        EXPECT_EQ(casePanel.clockText, c.clock) << c.text;
        ASSERT_TRUE(startsAt(got, 0, {'C', 'L', 'K', ':'})) << c.text;
        EXPECT_EQ(std::string(got.begin() + 6, got.begin() + 23), c.clock) << c.text;
    }
}

TEST_F(PanelTest, OutputCommandSetsOutputsAndGuard)
{
    struct Case {
        std::uint8_t state;
        std::uint8_t outputs;
        bool guard;
    };
    connect();
    // The low three bits set the outputs and bit 7 sets the guard. 0x85 gives outputs 0x05 with
    // guard on, and 0x78 gives outputs 0 with guard off, so bits 3 to 6 are ignored.
    for (Case c : {Case{0x85, 0x05, true}, Case{0x02, 0x02, false}, Case{0x78, 0x00, false}, Case{0x87, 0x07, true}}) {
        received.clear();
        port.write(setOutputs(c.state));
        loop.runFor(200);
        EXPECT_EQ(panel.outputs, c.outputs) << int(c.state);
        EXPECT_EQ(panel.guard, c.guard) << int(c.state);
        // The answer already shows the new states.
        ASSERT_EQ(received, panel.statusFrame()) << int(c.state);
        // In the 19-byte frame, the outputs sit at offset 13 (4 marker bytes + 5 version bytes + 4
        // fields), and the guard byte follows at 14.
        EXPECT_EQ(received[13], c.outputs);
        EXPECT_EQ(received[14], c.guard ? 0x08 : 0x00);
    }
}

// --- The write stream ------------------------------------------------------

TEST_F(PanelTest, StoresAWrittenImageWithAGoodChecksumAndSendsItBackOnARead)
{
    connect();
    const Panel::Image written = patternImage(5);
    sendWriteStream(written, imageSum(written));
    loop.runFor(200);
    EXPECT_EQ(panel.writesStored(), 1);
    EXPECT_EQ(panel.writesRefused(), 0);
    EXPECT_EQ(panel.image, written);
    // No announcement during the transfer: the panel hears bytes all along.
    EXPECT_EQ(framesIn(received), Frames({"ack", "status"}));
    EXPECT_EQ(heardCommands(), std::vector<std::string>({"write"}));
    // 6 header bytes + 1024 image bytes + 1 checksum byte.
    EXPECT_EQ(panel.heard()[0].bytes.size(), 6u + 1024u + 1u);

    received.clear();
    port.write(Read);
    loop.runFor(1500);
    ASSERT_EQ(framesIn(received), Frames({"dump", "status"}));
    // The image in the dump starts right after the four-byte marker.
    EXPECT_TRUE(std::equal(written.begin(), written.end(), received.begin() + 4));
}

TEST_F(PanelTest, RefusesAWrittenImageWithABadChecksumAndKeepsItsOwn)
{
    connect();
    panel.image = patternImage(1);
    const Panel::Image before = panel.image;
    const Panel::Image written = patternImage(9);
    // A checksum off by one is refused with nak and then status, and the panel keeps its old
    // image.
    sendWriteStream(written, static_cast<std::uint8_t>(imageSum(written) + 1));
    loop.runFor(200);
    EXPECT_EQ(panel.writesStored(), 0);
    EXPECT_EQ(panel.writesRefused(), 1);
    EXPECT_EQ(panel.image, before);
    EXPECT_EQ(framesIn(received), Frames({"nak", "status"}));
}

TEST_F(PanelTest, ForgetsAStalledCommandSoLaterCommandsAreHeard)
{
    connect();
    // A write header and four image bytes, followed by 2000 ms of silence. The panel drops the
    // part write, so the later poll is heard as a poll rather than as image bytes.
    port.write(cat({WriteHeader, {1, 2, 3, 4}}));
    loop.runFor(2000);
    port.write(Poll);
    loop.runFor(200);
    EXPECT_EQ(heardCommands(), std::vector<std::string>({"poll"}));
    EXPECT_EQ(framesIn(received), Frames({"status"}));
}

TEST_F(PanelTest, AShortGapInsideACommandDoesNotBreakIt)
{
    connect();
    // A 1000 ms gap after the header is tolerated here, while the test above shows a 2000 ms gap
    // ends a part command.
    port.write(WriteHeader);
    loop.runFor(1000);
    const Panel::Image written = patternImage(2);
    port.write(cat({Bytes(written.begin(), written.end()), {imageSum(written)}}));
    loop.runFor(1500);
    EXPECT_EQ(panel.writesStored(), 1);
    EXPECT_EQ(panel.image, written);
}

// --- Faults ------------------------------------------------------------------

TEST_F(PanelTest, GarbageBeforeEveryFrameLeavesTheFramesIntactAndFindable)
{
    panel.garbageBetweenFrames = true;
    connect();
    port.write(Poll);
    loop.runFor(200);
    port.write(Read);
    loop.runFor(1500);
    port.write(SetClock);
    loop.runFor(300);
    const Frames expected{"status", "dump", "status", "clock", "status"};
    EXPECT_EQ(framesIn(received), expected) << "noise must contain no marker";
    const Bytes clean = cat({panel.statusFrame(), panel.dumpFrame(), panel.statusFrame(), panel.clockFrame(), panel.statusFrame()});
    // received is longer than the clean frames, so garbage was added, yet each kind of frame still
    // appears unbroken somewhere in it.
    EXPECT_GT(received.size(), clean.size());
    for (const Bytes& frame : {panel.statusFrame(), panel.dumpFrame(), panel.clockFrame()})
        EXPECT_NE(std::search(received.begin(), received.end(), frame.begin(), frame.end()), received.end());
    EXPECT_FALSE(startsAt(received, 0, {'L', 'I'})) << "noise comes before the first frame";
}

TEST_F(PanelTest, FramesSentInChunksArriveInPiecesButNeverInterleaved)
{
    // With pieces of 8 at 115200 baud, the 19 bytes arrive as 8, 8 and 3: three arrivals, at least
    // chunkGapMs apart.
    panel.deliveryChunk = 8;
    connect("115200,n,8,1");
    port.write(Poll);
    loop.runFor(200);
    EXPECT_EQ(received, panel.statusFrame());
    EXPECT_EQ(receipts.size(), 3u) << "19 bytes in pieces of 8";
    EXPECT_GE(receipts[1].at - receipts[0].at, milliseconds(panel.chunkGapMs));

    received.clear();
    port.write(Read);
    loop.runFor(300);
    // The status answer to this poll waits until the dump has fully left, and comes after the
    // dump's own status frame.
    port.write(Poll);  // answered while the dump is still leaving in pieces
    loop.runFor(1500);
    EXPECT_EQ(received, cat({panel.dumpFrame(), panel.statusFrame(), panel.statusFrame()}));
}

// A loop on a busy machine: every second call runs a few milliseconds later
// than asked (less than the gap between two pieces of one frame).
class LateCallsLoop : public platform::VirtualEventLoop {
public:
    // Every odd-numbered call is delayed by 3 ms; calls_ counts every callLater made through this
    // loop.
    void callLater(int milliseconds, std::function<void()> fn) override
    {
        VirtualEventLoop::callLater(milliseconds + (++calls_ % 2 == 1 ? 3 : 0), std::move(fn));
    }

private:
    long calls_ = 0;
};

// However late the loop runs the calls that send the pieces, frames leave
// whole and in order: the next status frame never overtakes the dump's last
// byte.
TEST(PanelDelivery, PiecesLeaveInOrderWhenTheLoopRunsCallsLate)
{
    // The panel's own end of the line, without a line's timing of its own.
    struct Collector : LineEnd {
        // Bytes come straight from the panel with no line timing, so only the panel's own
        // scheduling decides their order.
        void sendToComputer(const Bytes& bytes) override { got.insert(got.end(), bytes.begin(), bytes.end()); }
        Bytes got;
    } line;
    LateCallsLoop loop;
    Panel panel{loop};
    panel.deliveryChunk = 1;
    panel.attach(line);
    // The panel is handed the Read command directly, and the dump leaves one byte per piece over
    // the 8000 ms run.
    panel.receiveFromComputer(Read);
    loop.runFor(8000);
    const Bytes& got = line.got;
    ASSERT_GE(got.size(), panel.dumpFrame().size() + panel.statusFrame().size());
    EXPECT_EQ(Bytes(got.begin(), got.begin() + static_cast<long>(panel.dumpFrame().size() + panel.statusFrame().size())),
              cat({panel.dumpFrame(), panel.statusFrame()}));
}

TEST_F(PanelTest, DamagedFramesLeaveAsToldAndCountDown)
{
    // One damaged frame of each kind is asked for. The first poll is answered with the damaged
    // clock frame and then the damaged status frame, which is the status frame's two markers with
    // nothing between them.
    panel.damagedClockFrames = 1;
    panel.damagedStatusFrames = 1;
    connect();
    port.write(Poll);
    loop.runFor(200);
    EXPECT_EQ(received, cat({Panel::damagedClockFrame(), Panel::damagedStatusFrame()}));
    EXPECT_EQ(Panel::damagedClockFrame().size(), panel.clockFrame().size());
    EXPECT_EQ(Panel::damagedStatusFrame(), (Bytes{'L', 'I', 0x07, 'E', 'E', 'N', 0x05, 0x09}));
    received.clear();
    port.write(Poll);
    loop.runFor(200);
    // The counts are used up, so the second poll gets a normal status frame.
    EXPECT_EQ(received, panel.statusFrame()) << "one of each was asked for";
}

TEST(PanelLifetime, APanelGoneWithAnswersPendingSendsNothingMore)
{
    platform::VirtualEventLoop loop;
    {
        // The panel and the port are destroyed while the answers to Read are still scheduled, and
        // the loop then runs 5000 ms over those pending calls.
        Panel panel{loop};
        SimulatedPort port{loop, panel};
        port.open();
        port.write(Read);
        loop.runFor(10);
    }
    loop.runFor(5000);  // pending answers and timers must not touch the gone objects

    // A line end that outlives the panel, as the computer's side does: a
    // dump leaving in small pieces is still on its way when the panel goes.
    struct CountingLine : LineEnd {
        int deliveries = 0;
        void sendToComputer(const Bytes&) override { ++deliveries; }
    };
    // The same steps are run twice. With the panel kept, more than 100 deliveries still follow,
    // which shows pieces were pending after 10 ms. With the panel destroyed, not one more delivery
    // arrives.
    for (bool panelStays : {true, false}) {
        CountingLine line;
        auto panel = std::make_unique<Panel>(loop);
        // In pieces of 8, the 1069-byte dump alone takes 134 pieces.
        panel->deliveryChunk = 8;
        panel->attach(line);
        panel->receiveFromComputer(Read);
        loop.runFor(10);
        const int before = line.deliveries;
        if (!panelStays)
            panel.reset();
        loop.runFor(5000);
        if (panelStays)
            EXPECT_GT(line.deliveries, before + 100) << "the dump's pieces were still to come";
        else
            EXPECT_EQ(line.deliveries, before);
    }
}

}  // namespace panel_test
}  // namespace sim

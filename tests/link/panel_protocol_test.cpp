/*
 * Drives PanelProtocol the way the window's timer does: bytes are added with receive(), a pass
 * starts with beginPass(), and next() is called until it returns no event. The pass() helper turns
 * each event into a word or two, so whole passes can be compared as lists. The tests cover the
 * order of events within a pass, how damaged frames are dropped, bytes that arrive in the middle
 * of a pass, streams split between passes, the order of pending requests, and what
 * forgetReceived() and reset() keep or drop.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "link/panel_frames.h"
#include "link/panel_protocol.h"

namespace panel_protocol_test {

using devlink::PanelProtocol;
using devlink::Request;
using platform::Bytes;
namespace ev = devlink::panel_event;
using panel_frames::Ack;
using panel_frames::ascii;
using panel_frames::clockFrame;
using panel_frames::concat;
using panel_frames::dumpFrame;
using panel_frames::Nak;
using panel_frames::StatusEnd;
using panel_frames::StatusStart;

// The noise starts the status start and end markers (4C, then 45 4E) without completing either, so
// a finder must not take part of a marker as the whole.
const Bytes Noise{0x4C, 0x00, 0x45, 0x4E, 0xFF};

// A status frame with its inputs byte.
Bytes statusFrame(const std::string& version = "RZ4.5", std::uint8_t inputs = 0x81)
{
    // The inputs byte is the third field, and pass() shows it in decimal: the default 0x81 is told
    // as 129.
    return panel_frames::statusFrame(version, {0x00, 120, inputs, 0xFB, 0x05, 0x08});
}

// The first bytes of a dump frame.
Bytes dumpStart(std::size_t bytes)
{
    // The first `bytes` bytes of the default dump frame, for a dump that is still arriving.
    const Bytes frame = dumpFrame();
    return Bytes(frame.begin(), frame.begin() + static_cast<long>(bytes));
}

// The events of one pass, told in a word or two each.
std::vector<std::string> pass(PanelProtocol& panel)
{
    std::vector<std::string> told;
    // beginPass() comes first, so bytes received before this call count for the pass.
    panel.beginPass();
    while (auto event = panel.next()) {
        told.push_back(std::visit(
            [](const auto& e) -> std::string {
                using E = std::decay_t<decltype(e)>;
                // Damaged is the only event type without its own branch, so the final else always
                // handles it; its version is "-" when none arrived.
                if constexpr (std::is_same_v<E, ev::Clock>)
                    return "clock " + e.time;
                else if constexpr (std::is_same_v<E, ev::DumpProgress>)
                    return "progress";
                else if constexpr (std::is_same_v<E, ev::Dump>)
                    return "dump";
                else if constexpr (std::is_same_v<E, ev::WriteAck>)
                    return "ack";
                else if constexpr (std::is_same_v<E, ev::WriteNak>)
                    return "nak";
                else if constexpr (std::is_same_v<E, ev::Status>)
                    return "status " + e.version.value_or("-") + " " + std::to_string(e.fields.inputs);
                else
                    return std::string(e.what == ev::Damaged::Part::Clock ? "damaged clock" : "damaged status") +
                           " " + e.version.value_or("-");
            },
            *event));
    }
    return told;
}

// The cases pin the order within one pass: clock, then the write answers, then status. A dump's
// progress comes before the dump itself. A clock frame behind an unfinished dump is not told while
// the dump is still arriving. Of two status frames, one pass tells only the first.
TEST(PanelProtocol, OnePassTellsTheAnswersInTheOrderTheyAreLookedFor)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::string> told;
    } cases[] = {
        {"clock, write answers, status", concat({clockFrame(), Noise, Ack, Nak, statusFrame()}),
         {"clock 10/12/09,14:05:33", "ack", "nak", "status RZ4.5 129"}},
        {"dump and the status behind it", concat({dumpFrame(), statusFrame()}), {"progress", "dump", "status RZ4.5 129"}},
        // A cut drops everything before the frame it takes: a status frame
        // ahead of a write's answer goes with it.
        {"status ahead of an answer", concat({statusFrame(), Ack}), {"ack"}},
        {"clock behind a dump's start", concat({dumpStart(40), clockFrame(), Noise}), {"progress"}},
        {"two status frames", concat({statusFrame("RZ4.5", 1), statusFrame("RZ4.5", 2)}), {"status RZ4.5 1"}},
    };
    for (const Case& c : cases) {
        PanelProtocol panel;
        panel.receive(c.bytes);
        EXPECT_EQ(pass(panel), c.told) << c.name;
    }
}

// After each damaged frame is told and dropped, a good status frame in the next pass is read
// normally, so nothing damaged is left in the buffer.
TEST(PanelProtocol, DamagedFramesAreCutAndToldWithWhatArrivedOfTheVersion)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::string> told;
    } cases[] = {
        {"clock with noise for a time", concat({clockFrame("1x/12/09,14:05:33"), {0x00}}), {"damaged clock -"}},
        {"status with the end marker right behind the start", concat({StatusStart, StatusEnd}), {"damaged status -"}},
        {"status whose fields were lost", concat({StatusStart, ascii("RZ4.5"), {0x00}, StatusEnd}),
         {"damaged status RZ4.5"}},
    };
    for (const Case& c : cases) {
        PanelProtocol panel;
        panel.receive(c.bytes);
        EXPECT_EQ(pass(panel), c.told) << c.name;
        panel.receive(statusFrame());
        EXPECT_EQ(pass(panel), (std::vector<std::string>{"status RZ4.5 129"})) << c.name << ": the link goes on";
    }
}

TEST(PanelProtocol, BytesArrivingDuringAPassCountForTheRestOfIt)
{
    const Bytes dumpBytes = dumpFrame();
    PanelProtocol panel;
    panel.receive(Bytes(dumpBytes.begin(), dumpBytes.begin() + 600));
    panel.beginPass();
    auto progress = panel.next();
    ASSERT_TRUE(progress && std::holds_alternative<ev::DumpProgress>(*progress));
    // 600 bytes from the marker give 56 percent. dumpUnderWay() stays true until the whole dump
    // has arrived.
    EXPECT_EQ(std::get<ev::DumpProgress>(*progress).percent, 56);
    EXPECT_TRUE(panel.dumpUnderWay());
    // While the window shows the progress, the rest of the dump comes in.
    panel.receive(concat({Bytes(dumpBytes.begin() + 600, dumpBytes.end()), statusFrame()}));
    // The bytes received after the progress event count in this same pass, so the next call to
    // next() already returns the finished dump.
    auto dump = panel.next();
    ASSERT_TRUE(dump && std::holds_alternative<ev::Dump>(*dump));
    EXPECT_EQ(std::get<ev::Dump>(*dump).bytes.size(), dumpFrame().size() + statusFrame().size());
    EXPECT_FALSE(panel.dumpUnderWay());
}

// For every split point from 0 to the stream's length, one pass runs on the first part. The rest
// is then received and three more passes run. The answers must match three passes over the whole
// stream, with progress left out. The dump carrying "CLK: " text checks that a clock pattern
// inside a dump is not told as a clock.
TEST(PanelProtocol, FindsTheSameAnswersWhereverTheStreamIsSplitBetweenPasses)
{
    struct Stream {
        const char* name;
        Bytes bytes;
    } streams[] = {
        {"status after noise", concat({Noise, statusFrame()})},
        {"clock then status", concat({clockFrame(), Noise, statusFrame("RZ4.3")})},
        {"ack then status", concat({Ack, statusFrame()})},
        {"nak then status", concat({Noise, Nak, statusFrame()})},
        {"dump then status", concat({dumpFrame(), statusFrame()})},
        {"dump holding CLK: then status", concat({dumpFrame("CLK: \"10/12/09,14:05:33\" alarm"), statusFrame()})},
        {"dump then clock", concat({dumpFrame(), clockFrame(), Noise})},
    };
    // Progress is told on every pass while a dump arrives, so it depends
    // on the split; every other answer must come exactly once, in order.
    auto answers = [](PanelProtocol& panel, std::vector<std::string>& into) {
        for (auto& t : pass(panel))
            if (t != "progress")
                into.push_back(t);
    };
    for (const Stream& s : streams) {
        std::vector<std::string> expected;
        PanelProtocol whole;
        whole.receive(s.bytes);
        for (int cycle = 0; cycle < 3; ++cycle)
            answers(whole, expected);
        // Without this check, a stream that produced no answers would make every split compare
        // equal to an empty list.
        ASSERT_FALSE(expected.empty()) << s.name;

        for (std::size_t at = 0; at <= s.bytes.size(); ++at) {
            PanelProtocol panel;
            std::vector<std::string> got;
            panel.receive(Bytes(s.bytes.begin(), s.bytes.begin() + static_cast<long>(at)));
            answers(panel, got);
            panel.receive(Bytes(s.bytes.begin() + static_cast<long>(at), s.bytes.end()));
            for (int cycle = 0; cycle < 3; ++cycle)
                answers(panel, got);
            ASSERT_EQ(got, expected) << s.name << " split at byte " << at;
        }
    }
}

TEST(PanelProtocol, PendingRequestsGoOutOneAtATimeInTheirOrder)
{
    PanelProtocol panel;
    // nextRequest() returns nothing when nothing is pending; the comment calls this case the
    // keep-alive.
    EXPECT_FALSE(panel.nextRequest()) << "nothing pending: the keep-alive";
    panel.request(Request::SetOutputs);
    panel.request(Request::SetClock);
    panel.request(Request::Write);
    panel.request(Request::Read);
    // The same request asked twice is pending once. withdraw() removes the request that was sent,
    // so nextRequest() moves on to the next one.
    panel.request(Request::Read);  // asked twice, sent once
    std::vector<Request> sent;
    while (auto next = panel.nextRequest()) {
        sent.push_back(*next);
        panel.withdraw(*next);
    }
    // Requests go out in a fixed order, Read, Write, SetClock, SetOutputs, whatever order they
    // were asked in.
    EXPECT_EQ(sent, (std::vector<Request>{Request::Read, Request::Write, Request::SetClock, Request::SetOutputs}));
}

TEST(PanelProtocol, ForgettingWhatArrivedKeepsTheRequestsAndAResetDropsThem)
{
    PanelProtocol panel;
    panel.request(Request::Write);
    panel.receive(statusFrame());
    // forgotten() grows with each forgetReceived() and each reset(), by 2 over these two calls, so
    // a holder of an older count can tell its frame is gone.
    const unsigned before = panel.forgotten();
    panel.forgetReceived();
    EXPECT_TRUE(panel.received().empty());
    EXPECT_TRUE(panel.pending(Request::Write));
    EXPECT_TRUE(pass(panel).empty());
    panel.reset();
    EXPECT_FALSE(panel.nextRequest());
    EXPECT_EQ(panel.forgotten(), before + 2) << "whoever held a frame can tell it is gone";
}

}  // namespace panel_protocol_test

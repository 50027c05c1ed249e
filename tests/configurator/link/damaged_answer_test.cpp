#include <gtest/gtest.h>

#include <sstream>

#include "configurator/app/batch_mode.h"
#include "link/frames.h"
#include "platform/virtual_event_loop.h"
#include "sim/panel.h"
#include "sim/simulated_port.h"
#include "support/panel_session.h"
#include "support/work_folder.h"

namespace damaged_answer_test {

using platform::Bytes;
using platform::bytesOf;
using support::PanelSession;

// Letters that look like the start and the end of a status frame with
// nothing between them: line noise, not a frame whose fields can be read.
const Bytes StatusMarkersOnly{'L', 'I', 0x07, 'E', 'E', 'N', 0x05, 0x09};
// The clock marker followed by noise where the date and time belong.
Bytes clockMarkerAndNoise()
{
    Bytes bytes = bytesOf("K:CLK:");
    bytes.insert(bytes.end(), 19, 0xFF);
    Bytes tail = bytesOf("LO NK");
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// A dump that does not read fails its read, in a message of its own.
TEST(DamagedAnswer, ADamagedDumpIsSaidAsSuchAndAppliesNothing)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    const auto settings = s.settings();
    s.host.messages.clear();
    s.w.label("Label_ok").setCaption("");
    s.panel.dumpCutAfter = 50;
    s.w.button("Command_receiv").userClick();
    ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }, 10000));
    ASSERT_EQ(s.host.messages.size(), 1u);
    const std::string& text = s.host.messages[0].text;
    EXPECT_TRUE(text.starts_with(std::string(devlink::DamagedFrame::Opening) + "настройки пришли неполными")) << text;
    EXPECT_EQ(text.find("Несоответствие"), std::string::npos) << text;
    EXPECT_EQ(s.w.label("Label_ok").caption(), "L    :- (");
    EXPECT_TRUE(s.enabled("Command_receiv"));  // the link is up: the user may read again
}

// A clock or status frame damaged on the line is cut and passed over: the
// status line counts it, nothing of it is shown, and the link goes on with
// the next whole frames, which are answered as ever.
TEST(DamagedAnswer, DamagedClockAndStatusFramesArePassedOverAndTheLinkGoesOn)
{
    struct Case {
        const char* name;
        std::function<void(PanelSession&)> damage;
        const char* frame;  // the kind the status line names
    } cases[] = {
        {"the panel's clock frame with noise for the time",
         [](PanelSession& s) { s.panel.damagedClockFrames = 1; }, "время устройства"},
        {"the panel's status frame without its fields",
         [](PanelSession& s) { s.panel.damagedStatusFrames = 1; }, "кадр состояния"},
        // Noise that looks like frames: the panel keeps quiet until it is
        // passed over, so that no frame of its own follows the noise.
        {"status markers around nothing",
         [](PanelSession& s) {
             s.panel.silent = true;
             s.session.panel.receive(StatusMarkersOnly);
         },
         "кадр состояния"},
        {"the clock marker and noise",
         [](PanelSession& s) {
             s.panel.silent = true;
             s.session.panel.receive(clockMarkerAndNoise());
         },
         "время устройства"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        s.linkUpAndUnlocked();
        const auto settings = s.settings();
        s.host.messages.clear();
        const std::size_t heardBefore = s.panel.heard().size();
        c.damage(s);
        ASSERT_TRUE(s.runUntil([&] { return s.session.skipped_frames == 1; }, 10000));
        s.panel.silent = false;
        // The next whole status frames are answered with keep-alives.
        ASSERT_TRUE(s.runUntilHeard(heardBefore + 3, 20000));
        EXPECT_EQ(s.heard().back(), "poll");
        EXPECT_EQ(s.session.skipped_frames, 1);
        EXPECT_TRUE(s.host.messages.empty()) << s.host.messages[0].text;
        const std::string status = s.w.label("Label_port_state").caption();
        EXPECT_NE(status.find("Прибор на связи: "), std::string::npos) << status;
        EXPECT_NE(status.find(std::string("пропущено повреждённых кадров: 1 (последний — ") + c.frame + ")"),
                  std::string::npos)
            << status;
        EXPECT_EQ(s.w.label("Label_clock").caption().find("CLK"), std::string::npos) << s.w.label("Label_clock").caption();
        EXPECT_TRUE(s.enabled("Command_receiv"));
        EXPECT_EQ(s.settings(), settings);
    }
}

// Damaged frames ahead of the panel's first whole status frame: the
// automatic read still follows, on the first whole one, as the first
// command of the session.
TEST(DamagedAnswer, TheAutomaticReadFollowsDamagedFramesAtTheStart)
{
    for (int clock : {0, 1}) {
        SCOPED_TRACE(clock ? "a damaged clock frame" : "a damaged status frame");
        PanelSession s;
        (clock ? s.panel.damagedClockFrames : s.panel.damagedStatusFrames) = 1;
        s.connect();
        ASSERT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK"; }, 20000));
        EXPECT_EQ(s.heard().front(), "read");
        EXPECT_EQ(s.session.skipped_frames, 1);
        EXPECT_TRUE(s.host.messages.empty()) << s.host.messages[0].text;
    }
}

TEST(DamagedAnswer, DoesNotDropAWriteTheWindowWaitsToSend)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.host.messages.clear();
    s.panel.damagedStatusFrames = 1;
    s.w.button("Command_send").userClick();
    ASSERT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "S    OK"; }));
    EXPECT_EQ(s.session.skipped_frames, 1);
    EXPECT_EQ(s.panel.writesStored(), 1);
    for (const auto& m : s.host.messages)
        EXPECT_EQ(m.icon, platform::MessageIcon::Information) << m.text;
}

TEST(ClockText, OnlyADateAndTimeOfThePanelsShapeIsAClock)
{
    struct Case {
        std::string time;
        bool clock;
    } cases[] = {
        {"10/12/09,14:05:33", true},  {"00/00/00,00:00:00", true},  {"10/12/09 14:05:33", false},
        {"10-12-09,14:05:33", false}, {"1O/12/09,14:05:33", false}, {"10/12/09,14:05:3", false},
        {"10/12/09,14:05:333", false}, {"яяяяяLO NK", false},      {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(devlink::isClockText(c.time), c.clock) << c.time;
}

// The panel, with noise shaped like a status frame on the line the moment
// the port opens, before its first real frame.
class NoisyAtFirst : public sim::Device {
public:
    explicit NoisyAtFirst(sim::Panel& panel) : panel_(panel) {}
    void attach(sim::LineEnd& line) override
    {
        line.sendToComputer(StatusMarkersOnly);
        panel_.attach(line);
    }
    void receiveFromComputer(const Bytes& bytes) override { panel_.receiveFromComputer(bytes); }

private:
    sim::Panel& panel_;
};

struct BatchRead {
    support::WorkFolder folder;
    platform::VirtualEventLoop loop;
    sim::Panel panel{loop};
    NoisyAtFirst noisy{panel};
    platform::FixedClock clock;
    platform::FixedRegional regional;
    std::ostringstream out, err;

    int run(bool noisyAtFirst)
    {
        sim::SimulatedPort port{loop, noisyAtFirst ? static_cast<sim::Device&>(noisy) : panel};
        configurator::app::BatchRequest request;
        request.action = configurator::app::BatchRequest::Action::ReadTo;
        request.file = "out.cfq";
        request.port = "/dev/ttyPANEL";
        return configurator::app::runBatch(request, loop, port, clock, regional, out, err);
    }
};

// A damaged dump, or damage that goes on frame after frame, ends a batch
// read with the checksum code and the sentence.
TEST(DamagedAnswer, ADamagedDumpOrLastingDamageEndsABatchRunWithTheChecksumCode)
{
    struct Case {
        const char* name;
        std::function<void(BatchRead&)> damage;
        const char* said;
    } cases[] = {
        {"a dump cut after 50 bytes", [](BatchRead& b) { b.panel.dumpCutAfter = 50; },
         "Ответ прибора повреждён: настройки"},
        {"three damaged status frames in a row", [](BatchRead& b) { b.panel.damagedStatusFrames = 3; },
         "Ответ прибора повреждён: кадр состояния"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchRead b;
        c.damage(b);
        EXPECT_EQ(b.run(false), configurator::app::batch_exit::BadChecksum) << b.out.str() << b.err.str();
        EXPECT_NE(b.err.str().find(c.said), std::string::npos) << b.err.str();
        EXPECT_EQ(b.err.str().find("Несоответствие"), std::string::npos) << b.err.str();
        EXPECT_FALSE(std::filesystem::exists("out.cfq"));
    }
}

// A batch read goes on past damaged clock and status frames, says each on
// a line of its own, and saves what it read.
TEST(DamagedAnswer, ABatchReadGoesOnPastDamagedClockAndStatusFrames)
{
    struct Case {
        const char* name;
        std::function<void(BatchRead&)> damage;
        bool noisyAtFirst;
        const char* said;
    } cases[] = {
        {"a damaged clock frame ahead of the first status frame", [](BatchRead& b) { b.panel.damagedClockFrames = 1; },
         false, "skipped: Ответ прибора повреждён: время устройства"},
        {"a damaged first status frame", [](BatchRead& b) { b.panel.damagedStatusFrames = 1; }, false,
         "skipped: Ответ прибора повреждён: кадр состояния"},
        {"noise shaped like a status frame", [](BatchRead&) {}, true,
         "skipped: Ответ прибора повреждён: кадр состояния"},
        {"a damaged clock frame and a damaged status frame",
         [](BatchRead& b) {
             b.panel.damagedClockFrames = 1;
             b.panel.damagedStatusFrames = 1;
         },
         false, "skipped: Ответ прибора повреждён: кадр состояния"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchRead b;
        c.damage(b);
        EXPECT_EQ(b.run(c.noisyAtFirst), configurator::app::batch_exit::Ok) << b.out.str() << b.err.str();
        EXPECT_NE(b.out.str().find(c.said), std::string::npos) << b.out.str();
        EXPECT_NE(b.out.str().find("read: L    OK"), std::string::npos) << b.out.str();
        EXPECT_NE(b.out.str().find("saved out.cfq"), std::string::npos) << b.out.str();
        EXPECT_TRUE(b.err.str().empty()) << b.err.str();
        EXPECT_TRUE(std::filesystem::exists("out.cfq"));
    }
}

}  // namespace damaged_answer_test

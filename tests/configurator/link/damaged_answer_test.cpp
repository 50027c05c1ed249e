#include <gtest/gtest.h>

#include <sstream>

#include "configurator/app/batch_mode.h"
#include "link/frames.h"
#include "link/hex_text.h"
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

TEST(DamagedAnswer, IsSaidAsSuchAndShowsNothingOfTheDamagedFrame)
{
    struct Case {
        const char* name;
        std::function<void(PanelSession&)> damage;
        const char* sentence;  // after "Ответ прибора повреждён: "
        const char* labelOk;
    } cases[] = {
        {"a dump cut after 50 bytes, its end marker after it",
         [](PanelSession& s) {
             s.panel.dumpCutAfter = 50;
             s.w.button("Command_receiv").userClick();
         },
         "настройки пришли неполными", "L    :- ("},
        {"status markers around nothing",
         [](PanelSession& s) {
             s.panel.silent = true;  // nothing follows the noise
             s.session.Buffer += devlink::hexText(StatusMarkersOnly);
         },
         "кадр состояния пришёл неполным", ""},
        {"the clock marker and noise",
         [](PanelSession& s) {
             s.panel.silent = true;
             s.session.Buffer += devlink::hexText(clockMarkerAndNoise());
         },
         "время устройства пришло искажённым", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        s.linkUpAndUnlocked();
        const auto settings = s.settings();
        s.host.messages.clear();
        s.w.label("Label_ok").setCaption("");
        c.damage(s);
        ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }, 10000));
        ASSERT_EQ(s.host.messages.size(), 1u);
        const std::string& text = s.host.messages[0].text;
        EXPECT_TRUE(text.starts_with(std::string(devlink::DamagedFrame::Opening) + c.sentence)) << text;
        EXPECT_EQ(text.find("Несоответствие"), std::string::npos) << text;
        EXPECT_EQ(s.w.label("Label_ok").caption(), c.labelOk);
        EXPECT_EQ(s.w.label("Label_clock").caption().find("CLK"), std::string::npos) << s.w.label("Label_clock").caption();
        EXPECT_TRUE(s.enabled("Command_receiv"));  // the link is up: the user may read again
        if (std::string(c.labelOk).empty()) {
            EXPECT_EQ(s.settings(), settings);
        }
    }
}

TEST(DamagedAnswer, DoesNotDropAWriteTheWindowWaitsToSend)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.host.messages.clear();
    s.panel.silent = true;
    s.w.button("Command_send").userClick();
    s.session.Buffer += devlink::hexText(StatusMarkersOnly);
    ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }, 10000));
    EXPECT_TRUE(s.session.send_command);

    s.panel.silent = false;
    ASSERT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "S    OK"; }));
    EXPECT_EQ(s.panel.writesStored(), 1);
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

TEST(DamagedAnswer, EndsABatchRunWithTheChecksumCodeAndTheSentence)
{
    struct Case {
        const char* name;
        int dumpCutAfter;
        bool noisyAtFirst;
        const char* said;
    } cases[] = {
        {"a dump cut after 50 bytes", 50, false, "Ответ прибора повреждён: настройки"},
        {"noise shaped like a status frame", -1, true, "Ответ прибора повреждён: кадр состояния"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::WorkFolder folder;
        platform::VirtualEventLoop loop;
        sim::Panel panel{loop};
        panel.dumpCutAfter = c.dumpCutAfter;
        NoisyAtFirst noisy{panel};
        sim::SimulatedPort port{loop, c.noisyAtFirst ? static_cast<sim::Device&>(noisy) : panel};
        platform::FixedClock clock;
        platform::FixedRegional regional;
        std::ostringstream out, err;
        app::BatchRequest request;
        request.action = app::BatchRequest::Action::ReadTo;
        request.file = "out.cfq";
        request.port = "/dev/ttyPANEL";
        EXPECT_EQ(app::runBatch(request, loop, port, clock, regional, out, err), app::batch_exit::BadChecksum)
            << out.str() << err.str();
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("Несоответствие"), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists("out.cfq"));
    }
}

}  // namespace damaged_answer_test

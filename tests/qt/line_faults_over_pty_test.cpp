// Faults of the line between the configurator and the panel, over a real
// pseudo-terminal with the real Qt port: frames damaged on the line, frames
// that leave byte by byte, and a CSD call that drops in the middle of a
// write. The panel (behind its modem) runs on a thread of its own, in real
// time: the margins are generous.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "configurator/app/batch_mode.h"
#include "configurator/app/configurator.h"
#include "configurator/app/write_preview.h"
#include "far_end.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "platform/scripted_host.h"
#include "sim/modem.h"
#include "sim/panel.h"
#include "support/editor_window.h"
#include "support/work_folder.h"

namespace line_faults_over_pty_test {

using support::FarEnd;
using support::ProgramSide;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A batch read goes on past a damaged clock frame, and reads a panel whose
// frames leave one byte at a time, whole and in order.
TEST(LineFaultsOverPty, ABatchReadGoesOnPastDamagedFramesAndThroughSingleBytes)
{
    struct Case {
        const char* name;
        std::function<void(sim::Panel&)> fault;
        const char* said;  // on standard output, "" for nothing in particular
        const char* logged;
    } cases[] = {
        {"a damaged clock frame ahead of the first status frame",
         [](sim::Panel& p) { p.damagedClockFrames = 1; }, "skipped: Ответ прибора повреждён: время устройства",
         "## damaged frame skipped: "},
        {"frames in pieces of one byte",
         [](sim::Panel& p) {
             p.deliveryChunk = 1;
             p.chunkGapMs = 1;
         },
         "", "## automatic read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::WorkFolder folder;
        FarEnd<sim::Panel> far;
        far.device.announcePeriodMs = 300;
        c.fault(far.device);
        far.start();

        ProgramSide program;
        platform::SystemClock clock;
        platform::FixedRegional regional{"."};
        std::ostringstream out, err;
        configurator::app::BatchRequest request;
        request.action = configurator::app::BatchRequest::Action::ReadTo;
        request.file = "out.cfq";
        request.port = far.path();
        EXPECT_EQ(configurator::app::runBatch(request, program.loop, program.logged, clock, regional, out, err),
                  configurator::app::batch_exit::Ok)
            << out.str() << err.str();
        EXPECT_TRUE(contains(out.str(), c.said)) << out.str();
        EXPECT_TRUE(contains(out.str(), "read: L    OK")) << out.str();
        EXPECT_TRUE(std::filesystem::exists("out.cfq"));
        program.logged.settle();
        EXPECT_TRUE(contains(program.log.str(), c.logged)) << program.log.str().substr(0, 3000);
    }
}

// The panel behind its modem, as `panelsim --modem` has it. The test's
// thread asks for the call to drop; the far end's thread drops it.
struct PanelBehindModem : sim::Device {
    explicit PanelBehindModem(platform::EventLoop& loop) : loop(loop), panel(loop), modem(loop, panel)
    {
        modem.ringMs = 300;
        panel.announcePeriodMs = 300;
    }
    ~PanelBehindModem() override
    {
        if (watching)
            loop.destroyTimer(watch);
    }
    void attach(sim::LineEnd& line) override
    {
        watch = loop.createTimer([this] {
            if (dropNow.exchange(false))
                modem.dropCall();
        });
        watching = true;
        loop.setTimerInterval(watch, 20);
        modem.attach(line);
    }
    void receiveFromComputer(const platform::Bytes& bytes) override { modem.receiveFromComputer(bytes); }

    platform::EventLoop& loop;
    sim::Panel panel;
    sim::Modem modem;
    std::atomic<bool> dropNow{false};
    platform::EventLoop::TimerId watch = 0;
    bool watching = false;
};

// The window over a CSD call that drops while the configuration is being
// written: the message says that the write was cut and that the panel may
// hold part of it, the status line follows the call, and the session log
// holds the modem's answer and the end of the write.
TEST(LineFaultsOverPty, ACallDroppedInTheMiddleOfAWriteIsToldAndLogged)
{
    support::WorkFolder folder{support::readyFolder()};
    ProgramSide program;
    platform::ScriptedHost host;
    platform::SystemClock clock;
    platform::FixedRegional regional{"."};
    configurator::app::Configurator configurator{{program.loop, program.logged, host, clock, regional}};
    configurator.writePreview().askBeforeWrite = false;
    configurator.start();
    configurator::editor::MainWindow& w = configurator.window();
    host.messages.clear();
    auto waitFor = [&](const std::function<bool()>& condition, int seconds) {
        return program.waitFor(condition, seconds);
    };
    auto statusLine = [&] { return w.label("Label_port_state").caption(); };

    FarEnd<PanelBehindModem> far;
    far.start();
    configurator.addPortChoice(far.path(), true);
    w.check("Check_csd_mode").userClick();
    w.button("Cmd(0)").userClick();
    w.text("Text_vyr_phone").setText(far.device.modem.calleeNumber);
    w.button("Cmd_atd").userClick();
    ASSERT_TRUE(waitFor([&] { return w.label("Label_ok").caption() == "L    OK" && w.button("Command_send").enabled(); },
                        30))
        << w.label("Label_modem_state").caption();
    EXPECT_TRUE(statusLine().starts_with("Прибор на связи: ")) << statusLine();

    // The write runs inside one poll cycle, its pauses let timers run: a
    // look every 50 ms asks for the drop once a quarter of it has gone.
    auto watching = std::make_shared<bool>(true);
    struct StopWatching {
        std::shared_ptr<bool> flag;
        ~StopWatching() { *flag = false; }
    } stopWatching{watching};
    std::function<void()> dropAtAQuarter = [&, watching] {
        if (!*watching)
            return;
        if (w.label("Label_ok").caption() == "25%")
            far.device.dropNow = true;
        else
            program.loop.callLater(50, dropAtAQuarter);
    };
    program.loop.callLater(50, dropAtAQuarter);
    w.button("Command_send").userClick();
    ASSERT_TRUE(waitFor([&] { return !host.messages.empty(); }, 25)) << w.label("Label_ok").caption();
    EXPECT_TRUE(far.device.dropNow == false);
    const std::string& told = host.messages[0].text;
    EXPECT_TRUE(contains(told, "NO CARRIER")) << told;
    EXPECT_TRUE(contains(told, "Запись прервана на середине: прибор мог сохранить только часть настроек")) << told;
    EXPECT_TRUE(contains(told, "Настройки в окне сохранены")) << told;
    EXPECT_EQ(statusLine(), "Нет связи: звонок прервался (модем: NO CARRIER)");

    // The write ends at its next send; the log says so after the modem's answer.
    EXPECT_TRUE(waitFor(
        [&] {
            program.logged.settle();
            return contains(program.log.str(), "## write interrupted");
        },
        5));
    const std::string log = program.log.str();
    const auto answer = log.find("## modem: \"NO CARRIER\", the call is lost");
    ASSERT_NE(answer, std::string::npos) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_LT(answer, log.find("## write interrupted"));
    EXPECT_EQ(far.device.panel.writesStored(), 0);
}

}  // namespace line_faults_over_pty_test

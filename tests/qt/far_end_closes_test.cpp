// The real Qt port over a real pseudo-terminal whose far end closes, as
// when the program at the other end of a virtual serial port, a serial
// server's peer or a Bluetooth link goes away. A simulated device plays the
// far end on a thread of its own, in real time; when it vanishes it closes
// its end of the terminal. Times here are real: the margins are generous,
// and wider still in the sanitizers' build (see NoticedWithin).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "configurator/app/batch_mode.h"
#include "configurator/app/configurator.h"
#include "far_end.h"
#include "fixtures_dir.h"
#include "loader/firmware_pack.h"
#include "loader/scripted_upload.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "platform/scripted_host.h"
#include "sim/boot_loader.h"
#include "sim/panel.h"
#include "support/editor_window.h"
#include "support/work_folder.h"

namespace far_end_closes_test {

using support::FarEnd;
using support::ProgramSide;
using support::processorTime;
using Clock = std::chrono::steady_clock;

// The sanitizers' build runs every step several times slower; its limits
// are as many times wider. A program that spins on the closed terminal
// fails them all the same: it spends processor time all the while until it
// notices, and a spin that does not end runs into a wait's time limit of
// 10 s or more.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Slowness = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int Slowness = 5;
#else
constexpr int Slowness = 1;
#endif
#else
constexpr int Slowness = 1;
#endif
// The program ends, or says the link is lost, this soon after the far end
// closes, and spends at most this much processor time meanwhile.
constexpr auto NoticedWithin = std::chrono::seconds(2) * Slowness;
constexpr auto ProcessorWithin = std::chrono::milliseconds(500) * Slowness;

// What must hold once the far end has closed under a program that then ended.
template <class Device>
void expectNoticedAtOnce(FarEnd<Device>& far, ProgramSide& program, Clock::time_point ended,
                         std::chrono::microseconds processorAtEnd)
{
    ASSERT_TRUE(far.closed) << "the device never closed its end";
    EXPECT_LT(ended - far.closedAt, NoticedWithin);
    EXPECT_LT(processorAtEnd - far.processorAtClose, ProcessorWithin);
    EXPECT_LT(program.logLines(), 100u) << program.log.str().substr(0, 4000);
    EXPECT_NE(program.log.str().find("** device gone"), std::string::npos) << program.log.str().substr(0, 4000);
}

TEST(FarEndCloses, TheConfiguratorsReadAndWriteEndWithThePortCodeAtOnce)
{
    struct Case {
        const char* name;
        configurator::app::BatchRequest::Action action;
        int vanishInDumpAfter, vanishInWriteAfter;
    } cases[] = {
        {"read", configurator::app::BatchRequest::Action::ReadTo, 400, -1},
        {"write", configurator::app::BatchRequest::Action::WriteFrom, -1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::WorkFolder folder;
        std::filesystem::copy_file(std::filesystem::path(TEST_FIXTURES_DIR) / "factory.cfq", "in.cfq");
        FarEnd<sim::Panel> far;
        sim::Panel& panel = far.device;
        panel.announcePeriodMs = 300;
        panel.vanishInDumpAfter = c.vanishInDumpAfter;
        panel.vanishInWriteAfter = c.vanishInWriteAfter;
        far.start();

        ProgramSide program;
        platform::SystemClock clock;
        platform::FixedRegional regional{"."};
        std::ostringstream out, err;
        configurator::app::BatchRequest request;
        request.action = c.action;
        request.file = c.action == configurator::app::BatchRequest::Action::ReadTo ? "out.cfq" : "in.cfq";
        request.port = far.path();
        request.noBackup = c.action == configurator::app::BatchRequest::Action::WriteFrom;
        const int code = configurator::app::runBatch(request, program.loop, program.logged, clock, regional, out, err);
        const auto ended = Clock::now();
        const auto processorAtEnd = processorTime();

        EXPECT_EQ(code, configurator::app::batch_exit::PortProblem) << out.str() << err.str();
        EXPECT_NE(err.str().find("Связь с прибором потеряна"), std::string::npos) << err.str();
        expectNoticedAtOnce(far, program, ended, processorAtEnd);
    }
}

TEST(FarEndCloses, TheLoadersUploadEndsWithThePortCodeAtOnce)
{
    support::WorkFolder folder;
    const loader::FirmwareHeader h = loader::headerFor(20, 0x5A, 0xC3);
    platform::Bytes firmware{h.h0, h.h1, h.h2, h.h3};
    firmware.insert(firmware.end(), 20 * 130, 0x42);
    std::ofstream("fw.vyq", std::ios::binary).write(reinterpret_cast<const char*>(firmware.data()),
                                                    static_cast<std::streamsize>(firmware.size()));

    FarEnd<sim::BootLoader> far{sim::BootLoader::Family::RZ};
    far.device.vanishAfterBlock = 5;
    far.start();

    ProgramSide program;
    std::ostringstream out, err;
    loader::ScriptedUpload request;
    request.port = far.path();
    request.file = "fw.vyq";
    request.waitSeconds = 10;
    const int code = loader::runScriptedUpload(request, program.loop, program.logged, out, err);
    const auto ended = Clock::now();
    const auto processorAtEnd = processorTime();

    EXPECT_EQ(code, loader::upload_exit::PortProblem) << out.str() << err.str();
    EXPECT_NE(err.str().find("Связь с устройством потеряна"), std::string::npos) << err.str();
    expectNoticedAtOnce(far, program, ended, processorAtEnd);
}

// The window, on the same real port: the far end closes during the read.
TEST(FarEndCloses, TheWindowSaysTheLinkIsLostAndConnectsAgain)
{
    support::WorkFolder folder{support::readyFolder()};
    ProgramSide program;
    platform::ScriptedHost host;
    platform::SystemClock clock;
    platform::FixedRegional regional{"."};
    configurator::app::Configurator configurator{{program.loop, program.logged, host, clock, regional}};
    configurator.start();
    configurator::editor::MainWindow& w = configurator.window();
    host.messages.clear();

    auto waitFor = [&](const std::function<bool()>& condition, int seconds) {
        return program.waitFor(condition, seconds);
    };

    FarEnd<sim::Panel> first;
    first.device.announcePeriodMs = 300;
    first.device.vanishInDumpAfter = 400;
    first.start();
    configurator.addPortChoice(first.path(), true);
    w.button("Cmd(0)").userClick();
    ASSERT_TRUE(waitFor([&] { return !host.messages.empty(); }, 15));
    ASSERT_TRUE(first.closed);
    EXPECT_LT(Clock::now() - first.closedAt, NoticedWithin);
    EXPECT_LT(processorTime() - first.processorAtClose, ProcessorWithin);
    EXPECT_NE(host.messages[0].text.find("Связь с прибором потеряна: порт " + first.path() + " закрыт"),
              std::string::npos)
        << host.messages[0].text;
    for (const char* name : {"Cmd(0)", "cmbPort", "Command_open_file", "Command_save_file", "Command_flat"})
        EXPECT_TRUE(w.form1.find(name)->enabled()) << name;
    for (const char* name : {"Command_receiv", "Command_send"})
        EXPECT_FALSE(w.form1.find(name)->enabled()) << name;
    EXPECT_FALSE(program.qtPort.isOpen());
    EXPECT_FALSE(waitFor([&] { return host.messages.size() > 1; }, 1)) << host.messages.back().text;

    // Another panel on another port: the user connects again.
    FarEnd<sim::Panel> second;
    second.device.announcePeriodMs = 300;
    second.start();
    host.messages.clear();
    configurator.addPortChoice(second.path(), true);
    w.button("Cmd(0)").userClick();
    EXPECT_TRUE(waitFor([&] { return w.label("Label_ok").caption() == "L    OK"; }, 15));
    for (const auto& m : host.messages)
        EXPECT_EQ(m.icon, platform::MessageIcon::Information) << m.text;
}

}  // namespace far_end_closes_test

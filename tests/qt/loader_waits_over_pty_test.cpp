// The loader's window on the real Qt port over a real pseudo-terminal where
// nothing answers, as a port that leads to no boot loader: the upload
// counts the seconds it waits, and the stop button closes the real port and
// gives the port controls back. Times here are real: the margins are generous.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "loader/firmware_pack.h"
#include "loader/flasher.h"
#include "platform/scripted_host.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_serial_port.h"
#include "qt_app.h"
#include "sim/pseudo_terminal.h"
#include "support/work_folder.h"

namespace loader_waits_over_pty_test {

TEST(LoaderWaitsOverAPseudoTerminal, TheSecondsCountAndTheStopClosesTheRealPort)
{
    qtApp();
    support::WorkFolder folder;
    const platform::Bytes firmware = loader::packFirmware(platform::Bytes(390, 0x42), loader::Family::RZ, 1, 2);
    std::ofstream("fw.vyq", std::ios::binary)
        .write(reinterpret_cast<const char*>(firmware.data()), static_cast<std::streamsize>(firmware.size()));

    sim::PseudoTerminal terminal;  // nobody answers at its far end
    qt::QtEventLoop loop;
    qt::QtSerialPort port;
    platform::ScriptedHost host;
    loader::Flasher flasher({loop, port, host});
    flasher.start();
    loader::LoaderWindow& w = flasher.window();
    flasher.addPortChoice(terminal.devicePath(), true);
    w.button("Cmd(0)").userClick();
    ASSERT_TRUE(port.isOpen());

    std::string afterOneSecond;
    bool stopShown = false;
    loop.callLater(1300, [&] {
        afterOneSecond = w.resultLine().caption();
        stopShown = w.stopButton().visible() && w.stopButton().enabled();
        w.stopButton().userClick();
    });
    const auto began = std::chrono::steady_clock::now();
    host.files.push_back("fw.vyq");
    w.uploadButton().userClick();
    const auto took = std::chrono::steady_clock::now() - began;

    EXPECT_EQ(afterOneSecond, "Ожидаю, что загрузчик устройства назовёт себя (RZ или RJ): 1 с.");
    EXPECT_TRUE(stopShown);
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(w.resultLine().caption(), "Ожидание остановлено, ничего не отправлено. Порт " + terminal.devicePath() +
                                            " закрыт: выберите порт и откройте его снова.");
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com"})
        EXPECT_TRUE(w.form1.find(name)->enabled()) << name;
    EXPECT_FALSE(w.uploadButton().enabled());
    EXPECT_TRUE(host.messages.empty());

    // The same port opens again.
    w.button("Cmd(0)").userClick();
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(w.uploadButton().enabled());
}

}  // namespace loader_waits_over_pty_test

// An upload that waits for a boot loader that does not answer: the result
// line says what it waits for with the seconds, hints what starts the boot
// loader from 10 s on, and the stop button ends the wait and gives the port
// controls back.
#include <gtest/gtest.h>

#include <map>

#include "loader/upload.h"
#include "support/loader_session.h"

namespace loader {
namespace waiting_test {

using support::LoaderSession;

// Uploads a file; returns the result line at these times after the upload
// began. The stop button is clicked at `stopAt`.
std::map<int, std::string> linesWhileWaiting(LoaderSession& s, const std::vector<int>& times, int stopAt)
{
    // Each sampling callback stores the caption under its own time, so the map comes back keyed by
    // the requested times.
    std::map<int, std::string> lines;
    for (int at : times)
        s.loop.callLater(at, [&s, &lines, at] { lines[at] = s.w.resultLine().caption(); });
    // The callbacks are scheduled before the upload starts, so stopAt and the sample times count
    // from its start.
    s.loop.callLater(stopAt, [&s] { s.w.stopButton().userClick(); });
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(3, Family::RZ, 3)));
    return lines;
}

// After a stop, the port is closed, the port choice controls are enabled, those needing an open
// port are disabled, the stop button is hidden and no message box was shown.
void expectPortControlsBack(const LoaderSession& s)
{
    EXPECT_FALSE(s.port.isOpen());
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com", "Check_csd_mode"})
        EXPECT_TRUE(s.w.form1.find(name)->enabled()) << name;
    for (const char* name : {"Command_open_file_", "Cmd_atd", "Cmd_ath", "Command_send_sms"})
        EXPECT_FALSE(s.w.form1.find(name)->enabled()) << name;
    EXPECT_FALSE(s.w.stopButton().visible());
    EXPECT_EQ(s.w.uploadButton().caption(), "Открыть и отправить файл");
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(Waiting, TheSecondsCountAndAHintFollowsAfterTenSecondsForCableAndCall)
{
    struct Case {
        bool csd;
        const char* hint;
    } cases[] = {
        {false, "Загрузчик отвечает сразу после включения устройства: кратко нажмите кнопку в нём, отключите внешнее "
                "питание и подайте снова. Нет ответа — проверьте порт и кабель или нажмите «Остановить»."},
        {true, "Загрузчик отвечает через вызов модема: нажмите «Соединится» и дождитесь соединения. Нет ответа — "
               "отошлите устройству СМС («Отослать СМС -->») и позвоните снова или нажмите «Остановить»."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csd ? "CSD" : "cable");
        LoaderSession s;
        // A powered-off device never announces, so the upload keeps waiting until the stop at
        // 46000 ms.
        s.device.poweredOff = true;
        if (c.csd)
            s.w.check("Check_csd_mode").userClick();
        s.open();
        // The caption shows whole seconds elapsed: 9900 ms shows 9 s, 10100 ms shows 10 s with the
        // hint, and 45300 ms shows 45 s.
        const std::map<int, std::string> lines = linesWhileWaiting(s, {10, 1500, 9900, 10100, 45300}, 46000);
        const std::string waiting = "Ожидаю, что загрузчик устройства назовёт себя (RZ или RJ): ";
        EXPECT_EQ(lines.at(10), waiting + "0 с.");
        EXPECT_EQ(lines.at(1500), waiting + "1 с.");
        EXPECT_EQ(lines.at(9900), waiting + "9 с.");
        EXPECT_EQ(lines.at(10100), waiting + "10 с. " + c.hint);
        EXPECT_EQ(lines.at(45300), waiting + "45 с. " + c.hint);

        // A stop during the wait says nothing was sent and that port COM1 is closed.
        EXPECT_EQ(s.w.resultLine().caption(), "Ожидание остановлено, ничего не отправлено. Порт COM1 закрыт: "
                                              "выберите порт и откройте его снова.");
        expectPortControlsBack(s);
        // The settings field is editable in CSD mode only, as after a click of the box.
        EXPECT_EQ(s.w.form1.find("txtComSet")->enabled(), c.csd);
        // Since the loader never announced, it was never greeted.
        EXPECT_EQ(s.device.greeted(), false);
    }
}

TEST(Waiting, TheStopButtonShowsOnlyWhileAnUploadRuns)
{
    LoaderSession s;
    EXPECT_FALSE(s.w.stopButton().visible());
    s.open();
    bool shownWhileRunning = false;
    // The stop button is sampled at each block, while the upload is running.
    s.flasher.upload().onProgress = [&](const std::string&) { shownWhileRunning = s.w.stopButton().visible(); };
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(3, Family::RZ, 3)));
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_FALSE(s.w.stopButton().visible());
    // Unlike a stop, a completed upload leaves the port open.
    EXPECT_TRUE(s.port.isOpen());
}

TEST(Waiting, ABootLoaderSwitchedOnAfterTheHintTakesTheUploadAndTheLineTellsTheEnd)
{
    LoaderSession s;
    s.device.poweredOff = true;
    s.open();
    // The device powers up at 20000 ms, after the 10 s hint has appeared, and the waiting upload
    // then sends all three blocks.
    s.loop.callLater(20000, [&s] { s.device.powerUp(); });
    const std::string file = LoaderSession::firmwareFile(LoaderSession::firmware(3, Family::RZ, 3));
    s.upload(file);
    // 3 blocks of 130 bytes reach flash.
    EXPECT_EQ(s.device.flash().size(), 3u * 130);
    EXPECT_EQ(s.w.resultLine().caption(), "Готово: прошивка загружена, отправлено 3 из 3 единиц по 130 байт.");
    EXPECT_FALSE(s.w.stopButton().visible());
    EXPECT_TRUE(s.w.uploadButton().enabled());
}

TEST(Waiting, AStopWhileBlocksGoEndsTheUploadAndSaysWhatWasSent)
{
    LoaderSession s;
    s.device.silentAfterBlock = 2;
    s.open();
    // With the third block unanswered, the stop at 60000 ms comes while blocks are being sent.
    s.loop.callLater(60000, [&s] { s.w.stopButton().userClick(); });
    const std::string file = LoaderSession::firmwareFile(LoaderSession::firmware(3, Family::RZ, 3));
    s.upload(file);
    // The line says 2 of 3 units were sent, that the firmware in the device is incomplete, and
    // that the port is closed.
    EXPECT_EQ(s.w.resultLine().caption(), "Загрузка остановлена, отправлено 2 из 3 единиц по 130 байт: прошивка в "
                                          "устройстве неполная. Порт COM1 закрыт: откройте порт и загрузите файл "
                                          "снова.");
    expectPortControlsBack(s);
}

}  // namespace waiting_test
}  // namespace loader

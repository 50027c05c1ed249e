/*
 * Tests the interactive upload in the loader window against a simulated boot loader of either
 * family. Each test builds a LoaderSession, opens the port and uploads a firmware file, either
 * through s.upload or by calling the flasher's upload().run directly to get an UploadReport. The
 * simulated device can repeat, fail, stay silent or restart, and the host records message boxes,
 * queued answers and file dialogs. The checks cover what reaches the device's flash and header,
 * where an upload stops, and the counters and progress shown. They also cover the question asked
 * about a file whose blocks disagree with its header, and how a hang-up, exit or time limit ends
 * an upload.
 */
#include "loader/upload.h"

#include <gtest/gtest.h>

#include "platform/event_loop.h"
#include "support/loader_session.h"

namespace loader {
namespace upload_test {

using support::LoaderSession;
using DeviceFamily = sim::BootLoader::Family;

// Maps the loader's Family to the simulator's own family enum; any value other than RZ becomes RJ.
DeviceFamily deviceFamily(Family f) { return f == Family::RZ ? DeviceFamily::RZ : DeviceFamily::RJ; }

// True when the upload button is enabled and shows its idle caption, the state every upload is
// expected to return to.
bool idle(const LoaderSession& s)
{
    return s.w.uploadButton().enabled() && s.w.uploadButton().caption() == "Открыть и отправить файл";
}

TEST(Upload, APackedBodyReachesTheBootLoaderWholeForBothFamilies)
{
    for (Family family : {Family::RZ, Family::RJ}) {
        LoaderSession s(deviceFamily(family));
        // 3000 bytes in a repeating pattern, so a byte moved or dropped would change the flash
        // contents.
        platform::Bytes body(3000);
        for (std::size_t i = 0; i < body.size(); ++i)
            body[i] = static_cast<std::uint8_t>(i * 7 + 3);
        const platform::Bytes file = packFirmware(body, family, 0x11, 0x22);
        s.open();
        s.upload(LoaderSession::firmwareFile(file));

        // The first 4 bytes of the file are its header, which the device keeps apart; everything
        // after them must reach flash unchanged.
        EXPECT_EQ(s.device.flash(), platform::Bytes(file.begin() + 4, file.end())) << familyName(family);
        EXPECT_EQ(s.device.header(), platform::Bytes(file.begin(), file.begin() + 4));
        EXPECT_TRUE(idle(s));
        EXPECT_TRUE(s.host.messages.empty());
        // 3000 bytes are 24 units; RJ sends three blocks of 8 units.
        EXPECT_EQ(s.w.resultLine().caption(), "Готово: прошивка загружена, отправлено 24 из 24 единиц по 130 байт.");
        // The bar counts units: 24 of 24, since 3000 bytes need ceil(3000 / 130) = 24 units.
        EXPECT_EQ(s.w.progressBar().value(), 24);
        EXPECT_EQ(s.w.progressBar().maximum(), 24);
        // No write failure was reported, so the flash error counter reads 0.
        EXPECT_EQ(s.w.label("Label_flash_error").caption(), "0");
        EXPECT_TRUE(s.w.label("Label5").visible());
    }
}

TEST(Upload, WhereItEnds)
{
    struct Case {
        const char* what;
        Family family;
        platform::Bytes file;
        int blocksSent;
        const char* result;
    };
    const Case cases[] = {
        {"rest shorter than a block is not sent", Family::RZ, LoaderSession::firmware(3, Family::RZ, 3, 7), 3,
         "Готово: прошивка загружена, отправлено 3 из 3 единиц по 130 байт."},
        {"RJ with total 20 runs to the end of the file", Family::RJ, LoaderSession::firmware(20, Family::RJ, 3), 3,
         "Готово: прошивка загружена, отправлено 24 единицы по 130 байт (заголовок объявляет 20)."},
        {"lo 0, hi 5: total 261, ends at 248", Family::RZ, LoaderSession::firmware(261, Family::RZ, 250), 248,
         "Готово: прошивка загружена, отправлено 248 единиц по 130 байт (заголовок объявляет 261; память "
         "загрузчика кончается на 248)."},
    };
    // In the RJ case the header declares 20 units, but RJ sends blocks of 8 units, so 3 blocks
    // carry 24 units and the result names both counts. The 261-unit case stops at 248 units, where
    // the loader's memory ends.
    for (const Case& c : cases) {
        LoaderSession s(deviceFamily(c.family));
        s.open();
        s.upload(LoaderSession::firmwareFile(c.file));
        s.loop.runFor(100);  // the last block may still be on the line
        EXPECT_EQ(s.device.blocksReceived(), c.blocksSent) << c.what;
        EXPECT_EQ(s.w.resultLine().caption(), c.result) << c.what;
        EXPECT_TRUE(s.host.messages.empty()) << c.what;
        EXPECT_TRUE(idle(s)) << c.what;
    }
}

TEST(Upload, TheLastBlockOfTheMemoryIsNotWaitedFor)
{
    LoaderSession s;
    s.device.silentAfterBlock = 248;  // the 248th block gets no answer
    s.open();
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(261, Family::RZ, 248)));
    s.loop.runFor(100);
    EXPECT_EQ(s.device.blocksReceived(), 248);
    // The upload still ends and the button returns even though the 248th block gets no answer,
    // because the block that fills the memory is not waited for.
    EXPECT_TRUE(idle(s));
}

TEST(Upload, RepeatsAndWriteFailuresAreCounted)
{
    struct Case {
        const char* what;
        std::map<int, int> repeat, fail;
        int blocksHeard;
        const char* cableErrors;
        const char* flashErrors;
    };
    // repeat and fail map a block number to how many times the device answers that block with RE
    // or FA before KO.
    const Case cases[] = {
        {"RE then KO sends the block again", {{2, 1}}, {}, 4, "1", "0"},
        {"FA then KO sends it once", {}, {{1, 1}}, 3, "0", "1"},
        {"both, several times", {{1, 2}}, {{3, 2}}, 5, "2", "2"},
    };
    const platform::Bytes file = LoaderSession::firmware(3, Family::RZ, 3);
    // A repeat sends the block again and counts as a cable error, while a write failure counts as
    // a flash error with no resend. With three blocks, one repeat means 4 blocks heard, one
    // failure means 3, and two of each means 3 + 2 = 5.
    for (const Case& c : cases) {
        LoaderSession s;
        s.device.repeatBlock = c.repeat;
        s.device.failWriteBlock = c.fail;
        s.open();
        s.upload(LoaderSession::firmwareFile(file));
        EXPECT_EQ(s.device.blocksReceived(), c.blocksHeard) << c.what;
        // Whatever the answers, the flash ends up equal to the file body.
        EXPECT_EQ(s.device.flash(), platform::Bytes(file.begin() + 4, file.end())) << c.what;
        EXPECT_EQ(s.w.label("Label_data_cable_error").caption(), c.cableErrors) << c.what;
        EXPECT_EQ(s.w.label("Label_flash_error").caption(), c.flashErrors) << c.what;
    }
}

TEST(Upload, ProgressShowsTheRoundedPercentOfTheTotal)
{
    LoaderSession s;
    std::vector<std::string> captions;
    std::vector<std::pair<int, int>> bar;
    // The progress callback is replaced so that it samples the button caption and the bar after
    // each block.
    s.flasher.upload().onProgress = [&](const std::string&) {
        captions.push_back(s.w.uploadButton().caption());
        bar.emplace_back(s.w.progressBar().value(), s.w.progressBar().maximum());
    };
    s.open();
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(200, Family::RZ, 200)));
    // 200 units give exactly 200 progress calls.
    ASSERT_EQ(captions.size(), 200u);
    EXPECT_EQ(captions[0], "Загружено: 1 %");  // 0.5 rounds up
    // After 50 of 200 units the bar reads 50 and the caption 25 %.
    EXPECT_EQ(bar[49], std::make_pair(50, 200));
    EXPECT_EQ(captions[49], "Загружено: 25 %");
    EXPECT_EQ(captions[199], "Загружено: 100 %");
}

TEST(Upload, StagesOfTheButton)
{
    LoaderSession s;
    s.device.deliveryChunk = 1;  // answers arrive letter by letter
    s.device.noiseBeforeAnnouncement = true;
    std::vector<std::string> stages;
    s.flasher.upload().onStage = [&](const std::string& stage) {
        stages.push_back(stage);
        // The button must stay disabled at every stage change.
        EXPECT_FALSE(s.w.uploadButton().enabled());
    };
    s.open();
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(1, Family::RZ, 1)));
    // Despite the noise and the letter-by-letter answers, exactly two stages are reported: waiting
    // for the loader, then connected.
    EXPECT_EQ(stages, (std::vector<std::string>{"Ожидаю ответ ...", "Соединение установлено ..."}));
    EXPECT_EQ(s.device.blocksReceived(), 1);
    EXPECT_TRUE(idle(s));
}

TEST(Upload, AFileWhoseBlocksDisagreeWithItsHeaderIsAskedAboutBeforeAnythingIsSent)
{
    struct Case {
        const char* what;
        Family family;
        platform::Bytes file;
        bool asked;
        platform::MessageAnswer answer;
        int blocksSent;
        UploadEnd end;
    };
    using platform::MessageAnswer;
    const Case cases[] = {
        {"a packed file", Family::RZ, packFirmware(platform::Bytes(3000, 0x41), Family::RZ, 1, 2), false,
         MessageAnswer::Ok, 24, UploadEnd::Completed},
        {"a file packed for RJ on an RZ boot loader", Family::RZ,
         packFirmware(platform::Bytes(5000, 0x41), Family::RJ, 1, 2), true, MessageAnswer::No, 0,
         UploadEnd::Refused},
        {"random bytes, not sent", Family::RZ, LoaderSession::notFirmware(), true, MessageAnswer::No, 0, UploadEnd::Refused},
        {"random bytes, sent after Yes", Family::RZ, LoaderSession::notFirmware(), true, MessageAnswer::Yes, 68,
         UploadEnd::Completed},
        {"blocks short of the total, sent after Yes", Family::RZ, LoaderSession::firmware(10, Family::RZ, 4, 100),
         true, MessageAnswer::Yes, 4, UploadEnd::FileEnded},
        {"a large file ends at 248 by design", Family::RZ, LoaderSession::firmware(261, Family::RZ, 261), false,
         MessageAnswer::Ok, 248, UploadEnd::Completed},
        {"a large file with more blocks than its total", Family::RZ, LoaderSession::firmware(261, Family::RZ, 300),
         true, MessageAnswer::No, 0, UploadEnd::Refused},
        {"RJ rounds the total up to whole blocks", Family::RJ, LoaderSession::firmware(20, Family::RJ, 3), false,
         MessageAnswer::Ok, 3, UploadEnd::Completed},
        {"RJ with a block beyond the total", Family::RJ, LoaderSession::firmware(20, Family::RJ, 4), true,
         MessageAnswer::No, 0, UploadEnd::Refused},
    };
    for (const Case& c : cases) {
        LoaderSession s(deviceFamily(c.family));
        // One answer is queued for the question; cases that are not asked leave it unused.
        s.host.answers.push_back(c.answer);
        s.open();
        // run is called directly so the report shows how the upload ended.
        const UploadReport report = s.flasher.upload().run(LoaderSession::firmwareFile(c.file));
        s.loop.runFor(100);
        EXPECT_EQ(report.end, c.end) << c.what;
        EXPECT_EQ(s.device.blocksReceived(), c.blocksSent) << c.what;
        // A refused file never reaches the greeting, so greeted and blocks sent agree.
        EXPECT_EQ(s.device.greeted(), c.blocksSent > 0) << c.what;
        // A question comes only when the file's whole blocks disagree with its header; exact files
        // and the 248-unit cap are not asked about.
        ASSERT_EQ(s.host.messages.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            // The question offers Yes and No, with No as the default.
            EXPECT_EQ(s.host.messages[0].buttons, platform::MessageButtons::YesNoDefaultNo) << c.what;
            EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Question) << c.what;
        }
        EXPECT_TRUE(idle(s)) << c.what;
    }
}

TEST(Upload, TheWrongFileQuestionAndRefusalGiveTheFacts)
{
    LoaderSession s;
    s.host.answers.push_back(platform::MessageAnswer::No);
    s.open();
    s.upload(LoaderSession::firmwareFile(LoaderSession::notFirmware(), "random.bin"));
    ASSERT_EQ(s.host.messages.size(), 1u);
    // For the 20480-byte file, (20480 - 4) / 130 gives 157 whole units. The header declares 68
    // units, which are 8840 bytes, so 20476 - 8840 = 11636 bytes stay unsent.
    EXPECT_EQ(s.host.messages[0].text,
              "Файл «random.bin» не похож на прошивку для этого устройства: его целые блоки не сходятся с тем, что "
              "объявляет заголовок файла.\n\n"
              "Размер файла: 20480 байт\n"
              "Семейство загрузчика: RZ\n"
              "Единиц по 130 байт в файле: 157\n"
              "Единиц по заголовку файла: 68\n\n"
              "Будет отправлено 68 единиц, остальные 11636 байт файла не отправятся.\n\n"
              "Отправить файл всё же?");
    // After No, the result line repeats both counts and nothing has been written to the port.
    EXPECT_EQ(s.w.resultLine().caption(),
              "Файл «random.bin» не отправлен: единиц по 130 байт в файле 157, а заголовок объявляет 68. Выберите "
              "файл прошивки для этого устройства.");
    EXPECT_TRUE(s.port.written().empty());

    // A file short of its total says what the panel would be left with.
    s.host.answers.push_back(platform::MessageAnswer::No);
    // Here the header declares 21 units but the file holds only 4, so the question warns that the
    // device would get 4 of 21.
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(21, Family::RZ, 4, 100)));
    ASSERT_EQ(s.host.messages.size(), 2u);
    EXPECT_NE(s.host.messages[1].text.find("Единиц по 130 байт в файле: 4\nЕдиниц по заголовку файла: 21\n\n"
                                           "Файл кончится раньше: устройство получит 4 из 21 единицы, и прошивка в "
                                           "нём останется неполной."),
              std::string::npos)
        << s.host.messages[1].text;
    EXPECT_TRUE(s.port.written().empty());
}

TEST(Upload, AFileShorterThanItsHeaderIsRefusedWithoutAQuestion)
{
    // An empty file and a 3-byte file, both shorter than the 4-byte header.
    for (const platform::Bytes& file : {platform::Bytes{}, platform::Bytes{0x42, 0x43, 0x44}}) {
        LoaderSession s;
        s.open();
        s.upload(LoaderSession::firmwareFile(file, "tiny.vyq"));
        const std::string told = "Файл «tiny.vyq» короче заголовка прошивки (" + std::to_string(file.size()) +
                                 " из 4 байт). Ничего не отправлено.";
        ASSERT_EQ(s.host.messages.size(), 1u);
        EXPECT_EQ(s.host.messages[0].text, told);
        EXPECT_EQ(s.host.messages[0].buttons, platform::MessageButtons::Ok);
        // The result line is the message text followed by a hint to choose a .vyq file.
        EXPECT_EQ(s.w.resultLine().caption(), told + " Выберите файл прошивки (*.vyq).");
        EXPECT_TRUE(s.port.written().empty());
        EXPECT_FALSE(s.w.progressBar().visible());  // no busy bar left behind
        EXPECT_TRUE(idle(s));
    }
}

TEST(Upload, ANewUploadClearsWhatThePreviousOneLeftOnShow)
{
    LoaderSession s;
    // The first upload ends with one write failure, which leaves a flash error count of 1 on show.
    s.device.failWriteBlock = {{1, 1}};
    s.open();
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(3, Family::RZ, 3)));
    ASSERT_EQ(s.w.label("Label_flash_error").caption(), "1");
    ASSERT_FALSE(s.w.resultLine().caption().empty());
    s.device.failWriteBlock.clear();

    // The boot loader restarts and takes a while to announce itself again:
    // meanwhile nothing of the last upload is on show, and the result line
    // says what the loader waits for.
    s.device.announcePeriodMs = 4000;
    s.loop.runFor(5000);
    bool looked = false;
    // This check runs 500 ms into the next upload, while the device, now announcing every 4000 ms,
    // has not yet announced.
    s.loop.callLater(500, [&] {
        looked = true;
        EXPECT_EQ(s.w.resultLine().caption(), "Ожидаю, что загрузчик устройства назовёт себя (RZ или RJ): 0 с.");
        EXPECT_EQ(s.w.label("Label_flash_error").caption(), "");
        EXPECT_EQ(s.w.label("Label_data_cable_error").caption(), "");
        EXPECT_FALSE(s.w.label("Label5").visible());
        EXPECT_TRUE(s.w.progressBar().visible());
        EXPECT_EQ(s.w.progressBar().maximum(), 0);  // busy until the total is known
    });
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(3, Family::RZ, 3)));
    EXPECT_TRUE(looked);
    // The counter is back to 0 once the new upload completes without failures.
    EXPECT_EQ(s.w.label("Label_flash_error").caption(), "0");
}

TEST(Upload, AFileThatCannotBeReadIsShownAndTheLoaderStaysUsable)
{
    LoaderSession s;
    s.open();
    // The path does not exist: the message names it, and the port is never written.
    s.upload("missing.vyq");
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text, "Файл не найден: missing.vyq");
    EXPECT_TRUE(s.port.written().empty());
    EXPECT_TRUE(idle(s));
    // A following upload still works after the read error.
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(1, Family::RZ, 1)));
    EXPECT_EQ(s.device.blocksReceived(), 1);
}

TEST(Upload, CancellingTheDialogStartsNothing)
{
    LoaderSession s;
    s.open();
    // The click opens a file dialog with the .vyq filter; with no file chosen, nothing is written
    // and the button stays idle.
    s.w.uploadButton().userClick();
    ASSERT_EQ(s.host.dialogs.size(), 1u);
    EXPECT_EQ(s.host.dialogs[0].filter, " Input Files (*.vyq)|*.vyq|");
    EXPECT_TRUE(s.port.written().empty());
    EXPECT_TRUE(idle(s));
}

TEST(Upload, AHangUpEndsARunningUploadBeforeTheButtonComesBack)
{
    LoaderSession s;
    // The check box is clicked before opening, so the port is opened in CSD mode.
    s.w.check("Check_csd_mode").userClick();
    s.open();
    s.device.silentAfterBlock = 3;  // the call drops: nothing answers any more
    bool buttonBackDuringHangUp = false;
    // At 5000 ms, while the upload waits for an answer after the third block, the hang-up is
    // clicked. 3000 ms later the upload button must still be disabled, because the upload has to
    // end first.
    s.loop.callLater(5000, [&] {
        s.loop.callLater(3000, [&] { buttonBackDuringHangUp = s.w.uploadButton().enabled(); });
        s.w.button("Cmd_ath").userClick();
    });
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(10, Family::RZ, 10)));
    EXPECT_FALSE(buttonBackDuringHangUp);
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text, "Связь с устройством потеряна: загрузка прервана.");
    EXPECT_EQ(s.w.resultLine().caption(), "Связь с устройством потеряна, отправлено 3 из 10 единиц по 130 байт. "
                                          "Проверьте кабель или вызов и загрузите файл снова.");
    EXPECT_TRUE(idle(s));
    EXPECT_TRUE(s.w.button("Cmd_atd").enabled());
    // The hang-up went out after the blocks: "+++", then "ATH".
    const std::string written = platform::textOf(s.port.written());
    EXPECT_NE(written.find("+++ATH\r"), std::string::npos);
}

TEST(Upload, ExitEndsTheProgramAtOnceEvenDuringAnUpload)
{
    LoaderSession s;
    s.open();
    s.device.silentAfterBlock = 2;
    // Cmd(1) is clicked 3000 ms in, while the upload waits on the unanswered block after the
    // second.
    s.loop.callLater(3000, [&] { s.w.button("Cmd(1)").userClick(); });
    // Exit leaves by throwing platform::Ending out of s.upload, not by returning.
    EXPECT_THROW(s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(5, Family::RZ, 5))), platform::Ending);
    EXPECT_TRUE(s.host.quitCalled);
    // The program ends within 100 ms of the click.
    EXPECT_EQ(s.loop.now().count() < 3100, true);
}

TEST(Upload, ScriptedTimeLimits)
{
    struct Case {
        const char* what;
        int announcePeriodMs;
        int silentAfterBlock;
        UploadEnd end;
        const char* result;
    };
    const Case cases[] = {
        {"no announcement", 1000000, 0, UploadEnd::NoAnnouncement,
         "Загрузчик устройства не ответил за 2 с. Проверьте порт и кабель, включите загрузчик устройства и начните "
         "снова."},
        {"a block left unanswered", 500, 2, UploadEnd::NoAnswer,
         "Устройство не ответило за 10 с, отправлено 2 из 3 единиц по 130 байт. Проверьте кабель и загрузите файл "
         "снова."},
        {"all answered", 500, 0, UploadEnd::Completed,
         "Готово: прошивка загружена, отправлено 3 из 3 единиц по 130 байт."},
    };
    for (const Case& c : cases) {
        LoaderSession s;
        s.device.announcePeriodMs = c.announcePeriodMs;
        s.device.silentAfterBlock = c.silentAfterBlock;
        s.open();
        // The first limit is the wait for the announcement and the second the wait for one block's
        // answer, both in milliseconds; they appear as 2 s and 10 s in the results.
        UploadLimits limits{2000, 10000};
        const auto before = s.loop.now();
        UploadReport report =
            s.flasher.upload().run(LoaderSession::firmwareFile(LoaderSession::firmware(3, Family::RZ, 3)), limits);
        EXPECT_EQ(report.end, c.end) << c.what;
        EXPECT_EQ(s.w.resultLine().caption(), c.result) << c.what;
        // Every case, including the one that waits 10 s for a block, ends within 15 s of virtual
        // time.
        EXPECT_LT(s.loop.now() - before, std::chrono::seconds(15)) << c.what;
        EXPECT_TRUE(idle(s)) << c.what;
    }
}

}  // namespace upload_test
}  // namespace loader

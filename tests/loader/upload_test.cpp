#include "loader/upload.h"

#include <gtest/gtest.h>

#include "platform/event_loop.h"
#include "support/loader_session.h"

namespace loader {
namespace {

using support::LoaderSession;
using DeviceFamily = sim::BootLoader::Family;

DeviceFamily deviceFamily(Family f) { return f == Family::RZ ? DeviceFamily::RZ : DeviceFamily::RJ; }

bool idle(const LoaderSession& s)
{
    return s.w.uploadButton().enabled() && s.w.uploadButton().caption() == "Открыть и отправить файл";
}

TEST(Upload, APackedBodyReachesTheBootLoaderWholeForBothFamilies)
{
    for (Family family : {Family::RZ, Family::RJ}) {
        LoaderSession s(deviceFamily(family));
        platform::Bytes body(3000);
        for (std::size_t i = 0; i < body.size(); ++i)
            body[i] = static_cast<std::uint8_t>(i * 7 + 3);
        const platform::Bytes file = packFirmware(body, family, 0x11, 0x22);
        s.open();
        s.upload(LoaderSession::firmwareFile(file));

        EXPECT_EQ(s.device.flash(), platform::Bytes(file.begin() + 4, file.end())) << familyName(family);
        EXPECT_EQ(s.device.header(), platform::Bytes(file.begin(), file.begin() + 4));
        EXPECT_TRUE(idle(s));
        EXPECT_TRUE(s.host.messages.empty());
        // 3000 bytes are 24 units; RJ sends three blocks of 8 units.
        EXPECT_EQ(s.w.label("Label_sent").caption(), "Отправлено 24 из 24 единиц по 130 байт");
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
        const char* sentLabel;
    };
    const Case cases[] = {
        {"rest shorter than a block is not sent", Family::RZ, LoaderSession::firmware(3, Family::RZ, 3, 7), 3,
         "Отправлено 3 из 3 единиц по 130 байт"},
        {"units equal to the total end it though blocks follow", Family::RZ, LoaderSession::firmware(2, Family::RZ, 5),
         2, "Отправлено 2 из 2 единиц по 130 байт"},
        {"RJ with total 20 runs to the end of the file", Family::RJ, LoaderSession::firmware(20, Family::RJ, 3), 3,
         "Отправлено 24 из 20 единиц по 130 байт"},
        {"lo 0, hi 5: total 261, ends at 248", Family::RZ, LoaderSession::firmware(261, Family::RZ, 250), 248,
         "Отправлено 248 из 261 единиц по 130 байт"},
    };
    for (const Case& c : cases) {
        LoaderSession s(deviceFamily(c.family));
        s.open();
        s.upload(LoaderSession::firmwareFile(c.file));
        s.loop.runFor(100);  // the last block may still be on the line
        EXPECT_EQ(s.device.blocksReceived(), c.blocksSent) << c.what;
        EXPECT_EQ(s.w.label("Label_sent").caption(), c.sentLabel) << c.what;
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
    const Case cases[] = {
        {"RE then KO sends the block again", {{2, 1}}, {}, 4, "1", "0"},
        {"FA then KO sends it once", {}, {{1, 1}}, 3, "0", "1"},
        {"both, several times", {{1, 2}}, {{3, 2}}, 5, "2", "2"},
    };
    const platform::Bytes file = LoaderSession::firmware(3, Family::RZ, 3);
    for (const Case& c : cases) {
        LoaderSession s;
        s.device.repeatBlock = c.repeat;
        s.device.failWriteBlock = c.fail;
        s.open();
        s.upload(LoaderSession::firmwareFile(file));
        EXPECT_EQ(s.device.blocksReceived(), c.blocksHeard) << c.what;
        EXPECT_EQ(s.device.flash(), platform::Bytes(file.begin() + 4, file.end())) << c.what;
        EXPECT_EQ(s.w.label("Label_data_cable_error").caption(), c.cableErrors) << c.what;
        EXPECT_EQ(s.w.label("Label_flash_error").caption(), c.flashErrors) << c.what;
    }
}

TEST(Upload, ProgressShowsTheRoundedPercentOfTheTotal)
{
    LoaderSession s;
    std::vector<std::string> captions;
    s.flasher.upload().onProgress = [&](const std::string&) { captions.push_back(s.w.uploadButton().caption()); };
    s.open();
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(200, Family::RZ, 200)));
    ASSERT_EQ(captions.size(), 200u);
    EXPECT_EQ(captions[0], "Загружено: 1 %");  // 0.5 rounds up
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
        EXPECT_FALSE(s.w.uploadButton().enabled());
    };
    s.open();
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(1, Family::RZ, 1)));
    EXPECT_EQ(stages, (std::vector<std::string>{"Ожидаю ответ ...", "Соединение установлено ..."}));
    EXPECT_EQ(s.device.blocksReceived(), 1);
    EXPECT_TRUE(idle(s));
}

TEST(Upload, AFileThatCannotCompleteIsRefusedBeforeAnythingIsSent)
{
    struct Case {
        const char* what;
        platform::Bytes file;
        const char* message;
    };
    const Case cases[] = {
        {"empty file", {}, "Файл короче заголовка прошивки (0 из 4 байт). Ничего не отправлено."},
        {"one byte", {0x42}, "Файл короче заголовка прошивки (1 из 4 байт). Ничего не отправлено."},
        {"blocks short of the total", LoaderSession::firmware(10, Family::RZ, 4, 100),
         "Файл не загрузится полностью: его целые блоки RZ дают 4 из 10 единиц по 130 байт. Ничего не отправлено."},
    };
    for (const Case& c : cases) {
        LoaderSession s;
        s.open();
        s.upload(LoaderSession::firmwareFile(c.file));
        EXPECT_TRUE(s.port.written().empty()) << c.what;
        ASSERT_EQ(s.host.messages.size(), 1u) << c.what;
        EXPECT_EQ(s.host.messages[0].text, c.message);
        EXPECT_TRUE(idle(s)) << c.what;
    }
}

TEST(Upload, AFileThatCannotBeReadIsShownAndTheLoaderStaysUsable)
{
    LoaderSession s;
    s.open();
    s.upload("missing.vyq");
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text, "Файл не найден: missing.vyq");
    EXPECT_TRUE(s.port.written().empty());
    EXPECT_TRUE(idle(s));
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(1, Family::RZ, 1)));
    EXPECT_EQ(s.device.blocksReceived(), 1);
}

TEST(Upload, CancellingTheDialogStartsNothing)
{
    LoaderSession s;
    s.open();
    s.w.uploadButton().userClick();
    ASSERT_EQ(s.host.dialogs.size(), 1u);
    EXPECT_EQ(s.host.dialogs[0].filter, " Input Files (*.vyq)|*.vyq|");
    EXPECT_TRUE(s.port.written().empty());
    EXPECT_TRUE(idle(s));
}

TEST(Upload, AHangUpEndsARunningUploadBeforeTheButtonComesBack)
{
    LoaderSession s;
    s.w.check("Check_csd_mode").userClick();
    s.open();
    s.device.silentAfterBlock = 3;  // the call drops: nothing answers any more
    bool buttonBackDuringHangUp = false;
    s.loop.callLater(5000, [&] {
        s.loop.callLater(3000, [&] { buttonBackDuringHangUp = s.w.uploadButton().enabled(); });
        s.w.button("Cmd_ath").userClick();
    });
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(10, Family::RZ, 10)));
    EXPECT_FALSE(buttonBackDuringHangUp);
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text, "Связь с устройством потеряна: загрузка прервана.");
    EXPECT_EQ(s.w.label("Label_sent").caption(), "Отправлено 3 из 10 единиц по 130 байт");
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
    s.loop.callLater(3000, [&] { s.w.button("Cmd(1)").userClick(); });
    EXPECT_THROW(s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(5, Family::RZ, 5))), platform::Ending);
    EXPECT_TRUE(s.host.quitCalled);
    EXPECT_EQ(s.loop.now().count() < 3100, true);
}

TEST(Upload, ScriptedTimeLimits)
{
    struct Case {
        const char* what;
        int announcePeriodMs;
        int silentAfterBlock;
        UploadEnd end;
    };
    const Case cases[] = {
        {"no announcement", 1000000, 0, UploadEnd::NoAnnouncement},
        {"a block left unanswered", 500, 2, UploadEnd::NoAnswer},
        {"all answered", 500, 0, UploadEnd::Completed},
    };
    for (const Case& c : cases) {
        LoaderSession s;
        s.device.announcePeriodMs = c.announcePeriodMs;
        s.device.silentAfterBlock = c.silentAfterBlock;
        s.open();
        UploadLimits limits{2000, 10000};
        const auto before = s.loop.now();
        UploadReport report =
            s.flasher.upload().run(LoaderSession::firmwareFile(LoaderSession::firmware(3, Family::RZ, 3)), limits);
        EXPECT_EQ(report.end, c.end) << c.what;
        EXPECT_LT(s.loop.now() - before, std::chrono::seconds(15)) << c.what;
        EXPECT_TRUE(idle(s)) << c.what;
    }
}

}  // namespace
}  // namespace loader

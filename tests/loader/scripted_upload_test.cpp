/*
 * Tests runScriptedUpload and parseScriptedArguments against a simulated RZ boot loader in virtual
 * time. ScriptedRun holds the loop, device, port and request for one run and collects standard
 * output and standard error. A table of cases varies the file, --force, the announcement period
 * and a silent block. For each case it checks the exit code, the blocks the device received and
 * the last line printed. Every printed line must also contain a Cyrillic letter.
 */
#include "loader/scripted_upload.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/loader_session.h"
#include "platform/utf8.h"

namespace loader {
namespace scripted_upload_test {

using support::LoaderSession;

// A scripted upload against a simulated boot loader, in virtual time.
struct ScriptedRun {
    explicit ScriptedRun(const platform::Bytes& file, bool force = false, int waitSeconds = 20)
    {
        // The loop's wait limit is set far above the upload's own timeouts, which last seconds
        // here.
        loop.setWaitLimit(std::chrono::minutes(30));
        request.port = "/dev/ttyUSB0";
        request.file = LoaderSession::firmwareFile(file);
        request.force = force;
        request.waitSeconds = waitSeconds;
    }
    int run()
    {
        const int code = runScriptedUpload(request, loop, port, out, err);
        // The loader is gone; the last block may still be on the line.
        port.onEvent = nullptr;
        loop.runFor(100);
        return code;
    }

    support::WorkFolder folder;
    platform::VirtualEventLoop loop;
    sim::BootLoader device{loop, sim::BootLoader::Family::RZ};
    sim::SimulatedPort port{loop, device};
    ScriptedUpload request;
    std::ostringstream out, err;
};

// Every line a person reads is Russian: it holds a Cyrillic letter.
void expectRussian(const std::string& text, const char* what)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        bool cyrillic = false;
        // Decoding to code points lets a multi-byte letter be tested as one character; U+0400 to
        // U+04FF is the Cyrillic block. A line with no such letter, an empty one included, fails.
        for (char32_t c : platform::utf8::decode(line))
            cyrillic = cyrillic || (c >= 0x0400 && c <= 0x04FF);
        EXPECT_TRUE(cyrillic) << what << ": " << line;
    }
}

TEST(ScriptedUpload, ExitCodesAndWhatIsTold)
{
    struct Case {
        const char* what;
        platform::Bytes file;
        bool force;
        int code;
        int blocks;
        const char* told;  // the last line, on standard output for success, else on standard error
        // By default the device announces every 500 ms, and silentAfterBlock 0 is used for the
        // cases where every block is answered.
        int announcePeriodMs = 500;
        int silentAfterBlock = 0;
    };
    const Case cases[] = {
        {"a matching file", LoaderSession::firmware(5, Family::RZ, 5), false, upload_exit::Uploaded, 5,
         "Готово: прошивка загружена, отправлено 5 из 5 единиц по 130 байт."},
        {"a short file", LoaderSession::firmware(10, Family::RZ, 4), false, upload_exit::FileProblem, 0,
         "Чтобы отправить его всё же, добавьте --force."},
        {"random bytes", LoaderSession::notFirmware(), false, upload_exit::FileProblem, 0,
         "Чтобы отправить его всё же, добавьте --force."},
        {"the 248-unit end of a large file", LoaderSession::firmware(261, Family::RZ, 261), false,
         upload_exit::Uploaded, 248,
         "Готово: прошивка загружена, отправлено 248 единиц по 130 байт (заголовок объявляет 261; память "
         "загрузчика кончается на 248)."},
        {"random bytes with --force", LoaderSession::notFirmware(), true, upload_exit::Uploaded, 68,
         "Готово: прошивка загружена, отправлено 68 из 68 единиц по 130 байт."},
        {"a short file with --force", LoaderSession::firmware(10, Family::RZ, 4), true, upload_exit::FileEnded, 4,
         "Загрузка не завершена: файл кончился, отправлено 4 из 10 единиц по 130 байт. Прошивка в устройстве "
         "неполная: загрузите полный файл прошивки."},
        {"no boot loader within --wait", LoaderSession::firmware(5, Family::RZ, 5), false,
         upload_exit::NoAnnouncement, 0,
         "Загрузчик устройства не ответил за 3 с. Проверьте порт и кабель, включите загрузчик устройства и начните "
         "снова.",
         1000000},
        {"a block unanswered", LoaderSession::firmware(5, Family::RZ, 5), false, upload_exit::NoAnswer, 2,
         "Устройство не ответило за 10 с, отправлено 2 из 5 единиц по 130 байт. Проверьте кабель и загрузите файл "
         "снова.",
         500, 2},
    };
    for (const Case& c : cases) {
        // Every case waits 3 s for the boot loader, so the no-announcement message says 3 s; a
        // period of 1000000 ms puts the announcement well outside that window.
        ScriptedRun r(c.file, c.force, 3);
        r.device.announcePeriodMs = c.announcePeriodMs;
        r.device.silentAfterBlock = c.silentAfterBlock;
        EXPECT_EQ(r.run(), c.code) << c.what;
        EXPECT_EQ(r.device.blocksReceived(), c.blocks) << c.what;
        // The device is greeted only when at least one block went out, so refused files stop
        // before the greeting.
        EXPECT_EQ(r.device.greeted(), c.blocks > 0) << c.what;
        // A successful upload is reported on standard output, and any other exit code on standard
        // error.
        const std::string& stream = c.code == upload_exit::Uploaded ? r.out.str() : r.err.str();
        EXPECT_TRUE(stream.ends_with(std::string(c.told) + "\n")) << c.what << ":\n" << stream;
        expectRussian(r.out.str(), c.what);
        expectRussian(r.err.str(), c.what);
    }
}

TEST(ScriptedUpload, ARefusedFileIsNamedWithItsCounts)
{
    // notFirmware() holds 157 whole 130-byte units while its header declares 68, so without
    // --force the file is refused.
    ScriptedRun r(LoaderSession::notFirmware());
    r.request.file = LoaderSession::firmwareFile(LoaderSession::notFirmware(), "random.bin");
    EXPECT_EQ(r.run(), upload_exit::FileProblem);
    // Without --force the refusal and the hint are the whole of standard error, one line each.
    EXPECT_EQ(r.err.str(),
              "Файл «random.bin» не отправлен: единиц по 130 байт в файле 157, а заголовок объявляет 68. Выберите "
              "файл прошивки для этого устройства.\nЧтобы отправить его всё же, добавьте --force.\n");
}

TEST(ScriptedUpload, ForceIsAnOptionOfTheUpload)
{
    ScriptedArguments parsed = parseScriptedArguments({"--port", "/dev/ttyS0", "--upload", "fw.vyq", "--force"});
    ASSERT_TRUE(parsed.request);
    EXPECT_TRUE(parsed.request->force);
    EXPECT_FALSE(parseScriptedArguments({"--port", "/dev/ttyS0", "--upload", "fw.vyq"}).request->force);
    // A value attached to --force is rejected: the parse returns no request at all.
    EXPECT_FALSE(parseScriptedArguments({"--port", "/dev/ttyS0", "--upload", "fw.vyq", "--force=yes"}).request);
}

}  // namespace scripted_upload_test
}  // namespace loader

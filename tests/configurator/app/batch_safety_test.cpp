/*
 * Runs the batch mode (`runBatch`) against a simulated panel bench and checks five things: a write
 * first keeps a copy of what the panel held, a write refuses to go on when no copy can be kept, a
 * write stops after a failed read, verify and dry-run report differences, and diff and info print
 * what they find. The fixture's `run` clears the captured streams and points every request at the
 * bench's port. Between runs that must reach the panel again, the bench is swapped for a replugged
 * one. The replugged bench keeps the panel's stored configuration but starts its counters anew, so
 * `writesStored` counts only the writes made since then.
 */
#include <sstream>

#include <numeric>

#include "configurator/app/batch_mode.h"
#include "configurator/app/panel_info.h"
#include "platform/error.h"
#include "configurator/files/files_fixture.h"
#include "panel_bench.h"

namespace batch_safety_test {

namespace fs = std::filesystem;
using configurator::app::BatchRequest;
using files_test::readBytes;
using files_test::writeBytes;
namespace batch_exit = configurator::app::batch_exit;

class BatchSafetyTest : public ::testing::Test {
protected:
    // Clearing both streams first means each assertion sees only this call's text. The port is
    // overwritten for every request, so a test cannot reach the panel through any other path.
    int run(BatchRequest request)
    {
        out.str("");
        err.str("");
        request.port = "/dev/ttyPANEL";
        return configurator::app::runBatch(request, bench->loop, bench->port, clock, regional, out, err);
    }
    // Backup stays on by default, so a write tries to keep a copy unless a test passes true.
    static BatchRequest writeFrom(const std::string& file, bool noBackup = false)
    {
        BatchRequest r{.action = BatchRequest::Action::WriteFrom, .file = file};
        r.noBackup = noBackup;
        return r;
    }
    // A panel that holds a configuration other than the factory one.
    void panelHoldsChangedConfiguration()
    {
        // Relies on the factory fixture holding this exact tab-separated line; the siren time
        // changes from 60 to 75, so the panel ends up differing from the factory file by one
        // setting.
        std::string changed = files_test::fixture("factory.cfq");
        auto at = changed.find("Form1.Text_len_beep.Text\t60");
        changed.replace(at, std::string("Form1.Text_len_beep.Text\t60").size(), "Form1.Text_len_beep.Text\t75");
        writeBytes("changed.cfq", changed);
        // Written with no backup, so this setup leaves the backup folder untouched for the test's
        // own write.
        ASSERT_EQ(run(writeFrom("changed.cfq", true)), batch_exit::Ok) << err.str();
        bench = files_test::replugged(*bench);
    }
    // Puts a plain file at the name `panelsetup` in the data folder; the write tests then expect
    // keeping a backup to fail with `PathNotFound`.
    void blockBackupFolder()
    {
        fs::create_directories(folder.dataFolder());
        writeBytes(folder.dataFolder() / "panelsetup", "a file");
    }

    support::WorkFolder folder;
    std::unique_ptr<files_test::Bench> bench = std::make_unique<files_test::Bench>();
    // This fixed time shows up in the backup file's name and as the computer's clock in the info
    // output.
    platform::FixedClock clock{{2026, 12, 12, 14, 15, 2}};
    platform::FixedRegional regional;
    std::ostringstream out, err;
};

// Reads the panel into `before.cfq` on its own, so the test can check that the backup is byte for
// byte the configuration read just before the write, still holding 75 rather than the file's 60.
TEST_F(BatchSafetyTest, WriteLeavesACopyOfTheConfigurationReadBeforeIt)
{
    panelHoldsChangedConfiguration();
    ASSERT_EQ(run({.action = BatchRequest::Action::ReadTo, .file = "before.cfq"}), batch_exit::Ok) << err.str();
    bench = files_test::replugged(*bench);

    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    ASSERT_EQ(run(writeFrom("factory.cfq")), batch_exit::Ok) << err.str();
    // The copy is named by the panel's serial number followed by the fixed clock time.
    const fs::path copy = folder.backupFolder() / "Q0012345-2026-12-12-141502.cfq";
    // The backup line must come before loading the file and before the write.
    EXPECT_NE(out.str().find("backup: " + copy.string() + "\nload factory.cfq\nwrite: S    OK\n"), std::string::npos) << out.str();
    EXPECT_EQ(readBytes(copy), readBytes("before.cfq"));
    EXPECT_NE(readBytes(copy).find("Form1.Text_len_beep.Text\t75\r\n"), std::string::npos);
    EXPECT_EQ(bench->panel.writesStored(), 1);
}

// A blocked backup must stop the write before any write command reaches the panel; only the
// explicit no-backup option lets it go on.
TEST_F(BatchSafetyTest, WriteRefusesWhenNoCopyCanBeKeptUnlessToldToGoWithout)
{
    panelHoldsChangedConfiguration();
    blockBackupFolder();
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));

    EXPECT_EQ(run(writeFrom("factory.cfq")), batch_exit::BackupFailed) << out.str();
    // The error names the failing step, the folder it tried and the option that skips the copy.
    EXPECT_NE(err.str().find("backup: " + platform::describe(platform::errc::PathNotFound)), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(folder.backupFolder().string()), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("--no-backup"), std::string::npos) << err.str();
    EXPECT_EQ(bench->panel.writesStored(), 0);
    // Checks every command the panel heard, not just the count of stored writes.
    for (const auto& h : bench->panel.heard())
        EXPECT_NE(h.command, "write");

    // A fresh bench, so the write count below covers only the no-backup run.
    bench = files_test::replugged(*bench);
    EXPECT_EQ(run(writeFrom("factory.cfq", true)), batch_exit::Ok) << err.str();
    EXPECT_NE(out.str().find("backup: без копии (--no-backup)\n"), std::string::npos) << out.str();
    EXPECT_EQ(bench->panel.writesStored(), 1);
}

// A corrupt dump checksum fails the read that comes before the write. The run then ends with
// `BadChecksum` before any backup is tried, so no backup folder is even created.
TEST_F(BatchSafetyTest, WriteAfterAFailedReadEndsBeforeTheBackupAndWritesNothing)
{
    bench->panel.badDumpChecksum = true;
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    EXPECT_EQ(run(writeFrom("factory.cfq")), batch_exit::BadChecksum) << err.str();
    EXPECT_NE(out.str().find("read: L    :- (\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("backup:"), std::string::npos) << out.str();
    EXPECT_EQ(bench->panel.writesStored(), 0);
    EXPECT_FALSE(fs::exists(folder.backupFolder()));
}

// First run: the read-back matches and verify reports success.
TEST_F(BatchSafetyTest, VerifyReadsBackAndListsWhatThePanelHoldsOtherwise)
{
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    BatchRequest request = writeFrom("factory.cfq");
    request.verify = true;
    EXPECT_EQ(run(request), batch_exit::Ok) << err.str();
    EXPECT_NE(out.str().find("write: S    OK\nread: L    OK\nverify: прибор хранит записанные настройки\n"),
              std::string::npos)
        << out.str();

    // Second run on a fresh bench: the panel stores one byte wrongly, so the 60 sent reads back as
    // 61.
    bench = files_test::replugged(*bench);
    bench->panel.misstoredOffset = 263;  // the siren time
    EXPECT_EQ(run(request), batch_exit::VerifyMismatch) << out.str();
    EXPECT_NE(out.str().find("verify: Form1.Text_len_beep.Text [ВХОДЫ И ВЫХОДЫ / с, время звучания Сирены]: "
                             "sent \"60\", read \"61\"\n"),
              std::string::npos)
        << out.str();
    const std::string text = out.str();
    std::size_t verifyLines = 0;
    // Counts every occurrence of "verify: " in the output, each search starting just past the last
    // hit. Exactly one means the mismatch line appears, and no success line sits beside it.
    for (std::size_t at = text.find("verify: "); at != std::string::npos; at = text.find("verify: ", at + 1))
        ++verifyLines;
    EXPECT_EQ(verifyLines, 1u) << text;
    // The count of mismatched settings goes to the error stream, not the output.
    EXPECT_NE(err.str().find("verify: прибор хранит не так, как записано, настройки: 1"), std::string::npos);
}

// Files that differ from the factory file by a grid mask, a list and a text,
// and lines the reader reads its own way.
TEST_F(BatchSafetyTest, DiffComparesFilesAsTheWindowLoadsThem)
{
    const std::string factory = files_test::fixture("factory.cfq");
    // Replaces the value after "key<TAB>" up to the line's CRLF, keeping the key. The key must be
    // present in the file.
    auto replaced = [](std::string file, const std::string& key, const std::string& value) {
        auto at = file.find(key + "\t");
        file.replace(at, file.find("\r\n", at) - at, key + "\t" + value);
        return file;
    };
    writeBytes("a.cfq", factory);
    std::string changed = replaced(factory, "Form1.MSFlexGrid_z_o.Row = 2", "15");
    changed = replaced(changed, "Form1.Combo_out2.ListIndex", "3");
    changed = replaced(changed, "Form1.Text_short1.Text", "GATE");
    writeBytes("changed.cfq", changed);
    // A key in other letter case or with a blank is no key; a repeated key's last line wins.
    writeBytes("same.cfq", "form1.text_len_beep.text\t99\r\nForm1.Text_len_beep.Text \t99\r\n"
                           "Form1.Text_z(0).Text\tGate\r\n" + factory);
    // The older key of the temperature notices clears two cells.
    writeBytes("older.cfq", factory + "Form1.Check_sms_gsm.Value\t0\r\n");

    // Within each case, the expected lines follow the diff's own order, not the order of the edits
    // above. A grid mask is reported as the whole stored number (143 against 15), not cell by
    // cell.
    const struct {
        const char* second;
        int code;
        std::vector<std::string> lines;
    } cases[] = {
        {"a.cfq", batch_exit::Ok, {"diff: настройки одинаковы"}},
        {"same.cfq", batch_exit::Ok, {"diff: настройки одинаковы"}},
        {"changed.cfq",
         batch_exit::Differs,
         {"diff: Form1.Text_short1.Text [ВХОДЫ И ВЫХОДЫ / вход 1 / Текст для коротких СМС при тревоге]: a.cfq \"DVERI\", "
          "changed.cfq \"GATE\"",
          "diff: Form1.Combo_out2.ListIndex [ВХОДЫ И ВЫХОДЫ / выход 2 / режим]: a.cfq \"0\", changed.cfq \"3\"",
          "diff: Form1.MSFlexGrid_z_o.Row = 2 [РЕЖИМ, ТЕЛЕФОНЫ / Хозяин-2 / входы для оповещения]: a.cfq \"143\", "
          "changed.cfq \"15\"",
          "diff: различаются настройки: 3"}},
        {"older.cfq",
         batch_exit::Differs,
         {"diff: Form1.MSFlexGrid_temperature.Row = 1 [РЕЖИМ, ТЕЛЕФОНЫ / SMS T внутр.]: a.cfq \"1\", older.cfq \"0\"",
          "diff: SMS_q_Tgsm [РЕЖИМ, ТЕЛЕФОНЫ / SMS T внутр. / e-mail]: a.cfq \"v\", older.cfq \"\"",
          "diff: различаются настройки: 2"}},
    };
    // `runBatch` is called directly, not through `run`, so the request carries no port. Two files
    // are compared without the panel, and the final check confirms the panel heard nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        BatchRequest request{.action = BatchRequest::Action::Diff, .file = "a.cfq"};
        request.otherFile = c.second;
        // Only the output is cleared; the error stream is shown only when a check fails.
        out.str("");
        EXPECT_EQ(configurator::app::runBatch(request, bench->loop, bench->port, clock, regional, out, err), c.code) << err.str();
        std::string expected;
        for (const std::string& line : c.lines)
            expected += line + "\n";
        const std::string text = out.str();
        // Compares everything from the first diff line onward, ignoring any lines printed before
        // it.
        EXPECT_EQ(text.substr(text.find("diff: ")), expected);
    }
    EXPECT_TRUE(bench->panel.heard().empty());
}

TEST_F(BatchSafetyTest, DiffRefusesFilesItCannotRead)
{
    writeBytes("a.cfq", files_test::fixture("factory.cfq"));
    writeBytes("bad.cfq", "Form1.Combo_out1.ListIndex\tx\r\n");
    const struct {
        const char* first;
        const char* second;  // nullptr: against the panel
        const char* message;
    } cases[] = {
        {"a.cfq", "missing.cfq", "diff missing.cfq: "},
        {"missing.cfq", "a.cfq", "diff missing.cfq: "},
        {"a.cfq", "bad.cfq", "diff bad.cfq: строка 1 (Form1.Combo_out1.ListIndex): "},
        {"missing.cfq", nullptr, "diff missing.cfq: "},
        {"bad.cfq", nullptr, "diff bad.cfq: строка 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + (c.second ? c.second : "panel"));
        BatchRequest request{.action = BatchRequest::Action::Diff, .file = c.first};
        // An empty other file means the first file is compared with the panel.
        request.otherFile = c.second ? c.second : "";
        // File-to-file cases clear the streams and call `runBatch` without a port. File-to-panel
        // cases go through `run`, which supplies one. Even then the panel hears nothing, because
        // the unreadable file is refused before the panel is asked.
        int code = c.second ? (out.str(""), err.str(""),
                               configurator::app::runBatch(request, bench->loop, bench->port, clock, regional, out, err))
                            : run(request);
        EXPECT_EQ(code, batch_exit::FileProblem);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_TRUE(bench->panel.heard().empty());
    }
}

// The panel side of the diff is labelled "panel", and its value is what the setup wrote, 75.
TEST_F(BatchSafetyTest, DiffWithThePanelComparesWhatThePanelStores)
{
    panelHoldsChangedConfiguration();  // the siren time is 75
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    EXPECT_EQ(run({.action = BatchRequest::Action::Diff, .file = "factory.cfq"}), batch_exit::Differs) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(text.substr(text.find("diff: ")),
              "diff: Form1.Text_len_beep.Text [ВХОДЫ И ВЫХОДЫ / с, время звучания Сирены]: factory.cfq \"60\", "
              "panel \"75\"\ndiff: различаются настройки: 1\n");

    // The file's "+80" and the panel's 80 are the same stored value.
    bench = files_test::replugged(*bench);
    // `changed.cfq` is the file the setup wrote to the panel, so diffing it with the panel finds
    // nothing.
    EXPECT_EQ(run({.action = BatchRequest::Action::Diff, .file = "changed.cfq"}), batch_exit::Ok) << out.str();
    EXPECT_NE(out.str().find("diff: настройки одинаковы\n"), std::string::npos);
}

TEST_F(BatchSafetyTest, InfoPrintsThePanelsFacts)
{
    bench->panel.reportsClock = true;
    bench->panel.clockText = "26/12/12,14:15:32";  // 30 s ahead of the computer
    // Bit 1 set, so only input 2 reports alarm.
    bench->panel.inputs = 0x02;
    // Bits 0 and 2 set, so outputs 1 and 3 report on.
    bench->panel.outputs = 0x05;
    bench->panel.guard = true;
    // Read as a signed byte, 0xFB is -5, which the outside temperature line shows.
    bench->panel.temperature = 0xFB;
    const auto& image = bench->panel.image;
    char checksum[64];
    // The expected checksum line is computed from the bench's stored image: the byte sum kept to
    // its low 8 bits, and a CRC-32 over the same bytes.
    std::snprintf(checksum, sizeof checksum, "configuration checksum: sum 0x%02X, CRC-32 0x%08X",
                  std::accumulate(image.begin(), image.end(), 0u) & 0xFF, configurator::app::crc32(image.data(), image.size()));

    ASSERT_EQ(run({.action = BatchRequest::Action::Info}), batch_exit::Ok) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(text.substr(text.find("firmware: ")),
              "firmware: RZ4.5\n"
              "serial number: Q0012345\n"
              "clock: прибор 26/12/12,14:15:32, компьютер 26/12/12,14:15:02, спешат на 30 с\n"
              "input 1 (Dver): норма\n"
              "input 2 (Okno): АЛАРМ\n"
              "input 3 (Zon3): норма\n"
              "input 4 (Zon4): норма\n"
              "input 8 (ExtP): +13.2V, норма\n"
              "output 1 (Out1): ВКЛ\n"
              "output 2 (Out2): выкл\n"
              "output 3 (Out3): ВКЛ\n"
              "guard: ВКЛ\n"
              "temperature outside: -5 C\n"
              "temperature inside: прибор её не сообщает\n" +
                  std::string(checksum) + "\n");
    // Info may only read and poll; any other command heard fails here.
    for (const auto& h : bench->panel.heard())
        EXPECT_TRUE(h.command == "read" || h.command == "poll") << h.command;
}

// A default bench reports no clock and has no outside sensor, and info says so instead of printing
// values.
TEST_F(BatchSafetyTest, InfoSaysWhenThePanelDoesNotReportItsClock)
{
    ASSERT_EQ(run({.action = BatchRequest::Action::Info}), batch_exit::Ok) << err.str();
    EXPECT_NE(out.str().find("clock: не сообщены (прибор сообщает свои часы только после того, как их установят)\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("temperature outside: нет датчика\n"), std::string::npos) << out.str();
}

TEST(BatchSafetyArguments, OptionsGoWithTheActionsTheyServe)
{
    // Each case either must parse into a request or must fail with an error containing the given
    // fragment.
    const struct {
        std::vector<std::string> args;
        const char* error;  // empty: a request
    } cases[] = {
        {{"--port", "p", "--write-from", "a.cfq", "--no-backup"}, ""},
        {{"--port", "p", "--read-to", "a.cfq", "--no-backup"}, "используются только с --write-from"},
        {{"--port", "p", "--write-from", "a.cfq", "--verify"}, ""},
        {{"--port", "p", "--read-to", "a.cfq", "--verify"}, "используются только с --write-from"},
        {{"--port", "p", "--write-from", "a.cfq", "--dry-run"}, ""},
        {{"--port", "p", "--read-to", "a.cfq", "--dry-run"}, "--dry-run используется только с --write-from"},
        {{"--port", "p", "--write-from", "a.cfq", "--dry-run", "--verify"}, "--dry-run ничего не записывает, проверять нечего"},
        {{"--diff", "a.cfq", "b.cfq"}, ""},
        {{"--port", "p", "--diff", "a.cfq"}, ""},
        {{"--diff", "a.cfq", "--port", "p"}, ""},
        {{"--diff", "a.cfq"}, "--diff сравнивает два файла или один файл с прибором"},
        {{"--port", "p", "--diff", "a.cfq", "b.cfq"}, "--diff сравнивает два файла или один файл с прибором"},
        {{"--diff"}, "--diff: не указано значение"},
        {{"--port", "p", "--info"}, ""},
        {{"--info"}, "требуют --port PATH"},
        {{"--port", "p", "--info", "--read-to", "a.cfq"}, "укажите только одно"},
    };
    for (const auto& c : cases) {
        auto parsed = configurator::app::parseBatchArguments(c.args);
        // An empty error text marks a case that must parse.
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(parsed.request) << parsed.error;
        } else {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
    // These two lines also check that the options set their flags, not just that parsing succeeds.
    EXPECT_TRUE(configurator::app::parseBatchArguments({"--port", "p", "--write-from", "a.cfq", "--no-backup"}).request->noBackup);
    EXPECT_TRUE(configurator::app::parseBatchArguments({"--port", "p", "--write-from", "a.cfq", "--dry-run"}).request->dryRun);
}

}  // namespace batch_safety_test

namespace batch_safety_test {

// The dry run compares what the panel stores with the file. It lists each setting that would
// change by its window label, with the panel's value and the file's.
TEST_F(BatchSafetyTest, ADryRunListsWhatTheWriteWouldChangeAndSendsNoWrite)
{
    panelHoldsChangedConfiguration();
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    BatchRequest request = writeFrom("factory.cfq");
    request.dryRun = true;
    // A copy of the stored image, to prove afterwards that the panel's contents did not change.
    const auto stored = bench->panel.image;

    ASSERT_EQ(run(request), batch_exit::Ok) << err.str();
    EXPECT_NE(out.str().find("dry-run: ВХОДЫ И ВЫХОДЫ / с, время звучания Сирены: в приборе \"75\", будет \"60\"\n"
                             "dry-run: изменились бы настройки: 1; ничего не записано\n"),
              std::string::npos)
        << out.str();
    for (const auto& heard : bench->panel.heard())
        EXPECT_NE(heard.command, "write");
    // Alongside the check that no write command was heard, the stored image itself must be
    // unchanged.
    EXPECT_EQ(bench->panel.image, stored);
    // Nothing is written, so nothing is kept before it.
    EXPECT_FALSE(fs::exists(folder.backupFolder()) && !fs::is_empty(folder.backupFolder()));
}

}  // namespace batch_safety_test

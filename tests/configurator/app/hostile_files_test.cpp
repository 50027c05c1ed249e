// Files that are no configuration, caption or picture file: devices, named
// pipes, folders, oversized and looping names, empty and junk files. Each is
// refused before any byte of it is read and before the port is opened, with
// a message that names it; nothing may hang or fill the memory.
#include <random>
#include <sstream>

#include "configurator/app/batch_mode.h"
#include "configurator/files/config_reader.h"
#include "configurator/files/files_fixture.h"
#include "files/file_io.h"
#include "panel_bench.h"
#include "platform/forwarding_serial_port.h"
#include "platform/regular_file.h"
#include "support/hostile_files.h"
#include "platform/cp1251.h"
#include "ui/picture.h"

namespace hostile_files_test {

using files_test::FilesTest;
using files_test::readBytes;
using files_test::writeBytes;
using support::HostileFile;
using support::withoutHangingOn;
using Settings = std::map<std::string, std::string>;
namespace batch_exit = configurator::app::batch_exit;

// Builds reproducible junk: a Mersenne Twister with a fixed seed gives the same bytes on every
// run, so a failure with the junk file can be repeated exactly.
std::string junk(std::size_t size)
{
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// The hostile files, and those that are files but hold no setting.
std::vector<HostileFile> noConfigurationFiles()
{
    // The hostile files are created with the prefix "in" and checked against the configuration
    // file's size limit; as the x-large case below shows, the oversized one is a single byte past
    // the limit it is given.
    std::vector<HostileFile> files = support::hostileFiles("in", configurator::files::kMaxConfigurationBytes);
    // These three are ordinary regular files that pass the file-kind check; they must be refused
    // later, by the reader, because none of them yields a setting it knows.
    writeBytes("empty.cfq", "");
    writeBytes("junk.cfq", junk(3000));
    writeBytes("other.cfq", "[settings]\r\ncolour\tred\r\nform1.text_topic.text\tx\r\n");
    // All three expected messages share the form quoted file name, "не загружен: ", then this
    // reason, which the batch test below cuts apart at the first ": ".
    const char* none = "в файле нет ни одной настройки конфигурации";
    files.push_back({"empty file", "empty.cfq", std::string("Файл \"empty.cfq\" не загружен: ") + none});
    files.push_back({"3000 random bytes", "junk.cfq", std::string("Файл \"junk.cfq\" не загружен: ") + none});
    files.push_back({"text without a known key", "other.cfq", std::string("Файл \"other.cfq\" не загружен: ") + none});
    return files;
}

// Both the check alone and the read refuse every hostile file with a platform::Error; only a
// prefix of the description is compared, because some refusals carry more after the text the
// helper predicts.
TEST(SharedFileCheck, RefusesAnythingButARegularFileOfItsSizeNamingIt)
{
    support::WorkFolder folder;
    // The limit is inclusive: a file of exactly 1000 bytes is read below, while the hostile
    // oversized one is larger.
    constexpr std::uintmax_t Most = 1000;
    for (const HostileFile& f : support::hostileFiles("x", Most)) {
        SCOPED_TRACE(f.what);
        // Runs the attempts under a guard naming the FIFO, whose open for reading would block
        // while no writer has it open.
        withoutHangingOn("x-pipe", [&] {
            try {
                platform::checkRegularFile(f.path, Most);
                // Reached only if nothing was thrown, which would mean a hostile file passed the
                // check.
                ADD_FAILURE() << "checked";
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.description().substr(0, f.says.size()), f.says);
            }
            try {
                platform::readRegularFile(f.path, Most);
                ADD_FAILURE() << "read";
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.description().substr(0, f.says.size()), f.says);
            }
        });
    }

    // Files of the kind are read whole, through a link too.
    writeBytes("full", std::string(Most, 'a'));
    // The accepted side: a file of exactly the limit, a symbolic link to it, which is followed,
    // and an empty file, which at this level reads as an empty string rather than failing.
    writeBytes("empty", "");
    std::filesystem::create_symlink("full", "link");
    EXPECT_EQ(platform::readRegularFile("full", Most), std::string(Most, 'a'));
    EXPECT_EQ(platform::readRegularFile("link", Most), std::string(Most, 'a'));
    EXPECT_EQ(platform::readRegularFile("empty", Most), "");
}

// Pins the error numbers and full descriptions: an oversized file and a folder give
// PathFileAccess, a link loop and a path that runs through a regular file give PathNotFound, and
// only a name that is simply absent gives FileNotFound.
TEST(SharedFileCheck, NumbersAndPlainWordsOfItsRefusals)
{
    support::WorkFolder folder;
    // Called for its side effect of creating the x- files under a limit of 10, so x-large holds 11
    // bytes, as its expected description states.
    support::hostileFiles("x", 10);
    const struct {
        std::string path;
        int number;
        std::string description;
    } cases[] = {
        {"x-large", platform::errc::PathFileAccess,
         "Файл слишком велик: x-large (11 байт, а файл такого рода занимает не больше 10 байт)"},
        {"x-folder", platform::errc::PathFileAccess, "Это папка, а не файл: x-folder"},
        {"x-loop", platform::errc::PathNotFound, "Символические ссылки на пути к файлу замыкаются в петлю: x-loop"},
        {"x-missing", platform::errc::FileNotFound, "Файл не найден: x-missing"},
        {"x-large/inside", platform::errc::PathNotFound, "Путь не найден: x-large/inside"},
    };
    for (const auto& c : cases) {
        try {
            platform::readRegularFile(c.path, 10);
            ADD_FAILURE() << c.path;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.path;
            EXPECT_EQ(e.description(), c.description);
        }
    }
}

// Opening any file that holds no configuration leaves the window exactly as it was: the same
// settings, the same file name, no file mode, and the open button enabled again.
TEST_F(FilesTest, OpenRefusesWhatHoldsNoConfigurationAndChangesNothing)
{
    // A known file name and check box value set before the attempts, so any partial load would
    // show in the comparisons below.
    w.text("Text_file_name").setText("/home/u/before.cfq");
    w.check("Check_ring3").setValue(0);
    const Settings before = settings();
    for (const HostileFile& f : noConfigurationFiles()) {
        SCOPED_TRACE(f.what);
        e.host.messages.clear();
        // Queues this path as the host's answer to the file choice the button asks for.
        e.host.files.push_back(f.path);
        withoutHangingOn("in-pipe", [&] { w.button("Command_open_file").userClick(); });
        // Exactly one message per refused file; its title is the form's caption, as for the
        // window's other messages.
        ASSERT_EQ(e.host.messages.size(), 1u);
        EXPECT_EQ(e.host.messages[0].text.substr(0, f.says.size()), f.says);
        EXPECT_EQ(e.host.messages[0].title, w.form1.design().caption);
        EXPECT_EQ(settings(), before);
        EXPECT_EQ(w.text("Text_file_name").text(), "/home/u/before.cfq");
        // work_with_file must stay false after a refusal, not be left set as though a file had
        // been opened.
        EXPECT_FALSE(w.work_with_file);
        EXPECT_TRUE(w.button("Command_open_file").enabled());
    }
}

// Only values that change are listed after the load: Tmin "abc" becomes -30, Tmax 999 becomes +80,
// the topic becomes empty and the balance -5 becomes 0, while the check box 0 and the list index
// +3 do not appear in the message.
TEST_F(FilesTest, ValuesTheFieldsReplaceAreListedAfterTheLoad)
{
    load("Form1.Text_Tmin.Text\tabc\r\n"
         "Form1.Text_Tmax.Text\t999\r\n"
         "Form1.Text_topic.Text\tТема\r\n"
         "Form1.Text_balance.Text\t-5\r\n"
         "Form1.Check_ring3.Value\t0\r\n"
         "Form1.Combo_out1.ListIndex\t+3\r\n");
    EXPECT_EQ(w.text("Text_Tmin").text(), "-30");
    ASSERT_EQ(e.host.messages.size(), 1u);
    EXPECT_EQ(e.host.messages[0].text,
              "Файл загружен, но значения этих настроек заменены допустимыми:\n"
              "«РЕЖИМ, ТЕЛЕФОНЫ / внутри прибора / Tmin»: в файле \"abc\", теперь \"-30\"\n"
              "«РЕЖИМ, ТЕЛЕФОНЫ / внутри прибора / Tmax»: в файле \"999\", теперь \"+80\"\n"
              "«РЕЖИМ, ТЕЛЕФОНЫ / ТЕМА»: в файле \"Тема\", теперь \"\"\n"
              "«РЕЖИМ, ТЕЛЕФОНЫ / порог Баланса SIM-карты (0-выкл)»: в файле \"-5\", теперь \"0\"");
    EXPECT_EQ(e.host.messages[0].title, w.form1.design().caption);
    // The field takes the name of the loaded file, not the earlier "/home/u/before.cfq".
    EXPECT_EQ(w.text("Text_file_name").text(), "in.cfq");
}

// Twenty-four values are replaced, eight from each of the three loops.
TEST_F(FilesTest, ALongListOfReplacedValuesIsCut)
{
    std::string file;
    for (int n = 1; n <= 8; ++n)
        file += "Form1.Text_f_" + std::to_string(n) + ".Text\tx\r\n";
    for (int n = 1; n <= 8; ++n)
        file += "Form1.Text_short" + std::to_string(n) + ".Text\t" + std::string(40, 'A') + "\r\n";
    for (int n = 1; n <= 8; ++n)
        file += "Form1.phone(" + std::to_string(n) + ").Text\tabc\r\n";
    load(file);
    ASSERT_EQ(e.host.messages.size(), 1u);
    const std::string& text = e.host.messages[0].text;
    // Twenty-one line breaks: one after the heading, then one after each of the 20 entries shown;
    // the last line counts the 24 − 20 = 4 entries left out.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 21);
    EXPECT_TRUE(text.ends_with("\n… и ещё 4")) << text;
}

// Builds a request with only the action and files set; run() fills in the port.
configurator::app::BatchRequest batchRequest(configurator::app::BatchRequest::Action action, const std::string& file,
                               const std::string& otherFile = "")
{
    configurator::app::BatchRequest r;
    r.action = action;
    r.file = file;
    r.otherFile = otherFile;
    return r;
}

// A configurator run without a window against a simulated panel whose port
// counts how often it was opened.
class BatchFileChecks : public ::testing::Test {
protected:
    // Counts every open() before passing it on, so a test can prove the run never reached the
    // port.
    struct CountingPort : platform::ForwardingSerialPort {
        using ForwardingSerialPort::ForwardingSerialPort;
        void open() override
        {
            ++opened;
            ForwardingSerialPort::open();
        }
        int opened = 0;
    };

    // Each run starts with empty output streams, so the assertions see only this run's lines.
    int run(configurator::app::BatchRequest request)
    {
        out.str("");
        err.str("");
        // A port is named only when there is no second file; a diff of two files runs with an
        // empty port name.
        request.port = request.otherFile.empty() ? "/dev/ttyPANEL" : "";
        // A new counting wrapper around the bench's port on every run, so the count starts at zero
        // and is copied into the fixture's opened before it goes out of scope.
        CountingPort port(bench->port);
        int code = configurator::app::runBatch(request, bench->loop, port, clock, regional, out, err, {}, pdf);
        opened = port.opened;
        return code;
    }

    support::WorkFolder folder;
    // Held by pointer so that a test can swap in a fresh bench, or a replugged one that carries
    // the panel state over.
    std::unique_ptr<files_test::Bench> bench = std::make_unique<files_test::Bench>();
    platform::FixedClock clock;
    platform::FixedRegional regional;
    std::ostringstream out, err;
    int opened = 0;
    configurator::app::PdfMaker pdf = [](const std::string& page) { return "%PDF-1.4 " + page; };
};

TEST_F(BatchFileChecks, FilesThatHoldNoConfigurationAreRefusedBeforeThePortIsOpened)
{
    using Action = configurator::app::BatchRequest::Action;
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    const std::vector<HostileFile> hostile = noConfigurationFiles();
    struct Request {
        const char* what;
        std::function<configurator::app::BatchRequest(const std::string&)> make;
        const char* step;
    };
    const Request requests[] = {
        {"--write-from", [](const std::string& f) { return batchRequest(Action::WriteFrom, f); }, "check "},
        {"--diff with the panel", [](const std::string& f) { return batchRequest(Action::Diff, f); }, "diff "},
        {"--diff, first file", [](const std::string& f) { return batchRequest(Action::Diff, f, "factory.cfq"); },
         "diff "},
        {"--diff, second file", [](const std::string& f) { return batchRequest(Action::Diff, "factory.cfq", f); },
         "diff "},
    };
    for (const Request& r : requests)
        for (const HostileFile& f : hostile) {
            SCOPED_TRACE(std::string(r.what) + ", " + f.what);
            // A fresh bench for every case, so the panel's heard traffic and the loop's clock
            // start empty and at zero.
            bench = std::make_unique<files_test::Bench>();
            int code = -1;
            withoutHangingOn("in-pipe", [&] { code = run(r.make(f.path)); });
            EXPECT_EQ(code, batch_exit::FileProblem) << out.str();
            // The batch line names the file; the window's own sentence follows.
            const std::string& says = f.says;
            // Example: for the empty file the predicted text is the quoted name, "не загружен: "
            // and the shared reason; the batch line brings its own step and path, so only the
            // reason after the first ": " is looked for, giving "check empty.cfq: " followed by
            // it. Hostile files' texts do not open that way and are used whole.
            const std::string reason =
                says.starts_with("Файл \"") ? says.substr(says.find(": ") + 2) : says;
            EXPECT_NE(err.str().find(r.step + f.path + ": " + reason), std::string::npos) << err.str();
            // The file is refused before any connection: the port was never opened, the panel
            // heard nothing and no simulated time passed.
            EXPECT_EQ(opened, 0);
            EXPECT_TRUE(bench->panel.heard().empty());
            EXPECT_EQ(bench->loop.now().count(), 0);
        }
}

TEST_F(BatchFileChecks, WriteListsTheValuesItWillReplaceBeforeConnectingAndStrictRefusesThem)
{
    std::string file = files_test::fixture("factory.cfq");
    // Swaps the value on the key's line, from the tab up to its CRLF, keeping the rest of the
    // fixture untouched.
    auto replace = [&](const std::string& key, const std::string& value) {
        auto at = file.find(key + "\t");
        file.replace(at, file.find("\r\n", at) - at, key + "\t" + value);
    };
    replace("Form1.Text_Tmax.Text", "999");
    replace("Form1.Text_balance.Text", "-5");
    // The topic is written in CP1251 bytes, and the expected list still says it would be written
    // as empty.
    replace("Form1.Text_topic.Text", platform::cp1251::fromUtf8("Тема"));
    writeBytes("replaced.cfq", file);
    // Line numbers refer to the lines of the fixture file; the last line counts its 198 lines.
    const std::string listed =
        "check replaced.cfq: строка 5 (Form1.Text_Tmax.Text) [РЕЖИМ, ТЕЛЕФОНЫ / внутри прибора / Tmax]: в файле "
        "\"999\", будет записано \"+80\"\n"
        "check replaced.cfq: строка 8 (Form1.Text_topic.Text) [РЕЖИМ, ТЕЛЕФОНЫ / ТЕМА]: в файле \"Тема\", будет "
        "записано \"\"\n"
        "check replaced.cfq: строка 10 (Form1.Text_balance.Text) [РЕЖИМ, ТЕЛЕФОНЫ / порог Баланса SIM-карты (0-выкл)]: "
        "в файле \"-5\", будет записано \"0\"\n"
        "check replaced.cfq: строк: 198\n";

    configurator::app::BatchRequest strict = batchRequest(configurator::app::BatchRequest::Action::WriteFrom, "replaced.cfq");
    strict.strict = true;
    // With strict the three replacements are still listed, the run fails with FileProblem, and the
    // port is never opened.
    EXPECT_EQ(run(strict), batch_exit::FileProblem);
    // Only the part of the list before the line count is required in the strict run.
    EXPECT_NE(out.str().find(listed.substr(0, listed.find("check replaced.cfq: строк: 198"))), std::string::npos)
        << out.str();
    EXPECT_NE(err.str().find("check replaced.cfq: значения файла были бы заменены: 3; ничего не записано "
                             "(--strict)"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(opened, 0);

    // Without strict the same file is written once, listing the full check, line count included,
    // and no second list from the load over the panel's settings.
    EXPECT_EQ(run(batchRequest(configurator::app::BatchRequest::Action::WriteFrom, "replaced.cfq")), batch_exit::Ok) << err.str();
    EXPECT_NE(out.str().find(listed), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("load replaced.cfq: "), std::string::npos) << out.str();
    EXPECT_EQ(bench->panel.writesStored(), 1);
}

// What the write replaces may hang on what the panel holds: a low-battery
// threshold is written no higher than the panel's own supply threshold.
TEST_F(BatchFileChecks, WhatThePanelHoldsCanChangeTheListAndStrictStillRefusesBeforeWriting)
{
    // First stores a supply threshold of 100 on the panel, then replugs so the next run meets a
    // panel that already holds it.
    writeBytes("supply.cfq", "Form1.Text_lev_12v.Text\t100\r\n");
    ASSERT_EQ(run(batchRequest(configurator::app::BatchRequest::Action::WriteFrom, "supply.cfq")), batch_exit::Ok) << err.str();
    bench = files_test::replugged(*bench);

    writeBytes("battery.cfq", "Form1.Text_lev_low_batt.Text\t120\r\n");  // the factory supply threshold is 130
    configurator::app::BatchRequest strict = batchRequest(configurator::app::BatchRequest::Action::WriteFrom, "battery.cfq");
    strict.strict = true;
    // 120 is valid in the file alone, so the check lists no replacement and only "строк: 1"; laid
    // over the panel's 100 it becomes 100, and strict refuses that before any write is stored.
    EXPECT_EQ(run(strict), batch_exit::FileProblem);
    EXPECT_NE(out.str().find("check battery.cfq: строк: 1\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("load battery.cfq: поверх настроек прибора будут заменены значения файла: 1\n"
                             "load battery.cfq: строка 1 (Form1.Text_lev_low_batt.Text)"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("в файле \"120\", будет записано \"100\"\n"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("ничего не записано (--strict)"), std::string::npos) << err.str();
    EXPECT_EQ(bench->panel.writesStored(), 0);
}

TEST_F(BatchFileChecks, ReadToChecksItsTargetBeforeOpeningThePort)
{
    // Creates the out- files; a limit of 0 is enough since only their kinds and paths matter here.
    const std::vector<HostileFile> all = support::hostileFiles("out", 0);
    const struct {
        std::string target;
        std::string says;
    } cases[] = {
        {"no/such/folder/a.cfq", "Путь не найден: no/such/folder/a.cfq"},
        {"out-folder", "Это папка, а не файл: out-folder"},
        {"out-pipe", "Это именованный канал, а не файл: out-pipe"},
        {"out-loop", "Символические ссылки на пути к файлу замыкаются в петлю: out-loop"},
        {"out-large/a.cfq", "Путь не найден: out-large/a.cfq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        bench = std::make_unique<files_test::Bench>();
        int code = -1;
        withoutHangingOn("out-pipe", [&] { code = run(batchRequest(configurator::app::BatchRequest::Action::ReadTo, c.target)); });
        EXPECT_EQ(code, batch_exit::FileProblem);
        // Each refusal names the target, says why, and adds that the panel was not read, because
        // the target is checked first.
        EXPECT_NE(err.str().find("save " + c.target + ": " + c.says + "; прибор не считан"),
                  std::string::npos)
            << err.str();
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(bench->loop.now().count(), 0);
    }
    // The refused targets are left alone: the pipe is still a FIFO and the folder is still empty.
    EXPECT_EQ(std::filesystem::status("out-pipe").type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator("out-folder"), {}).size(), 0u);

    // A target that can be written is written after the read.
    EXPECT_EQ(run(batchRequest(configurator::app::BatchRequest::Action::ReadTo, "a.cfq")), batch_exit::Ok) << err.str();
    // A writable target gets the whole configuration after the read: 198 lines, the same count the
    // check reports for the full fixture.
    const std::string saved = readBytes("a.cfq");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 198);
}

// Every file a run saves is checked where it really lands, before the
// port is opened, and the line that tells of it names that file: ".cfq" is
// added to a new name without an extension only, so a pipe, a device or a
// folder of the name given is refused, not passed by with a suffix.
TEST_F(BatchFileChecks, SaveTargetsAreCheckedWhereTheyLandAndNamedAsWritten)
{
    using Action = configurator::app::BatchRequest::Action;
    // Prepares targets of every kind that may not be written: a FIFO, a link to a device, a
    // folder, and the device /dev/full given directly.
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    ::mkfifo("ff", 0644);
    std::filesystem::create_symlink("/dev/null", "null-link");
    std::filesystem::create_directory("dir");
    const struct {
        std::string target;
        std::string says;
    } hostile[] = {
        {"ff", "Это именованный канал, а не файл: ff"},
        {"/dev/full", "Это устройство, а не файл: /dev/full"},
        {"null-link", "Это устройство, а не файл: /dev/null"},  // the file the link leads to
        {"dir", "Это папка, а не файл: dir"},
    };
    struct Request {
        const char* what;
        std::function<configurator::app::BatchRequest(const std::string&)> make;
        const char* step;
        bool panel;
    };
    const Request requests[] = {
        {"--save-defaults", [](const std::string& f) { return batchRequest(Action::SaveDefaults, f); }, "save ",
         false},
        {"--read-to", [](const std::string& f) { return batchRequest(Action::ReadTo, f); }, "save ", true},
        {"--summary --html",
         [](const std::string& f) {
             configurator::app::BatchRequest r = batchRequest(Action::Summary, "factory.cfq");
             r.htmlFile = f;
             return r;
         },
         "summary ", false},
        {"--summary --pdf",
         [](const std::string& f) {
             configurator::app::BatchRequest r = batchRequest(Action::Summary, "factory.cfq");
             r.pdfFile = f;
             return r;
         },
         "summary ", false},
    };
    for (const Request& r : requests)
        for (const auto& h : hostile) {
            SCOPED_TRACE(std::string(r.what) + " " + h.target);
            bench = std::make_unique<files_test::Bench>();
            int code = -1;
            withoutHangingOn("ff", [&] { code = run(r.make(h.target)); });
            EXPECT_EQ(code, batch_exit::FileProblem) << out.str();
            EXPECT_NE(err.str().find(r.step + h.target + ": " + h.says), std::string::npos) << err.str();
            // For --save-defaults the error output is exactly one line, prefixed by the program
            // name.
            if (std::string(r.what) == "--save-defaults") {
                EXPECT_EQ(err.str(), "panelsetup: save " + h.target + ": " + h.says + "\n")
                    << "the line carries no window title";
            }
            EXPECT_EQ(opened, 0);
            // No ".cfq" sibling is made beside a refused target, so a refusal is not turned into a
            // save under another name.
            EXPECT_FALSE(files::fileExists(h.target + ".cfq"));
            EXPECT_EQ(out.str().find("saved"), std::string::npos) << out.str();
        }
    // Neither the FIFO nor the folder was written into or replaced.
    EXPECT_EQ(std::filesystem::status("ff").type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_empty("dir"));

    // A new name gets ".cfq" and the line names it; a file already there
    // under a name without an extension is the one replaced.
    writeBytes("plain", "old");
    const struct {
        const char* given;
        const char* written;
    } sound[] = {{"backup_today", "backup_today.cfq"}, {"plain", "plain"}, {"today.cfq", "today.cfq"}};
    for (const auto& c : sound)
        for (Action action : {Action::SaveDefaults, Action::ReadTo}) {
            SCOPED_TRACE(c.given);
            bench = std::make_unique<files_test::Bench>();
            // Removes the previous case's output, and recreates "plain" below, so each run writes
            // a fresh file.
            std::filesystem::remove(c.written);
            if (std::string(c.given) == "plain")
                writeBytes("plain", "old");
            ASSERT_EQ(run(batchRequest(action, c.given)), batch_exit::Ok) << err.str();
            EXPECT_NE(out.str().find(std::string("saved ") + c.written + "\n"), std::string::npos) << out.str();
            // A full configuration was written, shown by the first phone's key.
            EXPECT_NE(readBytes(c.written).find("Form1.phone(1).Text\t"), std::string::npos);
        }
    // The existing "plain" was never turned into "plain.cfq".
    EXPECT_FALSE(files::fileExists("plain.cfq"));
}

// Two files that store the same bytes are the same configuration, however
// their values are written.
TEST_F(BatchFileChecks, DiffComparesTheValuesThePanelWouldStore)
{
    const std::string factory = files_test::fixture("factory.cfq");
    // Copies the fixture and replaces each given key's value on its line.
    auto with = [&](std::initializer_list<std::pair<const char*, const char*>> lines) {
        std::string file = factory;
        for (const auto& [key, value] : lines) {
            auto at = file.find(std::string(key) + "\t");
            file.replace(at, file.find("\r\n", at) - at, std::string(key) + "\t" + value);
        }
        return file;
    };
    // a.cfq and same.cfq write "+5"/"5", "+80"/"80" and a zero-padded "020" differently, yet the
    // test expects them equal, because the comparison is of the values the panel would store.
    writeBytes("a.cfq", with({{"Form1.Text_DS_Tmin.Text", "+5"}, {"Form1.Text_Tmax.Text", "+80"}}));
    writeBytes("same.cfq", with({{"Form1.Text_DS_Tmin.Text", "5"}, {"Form1.Text_Tmax.Text", "80"},
                                 {"Form1.Text_f_1.Text", "020"}}));
    writeBytes("other.cfq", with({{"Form1.Text_DS_Tmin.Text", "6"}}));
    auto diff = [&](const char* second) { return run(batchRequest(configurator::app::BatchRequest::Action::Diff, "a.cfq", second)); };
    EXPECT_EQ(diff("same.cfq"), batch_exit::Ok) << out.str() << err.str();
    EXPECT_NE(out.str().find("diff: настройки одинаковы\n"), std::string::npos) << out.str();
    // A single stored difference gives Differs, and the line quotes each file's text as written in
    // it.
    EXPECT_EQ(diff("other.cfq"), batch_exit::Differs) << err.str();
    EXPECT_NE(out.str().find("diff: Form1.Text_DS_Tmin.Text [РЕЖИМ, ТЕЛЕФОНЫ / внешний DS1821 / Tmin]: a.cfq \"+5\", "
                             "other.cfq \"6\"\ndiff: различаются настройки: 1\n"),
              std::string::npos)
        << out.str();
}

// A file whose lines end in NUL bytes is one line running through the whole
// file: it is not read, and the line says so in a few words, whichever the
// request.
TEST_F(BatchFileChecks, AFileWhoseLinesEndInNulBytesIsNotRead)
{
    std::string file = files_test::fixture("factory.cfq");
    // Every CRLF becomes one NUL, so the whole file is a single line beginning with the first key.
    for (std::size_t at; (at = file.find("\r\n")) != std::string::npos;)
        file.replace(at, 2, std::string(1, '\0'));
    writeBytes("nul.cfq", file);
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    using Action = configurator::app::BatchRequest::Action;
    // The same refusal for a two-file diff, a diff with the panel and a write.
    for (const configurator::app::BatchRequest& r : {batchRequest(Action::Diff, "nul.cfq", "factory.cfq"),
                                       batchRequest(Action::Diff, "nul.cfq"), batchRequest(Action::WriteFrom, "nul.cfq")}) {
        bench = std::make_unique<files_test::Bench>();
        EXPECT_EQ(run(r), batch_exit::FileProblem);
        EXPECT_NE(err.str().find(" nul.cfq: строка 1 (Form1.Text_DS_Tmin.Text): «РЕЖИМ, ТЕЛЕФОНЫ / внешний DS1821 / "
                                 "Tmin»: в значении управляющий байт 00, это не текст файла конфигурации\n"),
                  std::string::npos)
            << err.str();
        // The batch line stays short: the window's longer sentence about settings not being
        // written must not appear.
        EXPECT_EQ(err.str().find("Настройки не записаны"), std::string::npos) << err.str();
        EXPECT_EQ(opened, 0);
    }
}

// A file that carries only some settings is compared with the panel as
// --write-from would write it: over what the panel holds, so the settings
// it does not carry are the panel's, not the factory's.
TEST_F(BatchFileChecks, DiffWithThePanelComparesWhatAWriteWouldChange)
{
    // Puts the panel in a known state: DS Tmin of 7 and a first phone number.
    writeBytes("panel.cfq", "Form1.Text_DS_Tmin.Text\t7\r\nForm1.phone(1).Text\t+380671234567\r\n");
    ASSERT_EQ(run(batchRequest(configurator::app::BatchRequest::Action::WriteFrom, "panel.cfq")), batch_exit::Ok) << err.str();
    bench = files_test::replugged(*bench);

    // The partial file carries only DS Tmin; laid over the panel its missing phone comes from the
    // panel, so nothing differs, and the diff writes nothing.
    writeBytes("partial.cfq", "Form1.Text_DS_Tmin.Text\t7\r\n");
    EXPECT_EQ(run(batchRequest(configurator::app::BatchRequest::Action::Diff, "partial.cfq")), batch_exit::Ok) << out.str();
    EXPECT_NE(out.str().find("diff: настройки одинаковы\n"), std::string::npos) << out.str();
    EXPECT_EQ(bench->panel.writesStored(), 0);
    bench = files_test::replugged(*bench);

    writeBytes("partial.cfq", "Form1.Text_DS_Tmin.Text\t9\r\n");
    // With 9 against the panel's 7 the run reports Differs and exactly one differing setting,
    // quoting the panel's value under the name "panel".
    EXPECT_EQ(run(batchRequest(configurator::app::BatchRequest::Action::Diff, "partial.cfq")), batch_exit::Differs) << err.str();
    EXPECT_NE(out.str().find("diff: Form1.Text_DS_Tmin.Text [РЕЖИМ, ТЕЛЕФОНЫ / внешний DS1821 / Tmin]: partial.cfq "
                             "\"9\", panel \"7\"\ndiff: различаются настройки: 1\n"),
              std::string::npos)
        << out.str();
}

}  // namespace hostile_files_test

namespace hostile_files_test {

// The caption file and the logo are read at every start: one that is no
// file of its kind is named in the start-up's message and left as it is.
TEST(StartUpFiles, ACaptionFileOrLogoThatIsNoFileIsNamedAndKept)
{
    struct Case {
        const char* name;
        std::uintmax_t most;
    };
    // The caption file and the logo are each checked against their own size limit.
    const Case files[] = {{configurator::files::kCaptionFileName, files::kMaxCaptionFileBytes},
                          {"logo.jpg", ui::Picture::MaxFileBytes}};
    for (const Case& file : files)
        for (support::Hostile kind : support::AllHostile) {
            // A missing file is skipped.
            if (kind == support::Hostile::Missing)
                continue;  // the first start, told elsewhere
            // Each case starts from a fresh ready folder, and the real file is removed so the
            // hostile one can take its name.
            support::WorkFolder folder(support::readyFolder());
            std::filesystem::remove(file.name);
            const HostileFile f = support::makeHostile(kind, file.name, file.most);
            SCOPED_TRACE(std::string(file.name) + ", " + f.what);
            // symlink_status records the entry itself, a link rather than what it leads to, so the
            // check below shows start-up neither replaced nor removed it.
            const auto kept = std::filesystem::symlink_status(file.name).type();
            support::Program program;
            withoutHangingOn(file.name, [&] { program.start(); });
            // Start-up reports the file in exactly one message, with the critical icon.
            ASSERT_EQ(program.host.messages.size(), 1u);
            EXPECT_EQ(program.host.messages[0].text.substr(0, f.says.size()), f.says);
            EXPECT_EQ(program.host.messages[0].icon, platform::MessageIcon::Critical);
            EXPECT_EQ(std::filesystem::symlink_status(file.name).type(), kept);
        }
}

}  // namespace hostile_files_test

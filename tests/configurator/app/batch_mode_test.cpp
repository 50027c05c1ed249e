/*
 * Runs configurator::app::runBatch end to end against a simulated panel on a Bench: reading to a
 * file, writing from one, saving the factory defaults and writing the caption file. Each goes
 * through BatchTest::run with a fixed clock and regional settings and captured out and err
 * streams. The failing cases check that each failure ends with its own exit code and message while
 * the panel's image is left unchanged and never written. parseBatchArguments is checked on its
 * own, and the last test gives runBatch a follower that keeps a BookKeeper alive for each run so
 * that the book records what the batch did.
 */
#include <sstream>

#include "configurator/app/batch_mode.h"
#include "configurator/app/backups.h"
#include "configurator/book/book_keeper.h"
#include "configurator/book/book_opening.h"
#include "configurator/files/files_fixture.h"
#include "panel_bench.h"
#include "platform/forwarding_serial_port.h"
#include "sim/panel.h"
#include "sim/simulated_port.h"

namespace batch_mode_test {

using configurator::app::BatchRequest;
using files_test::readBytes;
using files_test::writeBytes;
namespace batch_exit = configurator::app::batch_exit;

// The port of the computer with one byte of the configuration write
// damaged on its way, so that the panel's checksum fails.
class DamagingPort : public platform::ForwardingSerialPort {
public:
    using ForwardingSerialPort::ForwardingSerialPort;
    // bytes is const, so a copy is changed and forwarded.
    void write(const platform::Bytes& bytes) override
    {
        platform::Bytes out = bytes;
        for (auto& b : out) {
            // The write command ends with 0A 0C 0E; the 100th byte after it is damaged.
            recent_ = (recent_ << 8 | b) & 0xFFFFFF;
            // The count is checked before the marker, so the marker's last byte sets afterCommand_
            // to 0 and the next byte counts as 1; the 100th byte after it has its low bit flipped.
            // The count goes on rising past 100, so one byte is damaged per marker seen.
            if (afterCommand_ >= 0 && ++afterCommand_ == 100)
                b ^= 0x01;
            if (recent_ == 0x0A0C0E)
                afterCommand_ = 0;
        }
        ForwardingSerialPort::write(out);
    }

private:
    unsigned recent_ = 0;
    // -1 until the marker is seen, so nothing sent before the write command is damaged.
    int afterCommand_ = -1;
};

using files_test::Bench;

class BatchTest : public ::testing::Test {
protected:
    // Both streams are emptied first so each run's output is checked on its own; a test may pass
    // its own port in place of the bench's.
    int run(BatchRequest::Action action, const std::string& file, platform::SerialPort* port = nullptr)
    {
        out.str("");
        err.str("");
        // Every request names the same port, which the output and messages checked below repeat.
        BatchRequest request{.action = action, .file = file, .port = "/dev/ttyPANEL"};
        return configurator::app::runBatch(request, bench->loop, port ? *port : bench->port, clock, regional, out, err);
    }
    // The next run finds the panel as just switched on, the port closed.
    void replug() { bench = files_test::replugged(*bench); }

    static std::string replaceLine(std::string file, const std::string& key, const std::string& value)
    {
        // Finds the key's line by "key\t" and replaces everything up to the line's CRLF; the CRLF
        // itself stays.
        auto at = file.find(key + "\t");
        EXPECT_NE(at, std::string::npos) << key;
        auto end = file.find("\r\n", at);
        file.replace(at, end - at, key + "\t" + value);
        return file;
    }

    support::WorkFolder folder;
    // A new Bench per test; replug and the failure cases replace it.
    std::unique_ptr<Bench> bench = std::make_unique<Bench>();
    platform::FixedClock clock;
    platform::FixedRegional regional;
    std::ostringstream out, err;
};

TEST_F(BatchTest, ReadChangeWriteAndReadAgainShowsTheChange)
{
    // A panel that holds the factory configuration.
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    // Writing the factory file first puts the panel in a known configuration.
    ASSERT_EQ(run(BatchRequest::Action::WriteFrom, "factory.cfq"), batch_exit::Ok) << err.str();
    replug();

    ASSERT_EQ(run(BatchRequest::Action::ReadTo, "first.cfq"), batch_exit::Ok) << err.str();
    EXPECT_NE(out.str().find("connect /dev/ttyPANEL\nlink: прибор ответил\nread: L    OK\nsaved first.cfq\n"),
              std::string::npos)
        << out.str();
    std::string first = readBytes("first.cfq");
    // The saved read holds 198 line ends.
    ASSERT_EQ(std::count(first.begin(), first.end(), '\n'), 198);
    EXPECT_NE(first.find("Form1.Text_z(0).Text\tDver\r\n"), std::string::npos);

    // Two settings changed, a text and a number, then written back to the panel.
    std::string changed = replaceLine(first, "Form1.Text_z(0).Text", "Door");
    changed = replaceLine(changed, "Form1.Text_charge1.Text", "500");
    writeBytes("changed.cfq", changed);
    replug();
    ASSERT_EQ(run(BatchRequest::Action::WriteFrom, "changed.cfq"), batch_exit::Ok) << err.str();
    EXPECT_NE(out.str().find("load changed.cfq\nwrite: S    OK\n"), std::string::npos) << out.str();
    EXPECT_EQ(bench->panel.writesStored(), 1);

    replug();
    ASSERT_EQ(run(BatchRequest::Action::ReadTo, "again.cfq"), batch_exit::Ok) << err.str();
    std::string again = readBytes("again.cfq");
    EXPECT_NE(again.find("Form1.Text_z(0).Text\tDoor\r\n"), std::string::npos);
    EXPECT_NE(again.find("Form1.Text_charge1.Text\t500\r\n"), std::string::npos);
    // The read-back file equals the written one byte for byte.
    EXPECT_EQ(again, changed);
}

TEST_F(BatchTest, SaveDefaultsNeedsNoPanelAndGivesTheFactoryFile)
{
    ASSERT_EQ(run(BatchRequest::Action::SaveDefaults, "factory.cfq"), batch_exit::Ok) << err.str();
    EXPECT_EQ(readBytes("factory.cfq"), files_test::fixture("factory.cfq"));
    // No panel is needed: it hears nothing, and no caption file is made alongside.
    EXPECT_TRUE(bench->panel.heard().empty());
    EXPECT_FALSE(std::filesystem::exists(configurator::files::kCaptionFileName));
}

TEST_F(BatchTest, WriteCaptionsGivesTheFirstStartCaptionFileAndNeedsNoPanel)
{
    ASSERT_EQ(run(BatchRequest::Action::WriteCaptions, ""), batch_exit::Ok) << err.str();
    EXPECT_EQ(readBytes(configurator::files::kCaptionFileName), files_test::fixture("default_captions.txt"));
    EXPECT_NE(out.str().find("captions: записан q_c_RZ4_5.txt\n"), std::string::npos) << out.str();
    EXPECT_TRUE(bench->panel.heard().empty());

    // An edited file is replaced by the window's own captions: the request
    // is how a user gets the default file back.
    writeBytes(configurator::files::kCaptionFileName, "Form1.Cmd_ath.Caption\tHang up\r\n");
    ASSERT_EQ(run(BatchRequest::Action::WriteCaptions, ""), batch_exit::Ok) << err.str();
    EXPECT_EQ(readBytes(configurator::files::kCaptionFileName), files_test::fixture("default_captions.txt"));
}

TEST_F(BatchTest, WriteCaptionsIntoAFolderThatRefusesIsAFileProblem)
{
    std::filesystem::create_directory(configurator::files::kCaptionFileName);  // a folder stands where the file should go
    EXPECT_EQ(run(BatchRequest::Action::WriteCaptions, ""), batch_exit::FileProblem) << out.str();
    // The caption file's name starts the error message on err.
    EXPECT_NE(err.str().find("captions q_c_RZ4_5.txt: "), std::string::npos) << err.str();
}

TEST_F(BatchTest, FailuresEndWithTheirOwnCodeAndMessage)
{
    // Makes an arrange step that writes the given bytes as out.cfq, the file every case reads or
    // writes.
    auto file = [](std::string bytes) { return [bytes](Bench&) { writeBytes("out.cfq", bytes); }; };
    struct Case {
        const char* name;
        std::function<void(Bench&)> arrange;
        BatchRequest::Action action;
        int code;
        const char* message;
        bool panelHeardAnything;
    };
    const Case cases[] = {
        {"silent panel", [](Bench& b) { b.panel.silent = true; }, BatchRequest::Action::ReadTo,
         batch_exit::NoAnswer, "link: прибор не ответил за 20 с", false},
        {"checksum mismatch", [](Bench& b) { b.panel.badDumpChecksum = true; }, BatchRequest::Action::ReadTo,
         batch_exit::BadChecksum, "read: контрольная сумма не совпала", true},
        // The read ends at a value the window refuses: half the settings
        // are the panel's, the rest the window's, and nothing may be saved.
        {"setting the window refuses", [](Bench& b) { b.panel.image[343] = 16; }, BatchRequest::Action::ReadTo,
         batch_exit::ProgramError, "read, ничего не сохранено: ", true},
        {"port cannot open", [](Bench& b) { b.port.failOpen(8010, "Port open failed"); },
         BatchRequest::Action::ReadTo, batch_exit::PortProblem, "Port open failed", false},
        {"missing file", [](Bench&) {}, BatchRequest::Action::WriteFrom, batch_exit::FileProblem,
         "check out.cfq: Файл не найден", false},
        {"damaged file", file("Form1.Combo_out1.ListIndex\tx\r\n"), BatchRequest::Action::WriteFrom,
         batch_exit::FileProblem,
         "строка 1 (Form1.Combo_out1.ListIndex): «ВХОДЫ И ВЫХОДЫ / выход 1 / режим»: значение \"x\" — не число; "
         "допустимо: номер пункта списка от 0 до 15",
         false},
        {"empty file", file(""), BatchRequest::Action::WriteFrom, batch_exit::FileProblem,
         "check out.cfq: в файле нет ни одной настройки конфигурации", false},
        {"binary file", file(std::string("\xFF\xD8\x00\x10JFIF\x00\x01\t\x02\x03", 13)),
         BatchRequest::Action::WriteFrom, batch_exit::FileProblem, "нет ни одной настройки", false},
        {"text without a known key", file("[settings]\r\ncolour\tred\r\nForm1.text_topic.Text\tx\r\n"),
         BatchRequest::Action::WriteFrom, batch_exit::FileProblem, "нет ни одной настройки", false},
        {"value the image cannot hold",
         file("Form1.Text_topic.Text\tx\r\nForm1.Text_DS_Tmin.Text\tabc\r\nForm1.Check_ring3.Value\t1\r\n"),
         BatchRequest::Action::WriteFrom, batch_exit::FileProblem,
         "check out.cfq: строка 2 (Form1.Text_DS_Tmin.Text): Настройки не записаны", false},
        {"text longer than its room", file("Form1.Text_ip.Text\t" + std::string(40, '1') + "\r\n"),
         BatchRequest::Action::WriteFrom, batch_exit::FileProblem, "строка 1 (Form1.Text_ip.Text)", false},
        {"checksum mismatch before a write",
         [](Bench& b) {
             b.panel.badDumpChecksum = true;
             writeBytes("out.cfq", "Form1.Check_ring3.Value\t1\r\n");
         },
         BatchRequest::Action::WriteFrom, batch_exit::BadChecksum, "read: контрольная сумма не совпала, ничего не записано", true},
        {"no configuration before a write",
         [](Bench& b) {
             b.panel.ignoresRead = true;
             writeBytes("out.cfq", "Form1.Check_ring3.Value\t1\r\n");
         },
         BatchRequest::Action::WriteFrom, batch_exit::NoAnswer, "read: настройки от прибора не пришли", true},
        {"panel gone during its dump", [](Bench& b) { b.panel.vanishInDumpAfter = 400; },
         BatchRequest::Action::ReadTo, batch_exit::PortProblem, "Связь с прибором потеряна: порт /dev/ttyPANEL",
         true},
        {"panel gone during the write",
         [](Bench& b) {
             b.panel.vanishInWriteAfter = 200;
             writeBytes("out.cfq", "Form1.Check_ring3.Value\t1\r\n");
         },
         BatchRequest::Action::WriteFrom, batch_exit::PortProblem, "Связь с прибором потеряна: порт /dev/ttyPANEL", true},
    };
    // Each case runs on a fresh Bench with its panel image kept, so after the run the image can be
    // shown untouched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bench = std::make_unique<Bench>();
        c.arrange(*bench);
        const sim::Panel::Image before = bench->panel.image;
        EXPECT_EQ(run(c.action, "out.cfq"), c.code) << out.str() << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // A failed read must not leave a partial file.
        if (c.action == BatchRequest::Action::ReadTo) {
            EXPECT_FALSE(std::filesystem::exists("out.cfq"));
        }
        // Cases that fail before the port is used leave the panel hearing nothing.
        EXPECT_EQ(bench->panel.heard().empty(), !c.panelHeardAnything);
        for (const auto& h : bench->panel.heard())
            EXPECT_NE(h.command, "write");
        EXPECT_EQ(bench->panel.image, before);
        // out.cfq is removed after each case, so a later case that needs it missing, such as
        // "missing file", does not find one.
        std::filesystem::remove("out.cfq");
    }
}

TEST_F(BatchTest, FilesWithOtherLineEndsOrOnlySomeSettingsAreWritten)
{
    const std::string factory = files_test::fixture("factory.cfq");
    // The factory file with ring 3 switched off; every case expects that bit cleared after the
    // write.
    const std::string ring3Off = replaceLine(factory, "Form1.Check_ring3.Value", "0");
    auto withEnds = [&](const std::string& end) {
        std::string bytes;
        // Cuts the file at each CRLF and ends every line with end instead.
        for (std::size_t at = 0, next; at < ring3Off.size(); at = next + 2) {
            next = ring3Off.find("\r\n", at);
            bytes += ring3Off.substr(at, next - at) + end;
        }
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::uint8_t ring3Bit;  // bit 2 of image offset 9
    } cases[] = {
        {"lone CR", withEnds("\r"), 0},
        {"lone LF", withEnds("\n"), 0},
        {"one setting of an older file", "Form1.Check_ring3.Value\t0\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bench = std::make_unique<Bench>();
        // The fresh panel has the bit set, so finding it cleared shows the file was written.
        ASSERT_NE(bench->panel.image[9] & 0x04, 0);
        writeBytes("in.cfq", c.bytes);
        EXPECT_EQ(run(BatchRequest::Action::WriteFrom, "in.cfq"), batch_exit::Ok) << out.str() << err.str();
        EXPECT_EQ(bench->panel.writesStored(), 1);
        EXPECT_EQ(bench->panel.image[9] & 0x04, c.ring3Bit);
    }
}

TEST_F(BatchTest, RefusedWriteIsReported)
{
    writeBytes("in.cfq", files_test::fixture("factory.cfq"));
    // Forwards to the bench's port, damaging one byte of the configuration write.
    DamagingPort damaging(bench->port);
    EXPECT_EQ(run(BatchRequest::Action::WriteFrom, "in.cfq", &damaging), batch_exit::WriteRefused) << err.str();
    // After S the panel answers ":- (" where a stored write gets "OK".
    EXPECT_NE(out.str().find("write: S    :- (\n"), std::string::npos) << out.str();
    EXPECT_EQ(bench->panel.writesRefused(), 1);
}

TEST(BatchArguments, AskForOneActionWithItsFileAndPort)
{
    struct Case {
        std::vector<std::string> args;
        bool wanted;
        const char* error;  // empty: a request
    } cases[] = {
        {{}, false, ""},
        {{"--port", "/dev/ttyUSB0", "--connect"}, false, ""},
        {{"--port", "/dev/ttyUSB0", "--read-to", "a.cfq"}, true, ""},
        {{"--write-from", "a.cfq", "--port", "/dev/ttyUSB0"}, true, ""},
        {{"--save-defaults", "a.cfq"}, true, ""},
        {{"--write-captions"}, true, ""},
        {{"--log", "session.log", "--connect"}, false, ""},
        {{"--log", "--read-to", "--port", "p"}, true, "--log: не указано значение"},
        {{"--port", "p", "--log"}, true, "--log: не указано значение"},
        {{"--write-captions", "--save-defaults", "a.cfq"}, true, "только одно"},
        {{"--read-to", "a.cfq"}, true, "требуют --port"},
        {{"--read-to"}, true, "--read-to: не указано значение"},
        {{"--read-to", "a.cfq", "--save-defaults", "b.cfq", "--port", "p"}, true, "только одно"},
        // A run without a window works over the cable: the modem's options
        // are refused, not passed by.
        {{"--port", "p", "--csd", "--dial", "0671234567", "--read-to", "a.cfq"}, true, "только в окне"},
        {{"--port", "p", "--csd", "--info"}, true, "только в окне"},
        {{"--port", "p", "--csd", "--dial", "0671234567", "--connect"}, false, ""},
    };
    // --connect alone, even with --csd and --dial, asks for no batch action. An option followed by
    // another option, as "--log --read-to", counts as a missing value rather than taking the
    // option as a file name.
    for (const Case& c : cases) {
        auto parsed = configurator::app::parseBatchArguments(c.args);
        EXPECT_EQ(parsed.wanted(), c.wanted);
        if (std::string(c.error).empty())
            EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        else
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }

    // The session log's file is never taken for a request's.
    auto parsed = configurator::app::parseBatchArguments({"--log", "s.log", "--port", "p", "--read-to", "a.cfq"});
    ASSERT_TRUE(parsed.request);
    EXPECT_EQ(parsed.request->logFile, "s.log");
    EXPECT_EQ(parsed.request->file, "a.cfq");
}

// The book of panels follows runs without a window as it follows the
// window: a read and a write (with the backup before it) are kept in the
// panel's history; a book that cannot be opened is said on the error
// stream and the request still does what it was asked.
TEST_F(BatchTest, TheBookKeepsTheReadsAndWritesOfARunAndABrokenBookStopsNone)
{
    struct Case {
        const char* name;
        bool bookBroken;
    } cases[] = {{"a book", false}, {"a book that is a folder", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The book file sits beside the default backup folder; it is removed first so each case
        // starts without one.
        const std::filesystem::path backups = configurator::app::defaultBackupFolder();
        const std::filesystem::path bookFile = configurator::book::bookFileBeside(backups);
        std::filesystem::remove_all(bookFile);
        // A folder holding another folder stands where the book file should be, so it cannot be
        // opened as a database.
        if (c.bookBroken)
            std::filesystem::create_directories(bookFile / "not a database");
        // Called with each run's configurator and its error stream; the returned shared_ptr<void>
        // owns the BookKeeper and keeps it alive through the run, and tellBy sends its messages to
        // err prefixed "book: ".
        const configurator::app::RunFollower keep = [&](configurator::app::Configurator& run, std::ostream& said) {
            auto keeper = std::make_shared<configurator::book::BookKeeper>(run, bookFile);
            keeper->tellBy([&said](const std::string& text) { said << "book: " << text << "\n"; });
            return std::shared_ptr<void>(keeper);
        };
        // Like run, but passes the follower and replugs after each run.
        auto runKept = [&](BatchRequest::Action action, const std::string& file) {
            out.str("");
            err.str("");
            BatchRequest request{.action = action, .file = file, .port = "/dev/ttyPANEL"};
            const int code = configurator::app::runBatch(request, bench->loop, bench->port, clock, regional, out, err,
                                                         {}, {}, keep);
            replug();
            return code;
        };

        ASSERT_EQ(runKept(BatchRequest::Action::ReadTo, "read.cfq"), batch_exit::Ok) << err.str();
        // Only the broken book says anything, and the read still ends Ok.
        EXPECT_EQ(err.str().find("book: ") != std::string::npos, c.bookBroken) << err.str();
        // The write from the file just read still succeeds with a broken book.
        ASSERT_EQ(runKept(BatchRequest::Action::WriteFrom, "read.cfq"), batch_exit::Ok) << err.str();
        if (c.bookBroken)
            continue;
        // Opens the book afresh, beside the same backup folder and at the fixed clock's time, to
        // read what the runs recorded.
        auto opened = configurator::book::openBook(bookFile, configurator::app::BackupFolder(backups), clock.now());
        std::vector<book::EntryKind> kinds;
        for (const book::Entry& e : opened.book->history("Q0012345"))
            kinds.push_back(e.kind);
        // Newest first: the write, its backup and the read before it; the
        // first run's file saved and its read.
        EXPECT_EQ(kinds, (std::vector<book::EntryKind>{book::EntryKind::Write, book::EntryKind::Backup,
                                                        book::EntryKind::Read, book::EntryKind::FileSave,
                                                        book::EntryKind::Read}));
    }
}

}  // namespace batch_mode_test

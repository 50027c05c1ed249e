/*
 * Tests the safety steps of a batch write. Before writing, the run reads the panel's configuration
 * and keeps a copy in the backup folder, named from the serial number and the clock's time. It
 * refuses with BackupFailed when no copy can be kept unless told --no-backup, and it stops before
 * the backup when the read fails. The fixture runs app::runBatch against a simulated bench with a
 * fixed clock, capturing standard output and errors. Between runs each test swaps in a replugged
 * bench.
 */
#include <sstream>

#include "app/batch_mode.h"
#include "platform/error.h"
#include "files_fixture.h"
#include "panel_bench.h"

namespace {

namespace fs = std::filesystem;
using app::BatchRequest;
using files_test::readBytes;
using files_test::writeBytes;
namespace batch_exit = app::batch_exit;

class BatchSafetyTest : public ::testing::Test {
protected:
    // Clears both streams so that each check sees only this run's text, and fills in the port so
    // that callers need not.
    int run(BatchRequest request)
    {
        out.str("");
        err.str("");
        request.port = "/dev/ttyPANEL";
        return app::runBatch(request, bench->loop, bench->port, clock, regional, out, err);
    }
    static BatchRequest writeFrom(const std::string& file, bool noBackup = false)
    {
        BatchRequest r{BatchRequest::Action::WriteFrom, file};
        r.noBackup = noBackup;
        return r;
    }
    // A panel that holds a configuration other than the factory one.
    void panelHoldsChangedConfiguration()
    {
        // Changes one value of the factory file, Text_len_beep from 60 to 75, so the panel's
        // configuration differs from the factory one and a copy of it can be told apart from the
        // file written later.
        std::string changed = files_test::fixture("factory.cfq");
        auto at = changed.find("Form1.Text_len_beep.Text\t60");
        changed.replace(at, std::string("Form1.Text_len_beep.Text\t60").size(), "Form1.Text_len_beep.Text\t75");
        writeBytes("changed.cfq", changed);
        // Written with noBackup, so this setup leaves nothing in the backup folder.
        ASSERT_EQ(run(writeFrom("changed.cfq", true)), batch_exit::Ok) << err.str();
        // The panel keeps what was written (the copy later shows 75), while writesStored counts
        // from zero again on the new bench.
        bench = files_test::replugged(*bench);
    }
    void blockBackupFolder()
    {
        // A plain file named panelsetup in the data folder keeps the backup folder from being
        // made, and the test expects PathNotFound.
        fs::create_directories(folder.dataFolder());
        writeBytes(folder.dataFolder() / "panelsetup", "a file");
    }

    support::WorkFolder folder;
    // Held by pointer so it can be replaced by the replugged bench.
    std::unique_ptr<files_test::Bench> bench = std::make_unique<files_test::Bench>();
    // Its time appears in the backup file's name after the serial number.
    platform::FixedClock clock{{2026, 12, 12, 14, 15, 2}};
    platform::FixedRegional regional;
    std::ostringstream out, err;
};

TEST_F(BatchSafetyTest, WriteLeavesACopyOfTheConfigurationReadBeforeIt)
{
    panelHoldsChangedConfiguration();
    // A separate read of the panel's configuration, kept to compare with the backup that the write
    // makes later.
    ASSERT_EQ(run({BatchRequest::Action::ReadTo, "before.cfq"}), batch_exit::Ok) << err.str();
    bench = files_test::replugged(*bench);

    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    ASSERT_EQ(run(writeFrom("factory.cfq")), batch_exit::Ok) << err.str();
    const fs::path copy = folder.backupFolder() / "Q0012345-2026-12-12-141502.cfq";
    // The backup line comes before load and write, so the copy is kept before anything goes to the
    // panel.
    EXPECT_NE(out.str().find("backup: " + copy.string() + "\nload factory.cfq\nwrite: S    OK\n"), std::string::npos) << out.str();
    // Byte for byte the copy is what the panel held before the write, including the changed value
    // 75.
    EXPECT_EQ(readBytes(copy), readBytes("before.cfq"));
    EXPECT_NE(readBytes(copy).find("Form1.Text_len_beep.Text\t75\r\n"), std::string::npos);
    EXPECT_EQ(bench->panel.writesStored(), 1);
}

TEST_F(BatchSafetyTest, WriteRefusesWhenNoCopyCanBeKeptUnlessToldToGoWithout)
{
    panelHoldsChangedConfiguration();
    blockBackupFolder();
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));

    EXPECT_EQ(run(writeFrom("factory.cfq")), batch_exit::BackupFailed) << out.str();
    EXPECT_NE(err.str().find("backup: " + platform::describe(platform::errc::PathNotFound)), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(folder.backupFolder().string()), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("--no-backup"), std::string::npos) << err.str();
    EXPECT_EQ(bench->panel.writesStored(), 0);
    // No write command reached the panel at all, not only none stored.
    for (const auto& h : bench->panel.heard())
        EXPECT_NE(h.command, "write");

    bench = files_test::replugged(*bench);
    // After a replug, the same write with noBackup goes through and reports that no copy was kept.
    EXPECT_EQ(run(writeFrom("factory.cfq", true)), batch_exit::Ok) << err.str();
    EXPECT_NE(out.str().find("backup: none (--no-backup)\n"), std::string::npos) << out.str();
    EXPECT_EQ(bench->panel.writesStored(), 1);
}

TEST_F(BatchSafetyTest, WriteAfterAFailedReadEndsBeforeTheBackupAndWritesNothing)
{
    // The dump arrives with a wrong checksum, so the read that precedes every write fails.
    bench->panel.badDumpChecksum = true;
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    EXPECT_EQ(run(writeFrom("factory.cfq")), batch_exit::BadChecksum) << err.str();
    EXPECT_NE(out.str().find("read: L    :- (\n"), std::string::npos) << out.str();
    // The run ends before the backup step: there is no backup line, no folder is made and nothing
    // is written.
    EXPECT_EQ(out.str().find("backup:"), std::string::npos) << out.str();
    EXPECT_EQ(bench->panel.writesStored(), 0);
    EXPECT_FALSE(fs::exists(folder.backupFolder()));
}

TEST(BatchSafetyArguments, OptionsGoWithTheActionsTheyServe)
{
    const struct {
        std::vector<std::string> args;
        // A non-empty text must appear in the parse error.
        const char* error;  // empty: a request
    } cases[] = {
        {{"--port", "p", "--write-from", "a.cfq", "--no-backup"}, ""},
        {{"--port", "p", "--read-to", "a.cfq", "--no-backup"}, "--no-backup goes with --write-from"},
    };
    for (const auto& c : cases) {
        auto parsed = app::parseBatchArguments(c.args);
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(parsed.request) << parsed.error;
        } else {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
    // The flag parsed from the arguments reaches the request.
    EXPECT_TRUE(app::parseBatchArguments({"--port", "p", "--write-from", "a.cfq", "--no-backup"}).request->noBackup);
}

}  // namespace

/*
 * Checks the permissions the configurator gives the files it writes, under a umask of 022 set for
 * each test. Each test runs batch actions against a simulated panel bench and reads the mode bits
 * back with stat. Backups, their folders, saved configurations, HTML summaries and the session log
 * must come out 0700 or 0600, while the caption file keeps the umask's 0644. Files and folders
 * opened wider beforehand must be narrowed too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

#include "configurator/app/backups.h"
#include "configurator/app/batch_mode.h"
#include "configurator/files/files_fixture.h"
#include "panel_bench.h"
#include "platform/private_files.h"
#include "platform/session_log.h"

namespace private_files_test {

namespace fs = std::filesystem;
using configurator::app::BatchRequest;
namespace batch_exit = configurator::app::batch_exit;

// The umask most systems give their users, for the length of a test.
class UsualUmask {
public:
    // umask returns the old mask, which the destructor puts back so later tests in the same
    // process keep their own mask.
    UsualUmask() : previous_(::umask(022)) {}
    ~UsualUmask() { ::umask(previous_); }

private:
    mode_t previous_;
};

unsigned modeOf(const fs::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so a folder compares as plain 0700.
    return st.st_mode & 07777;
}

// Whatever holds owners' numbers and codes is the user's alone under the
// usual umask: the backups and their folders, the session log, the
// configurations and summaries saved. The caption file holds none and
// follows the umask.
class PrivateFiles : public ::testing::Test {
protected:
    static BatchRequest request(BatchRequest::Action action, const std::string& file)
    {
        BatchRequest r;
        r.action = action;
        r.file = file;
        return r;
    }
    int run(BatchRequest request)
    {
        // Only a write to the panel is given a port name; the other actions run without one.
        if (request.action == BatchRequest::Action::WriteFrom)
            request.port = "/dev/ttyPANEL";
        return configurator::app::runBatch(request, bench->loop, bench->port, clock, regional, out, err);
    }

    support::WorkFolder folder;
    // Members are built in declaration order, so the umask is set after the work folder and before
    // the bench. They are destroyed in reverse order, so the mask is restored after the bench is
    // gone and before the folder.
    UsualUmask umask;
    std::unique_ptr<files_test::Bench> bench = std::make_unique<files_test::Bench>();
    platform::FixedClock clock{{2026, 12, 12, 14, 15, 2}};
    platform::FixedRegional regional;
    std::ostringstream out, err;
};

TEST_F(PrivateFiles, BackupsAndTheFoldersMadeForThemAreTheOwnersAlone)
{
    files_test::writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    // The data folder must not exist yet, so the modes checked below belong to folders the write
    // made.
    ASSERT_FALSE(fs::exists(folder.dataFolder()));
    ASSERT_EQ(run(request(BatchRequest::Action::WriteFrom, "factory.cfq")), batch_exit::Ok) << err.str();
    for (const fs::path& made : {folder.dataFolder(), folder.dataFolder() / "panelsetup", folder.backupFolder()})
        EXPECT_EQ(modeOf(made), 0700u) << made;
    ASSERT_EQ(std::distance(fs::directory_iterator(folder.backupFolder()), {}), 1);
    for (const auto& copy : fs::directory_iterator(folder.backupFolder()))
        EXPECT_EQ(modeOf(copy.path()), 0600u) << copy.path();

    // Settings kept before a connect go the same way.
    const fs::path unsent =
        configurator::app::BackupFolder(folder.backupFolder()).saveUnsent({2026, 12, 12, 14, 16, 0}, "Form1.phone(1).Text\t+380\r\n");
    EXPECT_EQ(modeOf(unsent), 0600u);
}

TEST_F(PrivateFiles, AFolderLeftOpenByAnEarlierVersionIsClosed)
{
    fs::create_directories(folder.backupFolder());
    // Both folders are opened to 0755 first; only the one passed to makePrivateFolders is expected
    // back at 0700.
    fs::permissions(folder.backupFolder(), fs::perms(0755));
    fs::permissions(folder.dataFolder() / "panelsetup", fs::perms(0755));
    platform::makePrivateFolders(folder.backupFolder().string());
    EXPECT_EQ(modeOf(folder.backupFolder()), 0700u);
    EXPECT_EQ(modeOf(folder.dataFolder() / "panelsetup"), 0755u) << "only the folder asked for is narrowed";
}

TEST_F(PrivateFiles, SavedConfigurationsAndSummariesAreTheOwnersAloneAndTheCaptionFileIsNot)
{
    files_test::writeBytes("old.cfq", "earlier");
    // The existing file is opened to 0644 first, so the second save checks that replacing it
    // narrows its mode rather than keeping it.
    fs::permissions("old.cfq", fs::perms(0644));
    ASSERT_EQ(run(request(BatchRequest::Action::SaveDefaults, "new.cfq")), batch_exit::Ok) << err.str();
    ASSERT_EQ(run(request(BatchRequest::Action::SaveDefaults, "old.cfq")), batch_exit::Ok) << err.str();
    EXPECT_EQ(modeOf("new.cfq"), 0600u);
    EXPECT_EQ(modeOf("old.cfq"), 0600u) << "a saved configuration is private also where it replaces an open file";

    BatchRequest summary = request(BatchRequest::Action::Summary, "new.cfq");
    summary.htmlFile = "summary.html";
    // A summary of the saved defaults ends with the warnings exit code, yet its HTML file is still
    // written private.
    ASSERT_EQ(run(summary), batch_exit::Warns) << err.str();
    EXPECT_EQ(modeOf("summary.html"), 0600u);

    ASSERT_EQ(run(request(BatchRequest::Action::WriteCaptions, "")), batch_exit::Ok) << err.str();
    // 0644 is what umask 022 leaves, showing that no narrowing is applied to this file.
    EXPECT_EQ(modeOf(configurator::files::kCaptionFileName), 0644u);
}

TEST_F(PrivateFiles, TheSessionLogIsTheOwnersAlone)
{
    platform::VirtualEventLoop loop;
    sim::Panel panel{loop};
    sim::SimulatedPort line{loop, panel};
    { platform::SessionLog log(line, "new.log", "panelsetup"); }
    EXPECT_EQ(modeOf("new.log"), 0600u);

    files_test::writeBytes("old.log", "an earlier session\n");
    fs::permissions("old.log", fs::perms(0644));
    { platform::SessionLog log(line, "old.log", "panelsetup"); }
    EXPECT_EQ(modeOf("old.log"), 0600u);
    // The earlier text stays at the front, so reopening narrows the mode without truncating the
    // file.
    EXPECT_TRUE(files_test::readBytes("old.log").starts_with("an earlier session\n"));
}

}  // namespace private_files_test

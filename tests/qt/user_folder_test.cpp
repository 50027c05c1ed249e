#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "qt/user_folder.h"
#include "qt_app.h"
#include "support/work_folder.h"

namespace user_folder_test {

namespace fs = std::filesystem;

unsigned modeOf(const fs::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// The user folder holds the program's backups: under the usual umask it is
// made, or narrowed when an earlier version left it open, the user's alone.
TEST(UserFolder, IsTheUsersAloneUnderTheUsualUmask)
{
    qtApp();
    support::WorkFolder folder;
    const mode_t previous = ::umask(022);
    for (bool existedOpen : {false, true}) {
        SCOPED_TRACE(existedOpen ? "left open" : "new");
        const fs::path user = folder.dataFolder() / "panelsetup";
        if (existedOpen) {
            fs::permissions(user, fs::perms(0755));
        } else {
            ASSERT_FALSE(fs::exists(folder.dataFolder()));
        }
        EXPECT_EQ(qt::enterUserFolder("panelsetup").toStdString(), "");
        EXPECT_EQ(fs::current_path(), user);
        fs::current_path(folder.path());
        EXPECT_EQ(modeOf(user), 0700u);
        EXPECT_EQ(modeOf(folder.dataFolder()), 0700u) << "made for it";
    }
    ::umask(previous);
}

}  // namespace user_folder_test

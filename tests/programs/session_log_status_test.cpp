#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "programs/run_program.h"
#include "support/work_folder.h"

namespace session_log_status_test {

unsigned modeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// A run without a window whose session log cannot be written to its end
// says so and ends with the log's own status once its task is done; a task
// that failed keeps its status. The files it writes under the usual umask
// are the user's alone.
TEST(SessionLogStatus, ARunWhoseLogBrokeEndsWithTheLogsStatus)
{
    support::WorkFolder folder;
    std::filesystem::create_directory("dir");
    const struct {
        const char* log;
        const char* target;
        int status;
        const char* says;
    } cases[] = {
        {"/dev/full", "out.cfq", 10, "Журнал обмена больше не пишется: Диск заполнен: /dev/full"},
        {"/dev/full", "dir", 2, "Журнал обмена больше не пишется: Диск заполнен: /dev/full"},
        {"session.log", "out2.cfq", 0, "saved out2.cfq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.log) + " " + c.target);
        const programs::ProgramRun run = programs::runCommand(
            "umask 022; env -u DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=\"$PWD/config\" timeout 30 " +
            programs::shellQuoted(PANELSETUP) + " --save-defaults " + c.target + " --log " + c.log + " 2>&1 </dev/null");
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    EXPECT_EQ(modeOf("out.cfq"), 0600u);
    EXPECT_EQ(modeOf("session.log"), 0600u);
}

}  // namespace session_log_status_test

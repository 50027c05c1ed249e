#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "programs/run_program.h"
#include "support/work_folder.h"

namespace {

// A port that cannot be opened: a program that reached it would end with
// its port status (3), not the usage status.
const std::string NoPort = "/nonexistent/ttyPANEL";

std::vector<std::string> folderContents()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(RefusedCommandLines, EndWithTheUsageStatusBeforeAnythingIsTouched)
{
    const struct {
        const char* program;
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {PANELSETUP, {"--port", NoPort, "--read-to", "out.cfq", "--bogus"}, 1, "unknown option --bogus"},
        {PANELSETUP, {"--port", NoPort, "--read-to"}, 1, "--read-to needs a value"},
        {PANELSETUP, {"--port", NoPort, "--write-from", "body.bin", "--verify=yes"}, 1, "--verify takes no value"},
        {PANELSETUP, {"--port", NoPort, "--connect", "--bogus"}, 1, "unknown option --bogus"},
        {PANELSETUP, {"--port", NoPort, "--connect", "--log"}, 1, "--log needs a value"},
        {FWFLASHER, {"--port", NoPort, "--upload", "body.bin", "--bogus"}, 1, "unknown option --bogus"},
        {FWFLASHER, {"--port", NoPort, "--upload", "body.bin", "--wait"}, 1, "--wait needs a value"},
        {FWFLASHER, {"--port", NoPort, "--connect", "--bogus"}, 1, "unknown option --bogus"},
        {FWFLASHER, {"--connect", "--port"}, 1, "--port needs a value"},
        {PANELSETUP, {"--port", NoPort, "--connect", "--lang", "de"}, 1, "--lang needs ru, uk or en"},
        {FWFLASHER, {"--port", NoPort, "--connect", "--lang", "UK"}, 1, "--lang needs ru, uk or en"},
        {PANELSIM, {"--bogus"}, 2, "unknown option --bogus"},
        {PANELSIM, {"--chunk", "0"}, 2, "--chunk needs whole bytes from 1 to 100000"},
        {VYQTOOL, {"pack", "body.bin", "--bogus"}, 1, "unknown option --bogus"},
        {VYQTOOL, {"pack", "--family", "body.bin", "out.vyq"}, 1, "--family needs RZ or RJ"},
        {VYQTOOL, {"info", "--bogus"}, 1, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        support::WorkFolder folder;
        std::ofstream("body.bin", std::ios::binary) << std::string(260, '\x5A');
        const programs::ProgramRun run = programs::runProgram(c.program, c.args);
        const std::string shown = c.args.back();
        EXPECT_EQ(run.status, c.status) << c.program << " ... " << shown << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.program << " ... " << shown << ": " << run.output;
        EXPECT_NE(run.output.find("--help"), std::string::npos) << "points to --help: " << run.output;
        EXPECT_EQ(folderContents(), std::vector<std::string>{"body.bin"}) << c.program << " ... " << shown;
    }
}

// Both programs tell the same failure by the same exit status, with a
// window and without one, so that one script can run either.
TEST(ProgramFailures, EndBothProgramsWithTheSameStatus)
{
    using Args = std::vector<std::string>;
    const std::string unwritableLog = "/nonexistent/logs/session.log";
    const struct {
        const char* failure;
        int status;
        const char* message;
        std::vector<std::pair<const char*, Args>> runs;
    } failures[] = {
        {"a session log that cannot be opened",
         9,
         "/nonexistent/logs/session.log",
         {
             {PANELSETUP, {"--log", unwritableLog}},
             {PANELSETUP, {"--port", NoPort, "--read-to", "out.cfq", "--log", unwritableLog}},
             {FWFLASHER, {"--log", unwritableLog}},
             {FWFLASHER, {"--port", NoPort, "--upload", "body.bin", "--log", unwritableLog}},
         }},
        {"a port that cannot be opened",
         3,
         NoPort.c_str(),
         {
             {PANELSETUP, {"--port", NoPort, "--read-to", "out.cfq"}},
             {FWFLASHER, {"--port", NoPort, "--upload", "body.bin", "--force"}},
         }},
    };
    for (const auto& f : failures) {
        for (const auto& [program, args] : f.runs) {
            support::WorkFolder folder;
            std::ofstream("body.bin", std::ios::binary) << std::string(260, '\x5A');
            const programs::ProgramRun run = programs::runProgram(program, args);
            EXPECT_EQ(run.status, f.status) << f.failure << ": " << program << "\n" << run.output;
            EXPECT_NE(run.output.find(f.message), std::string::npos) << f.failure << ": " << program << "\n"
                                                                      << run.output;
        }
    }
}

}  // namespace

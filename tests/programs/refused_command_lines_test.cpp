/*
 * Runs each built program with command lines it must refuse, or with a log or port it cannot open,
 * and checks the exit status and what it prints. Every case gets its own support::WorkFolder and a
 * 260-byte body.bin written to the current folder, so that arguments naming body.bin point to a
 * real file. The refusal tests also require a pointer to --help in the output. The first test
 * checks that the current folder holds nothing but body.bin afterwards, and the last that
 * panelsetup and fwflasher share a status for each failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "programs/run_program.h"
#include "support/work_folder.h"

namespace refused_command_lines_test {

// A port that cannot be opened: a program that reached it would end with
// its port status (3), not the usage status.
const std::string NoPort = "/nonexistent/ttyPANEL";

// A refused command line, in every program: EX_USAGE of sysexits.h, a
// status that no run's result uses.
constexpr int Usage = 64;

// Lists the names in the current folder, which the case's WorkFolder provides; the order is the
// directory iterator's, so a comparison is only reliable while at most one entry is expected.
std::vector<std::string> folderContents()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    return names;
}

// Each case must be refused by parsing alone: status 64, the Russian message (the default language
// here), and no file left behind.
TEST(RefusedCommandLines, EndWithTheUsageStatusBeforeAnythingIsTouched)
{
    const struct {
        const char* program;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {PANELSETUP, {"--port", NoPort, "--read-to", "out.cfq", "--bogus"}, "неизвестный параметр --bogus"},
        {PANELSETUP, {"--port", NoPort, "--read-to"}, "--read-to: не указано значение"},
        {PANELSETUP, {"--port", NoPort, "--write-from", "body.bin", "--verify=yes"}, "--verify не принимает значения"},
        {PANELSETUP, {"--port", NoPort, "--connect", "--bogus"}, "неизвестный параметр --bogus"},
        {PANELSETUP, {"--port", NoPort, "--connect", "--log"}, "--log: не указано значение"},
        {FWFLASHER, {"--port", NoPort, "--upload", "body.bin", "--bogus"}, "неизвестный параметр --bogus"},
        {FWFLASHER, {"--port", NoPort, "--upload", "body.bin", "--wait"}, "--wait: не указано значение"},
        {FWFLASHER, {"--port", NoPort, "--connect", "--bogus"}, "неизвестный параметр --bogus"},
        {FWFLASHER, {"--connect", "--port"}, "--port: не указано значение"},
        {PANELSETUP, {"--port", NoPort, "--connect", "--lang", "de"}, "--lang: ожидается ru, uk или en"},
        {FWFLASHER, {"--port", NoPort, "--connect", "--lang", "UK"}, "--lang: ожидается ru, uk или en"},
        {PANELSIM, {"--bogus"}, "неизвестный параметр --bogus"},
        {PANELSIM, {"--chunk", "0"}, "--chunk: ожидается целое число байт от 1 до 100000"},
        {VYQTOOL, {"pack", "body.bin", "--bogus"}, "неизвестный параметр --bogus"},
        {VYQTOOL, {"pack", "--family", "body.bin", "out.vyq"}, "--family: ожидается RZ или RJ"},
        {VYQTOOL, {"info", "--bogus"}, "неизвестный параметр --bogus"},
        {VYQTOOL, {"unpack", "body.bin"}, "Usage: vyqtool pack"},
        {PANELSIM, {"--flash-out", "flash.bin"}, "--flash-out and --think need --bootloader"},
    };
    // Each case starts in a new WorkFolder, so one case's leftovers cannot satisfy or fail the
    // next one's folder check.
    for (const auto& c : cases) {
        support::WorkFolder folder;
        std::ofstream("body.bin", std::ios::binary) << std::string(260, '\x5A');
        const programs::ProgramRun run = programs::runProgram(c.program, c.args);
        // The last argument is used only to label a failure; every case has at least one argument.
        const std::string shown = c.args.back();
        EXPECT_EQ(run.status, Usage) << c.program << " ... " << shown << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.program << " ... " << shown << ": " << run.output;
        // A refusal must also send the user to --help, whatever the program.
        EXPECT_NE(run.output.find("--help"), std::string::npos) << "points to --help: " << run.output;
        // Only body.bin may remain: no out.cfq or log from a request that ran, and no config
        // folder, since programCommand points XDG_CONFIG_HOME at $PWD/config and any settings
        // written before the refusal would show up here.
        EXPECT_EQ(folderContents(), std::vector<std::string>{"body.bin"}) << c.program << " ... " << shown;
    }
}

// A refusal speaks the language --help would: the one --lang gives, even
// on the command line that is refused.
TEST(RefusedCommandLines, SpeakTheLanguageOfLang)
{
    const struct {
        const char* program;
        std::vector<std::string> args;
        const char* message;
        // Text that sends the user to --help, in the same language as `message`; some entries are
        // only a prefix so either wording of the tail matches.
        const char* helpPointer;
    } cases[] = {
        {PANELSETUP, {"--lang", "en", "--bogus"}, "panelsetup: unknown option --bogus\n",
         "Try \"panelsetup --help\" for the options.\n"},
        {PANELSETUP, {"--lang=uk", "--tab", "9"}, "panelsetup: --tab: очікується номер вкладки від 0 до 6, а не «9»\n",
         "Перелік параметрів: «panelsetup --help».\n"},
        {PANELSETUP, {"--lang", "en", "--read-to", "a.cfq"}, "--read-to, --write-from and --info need --port PATH\n",
         "Try \"panelsetup --help\""},
        {PANELSETUP, {"--lang", "uk", "--summary", "a.cfq", "--html"}, "panelsetup: --html: не вказано значення\n",
         "Перелік параметрів"},
        {FWFLASHER, {"--lang", "uk", "--wait", "5"}, "fwflasher: --wait і --force використовуються лише з --upload\n",
         "Перелік параметрів: «fwflasher --help».\n"},
        {FWFLASHER, {"--lang", "en", "--upload", "body.bin"}, "fwflasher: --upload needs --port PATH\n",
         "Try \"fwflasher --help\" for the options.\n"},
        {FWFLASHER, {"--connect", "--lang", "en", "--lang"}, "fwflasher: --lang needs a value\n", "Try \"fwflasher"},
    };
    // The language must come from --lang even when --lang appears after the offending argument or
    // is itself the refused value, as in the last fwflasher case.
    for (const auto& c : cases) {
        support::WorkFolder folder;
        std::ofstream("body.bin", std::ios::binary) << std::string(260, '\x5A');
        const programs::ProgramRun run = programs::runProgram(c.program, c.args);
        EXPECT_EQ(run.status, Usage) << c.program << " " << c.args.back() << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.program << " " << c.args.back() << ": "
                                                                  << run.output;
        EXPECT_NE(run.output.find(c.helpPointer), std::string::npos) << c.program << ": " << run.output;
    }
}

// Both programs tell the same failure by the same exit status, with a
// window and without one, so that one script can run either.
TEST(ProgramFailures, EndBothProgramsWithTheSameStatus)
{
    using Args = std::vector<std::string>;
    // A path under a folder that does not exist, so opening the log fails however the run is
    // started.
    const std::string unwritableLog = "/nonexistent/logs/session.log";
    const struct {
        const char* failure;
        int status;
        const char* message;
        // Each pair is one program and its arguments; the runs with no --port start the program
        // without a request, where the window would open.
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
    // Every run of a failure must end with that failure's status (9 for the log, 3 for the port)
    // and name the path it could not open, whichever program ran it.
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

}  // namespace refused_command_lines_test

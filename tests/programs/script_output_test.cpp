// What a script reads of a run without a window: standard output carries
// only what the request produces, and the exit status tells a result apart
// from a refused command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures_dir.h"
#include "programs/run_program.h"
#include "support/work_folder.h"

namespace script_output_test {

std::string factoryFile() { return (std::filesystem::path(TEST_FIXTURES_DIR) / "factory.cfq").string(); }

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// In a folder without a logo, as a script's folder usually is: the start-up
// has nothing to say about it, and nothing of the start-up reaches the
// output a script saves.
TEST(ScriptOutput, StandardOutputHoldsOnlyWhatTheRequestProduces)
{
    const struct {
        std::vector<std::string> args;
        const char* firstLine;
    } cases[] = {
        {{"--summary", factoryFile(), "--lang", "ru"}, "Настройки прибора простыми словами"},
        {{"--diff", factoryFile(), factoryFile(), "--lang", "ru"}, "diff: настройки одинаковы"},
        {{"--save-defaults", "out.cfq", "--lang", "ru"}, "defaults: заводские настройки"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        support::WorkFolder folder;
        const programs::ProgramRun run = programs::runProgramApart(PANELSETUP, c.args);
        EXPECT_EQ(firstLine(run.output), c.firstLine) << run.output << "\nstandard error:\n" << run.errors;
        EXPECT_EQ(run.output.find("start-up"), std::string::npos) << run.output;
        EXPECT_EQ(run.errors.find("logo"), std::string::npos) << run.errors;
    }
}

// --diff: 0 the same, 1 they differ, 2 a file it cannot read; --summary: 0
// no warning, 1 a warning; 64 for a command line either refuses.
TEST(ScriptOutput, ResultsAndRefusalsEndWithStatusesOfTheirOwn)
{
    std::ifstream in(factoryFile(), std::ios::binary);
    const std::string factory{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string changed = factory;
    const std::string siren = "Form1.Text_len_beep.Text\t60\r\n";
    ASSERT_NE(changed.find(siren), std::string::npos);
    changed.replace(changed.find(siren), siren.size(), "Form1.Text_len_beep.Text\t75\r\n");

    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--diff", "factory.cfq", "factory.cfq"}, 0},
        {{"--diff", "factory.cfq", "changed.cfq"}, 1},
        {{"--diff", "factory.cfq", "missing.cfq"}, 2},
        {{"--diff", "factory.cfq"}, 64},
        {{"--diff", "factory.cfq", "changed.cfq", "--bogus"}, 64},
        {{"--summary", "factory.cfq"}, 1},
        {{"--summary", "missing.cfq"}, 2},
        {{"--summary", "factory.cfq", "--html"}, 64},
    };
    for (const auto& c : cases) {
        support::WorkFolder folder;
        std::ofstream("factory.cfq", std::ios::binary) << factory;
        std::ofstream("changed.cfq", std::ios::binary) << changed;
        const programs::ProgramRun run = programs::runProgram(PANELSETUP, c.args);
        std::string command;
        for (const std::string& arg : c.args)
            command += " " + arg;
        EXPECT_EQ(run.status, c.status) << "panelsetup" << command << "\n" << run.output;
    }
}

}  // namespace script_output_test

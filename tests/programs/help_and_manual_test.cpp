#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "configurator/app/configurator_options.h"
#include "loader/firmware_tool_options.h"
#include "loader/loader_options.h"
#include "platform/command_line.h"
#include "programs/run_program.h"
#include "sim/simulator_options.h"

namespace {

struct Program {
    const char* name;
    const char* path;
    const std::vector<platform::OptionSpec>& options;
};

std::vector<Program> programs()
{
    return {
        {"panelsetup", PANELSETUP, app::configuratorOptions()},
        {"fwflasher", FWFLASHER, loader::loaderOptions()},
        {"panelsim", PANELSIM, sim::simulatorOptions()},
        {"vyqtool", VYQTOOL, loader::firmwareToolOptions()},
    };
}

// Whether `text` names the option as a whole word: "--modem" is not found in
// "--modem-fault". `dash` is how the text writes a dash ("-" in --help,
// "\-" in a manual page).
bool names(const std::string& text, const std::string& option, const std::string& dash)
{
    std::string written;
    for (char c : "--" + option)
        written += c == '-' ? dash : std::string(1, c);
    for (std::size_t at = text.find(written); at != std::string::npos; at = text.find(written, at + 1)) {
        const std::size_t after = at + written.size();
        const bool wordGoesOn = after < text.size() && (std::isalnum(static_cast<unsigned char>(text[after])) ||
                                                        text.compare(after, dash.size(), dash) == 0);
        if (!wordGoesOn)
            return true;
    }
    return false;
}

TEST(ProgramHelp, EveryOptionTheParserKnowsIsInHelp)
{
    for (const Program& p : programs()) {
        const programs::ProgramRun help = programs::runProgram(p.path, {"--help"});
        EXPECT_EQ(help.status, 0) << p.name << ": " << help.output;
        for (const platform::OptionSpec& option : p.options)
            EXPECT_TRUE(names(help.output, option.name, "-")) << p.name << " --help lacks --" << option.name;
    }
    // Where the configurator keeps its copies before a write.
    const std::string help = programs::runProgram(PANELSETUP, {"--help"}).output;
    EXPECT_NE(help.find("panelsetup/backups"), std::string::npos) << help;
}

TEST(ProgramHelp, EveryOptionTheParserKnowsIsInTheManualPage)
{
#ifndef MANUAL_DIR
    FAIL() << "no manual pages are built: help2man is missing (tools/setup-deps installs it)";
#else
    for (const Program& p : programs()) {
        const std::string path = std::string(MANUAL_DIR) + "/" + p.name + ".1.gz";
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const std::string page = programs::manualPage(path);
        for (const platform::OptionSpec& option : p.options)
            EXPECT_TRUE(names(page, option.name, "\\-")) << p.name << "'s manual page lacks --" << option.name;
    }
    const std::string page = programs::manualPage(std::string(MANUAL_DIR) + "/panelsetup.1.gz");
    EXPECT_NE(page.find("panelsetup/backups"), std::string::npos) << "the backups folder";
#endif
}

}  // namespace

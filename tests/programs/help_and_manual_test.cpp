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

namespace help_and_manual_test {

struct Program {
    const char* name;
    const char* path;
    const std::vector<platform::OptionSpec>& options;
};

std::vector<Program> programs()
{
    return {
        {"panelsetup", PANELSETUP, configurator::app::configuratorOptions()},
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

// The manual pages of a program: the English one of section 1, and for a
// program that speaks three languages the Russian and Ukrainian ones under
// their language's folder, as they are installed.
struct ManualPage {
    std::string language;
    std::string path;
};

std::vector<ManualPage> manualPages(const Program& p, const std::string& folder)
{
    std::vector<ManualPage> pages{{"en", folder + "/" + p.name + ".1.gz"}};
    if (std::string(p.name) == "panelsetup" || std::string(p.name) == "fwflasher")
        for (const char* language : {"ru", "uk"})
            pages.push_back({language, folder + "/" + language + "/" + p.name + ".1.gz"});
    return pages;
}

TEST(ProgramHelp, EveryOptionTheParserKnowsIsInTheManualPage)
{
#ifndef MANUAL_DIR
    FAIL() << "no manual pages are built: help2man is missing (tools/setup-deps installs it)";
#else
    for (const Program& p : programs()) {
        for (const ManualPage& m : manualPages(p, MANUAL_DIR)) {
            ASSERT_TRUE(std::filesystem::exists(m.path)) << m.path;
            const std::string page = programs::manualPage(m.path);
            for (const platform::OptionSpec& option : p.options)
                EXPECT_TRUE(names(page, option.name, "\\-"))
                    << p.name << "'s manual page (" << m.language << ") lacks --" << option.name;
        }
    }
    for (const ManualPage& m : manualPages(programs().front(), MANUAL_DIR))
        EXPECT_NE(programs::manualPage(m.path).find("panelsetup/backups"), std::string::npos)
            << "the backups folder in " << m.path;
#endif
}

// Each page speaks its language, the headings help2man makes included, and
// says what the program's --help says in it.
TEST(ProgramHelp, EachManualPageSpeaksItsLanguage)
{
#ifndef MANUAL_DIR
    FAIL() << "no manual pages are built: help2man is missing (tools/setup-deps installs it)";
#else
    struct Case {
        const char* language;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"en", {".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS", ".SH EXAMPLES", "Shows this help."}},
        {"ru", {".SH ОБЗОР", ".SH ОПИСАНИЕ", ".SH ПАРАМЕТРЫ", ".SH ПРИМЕРЫ", "Показывает эту справку."}},
        {"uk", {".SH СИНТАКСИС", ".SH ОПИС", ".SH ОПЦІЇ", ".SH ПРИКЛАДИ", "Показує цю довідку."}},
    };
    for (const Program& p : programs()) {
        for (const ManualPage& m : manualPages(p, MANUAL_DIR)) {
            if (m.language == "en" && std::string(p.name) != "panelsetup" && std::string(p.name) != "fwflasher")
                continue;  // the tools speak English alone and have their own help
            const std::string page = programs::manualPage(m.path);
            for (const Case& c : cases) {
                if (m.language == c.language) {
                    for (const std::string& text : c.expected)
                        EXPECT_NE(page.find(text), std::string::npos) << m.path << " lacks " << text;
                }
            }
        }
    }
#endif
}

// The text with every run of blanks and line ends made one blank, as a
// reader of a wrapped paragraph sees it.
std::string collapsed(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const bool blank = std::isspace(static_cast<unsigned char>(c));
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// Every program lists its exit statuses in --help and so in its manual
// pages, the status of a refused command line among them.
TEST(ProgramHelp, TheUsageStatusIsListedInHelpAndTheManualPages)
{
    const struct {
        const char* path;
        const char* manual;  // the manual page's path under the manual folder
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {PANELSETUP, "ru/panelsetup.1.gz", {"--lang", "ru", "--help"}, "64 при неверных аргументах"},
        {PANELSETUP, "uk/panelsetup.1.gz", {"--lang", "uk", "--help"}, "64 за неправильних аргументів"},
        {PANELSETUP, "panelsetup.1.gz", {"--lang", "en", "--help"}, "64 for wrong arguments"},
        {FWFLASHER, "ru/fwflasher.1.gz", {"--lang", "ru", "--help"}, "64 при неверных аргументах"},
        {FWFLASHER, "uk/fwflasher.1.gz", {"--lang", "uk", "--help"}, "64 за неправильних аргументів"},
        {FWFLASHER, "fwflasher.1.gz", {"--lang", "en", "--help"}, "64 for wrong arguments"},
        {PANELSIM, "panelsim.1.gz", {"--help"}, "64 when the command line is refused"},
        {VYQTOOL, "vyqtool.1.gz", {"--help"}, "64 the command line is refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manual);
        const programs::ProgramRun help = programs::runProgram(c.path, c.args);
        EXPECT_NE(collapsed(help.output).find(c.said), std::string::npos) << help.output;
#ifdef MANUAL_DIR
        const std::string page = programs::manualPage(std::string(MANUAL_DIR) + "/" + c.manual);
        EXPECT_NE(collapsed(page).find(c.said), std::string::npos) << page;
#endif
    }
}

// --help speaks the language of --lang, else that of the locale, as the
// window does; it may be asked before anything else is set up.
TEST(ProgramHelp, HelpSpeaksTheLanguageOfLangOrOfTheLocale)
{
    const std::filesystem::path fresh = std::filesystem::temp_directory_path() / "help-language-test";
    std::filesystem::create_directories(fresh);
    struct Case {
        const char* locale;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"C.UTF-8", {"--help"}, "Показывает эту справку."},
        {"C.UTF-8", {"--lang", "en", "--help"}, "Shows this help."},
        {"C.UTF-8", {"--help", "--lang=uk"}, "Показує цю довідку."},
        {"uk_UA.UTF-8", {"--help"}, "Показує цю довідку."},
        {"en_GB.UTF-8", {"--help"}, "Shows this help."},
        {"uk_UA.UTF-8", {"--lang", "ru", "--help"}, "Показывает эту справку."},
        // A --lang the parser refuses later does not change the language.
        {"en_US.UTF-8", {"--lang", "de", "--help"}, "Shows this help."},
    };
    for (const char* program : {PANELSETUP, FWFLASHER}) {
        for (const Case& c : cases) {
            std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE "
                                  "QT_QPA_PLATFORM=offscreen LANG=" +
                                  std::string(c.locale) +
                                  " XDG_CONFIG_HOME=" + programs::shellQuoted(fresh.string()) + " " +
                                  programs::shellQuoted(program);
            for (const std::string& arg : c.args)
                command += " " + programs::shellQuoted(arg);
            const programs::ProgramRun run = programs::runCommand(command + " 2>&1 </dev/null");
            EXPECT_EQ(run.status, 0) << command << "\n" << run.output;
            EXPECT_NE(run.output.find(c.expected), std::string::npos) << command << "\n" << run.output;
        }
    }
    std::filesystem::remove_all(fresh);
}

}  // namespace help_and_manual_test

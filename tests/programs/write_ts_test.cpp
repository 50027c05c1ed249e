// --write-ts of both programs: the translation file gets the texts of the
// program's window tables, and the translations it held are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "programs/run_program.h"
#include "support/work_folder.h"

namespace write_ts_test {

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WriteTs, BothProgramsWriteTheirWindowsTextsAndKeepTheTranslations)
{
    const struct {
        const char* program;
        const char* file;
        const char* text;   // one of the window's texts
        const char* other;  // a text of the other program's window alone
    } cases[] = {
        {PANELSETUP, "panelsetup_uk.ts", "Считать настройки", "Открыть и отправить файл"},
        {FWFLASHER, "fwflasher_en.ts", "Открыть и отправить файл", "Считать настройки"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        support::WorkFolder folder({.logo = true});
        programs::ProgramRun run = programs::runProgram(c.program, {"--write-ts", c.file});
        ASSERT_EQ(run.status, 0) << run.output;
        std::string ts = contentsOf(c.file);
        const std::string message = std::string("<source>") + c.text + "</source>";
        ASSERT_NE(ts.find(message), std::string::npos) << ts;
        EXPECT_EQ(ts.find(c.other), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists("q_c_RZ4_5.txt"));  // no caption file is touched
        EXPECT_FALSE(std::filesystem::exists("q_l_config.txt"));

        // A translation put in stays through the next run.
        const std::size_t at = ts.find("<translation type=\"unfinished\"></translation>", ts.find(message));
        ts.replace(at, std::string("<translation type=\"unfinished\"></translation>").size(),
                   "<translation>Translated</translation>");
        std::ofstream(c.file, std::ios::binary) << ts;
        run = programs::runProgram(c.program, {"--write-ts", c.file});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(contentsOf(c.file), ts);
    }
}

TEST(WriteTs, AFileThatIsNoTranslationEndsWithTheFileStatus)
{
    support::WorkFolder folder({.logo = true});
    std::ofstream("broken_uk.ts", std::ios::binary) << "<TS><context>";
    const programs::ProgramRun run = programs::runProgram(PANELSETUP, {"--write-ts", "broken_uk.ts"});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(contentsOf("broken_uk.ts"), "<TS><context>");
}

}  // namespace write_ts_test

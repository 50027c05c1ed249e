// A run without a window words what a person reads in the language it is
// asked for, while what a script reads stays the same in every language:
// the exit code, the step names, the file names, the keys and the values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixtures_dir.h"
#include "programs/run_program.h"
#include "support/work_folder.h"

namespace batch_language_test {

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string factoryFile()
{
    std::ifstream in(std::filesystem::path(TEST_FIXTURES_DIR) / "factory.cfq", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(BatchLanguage, APersonReadsTheLanguageAskedAndAScriptTheSameLines)
{
    const struct {
        const char* lang;
        const char* replacedLine;  // the value the field's rule replaces, after the setting's label
        const char* refused;       // --strict refusing the file for it
        const char* differ;        // the count of a diff
    } cases[] = {
        {"ru", "]: в файле \"999\", будет записано \"+80\"\n",
         "значения файла были бы заменены: 1; ничего не записано (--strict)", "diff: различаются настройки: 1\n"},
        {"uk", "]: у файлі \"999\", буде записано \"+80\"\n",
         "значення файлу було б замінено: 1; нічого не записано (--strict)", "diff: відрізняються налаштування: 1\n"},
        {"en", "]: \"999\" in the file, \"+80\" will be written\n",
         "1 value(s) of the file would be replaced; nothing written (--strict)", "diff: 1 setting(s) differ\n"},
    };
    const std::string factory = factoryFile();
    std::string changed = factory;
    const std::string siren = "Form1.Text_len_beep.Text\t60\r\n";
    ASSERT_NE(changed.find(siren), std::string::npos);
    changed.replace(changed.find(siren), siren.size(), "Form1.Text_len_beep.Text\t75\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        support::WorkFolder folder({.logo = true});
        writeFile("hot.cfq", "Form1.Text_Tmax.Text\t999\r\n");
        writeFile("factory.cfq", factory);
        writeFile("changed.cfq", changed);

        // The file is refused before the port is opened.
        const programs::ProgramRun strict = programs::runProgram(
            PANELSETUP, {"--port", "/dev/null/none", "--write-from", "hot.cfq", "--strict", "--lang", c.lang});
        EXPECT_EQ(strict.status, 2) << strict.output;
        const std::string listed = "check hot.cfq: ";
        const std::size_t at = strict.output.find(listed);
        ASSERT_NE(at, std::string::npos) << strict.output;
        EXPECT_NE(strict.output.find("(Form1.Text_Tmax.Text) [", at), std::string::npos) << strict.output;
        EXPECT_NE(strict.output.find(c.replacedLine, at), std::string::npos) << strict.output;
        EXPECT_NE(strict.output.find("panelsetup: check hot.cfq: " + std::string(c.refused)), std::string::npos)
            << strict.output;

        const programs::ProgramRun diff =
            programs::runProgram(PANELSETUP, {"--diff", "factory.cfq", "changed.cfq", "--lang", c.lang});
        EXPECT_EQ(diff.status, 1) << diff.output;
        EXPECT_NE(diff.output.find("diff: Form1.Text_len_beep.Text ["), std::string::npos) << diff.output;
        EXPECT_NE(diff.output.find("]: factory.cfq \"60\", changed.cfq \"75\"\n"), std::string::npos) << diff.output;
        EXPECT_NE(diff.output.find(c.differ), std::string::npos) << diff.output;
    }
}

}  // namespace batch_language_test

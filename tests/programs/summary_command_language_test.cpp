// `panelsetup --summary FILE` tells the configuration in the language it is
// asked for, on the screen and in the page it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixtures_dir.h"
#include "programs/run_program.h"
#include "support/work_folder.h"

namespace summary_command_language_test {

bool hasAny(const std::string& text, std::initializer_list<const char*> pieces)
{
    for (const char* piece : pieces)
        if (text.find(piece) != std::string::npos)
            return true;
    return false;
}

TEST(SummaryLanguage, TheSummaryOfAFileIsToldInTheLanguageAsked)
{
    // The factory file: its input names are in Latin letters, so whatever
    // is Russian in a translated summary was left untranslated.
    const struct {
        const char* lang;
        const char* sentence;   // one the factory file is told with
        const char* heading;    // the warnings' heading of the page
        std::initializer_list<const char*> notThere;  // Russian letters or words
    } cases[] = {
        {"ru", "Вход охраны: каждое изменение его состояния ставит прибор на охрану или снимает с неё.",
         "<h2>Проверьте</h2>", {"Вхід", "Власник"}},
        {"uk", "Вхід охорони: кожна зміна його стану ставить прилад на охорону або знімає з неї.",
         "<h2>Перевірте</h2>", {"ы", "э", "ъ", "ё", "Вход ", "Хозяин"}},
        {"en", "Arming input: each change of its state arms or disarms the panel.", "<h2>Check</h2>",
         {"а", "е", "и", "о", "у", "В", "Х"}},
    };
    const std::string file = (std::filesystem::path(TEST_FIXTURES_DIR) / "factory.cfq").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        support::WorkFolder folder({.logo = true});
        const programs::ProgramRun run = programs::runProgram(PANELSETUP, {"--summary", file, "--lang", c.lang});
        EXPECT_EQ(run.status, 1) << run.output;  // the factory settings warn
        EXPECT_NE(run.output.find(c.sentence), std::string::npos) << run.output;
        EXPECT_FALSE(hasAny(run.output, c.notThere)) << run.output;

        const programs::ProgramRun written =
            programs::runProgram(PANELSETUP, {"--summary", file, "--html", "summary.html", "--lang", c.lang});
        EXPECT_EQ(written.status, 1) << written.output;
        std::ifstream in("summary.html", std::ios::binary);
        const std::string page(std::istreambuf_iterator<char>(in), {});
        EXPECT_NE(page.find(c.sentence), std::string::npos) << page;
        EXPECT_NE(page.find(c.heading), std::string::npos);
        EXPECT_FALSE(hasAny(page, c.notThere));
    }
}

}  // namespace summary_command_language_test

/*
 * Tests the remembered language choice: the command line beats the settings file, which beats the
 * locale; how the file is read and rewritten; that a failed write throws and leaves the file as it
 * was; and where the file lives, found from XDG_CONFIG_HOME and HOME.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/error.h"
#include "platform/remembered_language.h"
#include "support/work_folder.h"

namespace remembered_language_test {

using platform::Language;

// Makes the parent folders first so a case can put the file deep inside a fresh folder.
void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(RememberedLanguage, TheCommandLineBeatsTheRememberedChoiceWhichBeatsTheLocale)
{
    struct Case {
        const char* what;
        // nullopt writes no file at all, unlike an empty string, which writes an empty file.
        std::optional<std::string> fileBytes;  // nothing: no settings file
        std::optional<Language> commandLine;
        Language locale;
        // Only a line language=<code> with a known code counts, and the last such line wins; CRLF
        // endings are accepted, but an unknown code, a missing key, spaces around the code or
        // damaged bytes remember nothing, so the locale decides.
        Language spoken;
    } cases[] = {
        {"none remembered", std::nullopt, std::nullopt, Language::English, Language::English},
        {"remembered uk", "language=uk\n", std::nullopt, Language::English, Language::Ukrainian},
        {"remembered ru beats the locale", "language=ru\n", std::nullopt, Language::English, Language::Russian},
        {"--lang en beats remembered uk", "language=uk\n", Language::English, Language::Russian, Language::English},
        {"--lang ru beats remembered uk", "language=uk\n", Language::Russian, Language::English, Language::Russian},
        {"--lang uk without a file", std::nullopt, Language::Ukrainian, Language::English, Language::Ukrainian},
        {"other lines around it", "colour=blue\r\nlanguage=uk\r\nsize=2\r\n", std::nullopt, Language::Russian,
         Language::Ukrainian},
        {"the last line counts", "language=ru\nlanguage=uk\n", std::nullopt, Language::English, Language::Ukrainian},
        {"a language not spoken", "language=de\n", std::nullopt, Language::English, Language::English},
        {"an empty file", "", std::nullopt, Language::English, Language::English},
        {"damaged bytes", std::string("\xFF\x00language\x01=uk", 14), std::nullopt, Language::English,
         Language::English},
        {"no key", "uk\n", std::nullopt, Language::English, Language::English},
        {"spaces around the code", "language= uk \n", std::nullopt, Language::English, Language::English},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps one case's file out of the next.
        support::WorkFolder folder;
        const std::filesystem::path file = folder.path() / "config" / "panelsetup" / "settings";
        if (c.fileBytes)
            writeFile(file, *c.fileBytes);
        const platform::RememberedLanguage remembered(file.string());
        EXPECT_EQ(platform::languageToSpeak(c.commandLine, remembered.language(), c.locale), c.spoken)
            << c.what;
    }
}

TEST(RememberedLanguage, AFolderOrAMissingPathInPlaceOfTheFileRemembersNothing)
{
    support::WorkFolder folder;
    std::filesystem::create_directories(folder.path() / "settings");
    // A folder in place of the file and an empty path both read as nothing remembered, without an
    // error.
    EXPECT_FALSE(platform::RememberedLanguage((folder.path() / "settings").string()).language());
    EXPECT_FALSE(platform::RememberedLanguage("").language());
}

TEST(RememberedLanguage, AChoiceIsKeptForTheNextStartWithTheFilesOtherLines)
{
    support::WorkFolder folder;
    const std::filesystem::path file = folder.path() / "config" / "panelsetup" / "settings";
    const platform::RememberedLanguage remembered(file.string());
    // Writing makes the missing config and panelsetup folders.
    remembered.remember(Language::Ukrainian);  // the folders are made
    EXPECT_EQ(platform::RememberedLanguage(file.string()).language(), Language::Ukrainian);

    // The file is rewritten outside the object; remember must keep colour and size in their order,
    // drop the old language line and add the new one at the end.
    writeFile(file, "colour=blue\nlanguage=uk\nsize=2\n");
    remembered.remember(Language::English);
    EXPECT_EQ(remembered.language(), Language::English);
    EXPECT_EQ(support::fileBytes(file), "colour=blue\nsize=2\nlanguage=en\n");
    // The write leaves no file with the .new suffix next to the settings file.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST(RememberedLanguage, AChoiceThatCannotBeKeptIsToldAndLeavesTheFileAsItWas)
{
    support::WorkFolder folder;
    // A file where the settings folder should be.
    writeFile(folder.path() / "blocked" / "panelsetup", "not a folder");
    // A plain file where the panelsetup folder must be makes the write throw platform::Error.
    EXPECT_THROW(platform::RememberedLanguage((folder.path() / "blocked" / "panelsetup" / "settings").string())
                     .remember(Language::English),
                 platform::Error);
    // A folder where the file should be.
    std::filesystem::create_directories(folder.path() / "folder" / "settings");
    EXPECT_THROW(platform::RememberedLanguage((folder.path() / "folder" / "settings").string())
                     .remember(Language::English),
                 platform::Error);
    // An empty path throws on writing, whereas reading it only remembers nothing.
    EXPECT_THROW(platform::RememberedLanguage("").remember(Language::English), platform::Error);
    // A folder the user may not write to keeps the choice made before.
    if (::geteuid() != 0) {
        const std::filesystem::path locked = folder.path() / "locked";
        writeFile(locked / "settings", "language=uk\n");
        // Read and search rights but no write: the old file stays readable while nothing new can
        // be made in the folder.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_THROW(platform::RememberedLanguage((locked / "settings").string()).remember(Language::English),
                     platform::Error);
        // The failed write left the earlier choice uk in place.
        EXPECT_EQ(platform::RememberedLanguage((locked / "settings").string()).language(), Language::Ukrainian);
        // Write rights are given back so the work folder can be removed.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    }
}

TEST(RememberedLanguage, TheSettingsFileIsInTheUsersConfigFolder)
{
    // XDG_CONFIG_HOME counts only when set, non-empty and absolute; otherwise HOME/.config is
    // used, and without an absolute HOME the path is empty.
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        const char* file;
    } cases[] = {
        {"/x/conf", "/home/u", "/x/conf/panelsetup/settings"},
        {nullptr, "/home/u", "/home/u/.config/panelsetup/settings"},
        {"", "/home/u", "/home/u/.config/panelsetup/settings"},
        {"relative", "/home/u", "/home/u/.config/panelsetup/settings"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::userSettingsFile(c.xdgConfigHome, c.home), c.file)
            << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

}  // namespace remembered_language_test

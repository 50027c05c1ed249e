/*
 * Tests the caption file, the tab-separated window texts in Windows-1251 that the program writes
 * when the file is missing and applies at start-up. CaptionFileTest starts whole programs in a
 * work folder and reads the message boxes their host records to tell whether the file was found.
 * Removing the logo makes a start fail, which shows what happens to the file then. FilesTest cases
 * apply a file text straight to an open window, and the last test checks the table of keys the
 * file is built from.
 */
#include <optional>

#include "configurator/app/first_start.h"
#include "configurator/editor/procedures.h"
#include "configurator/editor/start_up.h"
#include "configurator/files/file_commands.h"
#include "configurator/files/caption_file.h"
#include "platform/cp1251.h"
#include "files_fixture.h"

namespace caption_file_test {

using files_test::FilesTest;
using files_test::fixture;
using files_test::readBytes;
using files_test::writeBytes;

// Starts are counted per test: each runs in a fresh folder with the logo.
class CaptionFileTest : public ::testing::Test {
protected:
    // One program start in the folder: a new window, its start-up.
    std::unique_ptr<support::Program> startProgram()
    {
        // A new Program per start, so nothing carries over between starts except the files in the
        // folder.
        auto e = std::make_unique<support::Program>();
        e->start();
        return e;
    }

    // The default caption file with one line replaced.
    static std::string defaultsWith(const std::string& key, const std::string& newLine)
    {
        // Turned into UTF-8 so that keys and lines can be given as ordinary literals, and turned
        // back afterwards so the file keeps the program's encoding.
        std::string text = platform::cp1251::toUtf8(fixture("default_captions.txt"));
        // The key must be present and followed by a tab; including the tab in the search makes
        // only a whole key match.
        auto at = text.find(key + "\t");
        // The span runs up to, but not including, the CRLF, so only the line's text is swapped and
        // its ending is kept.
        text.replace(at, text.find("\r\n", at) - at, newLine);
        return platform::cp1251::fromUtf8(text);
    }

    // The logo is present so that start-up succeeds; the tests that need a failed start delete it
    // first.
    support::WorkFolder folder{{.logo = true}};
};

TEST_F(CaptionFileTest, FirstStartWritesTheDefaultsAndTheNextStartReadsThem)
{
    auto first = startProgram();
    // The first start finds no caption file. It shows exactly one critical Error#53 message naming
    // the file, then writes the defaults byte for byte.
    ASSERT_EQ(first->host.messages.size(), 1u);
    EXPECT_EQ(first->host.messages[0].title, "Error#53");
    EXPECT_EQ(first->host.messages[0].text, "Файл не найден: q_c_RZ4_5.txt");
    EXPECT_EQ(first->host.messages[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(readBytes(configurator::files::kCaptionFileName), fixture("default_captions.txt"));

    // The second start finds the file. It shows no message and takes the window title from the
    // file.
    auto second = startProgram();
    EXPECT_TRUE(second->host.messages.empty());
    EXPECT_EQ(second->w.form1.caption(), "Конфигуратор  ver.4.5_Q. от 06.12.2010");
    EXPECT_EQ(readBytes(configurator::files::kCaptionFileName), fixture("default_captions.txt"));
}

// The program's own folder (its menu start) is readied before the start-up.
TEST_F(CaptionFileTest, AReadiedFolderStartsWithoutAMessageAndKeepsTheUsersCaptions)
{
    const struct {
        const char* name;
        std::optional<std::string> before;  // the caption file already there
        std::string after;
    } cases[] = {
        {"first start", std::nullopt, fixture("default_captions.txt")},
        {"the user's own captions", "Form1.Cmd_ath.Caption\tx\r\n", "Form1.Cmd_ath.Caption\tx\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts either with no caption file or with the one it gives.
        std::filesystem::remove(configurator::files::kCaptionFileName);
        if (c.before)
            writeBytes(configurator::files::kCaptionFileName, *c.before);
        platform::VirtualEventLoop loop;
        platform::FixedClock clock;
        platform::FixedRegional regional;
        // writeMissingCaptionFile writes the defaults only when the file is absent, and leaves a
        // user's own file as it is.
        configurator::app::writeMissingCaptionFile(loop, clock, regional);
        EXPECT_EQ(readBytes(configurator::files::kCaptionFileName), c.after);

        auto e = startProgram();
        EXPECT_TRUE(e->host.messages.empty());
        EXPECT_EQ(readBytes(configurator::files::kCaptionFileName), c.after);
    }
}

TEST_F(CaptionFileTest, ChangedOutputModeEntryChangesOnlyThatEntry)
{
    writeBytes(configurator::files::kCaptionFileName,
               defaultsWith("Form1.Combo_out2.Text3", "Form1.Combo_out2.Text3\tмой режим"));
    // A reference window started with NoCaptionFile, so its lists hold the window's own texts for
    // comparison.
    auto reference = std::make_unique<support::Program>();
    configurator::files::NoCaptionFile ownTexts;  // the window's own texts, no caption file
    configurator::editor::start_up(reference->w, ownTexts);
    auto e = startProgram();
    EXPECT_TRUE(e->host.messages.empty());
    for (const char* list : {"Combo_out1", "Combo_out2", "Combo_out3"}) {
        SCOPED_TRACE(list);
        std::vector<std::string> expected = reference->w.list(list).items();
        // Index 3, because the changed key ends in Text3.
        if (std::string(list) == "Combo_out2")
            expected[3] = "мой режим";
        EXPECT_EQ(e->w.list(list).items(), expected);
        EXPECT_EQ(e->w.list(list).listIndex(), reference->w.list(list).listIndex());
    }
    // Changing an item's text does not move the selection: Combo_out2 stays on item 0.
    EXPECT_EQ(e->w.list("Combo_out2").listIndex(), 0);
}

TEST_F(CaptionFileTest, LinesApplyByExactKeyAndKeepEverythingAfterTheFirstTab)
{
    struct Case {
        const char* name;
        std::string line;
        std::function<void(configurator::editor::MainWindow&)> expect;
    };
    // Each case adds one line in front of two fixed lines. The check closure receives the started
    // window and asserts what that line did.
    const Case cases[] = {
        {"button caption", "Form1.Cmd_ath.Caption\tПоложить трубку",
         [](configurator::editor::MainWindow& w) { EXPECT_EQ(w.button("Cmd_ath").caption(), "Положить трубку"); }},
        {"TAB inside the caption", "Form1.Cmd(0).Caption\ta\tb",
         [](configurator::editor::MainWindow& w) { EXPECT_EQ(w.button("Cmd(0)").caption(), "a\tb"); }},
        {"empty caption", "Form1.Combo_mic.Text2\t",
         [](configurator::editor::MainWindow& w) {
             // The empty caption is applied as an empty item, and the list then selects item 1,
             // its default entry in the table further down.
             EXPECT_EQ(w.list("Combo_mic").item(2), "");
             EXPECT_EQ(w.list("Combo_mic").listIndex(), 1);
         }},
        {"grid label", "Form1.MSFlexGrid_pins.Row = 11\tпитание",
         [](configurator::editor::MainWindow& w) { EXPECT_EQ(w.grid("MSFlexGrid_pins").cell(11, 1), "питание"); }},
        {"window title", "Form1.Caption\tМой конфигуратор",
         [](configurator::editor::MainWindow& w) { EXPECT_EQ(w.form1.caption(), "Мой конфигуратор"); }},
        {"other letter case, blank before TAB, unknown entry 15",
         "form1.Cmd_ath.Caption\tx\r\nForm1.Cmd_ath.Caption \tx\r\nForm1.Combo_out1.Text15\tx",
         [](configurator::editor::MainWindow& w) {
             // The keys differing by letter case or by a blank before the tab do not match, so
             // Cmd_ath keeps "Отбой". Item 15 keeps its own text, since Text15 is not a key.
             EXPECT_EQ(w.button("Cmd_ath").caption(), "Отбой");
             EXPECT_EQ(w.list("Combo_out1").item(15), "выдает сигнал \"минус\" при голосовом соединении");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No header lines, entries in any order: only the keys matter.
        writeBytes(configurator::files::kCaptionFileName, platform::cp1251::fromUtf8(c.line + "\r\nForm1.Cmd_atd.Caption\tЗвонок\r\n"
                                                                 "Form1.Combo_sms.Text0\tпрописать\r\n"));
        // The two fixed lines, checked below, show that the rest of the file still applies
        // whatever the case line holds.
        auto e = startProgram();
        EXPECT_TRUE(e->host.messages.empty());
        c.expect(e->w);
        EXPECT_EQ(e->w.list("Combo_sms").item(0), "прописать");
        EXPECT_EQ(e->w.button("Cmd_atd").caption(), "Звонок");
    }
}

TEST_F(CaptionFileTest, FailedStartKeepsAnExistingCaptionFile)
{
    // Without the logo the start fails with Error#53, and the user's caption file must survive the
    // failure.
    std::filesystem::remove("logo.jpg");
    writeBytes(configurator::files::kCaptionFileName, "Form1.Cmd_ath.Caption\tx\r\n");
    auto e = startProgram();
    ASSERT_EQ(e->host.messages.size(), 1u);
    EXPECT_EQ(e->host.messages[0].title, "Error#53");
    EXPECT_EQ(readBytes(configurator::files::kCaptionFileName), "Form1.Cmd_ath.Caption\tx\r\n");
}

TEST_F(CaptionFileTest, FailedStartWithoutCaptionFileWritesTheCurrentTexts)
{
    // With no caption file, the failed start still writes the window's current texts, which at
    // this point equal the defaults.
    std::filesystem::remove("logo.jpg");
    auto e = startProgram();
    EXPECT_EQ(e->host.messages.size(), 1u);
    EXPECT_EQ(readBytes(configurator::files::kCaptionFileName), fixture("default_captions.txt"));
}

TEST_F(FilesTest, ListEntryFromTheCaptionFileSelectsTheListsDefaultEntry)
{
    struct Case {
        const char* list;
        // Always differs from defaultEntry, so the check proves that applying the caption
        // reselects the default entry.
        int other;  // a selection before the caption is applied
        int defaultEntry;
    } cases[] = {
        {"Combo_sms", 2, 0},  {"Combo_del_alarm", 1, 0}, {"Combo_del_oxrana", 1, 0}, {"Combo_mic", 2, 1},
        {"Combo_out1", 7, 1}, {"Combo_out2", 3, 0},      {"Combo_out3", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        ui::List& list = w.list(c.list);
        list.setListIndex(c.other);
        std::vector<std::string> expected = list.items();
        expected[1] = "новый текст";
        // A file of just this one line, applied directly to the open window without a program
        // start.
        configurator::files::applyCaptionFile(w, platform::cp1251::fromUtf8(std::string("Form1.") + c.list + ".Text1\tновый текст\r\n"));
        EXPECT_EQ(list.items(), expected);
        EXPECT_EQ(list.listIndex(), c.defaultEntry);
    }
}

TEST(CaptionEntries, AreTheEightyFiveKeysOfTheFile)
{
    const auto& entries = configurator::files::captionEntries();
    // The size, the first, the sixth and the last key pin down the table's length and order.
    ASSERT_EQ(entries.size(), 85u);
    EXPECT_EQ(entries.front().key, "Form1.Caption");
    EXPECT_EQ(entries[5].key, "Command_send_sms.Caption");
    EXPECT_EQ(entries.back().key, "Form1.MSFlexGrid_dtmf_oxr.Row = 2");
}

}  // namespace caption_file_test

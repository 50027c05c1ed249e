/*
 * Tests the save-to-file command of the configurator's main window, driven through the FilesTest
 * fixture, whose scripted host supplies the chosen path, the answers to questions and a record of
 * message boxes. Most tests set controls, click Command_save_file either directly or through
 * save(), and then check the bytes on disk, the messages shown, and window state such as
 * work_with_file and Text_file_name. proposedFileName is also called directly with substituted
 * Regional formats, to show how the identifier and the date text become a file name. Other tests
 * cover the low-battery clamp, cancelling, the added extension, replacing old files, symbolic
 * links, a write that fails under a file size limit, Windows-1251 text and grid mark masks.
 */
#include <csignal>
#include <sys/resource.h>

#include "configurator/files/config_writer.h"
#include "files_fixture.h"

namespace config_writer_test {

using files_test::FilesTest;
using files_test::readBytes;
using files_test::writeBytes;

TEST_F(FilesTest, SaveAfterFactoryResetGivesExactlyTheFactoryFile)
{
    // Changing a value first makes the test depend on the reset actually restoring it, not on the
    // fixture's starting state.
    w.text("Text_pin").setText("77");
    factoryReset();
    // Compared byte for byte with the factory.cfq fixture file.
    EXPECT_EQ(save(), files_test::fixture("factory.cfq"));
    EXPECT_TRUE(e.host.messages.empty());
    // After a successful save the window is not flagged as working with a file, and the name box
    // shows the saved name fully selected.
    EXPECT_FALSE(w.work_with_file);
    EXPECT_EQ(w.text("Text_file_name").text(), "out.cfq");
    EXPECT_TRUE(w.text("Text_file_name").allSelected());
}

TEST_F(FilesTest, DialogProposesIdentifierAndTimeStamp)
{
    w.showSerial("Q0012345");
    // Fixes the stamp: with the window's usual regional format this time appears as
    // 06122010_143520 in the name.
    e.clock.time = {2010, 12, 6, 14, 35, 20};
    save();
    ASSERT_EQ(e.host.dialogs.size(), 1u);
    const platform::FileDialogRequest& d = e.host.dialogs[0];
    EXPECT_EQ(d.title, "Сохранить в файл конфигурацию");
    EXPECT_EQ(d.filter, " Files (*.cfq)|*.cfq|");
    // The name is the serial, an underscore, then the date text with dots and colons removed and
    // the space turned into an underscore.
    EXPECT_EQ(d.initialName, "Q0012345_06122010_143520");
}

// The name goes by the panel the window's configuration was read from, not
// by whatever text its label holds.
TEST_F(FilesTest, ProposedNameTakesTheShownSerialNotTheLabelsText)
{
    w.showSerial("Q0012345");
    // Only the label is overwritten; the serial given to showSerial is what the name must use.
    w[form1::Label_ID].setCaption("typed over");
    e.clock.time = {2010, 12, 6, 14, 35, 20};
    EXPECT_EQ(configurator::files::proposedFileName(w), "Q0012345_06122010_143520");
}

// A regional format with characters a file name cannot hold.
class SlashedRegional : public platform::Regional {
public:
    std::string decimalSeparator() const override { return "."; }
    // Returns the same fixed text whatever time it is given, so the clock's value does not matter
    // here.
    std::string dateTimeText(const platform::LocalDateTime&) const override { return "12/6/2010 2:35:20 PM"; }
};

TEST_F(FilesTest, ProposedNameHasNoCharacterAFileNameCannotHold)
{
    SlashedRegional regional;
    // A second window on the same services except the regional format, so only the date text
    // differs from the fixture's window.
    configurator::editor::MainWindow other(configurator::editor::Services{e.loop, e.port, e.host, e.clock, regional});
    other.showSerial("a/b");
    // Traced: "a/b" becomes "a_b"; in "12/6/2010 2:35:20 PM" the slashes and spaces become
    // underscores and the colons go, giving "12_6_2010_23520_PM".
    EXPECT_EQ(configurator::files::proposedFileName(other), "a_b_12_6_2010_23520_PM");
}

// Any regional date and time text.
class TextRegional : public platform::Regional {
public:
    // The stamp is returned unchanged for any time.
    explicit TextRegional(std::string stamp) : stamp_(std::move(stamp)) {}
    std::string decimalSeparator() const override { return "."; }
    std::string dateTimeText(const platform::LocalDateTime&) const override { return stamp_; }

private:
    std::string stamp_;
};

// The cases show that an empty identifier leaves a leading underscore, dots in the identifier are
// kept, hyphens in the stamp are kept, and backslashes become underscores like spaces do.
TEST_F(FilesTest, ProposedNameIsIdentifierAndStampWithoutDotsAndColons)
{
    struct Case {
        const char* id;
        const char* stamp;
        const char* name;
    } cases[] = {
        {"", "06.12.2010 14:35:20", "_06122010_143520"},
        {"ID.7", "06.12.2010 4:05:00", "ID.7_06122010_40500"},
        {"ID", "2010-12-06 14:35:20", "ID_2010-12-06_143520"},
        {"ID", "06.12.2010 г. 14:35:20", "ID_06122010_г_143520"},
        {"ID", "6\\12\\2010 14:35:20", "ID_6_12_2010_143520"},
    };
    for (const Case& c : cases) {
        // Each failure is labelled with the stamp of its case.
        SCOPED_TRACE(c.stamp);
        TextRegional regional(c.stamp);
        configurator::editor::MainWindow other(configurator::editor::Services{e.loop, e.port, e.host, e.clock, regional});
        other.showSerial(c.id);
        EXPECT_EQ(configurator::files::proposedFileName(other), c.name);
    }
}

TEST_F(FilesTest, LowBatteryThresholdIsClampedToTheSupplyThresholdWhenSaving)
{
    struct Case {
        const char* low;
        const char* supply;
        const char* saved;
    } cases[] = {{"140", "130", "130"}, {"130", "130", "130"}, {"90", "130", "90"}, {"200", "99", "99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        w.text("Text_lev_12v").setText(c.supply);
        w.text("Text_lev_low_batt").setText(c.low);
        std::string bytes = save();
        // Each saved setting is one line of key, tab, value and CRLF.
        EXPECT_NE(bytes.find(std::string("Form1.Text_lev_low_batt.Text\t") + c.saved + "\r\n"), std::string::npos);
        // The clamped value is also written back into the text box.
        EXPECT_EQ(w.text("Text_lev_low_batt").text(), c.saved);
    }
}

TEST_F(FilesTest, CancelledDialogShowsTheErrorAndWritesNothingButKeepsTheClamp)
{
    w.text("Text_lev_low_batt").setText("140");
    w.label("Label_ok").setCaption("L    OK");
    // With no path queued in e.host.files, the dialog reports a cancel.
    w.button("Command_save_file").userClick();  // no path scripted: cancel
    ASSERT_EQ(e.host.messages.size(), 1u);
    EXPECT_EQ(e.host.messages[0].text, "Выбрана отмена.");
    // A single OK message, titled with the form's caption.
    EXPECT_EQ(e.host.messages[0].title, w.form1.design().caption);
    EXPECT_EQ(e.host.messages[0].buttons, platform::MessageButtons::Ok);
    // The clamp to the supply threshold of 130 runs before the dialog, so it stays even though
    // nothing was written.
    EXPECT_EQ(w.text("Text_lev_low_batt").text(), "130");
    EXPECT_EQ(w.label("Label_ok").caption(), "");
    EXPECT_FALSE(w.work_with_file);
    EXPECT_FALSE(std::filesystem::exists("out.cfq"));
}

TEST_F(FilesTest, ANameTypedWithoutExtensionIsSavedAsAConfigurationFile)
{
    // A typed name without an extension; the file must appear only under the name with ".cfq"
    // added.
    e.host.files.push_back("saved1");
    w.button("Command_save_file").userClick();
    EXPECT_TRUE(e.host.messages.empty());
    EXPECT_FALSE(std::filesystem::exists("saved1"));
    // The file's contents must equal the encoding of the window's configuration entries.
    EXPECT_EQ(readBytes("saved1.cfq"), configurator::files::encodeConfiguration(configurator::files::configurationEntries(w)));
    EXPECT_EQ(w.text("Text_file_name").text(), "saved1.cfq");
}

TEST_F(FilesTest, SavingOverAFileReplacesItCompletely)
{
    // The old file is far longer than a configuration, so any tail left behind would show in the
    // size check.
    writeBytes("out.cfq", std::string(20000, 'x'));
    std::string bytes = save();
    EXPECT_EQ(bytes.size(), configurator::files::encodeConfiguration(configurator::files::configurationEntries(w)).size());
    // Looks for a run of eleven 'x' characters left over from the old contents.
    EXPECT_EQ(bytes.find('x' + std::string(10, 'x')), std::string::npos);
}

// The disk fills up in the middle of the save: a file size limit makes the
// write fail after the first bytes.
TEST_F(FilesTest, FailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    std::filesystem::create_directory("backups");
    writeBytes("backups/old.cfq", "old contents\r\n");
    // SIGXFSZ is ignored so that going past the size limit makes the write return an error instead
    // of ending the test process.
    auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit{};
    ::getrlimit(RLIMIT_FSIZE, &previousLimit);
    rlimit small = previousLimit;
    // Only the soft limit is lowered, to 1000 bytes.
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    e.host.files.push_back("backups/old.cfq");
    w.button("Command_save_file").userClick();
    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousSignal);

    ASSERT_EQ(e.host.messages.size(), 1u);
    EXPECT_EQ(readBytes("backups/old.cfq"), "old contents\r\n");
    // Only old.cfq is left in the folder, so nothing the failed save created remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("backups"), {}), 1);
    EXPECT_FALSE(w.work_with_file);
}

TEST_F(FilesTest, SavingOntoASymbolicLinkKeepsTheLinkAndReplacesItsTarget)
{
    std::filesystem::create_directory("kept");
    writeBytes("kept/real.cfq", "old");
    std::filesystem::create_symlink("kept/real.cfq", "link.cfq");
    std::filesystem::create_symlink("link.cfq", "link-to-link.cfq");
    // A direct link, a link to a link, and a dangling link whose target does not exist yet.
    std::filesystem::create_symlink("kept/new.cfq", "dangling.cfq");
    struct Case {
        const char* chosen;
        const char* target;
    } cases[] = {{"link.cfq", "kept/real.cfq"}, {"link-to-link.cfq", "kept/real.cfq"}, {"dangling.cfq", "kept/new.cfq"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The real file is reset on each pass, because the previous case replaced it.
        writeBytes("kept/real.cfq", "old");
        save(c.chosen);
        EXPECT_TRUE(e.host.messages.empty());
        // The chosen name is still a link: the save wrote through to the link's target.
        EXPECT_TRUE(std::filesystem::is_symlink(c.chosen));
        std::string saved = readBytes(c.target);
        // The target holds a whole configuration of 198 lines.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 198);
    }
}

TEST_F(FilesTest, SaveToAMissingFolderReportsIt)
{
    e.host.files.push_back("no/such/folder/x.cfq");
    w.button("Command_save_file").userClick();
    ASSERT_EQ(e.host.messages.size(), 1u);
    // The message names the path exactly as it was chosen.
    EXPECT_EQ(e.host.messages[0].text, "Путь не найден: no/such/folder/x.cfq");
}

TEST_F(FilesTest, TextsAreWrittenInWindows1251)
{
    // The last character has no place in the code page and is saved as "?".
    w.text("Text_apn_sim1").setText("Дача №5 ☺");
    w.text("Text_email").setText("");
    std::string bytes = save();
    EXPECT_NE(bytes.find("Form1.Text_apn_sim1.Text\t\xC4\xE0\xF7\xE0 \xB9" "5 ?\r\n"), std::string::npos);
    // An empty text is still written, as key, tab and line end.
    EXPECT_NE(bytes.find("Form1.Text_email.Text\t\r\n"), std::string::npos);
}

TEST_F(FilesTest, MarkMasksCountOnlyExactMarks)
{
    ui::Grid& g = w.grid("MSFlexGrid_z_o");
    for (int c = 0; c < 8; ++c)
        g.setCell(1, c, "");
    // Only the exact lowercase "v" counts as a mark; "V" and " v" do not.
    g.setCell(1, 0, "v");
    g.setCell(1, 1, "V");
    g.setCell(1, 2, " v");
    for (int c = 0; c < 8; ++c)
        g.setCell(2, c, "v");
    for (int c = 0; c < 8; ++c)
        g.setCell(3, c, "");
    std::string bytes = save();
    // Column c gives bit c of a row's mask: a mark in column 0 alone gives 1, all eight columns
    // give 255 and none gives 0.
    EXPECT_NE(bytes.find("Form1.MSFlexGrid_z_o.Row = 1\t1\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Form1.MSFlexGrid_z_o.Row = 2\t255\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Form1.MSFlexGrid_z_o.Row = 3\t0\r\n"), std::string::npos);
}

}  // namespace config_writer_test

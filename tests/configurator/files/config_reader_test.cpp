/*
 * Tests reading and writing configuration files: lines of key, tab and value, read as UTF-8 when
 * the bytes are well-formed UTF-8 and as Windows-1251 otherwise. FilesTest supplies the window w
 * and the program e, whose host records dialogs and messages and hands out queued file names. It
 * also supplies settings(), save(), load() and factoryReset(), and the tests diff settings()
 * snapshots with changes(). A file applies whole or not at all: one bad line leaves every setting
 * and the file name untouched and gives a single message naming the line. Refreshes run only after
 * a successful load.
 */
#include "configurator/editor/catalogue.h"
#include "configurator/editor/setting_controls.h"
#include "configurator/files/config_reader.h"
#include "files/file_io.h"
#include "platform/cp1251.h"
#include "files_fixture.h"
#include "ui/control_row.h"

#include <optional>

namespace config_reader_test {

using files_test::FilesTest;
using Settings = std::map<std::string, std::string>;

// The settings whose value differs between two snapshots, with the new value.
Settings changes(const Settings& before, const Settings& after)
{
    // Only keys whose value differs are kept. Every key of after must also be in before, or at()
    // throws std::out_of_range. For example, before {a: 1, b: 2} and after {a: 1, b: 3} give {b:
    // 3}.
    Settings changed;
    for (const auto& [key, value] : after)
        if (before.at(key) != value)
            changed[key] = value;
    return changed;
}

// Matches keys such as "Form1.Check_state_out1.Enabled".
bool isStateOutEnabled(const std::string& key) { return key.find("Check_state_out") != std::string::npos && key.ends_with(".Enabled"); }

TEST_F(FilesTest, SaveThenLoadRestoresEverySettingButTheOutputPowerUpEnabling)
{
    // Far from the factory configuration, in every kind of value.
    w.text("Text_apn_sim1").setText("мой.apn");
    w.text("Text_z(0)").setText("Door");
    w.text("phone(1)").setText("+380671234567");
    w.text("Text_lev_z6").setText("45");
    w.list("Check_zero6").setListIndex(0);
    w.text("Text_lev_12v").setText("125");
    w.list("Check_zero8").setListIndex(0);
    w.check("Check_gprs").setValue(1);
    w.check("Check_csd_in").setValue(1);
    w.check("Check_ring3").setValue(0);
    w.list("Combo_out2").setListIndex(7);
    w.list("Combo_out3").setListIndex(2);
    w.list("Combo_mic").setListIndex(2);
    w.list("Combo_auto_oxrana_on").setListIndex(24);
    w.list("Combo_sms2").setListIndex(0);
    // writeMask stores a bit mask in a grid row: 5 marks bits 0 and 2, and 0x81 marks bits 0 and
    // 7.
    configurator::editor::writeMask(w, *configurator::editor::findSetting("Form1.MSFlexGrid_z_o.Row = 1"), 5);
    configurator::editor::writeMask(w, *configurator::editor::findSetting("Form1.MSFlexGrid_inputs_to_out.Row = 2"), 3);
    configurator::editor::writeMask(w, *configurator::editor::findSetting("Form1.MSFlexGrid_sms_command"), 0x81);
    configurator::editor::writeMask(w, *configurator::editor::findSetting("Form1.MSFlexGrid_owner_call.Col = 2"), 6);
    w.grid("MSFlexGrid_temperature").setCell(2, 9, "");
    w.label("Label8").setBackColor(ui::color::Highlight);
    const Settings before = settings();

    std::string saved = save("mine.cfq");
    factoryReset();
    // More than 15 settings must differ after the reset; otherwise the round trip would prove
    // little.
    ASSERT_GT(changes(before, settings()).size(), 15u);
    files_test::writeBytes("in.cfq", saved);
    // The queued name is what the open dialog returns for the click that follows.
    e.host.files.push_back("in.cfq");
    w.button("Command_open_file").userClick();

    EXPECT_TRUE(e.host.messages.empty());
    EXPECT_FALSE(w.work_with_file);
    Settings restored = changes(before, settings());
    // The Enabled state of the Check_state_out controls is the only setting not restored, so it is
    // dropped before the comparison.
    std::erase_if(restored, [](const auto& kv) { return isStateOutEnabled(kv.first); });
    EXPECT_EQ(restored, Settings{});
    // Saving again gives the same bytes, so a load reads back exactly what a save writes.
    EXPECT_EQ(save("again.cfq"), saved);
}

struct LoadCase {
    const char* name;
    std::string file;
    Settings changed;
};

TEST_F(FilesTest, LoadAppliesKnownLinesAndPassesOverTheRest)
{
    // Mask values are clamped: 256 loads as 255 (all cells marked) and -1 as 0. Lines with a wrong
    // letter case, a blank before the tab, no tab at all, or an unknown control are passed over
    // without a message. The older key Check_sms_gsm is carried over to temperature row 1.
    const LoadCase cases[] = {
        {"one line", "Form1.Check_ring3.Value\t0\r\n", {{"Form1.Check_ring3.Value", "0"}}},
        {"lines that are not settings",
         "Form1.check_ring3.Value\t0\r\nForm1.Check_ring3.Value \t0\r\nForm1.Check_ring3.Value\r\n\r\n"
         "Form1.Text_nothing.Text\tx\r\nForm1.Check_state_out1.Enabled\t0\r\nForm1.Check_ring4.Value\t0\r\n",
         {{"Form1.Check_ring4.Value", "0"}}},
        {"TAB inside a value", "Form1.Text_apn_sim1.Text\ta\tb\r\n", {{"Form1.Text_apn_sim1.Text", "a\tb"}}},
        {"Windows-1251 text", "Form1.Text_apn_sim1.Text\t\xEC\xEE\xE9\r\n", {{"Form1.Text_apn_sim1.Text", "мой"}}},
        {"lone LF, no end after the last line", "Form1.Check_ring3.Value\t0\nForm1.Check_ring4.Value\t0",
         {{"Form1.Check_ring3.Value", "0"}, {"Form1.Check_ring4.Value", "0"}}},
        {"last of a repeated key wins", "Form1.Text_z(0).Text\tAaaa\r\nForm1.Text_z(0).Text\tBbbb\r\n",
         {{"Form1.Text_z(0).Text", "Bbbb"}}},
        {"mask 5 marks bits 0 and 2", "Form1.MSFlexGrid_z_o.Row = 1\t5\r\n", {{"Form1.MSFlexGrid_z_o.Row = 1", "5"}}},
        {"mask 256 marks all, -1 none", "Form1.MSFlexGrid_sms_command\t256\r\nForm1.MSFlexGrid_active_unch\t-1\r\n",
         {{"Form1.MSFlexGrid_sms_command", "255"}, {"Form1.MSFlexGrid_active_unch", "0"}}},
        {"older temperature key", "Form1.Check_sms_gsm.Value\t0\r\n",
         {{"Form1.MSFlexGrid_temperature.Row = 1", "0"}, {"SMS_q_Tgsm", ""}}},
        {"low battery above supply loads unchanged", "Form1.Text_lev_low_batt.Text\t140\r\n",
         {{"Form1.Text_lev_low_batt.Text", "140"}}},
        {"input type list follows its new threshold", "Form1.Check_zero6.ListIndex\t0\r\nForm1.Text_lev_z6.Text\t45\r\n",
         {{"Form1.Check_zero6.ListIndex", "0"}, {"Form1.Text_lev_z6.Text", "45"}}},
        {"colour", "Form1.Label8.BackColor\t-2147483635\r\n", {{"Form1.Label8.BackColor", "-2147483635"}}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the factory state, so changes() shows only what the file itself
        // did.
        factoryReset();
        Settings before = settings();
        load(c.file);
        EXPECT_TRUE(e.host.messages.empty());
        EXPECT_EQ(changes(before, settings()), c.changed);
        // Every case loads through the name "in.cfq", and that name must end up in the file-name
        // field.
        EXPECT_EQ(w.text("Text_file_name").text(), "in.cfq");
        // Cleared so that the next case's empty check sees only its own messages.
        e.host.messages.clear();
    }
}

TEST_F(FilesTest, OlderTemperatureKeyMarksOwnerOneAndEmailOnlyForOne)
{
    ui::Grid& g = w.grid("MSFlexGrid_temperature");
    // Column 3 is marked first, to show that the older key only affects columns 1 and 9 of row 1.
    g.setMarked(1, 3, true);  // another owner of the row stays as it is
    load("Form1.Check_sms_gsm.Value\t0\r\n");
    EXPECT_FALSE(g.marked(1, 1));
    // "1.0" counts as 1 and marks both column 1 and column 9.
    load("Form1.Check_sms_gsm.Value\t1.0\r\n");
    EXPECT_TRUE(g.marked(1, 1));
    EXPECT_TRUE(g.marked(1, 9));
    // "2" clears column 9, and column 3 keeps its mark throughout.
    load("Form1.Check_sms_gsm.Value\t2\r\n");
    EXPECT_FALSE(g.marked(1, 9));
    EXPECT_TRUE(g.marked(1, 3));
}

struct FaultCase {
    std::string line;
    // The message text that follows the line number.
    const char* says;  // after "строка 3, "
};

// The message names the setting as the window shows it, the value and what
// the setting takes; the window keeps everything, its file name included.
TEST_F(FilesTest, DamagedFileIsReportedInPlainWordsAndAppliesNothing)
{
    // Each kind of fault has its own wording: an empty value, a list index out of range, a value
    // that is not a number, and a number too large to read (40000 for a check box, 99999999999 for
    // a colour). The setting is named by its place in the window.
    const FaultCase cases[] = {
        {"Form1.Combo_out1.ListIndex\t",
         "«ВХОДЫ И ВЫХОДЫ / выход 1 / режим»: значение пустое, а нужно число; допустимо: номер пункта списка от 0 "
         "до 15"},
        {"Form1.Combo_out1.ListIndex\t16",
         "«ВХОДЫ И ВЫХОДЫ / выход 1 / режим»: значение \"16\" недопустимо; допустимо: номер пункта списка от 0 до 15"},
        {"Form1.Check_zero1.ListIndex\t7",
         "«ВХОДЫ И ВЫХОДЫ / вход 1 / Тревога (охрана), в случае»: значение \"7\" недопустимо; допустимо: номер пункта списка от 0 до 1"},
        {"Form1.Check_zero6.ListIndex\t2",
         "«ВХОДЫ И ВЫХОДЫ / вход 6 / Тревога (охрана), в случае»: значение \"2\" недопустимо; допустимо: номер пункта списка от 0 до 1"},
        {"Form1.Check_ring1.Value\t3",
         "«РЕЖИМ, ТЕЛЕФОНЫ / Хозяин-1 / Звонок»: значение \"3\" недопустимо; допустимо: 1 (отмечено) или 0 (не "
         "отмечено)"},
        {"Form1.Check_ring1.Value\t40000",
         "«РЕЖИМ, ТЕЛЕФОНЫ / Хозяин-1 / Звонок»: число \"40000\" выходит за допустимые пределы; допустимо: 1 (отмечено) или 0 (не "
         "отмечено)"},
        {"Form1.MSFlexGrid_z_o.Row = 1\tabc",
         "«РЕЖИМ, ТЕЛЕФОНЫ / Хозяин-1 / входы для оповещения»: значение \"abc\" — не число; допустимо: число от 0 "
         "до 255, по биту на каждую из восьми клеток таблицы"},
        {"Form1.Label8.BackColor\t99999999999",
         "«ВХОДЫ И ВЫХОДЫ / с, время звучания Сирены / подсветка»: число \"99999999999\" выходит за допустимые пределы; допустимо: "
         "-2147483635 (подсвечено) или -2147483633 (не подсвечено)"},
        {"Form1.Text_pusle_out1.Enabled\tyes",
         "«ВХОДЫ И ВЫХОДЫ / выход 1 / длина импульса в секундах / доступно»: значение \"yes\" — не число; допустимо: число, "
         "1 (доступно) или 0 (недоступно)"},
        {"Form1.Check_sms_gsm.Value\tx",
         "«РЕЖИМ, ТЕЛЕФОНЫ / SMS T внутр.»: значение \"x\" — не число; допустимо: 1 (отмечено) или 0 (не отмечено)"},
    };
    w.text("Text_file_name").setText("before.cfq");
    const Settings before = settings();
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.line);
        e.host.messages.clear();
        load("Form1.Check_ring3.Value\t0\r\nForm1.Text_z(0).Text\tNew!\r\n" + c.line + "\r\nForm1.Check_ring4.Value\t0\r\n");
        ASSERT_EQ(e.host.messages.size(), 1u);
        EXPECT_EQ(e.host.messages[0].text, std::string("Файл \"in.cfq\" не загружен: строка 3, ") + c.says +
                                               ".\nНастройки в окне не изменены.");
        // The message title is the window's design caption.
        EXPECT_EQ(e.host.messages[0].title, w.form1.design().caption);
        EXPECT_EQ(changes(before, settings()), Settings{});
        EXPECT_EQ(w.text("Text_file_name").text(), "before.cfq");
        EXPECT_FALSE(w.work_with_file);
    }
}

TEST_F(FilesTest, OpenDialogAndItsFailures)
{
    // No file name is queued, so the dialog counts as cancelled.
    w.button("Command_open_file").userClick();  // cancelled
    ASSERT_EQ(e.host.dialogs.size(), 1u);
    EXPECT_EQ(e.host.dialogs[0].title, "Открыть файл с конфигурацией");
    EXPECT_EQ(e.host.dialogs[0].filter, " Files (*.cfq)|*.cfq|");
    EXPECT_EQ(e.host.dialogs[0].initialName, "");
    EXPECT_TRUE(e.host.dialogs[0].mustExist);
    e.host.files.push_back("missing.cfq");
    w.button("Command_open_file").userClick();
    // The cancel message from the first click, then the not-found message from the second.
    ASSERT_EQ(e.host.messages.size(), 2u);
    EXPECT_EQ(e.host.messages[0].text, "Выбрана отмена.");
    EXPECT_EQ(e.host.messages[1].text, "Файл не найден: missing.cfq");
    EXPECT_FALSE(w.work_with_file);
}

TEST_F(FilesTest, DelayFieldsAreEnabledTogetherWithTheirUnitLists)
{
    struct Case {
        const char* key;
        const char* value;
        const char* field;
        const char* list;
        bool enabled;
    } cases[] = {
        {"Form1.Text_Len_Oxrana_delay.Enabled", "1", "Text_Len_Oxrana_delay", "Combo_del_oxrana", true},
        {"Form1.Text_Len_Oxrana_delay.Enabled", "0", "Text_Len_Oxrana_delay", "Combo_del_oxrana", false},
        {"Form1.Text_Len_alarm_delay.Enabled", "-1", "Text_Len_alarm_delay", "Combo_del_alarm", true},
        {"Form1.Text_Len_alarm_delay.Enabled", "0", "Text_Len_alarm_delay", "Combo_del_alarm", false},
    };
    // The refreshes at the end of the load set these states again from the
    // input properties, so they are looked at right after the line.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        w.text(c.field).setEnabled(!c.enabled);
        w.list(c.list).setEnabled(!c.enabled);
        // Both controls start in the opposite state, so the check sees a change. A value of "-1"
        // counts as enabled, like "1".
        bool fieldEnabled = !c.enabled, listEnabled = !c.enabled;
        // The closure holds c and both flags by reference; that holds up because it runs inside
        // load() in the same iteration.
        e.loop.callLater(0, [&] {
            fieldEnabled = w.text(c.field).enabled();
            listEnabled = w.list(c.list).enabled();
        });
        load(std::string(c.key) + "\t" + c.value + "\r\n");
        EXPECT_TRUE(e.host.messages.empty());
        EXPECT_EQ(fieldEnabled, c.enabled);
        EXPECT_EQ(listEnabled, c.enabled);
    }
}

// The refreshes after a load bring the window in line with the settings:
// among them, the cells of the inputs the panel does not have are cleared.
TEST_F(FilesTest, RefreshesRunAfterALoadOnlyWhenItSucceeds)
{
    struct Case {
        const char* name;
        // std::nullopt stands for a cancelled dialog, and "" for a dialog that returned an empty
        // name.
        std::optional<std::string> chosen;
        std::string bytes;
        bool refreshed;
    } cases[] = {
        {"file loaded", "in.cfq", "Form1.Check_ring3.Value\t0\r\n", true},
        {"empty file", "in.cfq", "", false},
        {"no file name chosen", "", "", true},
        {"damaged file", "in.cfq", "Form1.Combo_out1.ListIndex\tx\r\n", false},
        {"cancelled dialog", std::nullopt, "", false},
    };
    ui::Grid& unusedInputs = w.grid("MSFlexGrid_z_o");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e.host.messages.clear();
        // Column 5 of row 1 is a cell of an input the panel lacks, so a refresh clears it; the
        // mark shows whether refreshes ran.
        unusedInputs.setMarked(1, 5, true);
        files_test::writeBytes("in.cfq", c.bytes);
        e.host.files.push_back(c.chosen);
        w.button("Command_open_file").userClick();
        // A message appears exactly when no refresh ran. An empty name refreshes silently, while
        // an empty file is reported and refreshes nothing.
        EXPECT_EQ(e.host.messages.empty(), c.refreshed);
        EXPECT_EQ(unusedInputs.marked(1, 5), !c.refreshed);
        EXPECT_FALSE(w.work_with_file);
    }
}

TEST_F(FilesTest, FileCommandsHoldTheFileFlagUntilTheyEndAndClearTheTransferLabel)
{
    const char* commands[] = {"Command_save_file", "Command_open_file"};
    files_test::writeBytes("in.cfq", "Form1.Check_ring3.Value\t0\r\n");
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        // A caption is put on the transfer label so that its clearing can be seen.
        w.label("Label_ok").setCaption("L    OK");
        bool flagWhileRunning = false;
        // The posted call reads the flag while the command is still running.
        e.loop.callLater(0, [&] { flagWhileRunning = w.work_with_file; });
        // The save writes over in.cfq, and the open then reads that same file.
        e.host.files.push_back("in.cfq");
        w.button(command).userClick();
        EXPECT_TRUE(e.host.messages.empty());
        EXPECT_TRUE(flagWhileRunning);
        EXPECT_FALSE(w.work_with_file);
        EXPECT_EQ(w.label("Label_ok").caption(), "");
    }
}

TEST_F(FilesTest, FilesFromOtherEditorsReadAsTheirAuthorsMeantThem)
{
    const std::string lines[] = {"Form1.Text_apn_sim1.Text\tмой.apn", "Form1.Check_ring3.Value\t0"};
    // Joins the two lines with the given ending, converting them to Windows-1251 or leaving them
    // as UTF-8.
    auto joined = [&](const std::string& end, bool inCp1251) {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += (inCp1251 ? platform::cp1251::fromUtf8(line) : line) + end;
        return bytes;
    };
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Windows-1251, CR LF", joined("\r\n", true)},
        {"Windows-1251, lone LF", joined("\n", true)},
        {"Windows-1251, lone CR", joined("\r", true)},
        {"UTF-8", joined("\r\n", false)},
        {"UTF-8 with a byte-order mark", bom + joined("\r\n", false)},
        {"UTF-8 with a byte-order mark, lone CR", bom + joined("\r", false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are set opposite to the file's, so the checks prove the load changed them.
        w.text("Text_apn_sim1").setText("x");
        w.check("Check_ring3").setValue(1);
        load(c.bytes);
        EXPECT_TRUE(e.host.messages.empty());
        EXPECT_EQ(w.text("Text_apn_sim1").text(), "мой.apn");
        EXPECT_EQ(w.check("Check_ring3").value(), 0);
        e.host.messages.clear();
    }
}

TEST(FileText, IsUtf8OnlyWhenTheBytesAreWellFormedUtf8)
{
    // How the same bytes read as Windows-1251; a malformed case must give exactly this text.
    auto asCp1251 = [](const std::string& bytes) { return platform::cp1251::toUtf8(bytes); };
    struct Case {
        const char* name;
        std::string bytes, text;
    } cases[] = {
        {"ASCII", "plain ASCII\t1", "plain ASCII\t1"},
        {"byte-order mark", "\xEF\xBB\xBF" "abc", "abc"},
        {"UTF-8", "\xD0\x94\xD0\xB2", "Дв"},
        {"Windows-1251", "\xC4\xE2\xE5\xF0\xFC", "Дверь"},
        {"over-long form", "\xC0\xAF", asCp1251("\xC0\xAF")},
        {"surrogate", "\xED\xA0\x80", asCp1251("\xED\xA0\x80")},
        {"cut short", "ab\xD0", asCp1251("ab\xD0")},
        {"above U+10FFFF", "\xF4\x90\x80\x80", asCp1251("\xF4\x90\x80\x80")},
    };
    // Over-long forms, surrogates, a sequence cut short, and code points above U+10FFFF are all
    // ill-formed UTF-8. For them the whole text falls back to Windows-1251, while well-formed
    // input stays as it is, minus a leading byte-order mark.
    for (const Case& c : cases)
        EXPECT_EQ(files::textOfFile(c.bytes), c.text) << c.name;
}

}  // namespace config_reader_test

/*
 * Checks how the editor corrects text put into its fields, and what else in the window changes
 * when a field takes a value. One table of field, typed text and expected text drives the first
 * test. The other tests type into single fields, through the StartedEditor fixture or a fresh
 * support::EditorWindow, and then read the grids, lists, labels and tooltips that follow the
 * field. Assigning with setText and typing with userEdit must give the same result. Free-text
 * fields keep their last accepted text in the state the fixture exposes as remembered, and a
 * refused paste restores that text.
 */
#include "configurator/editor/validation.h"
#include "editor_fixture.h"

namespace validation_test {

using editor_test::StartedEditor;

// One table row: a field, the text put into it, and the text the field must hold afterwards.
struct Case {
    // The control name as text() looks it up; elements of control arrays carry their index in
    // parentheses, as in "Text_z(0)".
    const char* field;
    // A std::string, not a pointer, so that rows can be built from kThirteenDigits and from
    // std::string(n, c).
    std::string typed;
    std::string shown;
};

// The phone rows build on this value. Without a plus, all 13 digits are kept and a fourteenth is
// cut. With a leading plus, only the first 12 digits survive, so the plus counts toward the same
// 13-character length.
const std::string kThirteenDigits = "3806712345678";

// Each text is put into a field that holds its factory value.
const Case kCases[] = {
    // whole numbers 0 to 255
    {"Text_balance", "12a34", "12"},
    {"Text_balance", "a", "0"},
    {"Text_balance", "", "0"},
    {"Text_balance", "256", "0"},
    {"Text_balance", "255", "255"},
    {"Text_balance", "0099", "0099"},
    {"Text_balance", "99999999", "0"},
    {"Text_balance", "123456789012345678901234567890", "0"},
    {"Text_f_3", "15ms", "15"},
    {"Text_f_8", "", "0"},
    {"Text_len_beep", "300", "0"},
    {"Text_power_save", "255", "255"},
    {"Text_status_timeout", "-1", "0"},
    {"Text_gprs_period", "1 0", "1"},
    {"Text_Len_alarm_delay", "99x", "99"},
    {"Text_Len_Oxrana_delay", "", "0"},
    {"Text_pusle_out2", "256", "0"},
    {"Text_Tfiltr", "", "10"},
    {"Text_Tfiltr", "300", "10"},
    {"Text_Tfiltr", "x", "10"},
    {"Text_lev_12v", "", "0"},
    {"Text_lev_z6", "1000", "0"},
    {"Text_lev_low_batt", "12.5", "12"},
    // signed temperatures -128 to 127
    {"Text_Tmax", "+", "+"},
    {"Text_Tmax", "-", "-"},
    {"Text_Tmax", "+127", "+127"},
    {"Text_Tmax", "128", "+80"},
    {"Text_Tmax", "-129", "+80"},
    {"Text_Tmax", "-128", "-128"},
    {"Text_Tmax", "+1x5", "+1"},
    {"Text_Tmax", "x", "+80"},
    {"Text_Tmax", "", "+80"},
    {"Text_Tmax", "5-", "5"},
    {"Text_Tmax", "-99999999999999999999", "+80"},
    {"Text_Tmin", "", "-30"},
    {"Text_Tmin", "200", "-30"},
    {"Text_Tds", "", "+22"},
    {"Text_Tds", "30", "30"},
    // external sensor fields and server fields take anything
    {"Text_DS_Tmin", "abc", "abc"},
    {"Text_DS_Tfiltr", "", ""},
    {"Text_ip", "10.0.0.1:80 x", "10.0.0.1:80 x"},
    // access code
    {"Text_pin", "abc", "ab"},
    {"Text_pin", "a!", "5j"},
    {"Text_pin", "ж1", "5j"},
    {"Text_pin", "7", "7"},
    {"Text_pin", "", ""},
    // free texts
    {"Text_short1", "ZONA1ж", "ZONA1"},
    {"Text_short2", "a\tb", "a"},
    {"Text_short8", "", ""},
    {"Text_email", "user@example.com", "user@example.com"},
    {"Text_topic", std::string(32, 'T'), ""},  // nothing accepted yet to fall back on
    {"Text_topic", std::string(31, 'T'), std::string(31, 'T')},
    // names
    {"Text_z(0)", "Dver1", "Dver"},
    {"Text_z(0)", "Dv-r", "Dv"},
    {"Text_z(10)", "Вых1", ""},
    {"Text_z(3)", "Z", "Z"},
    // telephone numbers
    {"phone(1)", "+38 067", "+38"},
    {"phone(1)", "38+067", "38"},
    {"phone(2)", "+" + kThirteenDigits, "+" + kThirteenDigits.substr(0, 12)},
    {"phone(0)", kThirteenDigits + "9", kThirteenDigits},
    {"phone(9)", "+", "+"},
    {"phone(8)", "++1", "+"},
    // service numbers
    {"Text_charge2", "*111#9", "*111#"},
    {"Text_charge2", "*1a", "*1"},
    {"Text_charge1", "12345", "1234"},
    {"Text_charge1", "12*3", "12"},
    {"Text_charge1", "", ""},
};

// Whole-number fields keep the leading digits ("12a34" gives "12", "12.5" gives "12"). They fall
// to "0" when nothing is left or the value passes 255; Text_Tfiltr falls to "10" instead. Leading
// zeros, as in "0099", stay as typed.
TEST_F(StartedEditor, EachFieldShowsTheCorrectedText)
{
    // Signed fields keep a lone "+" or "-" as an entry in progress. Outside -128 to 127 each field
    // falls back to its own value ("+80", "-30", "+22"). Text_pin keeps two characters, and a
    // character such as "!" or "ж" turns the whole code into "5j".
    for (const Case& c : kCases) {
        configurator::editor::fl_m(w);
        // Free texts stop at a tab or Cyrillic letter ("ZONA1ж" gives "ZONA1"). A text of 32
        // characters is refused, and with nothing accepted before, Text_topic ends up empty. Phone
        // numbers stop at a space, and a plus counts only in first place.
        w.text(c.field).setText(c.typed);
        // Field and typed text go into the failure message, because every row runs inside this one
        // test.
        EXPECT_EQ(w.text(c.field).text(), c.shown) << c.field << " typed \"" << c.typed << "\"";
    }
}

TEST_F(StartedEditor, TypingRunsTheSameRuleAsAssigning)
{
    // userEdit goes the way a keystroke or paste would; "42abc" must be cut exactly as setText cut
    // "12a34".
    w.text("Text_balance").userEdit("42abc");
    EXPECT_EQ(w.text("Text_balance").text(), "42");
    // The phone rule stops at the blank, as with "+38 067" in the table.
    w.text("phone(3)").userEdit("+7 (495)");
    EXPECT_EQ(w.text("phone(3)").text(), "+7");
}

// --- Side effects ----------------------------------------------------------

struct ThresholdCase {
    // The regional decimal separator passed to the new window; it decides between "12.5" and
    // "12,5" in the item texts.
    const char* separator;
    const char* field;
    // The input-type list whose two items carry the threshold as text.
    const char* list;
    const char* typed;
    // Expected item 0, the raised-voltage wording; below is item 1.
    const char* above;
    const char* below;
};

TEST(ThresholdLists, ANewThresholdRebuildsItsListAndSelectsBelow)
{
    // The threshold is counted in tenths of a volt. "125" shows as 12.5, "007" as 0.7, "255" as
    // 25.5, and an empty field as 0.0.
    const ThresholdCase cases[] = {
        {".", "Text_lev_12v", "Check_zero8", "125", "выше +12.5V", "ниже +12.5V"},
        {",", "Text_lev_12v", "Check_zero8", "125", "выше +12,5V", "ниже +12,5V"},
        {".", "Text_lev_12v", "Check_zero8", "", "выше +0.0V", "ниже +0.0V"},
        {".", "Text_lev_12v", "Check_zero8", "007", "выше +0.7V", "ниже +0.7V"},
        {".", "Text_lev_z6", "Check_zero6", "255", "выше +25.5V", "ниже +25.5V"},
        {",", "Text_lev_z6", "Check_zero6", "5", "выше +0,5V", "ниже +0,5V"},
    };
    for (const ThresholdCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed + " with '" + c.separator + "'");
        // A fresh window per case, because the separator is a constructor argument.
        support::EditorWindow e(c.separator);
        // Item 0 is selected first, so the check at the end proves the rebuild moves the selection
        // to item 1 rather than keeping it.
        e.w.list(c.list).setListIndex(0);
        e.w.text(c.field).setText(c.typed);
        const ui::List& list = e.w.list(c.list);
        // ASSERT, so that item(1) is never read from a shorter list.
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(0), c.above);
        EXPECT_EQ(list.item(1), c.below);
        EXPECT_EQ(list.listIndex(), 1);
    }
}

TEST_F(StartedEditor, TheSupplyListSelectionRedrawsTheDiagram)
{
    // Marking row 8, column 0 puts input 8, the supply input, in use; otherwise its picture would
    // not carry the type wording.
    w.grid("MSFlexGrid_inputs_properties").setMarked(8, 0, true);
    w.list("Check_zero8").setListIndex(0);
    // The new threshold moves the list to its "below" item, so the supply tooltip must speak of
    // "понижении", the wording the wiring-diagram tests tie to type 1.
    w.text("Text_lev_12v").setText("125");
    EXPECT_NE(w.picture("Picture_12v").toolTip().find("понижении"), std::string::npos)
        << w.picture("Picture_12v").toolTip();
}

TEST(LowBatteryLabel, FollowsTheThresholdWithTheRegionalSeparator)
{
    struct C {
        const char* separator;
        const char* typed;
        const char* caption;
    };
    // "x" and "300" both give +0.0V, because the field itself falls to "0" for them, as in the
    // table's Text_balance rows.
    for (const C& c : {C{".", "110", "ниже +11.0V"}, C{",", "106", "ниже +10,6V"}, C{".", "x", "ниже +0.0V"},
                       C{".", "300", "ниже +0.0V"}}) {
        support::EditorWindow e(c.separator);
        e.w.text("Text_lev_low_batt").setText(c.typed);
        EXPECT_EQ(e.w.label("Label_low_batt").caption(), c.caption) << c.typed;
    }
}

TEST_F(StartedEditor, TheAccessCodeIsNamedInTheCommandRowTooltips)
{
    struct C {
        const char* typed;
        const char* code;
    };
    // The tooltips name the code as corrected, not as typed. "Q9x" appears as "Q9", "a!" as "5j",
    // and an empty code leaves the command names bare.
    for (const C& c : {C{"ab", "ab"}, C{"a!", "5j"}, C{"", ""}, C{"Q9x", "Q9"}}) {
        w.text("Text_pin").setText(c.typed);
        // Copied to std::string so that the + chains with string literals below compile.
        const std::string code = c.code;
        EXPECT_EQ(w.label("Label49").toolTip(),
                  "Оповещения Хозяина при ВКЛ/ВЫКЛ охраны SMS-командой (OXR-on" + code + "/OXR-of" + code + ")");
        EXPECT_EQ(w.label("Label48").toolTip(),
                  "Оповещения Хозяина при ВКЛ/ВЫКЛ охраны DTMF-командой (*121 вкл, *120  выкл), которые доступны при "
                  "автоподнятии, или тревожном звонке, или перезвоне по SMS-команде Callme" +
                      code);
    }
}

TEST_F(StartedEditor, OwnerNumbersLabelBothOwnerGrids)
{
    // The trailing "x" must be cut by the phone rule before the number reaches the grids.
    for (int owner = 1; owner <= 8; ++owner)
        w.text(ui::indexed("phone", owner)).setText("+38067000000" + std::to_string(owner) + "x");
    for (int owner = 1; owner <= 8; ++owner) {
        const std::string number = "+38067000000" + std::to_string(owner);
        // Owner n lands in row n, column 1, of both owner grids.
        EXPECT_EQ(w.grid("MSFlexGrid_owners").cell(owner, 1), number);
        EXPECT_EQ(w.grid("MSFlexGrid_owners_").cell(owner, 1), number);
    }
    // Emptying a phone field empties its row in both grids as well.
    w.text("phone(4)").setText("");
    EXPECT_EQ(w.grid("MSFlexGrid_owners").cell(4, 1), "");
    EXPECT_EQ(w.grid("MSFlexGrid_owners_").cell(4, 1), "");
}

TEST_F(StartedEditor, ModemAndServiceNumbersAreNotCopiedToTheOwnerGrids)
{
    // phone(0) and phone(9) lie outside the owner range 1 to 8 used above. Every row of column 1,
    // header included, is snapshotted and must stay as it was.
    ui::Grid& owners = w.grid("MSFlexGrid_owners");
    std::vector<std::string> before;
    for (int r = 0; r < owners.rows(); ++r)
        before.push_back(owners.cell(r, 1));
    w.text("phone(0)").setText("+111");
    w.text("phone(9)").setText("+999");
    for (int r = 0; r < owners.rows(); ++r)
        EXPECT_EQ(owners.cell(r, 1), before[static_cast<std::size_t>(r)]) << r;
}

TEST_F(StartedEditor, APasteOf32OrMoreCharactersBringsBackTheLastAcceptedText)
{
    ui::TextField& text = w.text("Text_short1");
    // Accepted, so it becomes the remembered text for Text_short1, which is prev_short[0].
    text.userEdit("ZONA1");
    // A paste of 40 characters is refused, and the field goes back to "ZONA1".
    text.userEdit(std::string(40, 'A'));
    EXPECT_EQ(text.text(), "ZONA1");
    EXPECT_EQ(remembered->prev_short[0], "ZONA1");

    // The printable part decides: 31 printable characters and a Cyrillic tail pass.
    text.userEdit(std::string(31, 'B') + "ЖЖЖЖЖЖ");
    // The six Cyrillic letters are stripped, so only the 31 printable characters count toward the
    // limit.
    EXPECT_EQ(text.text(), std::string(31, 'B'));

    // An empty field is accepted but not remembered.
    text.userEdit("");
    // The 32-character paste restores the 31 B's, not the empty text, which shows the empty entry
    // did not replace what was remembered.
    text.userEdit(std::string(32, 'C'));
    EXPECT_EQ(text.text(), std::string(31, 'B'));
}

TEST_F(StartedEditor, EachFreeTextFieldRemembersItsOwnText)
{
    w.text("Text_email").userEdit("a@b.c");
    w.text("Text_topic").userEdit("ALARM");
    w.text("Text_short2").userEdit("GATE");
    // Each field falls back to its own remembered text, not to a text shared among the fields.
    w.text("Text_email").userEdit(std::string(50, 'x'));
    w.text("Text_topic").userEdit(std::string(32, 'x'));
    // Text_short2 has no remembered field checked here, but its shown text must still return to
    // "GATE".
    w.text("Text_short2").userEdit(std::string(33, 'x'));
    EXPECT_EQ(w.text("Text_email").text(), "a@b.c");
    EXPECT_EQ(w.text("Text_topic").text(), "ALARM");
    EXPECT_EQ(w.text("Text_short2").text(), "GATE");
    EXPECT_EQ(remembered->prev_Text_email, "a@b.c");
    EXPECT_EQ(remembered->prev_Text_topic, "ALARM");
}

TEST(FreeText, TheFirstLongPasteIntoAnUntouchedFieldEmptiesIt)
{
    support::WorkFolder folder(support::readyFolder());
    support::Program e;
    // A second state object is wired to the same window before start(), so it sees everything the
    // start-up puts into the fields.
    auto remembered = configurator::editor::wireValidationRules(e.w);  // hooked again to see what the rules remember
    e.start();
    // The factory reset empties the e-mail field; nothing was ever accepted.
    EXPECT_EQ(remembered->prev_Text_email, "");
    // The same 32-character paste that a remembered text would undo.
    e.w.text("Text_email").userEdit(std::string(32, 'm'));
    // With nothing remembered, the refused paste leaves the field empty instead of keeping the 32
    // characters.
    EXPECT_EQ(e.w.text("Text_email").text(), "");
}

TEST_F(StartedEditor, NamesAndShortTextsRefreshTheStatusGrid)
{
    // The status grid takes the corrected name: "Gate!" arrives as "Gate".
    w.text("Text_z(1)").setText("Gate!");
    w.text("Text_short2").setText("VOROTA");
    w.text("Text_z(9)").setText("Lamp");
    // This mode brings output 2's name, taken from Text_z(9), into row 2 of the custom-output
    // grid.
    w.list("Combo_out2").setListIndex(2);  // switched by an owner's call
    const ui::Grid& status = w.grid("MSFlexGrid_csd_input");
    EXPECT_EQ(status.cell(2, 0), "Gate");
    EXPECT_EQ(status.cell(2, 1), "VOROTA");
    EXPECT_EQ(status.cell(10, 0), "Lamp");
    EXPECT_EQ(w.grid("MSFlexGrid_custom_out").cell(2, 0), "Lamp");
    // Renaming later updates that cell again, so the link holds beyond the mode change.
    w.text("Text_z(9)").setText("Pump");
    EXPECT_EQ(w.grid("MSFlexGrid_custom_out").cell(2, 0), "Pump");
}

TEST_F(StartedEditor, TheThermostatSetPointIsNamedInTheTooltipsOfThermostatOutputsOnly)
{
    // Mode 14 for output 2 is a mode whose tooltip names the Text_Tds set point. Output 1's
    // tooltip is captured to show that it does not change.
    w.list("Combo_out2").setListIndex(14);
    const std::string before1 = w.list("Combo_out1").toolTip();
    w.text("Text_Tds").setText("30");
    EXPECT_EQ(w.list("Combo_out2").toolTip(),
              "Выход включает свой активный уровень при внешней температуре T меньше 30 и выключает его при Т больше 30");
    EXPECT_EQ(w.list("Combo_out1").toolTip(), before1);
    // A lone "-" is kept as an entry in progress and goes verbatim into both places in the
    // tooltip.
    w.text("Text_Tds").setText("-");
    EXPECT_EQ(w.list("Combo_out2").toolTip(),
              "Выход включает свой активный уровень при внешней температуре T меньше - и выключает его при Т больше -");
}

}  // namespace validation_test

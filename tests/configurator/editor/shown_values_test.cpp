/*
 * These tests check shownValue, which turns a stored setting value into the text a user sees.
 * Check boxes become да/нет, list indices become their entry text, mark masks become lists of
 * inputs or owners, and colors become highlighted or not. Values it cannot map come back
 * unchanged, such as "2" for a check box and "99" or "x" for a list.
 */
#include <gtest/gtest.h>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/shown_values.h"
#include "support/editor_window.h"
#include "ui/control_row.h"

namespace shown_values_test {

// Worked examples for the input masks: 143 is 128 + 15, so bits 0 to 3 and 7 are set, giving
// inputs 1, 2, 3, 4 and 8. The value 256 shows all eight inputs. For owners, 5 sets bits 0 and 2,
// giving owners 1 and 3.
TEST(ShownValues, EachKindOfSettingReadsAsTheWindowShowsIt)
{
    support::EditorWindow e;
    // Entry 0 is read from the window, so this case follows whatever the list actually holds.
    const std::string out2First = e.w.list("Combo_out2").item(0);
    const struct {
        const char* key;
        std::string value;
        std::string shown;
    } cases[] = {
        {"Form1.Text_len_beep.Text", "90", "90"},
        {"Form1.Text_email.Text", "", ""},
        {"Form1.Check_tone_on.Value", "1", "да"},
        {"Form1.Check_tone_on.Value", "0", "нет"},
        {"Form1.Check_tone_on.Value", "2", "2"},
        {"Form1.Combo_oxr_on_long.ListIndex", "1", "длинный"},
        {"Form1.Combo_out2.ListIndex", "0", out2First},
        {"Form1.Combo_out2.ListIndex", "-1", "не выбрано"},
        {"Form1.Combo_out2.ListIndex", "99", "99"},
        {"Form1.Combo_out2.ListIndex", "x", "x"},
        // Marks of inputs: bit k is input k + 1.
        {"Form1.MSFlexGrid_inputs_to_out.Row = 1", "0", "ни одного входа"},
        {"Form1.MSFlexGrid_inputs_to_out.Row = 1", "4", "вход 3"},
        {"Form1.MSFlexGrid_inputs_properties.Col = monitor_total_col", "143", "входы 1, 2, 3, 4, 8"},
        {"Form1.MSFlexGrid_z_o.Row = 2", "256", "входы 1, 2, 3, 4, 5, 6, 7, 8"},
        // Marks of owners.
        {"Form1.MSFlexGrid_sms_command", "0", "ни одного Хозяина"},
        {"Form1.MSFlexGrid_call_to_owner.Row = 1", "1", "Хозяин-1"},
        {"Form1.MSFlexGrid_temperature.Row = 1", "5", "Хозяева 1, 3"},
        {"Form1.MSFlexGrid_temperature.Row = 1", "many", "many"},
        {"SMS_q_Tgsm", "v", "да"},
        {"SMS_q_Tgsm", "", "нет"},
        {"Form1.Text_pusle_out2.Enabled", "1", "доступно"},
        {"Form1.Label8.BackColor", std::to_string(ui::color::Highlight), "подсвечено"},
        {"Form1.Label8.BackColor", std::to_string(ui::color::ButtonFace), "не подсвечено"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(configurator::editor::shownValue(e.w, configurator::editor::setting(c.key), c.value), c.shown) << c.key << " = " << c.value;
}

}  // namespace shown_values_test

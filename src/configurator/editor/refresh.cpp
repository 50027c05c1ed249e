// Refresh procedures that bulk writers (image decoder, file reader,
// defaults) run after setting grid cells, which runs no click reaction.
#include "configurator/editor/form1_controls.h"
#include "configurator/editor/grid_marks.h"
#include "configurator/editor/input_properties.h"
#include "configurator/editor/procedures.h"

namespace configurator::editor {

// Disables the five controls first, then lets each input only switch them on, so a control stays
// off unless some input asks for it. An input marked Delay but not ArmingInput enables the alarm
// delay and its unit. An ArmingInput input enables the arming-notice grid, and if it is also
// marked Delay, the arming delay and its unit.
void all_check(MainWindow& w)
{
    ui::Grid& props = w[form1::MSFlexGrid_inputs_properties];
    ui::Grid& armingNotices = w[form1::MSFlexGrid_input_oxr];
    ui::TextField& alarmDelay = w[form1::Text_Len_alarm_delay];
    ui::List& alarmUnit = w[form1::Combo_del_alarm];
    ui::TextField& armingDelay = w[form1::Text_Len_Oxrana_delay];
    ui::List& armingUnit = w[form1::Combo_del_oxrana];

    armingNotices.setEnabled(false);
    armingDelay.setEnabled(false);
    alarmDelay.setEnabled(false);
    alarmUnit.setEnabled(false);
    armingUnit.setEnabled(false);

    for (int input = 1; input <= 8; ++input) {
        const bool arming = props.marked(input, input_col::ArmingInput);
        const bool delayed = props.marked(input, input_col::Delay);
        if (!arming && delayed) {
            alarmDelay.setEnabled(true);
            alarmUnit.setEnabled(true);
        }
        if (arming) {
            armingNotices.setEnabled(true);
            if (delayed) {
                armingDelay.setEnabled(true);
                armingUnit.setEnabled(true);
            }
        }
    }
}

void csd_input_grid(MainWindow& w)
{
    ui::Grid& customOut = w[form1::MSFlexGrid_custom_out];
    // The row and column ranges are inclusive, so rows()-1 and cols()-1 empty the whole grid
    // before the header and names are rewritten.
    clearCells(customOut, 0, customOut.rows() - 1, 0, customOut.cols() - 1);
    customOut.setCell(0, 0, "Выход");
    for (int output = 1; output <= 3; ++output) {
        const int mode = w[form1::Combo_outN(output)].listIndex();
        // Output n's name comes from Text_zN(7 + n), so output 1 reads Text_zN(8).
        if (mode == 2 || mode == 4)  // the modes an owner's call switches
            customOut.setCell(output, 0, w[form1::Text_zN(7 + output)].text());
    }

    ui::Grid& status = w[form1::MSFlexGrid_csd_input];
    constexpr int NameCol = 0, DescriptionCol = 1;
    // Inputs 5 to 7 are skipped; their rows are the ones clear_unused_inputs empties. Name fields
    // are numbered from 0, so input 1 reads Text_zN(0).
    for (int input : {1, 2, 3, 4, 8}) {
        status.setCell(input, NameCol, w[form1::Text_zN(input - 1)].text());
        status.setCell(input, DescriptionCol, w[form1::Text_shortN(input)].text());
    }
    for (int output = 1; output <= 3; ++output) {
        // Outputs take rows 9 to 11, after the eight input rows.
        const int row = 8 + output;
        const ui::List& mode = w[form1::Combo_outN(output)];
        status.setCell(row, NameCol, w[form1::Text_zN(7 + output)].text());
        // A list with nothing selected (index -1) gives an empty description.
        status.setCell(row, DescriptionCol, mode.listIndex() >= 0 ? mode.item(mode.listIndex()) : std::string());
    }
}

// All ranges are inclusive: columns 4 to 6 of rows 1 to 8 in the owner grid, rows 5 to 7 of the
// properties and status grids, and columns 4 to 6 of the three output rows.
void clear_unused_inputs(MainWindow& w)
{
    clearCells(w[form1::MSFlexGrid_z_o], 1, 8, 4, 6);
    clearCells(w[form1::MSFlexGrid_inputs_properties], 5, 7, 0, input_col::Count - 1);
    clearCells(w[form1::MSFlexGrid_inputs_to_out], 1, 3, 4, 6);
    clearCells(w[form1::MSFlexGrid_csd_input], 5, 7, 0, 3);
}

}  // namespace configurator::editor

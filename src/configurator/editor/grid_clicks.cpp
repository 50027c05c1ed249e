// What a click on each settings grid does. Cells set by a program run
// none of this; see the refresh procedures for bulk writers.
#include <string>

#include "configurator/editor/form1_controls.h"
#include "configurator/editor/grid_marks.h"
#include "configurator/editor/input_properties.h"
#include "configurator/editor/procedures.h"

namespace configurator::editor {
namespace {

// Columns here count inputs from 0, so column 0 is input 1. The properties grid instead counts
// inputs by rows 1–8.
bool isUnusedInputColumn(int col) { return isUnusedInput(col + 1); }

// --- The input properties ---------------------------------------------------

struct InputProperties {
    // Holds only references. A fresh one is built for each click and dropped afterwards, so it
    // keeps no state between clicks.
    MainWindow& w;
    ui::Grid& props;

    // Marking one row's ArmingInput clears it in every other row, so a click leaves at most one
    // arming input.
    bool isArmingInput(int row) const { return props.marked(row, input_col::ArmingInput); }
    bool anyArmingInput() const
    {
        for (int r = 1; r <= 8; ++r)
            if (isArmingInput(r))
                return true;
        return false;
    }
    void enableAlarmDelay()
    {
        w[form1::Text_Len_alarm_delay].setEnabled(true);
        w[form1::Combo_del_alarm].setEnabled(true);
    }
    void enableArmingDelay()
    {
        w[form1::Text_Len_Oxrana_delay].setEnabled(true);
        w[form1::Combo_del_oxrana].setEnabled(true);
    }
    // The delay fields enabled depend on the row: an arming row enables the arming delay, any
    // other row enables the alarm delay.
    void enableDelayOf(int row) { isArmingInput(row) ? enableArmingDelay() : enableAlarmDelay(); }

    void marked(int row, int col)
    {
        using namespace input_col;
        switch (col) {
        case ShortCall: props.setMarked(row, LongCall, false); break;
        case LongCall: props.setMarked(row, ShortCall, false); break;
        case ThreeBeeps: props.setMarked(row, LongSiren, false); break;
        case LongSiren: props.setMarked(row, ThreeBeeps, false); break;
        case Delay: enableDelayOf(row); break;
        // Besides keeping this row the only arming input, it enables the arming notices grid.
        case ArmingInput:
            w[form1::MSFlexGrid_input_oxr].setEnabled(true);
            for (int r = 1; r <= 8; ++r)
                if (r != row)
                    props.setMarked(r, ArmingInput, false);
            // In use, watched armed and disarmed, triggers on each change;
            // no alarm call, SMS or siren signal of its own.
            for (int c : {InUse, WatchedDisarmed, WatchedArmed, OnChange})
                props.setMarked(row, c, true);
            for (int c : {ShortCall, LongCall, Sms, ThreeBeeps, LongSiren, WatchedAtArming})
                props.setMarked(row, c, false);
            break;
        // WatchedAtArming cannot stay marked on the arming row itself, or when no row is an arming
        // input. In either case the new mark is undone.
        case WatchedAtArming:
            if (isArmingInput(row) || !anyArmingInput())
                props.setMarked(row, col, false);
            break;
        default: break;
        }
    }

    void unmarked(int row, int col)
    {
        using namespace input_col;
        switch (col) {
        // All four delay controls are disabled first, then re-enabled for each row that still has
        // Delay marked. For example, with rows 2 and 5 (arming) marked, unmarking row 2 leaves
        // only the arming delay enabled.
        case Delay:
            w[form1::Text_Len_alarm_delay].setEnabled(false);
            w[form1::Text_Len_Oxrana_delay].setEnabled(false);
            w[form1::Combo_del_alarm].setEnabled(false);
            w[form1::Combo_del_oxrana].setEnabled(false);
            for (int r = 1; r <= 8; ++r)
                if (props.marked(r, Delay))
                    enableDelayOf(r);
            break;
        case OnChange:
            if (isArmingInput(row))  // the arming input always triggers on change
                props.setMarked(row, col, true);
            break;
        // There was at most one arming row, so after this unmark there is none. Its notices grid
        // is disabled and emptied, and WatchedAtArming is cleared in every row.
        case ArmingInput: {
            w[form1::Text_Len_Oxrana_delay].setEnabled(false);  // its unit list keeps its state
            ui::Grid& notices = w[form1::MSFlexGrid_input_oxr];
            notices.setEnabled(false);
            clearCells(notices, 1, 2, 1, 8);
            for (int r = 1; r <= 8; ++r)
                props.setMarked(r, WatchedAtArming, false);
            break;
        }
        default: break;
        }
    }

    // Clicks on unused inputs change nothing. The branch on toggleMark's result decides which
    // reaction runs, and sxema runs after every click that is handled.
    void click(int row, int col)
    {
        if (isUnusedInput(row))
            return;
        if (toggleMark(props, row, col))
            marked(row, col);
        else
            unmarked(row, col);
        sxema(w);
    }
};

}  // namespace

void wireGrids(MainWindow& w)
{
    // These grids have no rules, so a click only toggles the clicked cell.
    for (ui::Handle<ui::Grid> control : {form1::MSFlexGrid_sms_command, form1::MSFlexGrid_active_unch,
                                         form1::MSFlexGrid_temperature, form1::MSFlexGrid_call_to_owner,
                                         form1::MSFlexGrid_sms_to_owner, form1::MSFlexGrid_input_oxr,
                                         form1::MSFlexGrid_dtmf_oxr, form1::MSFlexGrid_sms_oxr}) {
        ui::Grid& g = w[control];
        g.onCellClick.listen([&g](int row, int col) { toggleMark(g, row, col); });
    }

    ui::Grid& inputsPerOwner = w[form1::MSFlexGrid_z_o];
    // Rows are owners and columns are inputs; cells of unused inputs ignore clicks.
    inputsPerOwner.onCellClick.listen([&inputsPerOwner](int owner, int col) {
        if (!isUnusedInputColumn(col))
            toggleMark(inputsPerOwner, owner, col);
    });

    ui::Grid& inputsToOutput = w[form1::MSFlexGrid_inputs_to_out];
    inputsToOutput.onCellClick.listen([&w, &inputsToOutput](int output, int col) {
        if (isUnusedInputColumn(col))
            return;
        // Output row n reads the mode from Combo_out(n).
        const int mode = w[form1::Combo_outN(output)].listIndex();
        if (mode == 7 || mode == 9)  // the two modes driven by inputs
            toggleMark(inputsToOutput, output, col);
    });

    ui::Grid& ownerCall = w[form1::MSFlexGrid_owner_call];
    ownerCall.onCellClick.listen([&w, &ownerCall](int owner, int col) {
        constexpr int ArmsByCall = 2;  // "вкл/выкл охрану"
        // Only unmarking column 2 also clears that owner's row in both the call and SMS owner
        // grids, columns 0–7.
        if (!toggleMark(ownerCall, owner, col) && col == ArmsByCall) {
            clearCells(w[form1::MSFlexGrid_call_to_owner], owner, owner, 0, 7);
            clearCells(w[form1::MSFlexGrid_sms_to_owner], owner, owner, 0, 7);
        }
    });

    ui::Grid& props = w[form1::MSFlexGrid_inputs_properties];
    // Each click builds a fresh InputProperties over the same window and grid.
    props.onCellClick.listen([&w, &props](int row, int col) { InputProperties{w, props}.click(row, col); });
}

}  // namespace configurator::editor

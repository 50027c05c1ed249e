// The mode lists of the three outputs and what a mode enables, the input
// type lists, and the board type list of the wiring diagram.
#include <string>

#include "configurator/editor/form1_controls.h"
#include "configurator/editor/grid_marks.h"
#include "configurator/editor/output_mode_texts.h"
#include "configurator/editor/procedures.h"

namespace configurator::editor {
namespace {

constexpr int ExternalThermostat = 14;
constexpr int VoiceConnection = 15;

int modeOf(const MainWindow& w, int output) { return w[form1::Combo_outN(output)].listIndex(); }

bool anyOutputIn(const MainWindow& w, int mode)
{
    for (int output = 1; output <= 3; ++output)
        if (modeOf(w, output) == mode)
            return true;
    return false;
}

bool drivenByInputs(int mode) { return mode == 7 || mode == 9; }

bool usesPulse(int mode)
{
    switch (mode) {
    case 3: case 4: case 8: case 9: case 10: case 11: return true;
    default: return false;
    }
}

// The user modes, in which the output can start active at power-up.
bool hasPowerUpState(int mode) { return mode == 1 || mode == 2; }

}  // namespace

void fill_output_modes(MainWindow& w)
{
    for (int output = 1; output <= 3; ++output) {
        ui::List& list = w[form1::Combo_outN(output)];
        std::vector<std::string> modes;
        for (int mode = 0; mode < OutputModeCount; ++mode)
            modes.emplace_back(output_mode_entry(mode));
        list.setItems(std::move(modes));
        list.setListIndex(0);
    }
    // The board type is not a setting: the list shows its design text
    // with nothing selected until the user picks a board.
    ui::List& board = w[form1::Combo_vyr_type];
    board.setItems({"плата тип q", "плата тип qn"});
}

void output_mode_changed(MainWindow& w, int output)
{
    const int mode = modeOf(w, output);

    w[form1::Text_Tds].setEnabled(anyOutputIn(w, ExternalThermostat));
    w[form1::MSFlexGrid_active_unch].setVisible(anyOutputIn(w, VoiceConnection));
    w[form1::Combo_outN(output)].setToolTip(output_mode_tooltip(mode, output, w[form1::Text_Tds].text()));
    if (!drivenByInputs(mode))
        clearCells(w[form1::MSFlexGrid_inputs_to_out], output, output, 0, 7);
    w[form1::Text_pusle_outN(output)].setEnabled(usesPulse(mode));
    ui::CheckBox& powerUp = w[form1::Check_state_outN(output)];
    if (hasPowerUpState(mode)) {
        powerUp.setEnabled(true);
    } else {
        powerUp.setEnabled(false);
        powerUp.setValue(0);
    }
    sxema(w);
    csd_input_grid(w);
}

void wireOutputModes(MainWindow& w)
{
    for (int output = 1; output <= 3; ++output)
        w[form1::Combo_outN(output)].onSelect.listen([&w, output] { output_mode_changed(w, output); });
    for (int input = 1; input <= 8; ++input)
        w[form1::Check_zeroN(input)].onSelect.listen([&w] { sxema(w); });
    ui::List& board = w[form1::Combo_vyr_type];
    board.onSelect.listen([&w, &board] { board_layout(w, board.listIndex()); });
}

}  // namespace configurator::editor

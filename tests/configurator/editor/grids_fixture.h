/*
 * Builds the main window for the grid tests through support::BareWindow: grid and output mode
 * handlers wired, each Check_zero list given two items, output modes filled and all twenty grids
 * laid out, so every test starts from the same unmarked state. Tests set marks by program with
 * mark, read them back with marks over the non-fixed cells only, and pick an output mode by list
 * index through setMode. The free helpers row and operator+ build the expected cell sets by union.
 */
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "configurator/editor/main_window.h"
#include "configurator/editor/procedures.h"
#include "support/bare_window.h"

namespace grids_test {

using Cell = std::pair<int, int>;  // row, column
using Cells = std::set<Cell>;

// The real main window with only the grid, mode and diagram reactions
// hooked, its lists filled and its grids laid out; all cells unmarked.
class GridsWindow : public support::BareWindow {
public:
    // The constructor does all setup in one pass: wiring first, then filling the lists, then
    // laying out the grids, so a test needs nothing more before it marks cells.
    explicit GridsWindow(std::string decimalSeparator = ".") : BareWindow(std::move(decimalSeparator))
    {
        configurator::editor::wireGrids(w);
        configurator::editor::wireOutputModes(w);
        // Inputs 1 to 8 each get the same two items, so list indexes 0 and 1 are valid on every
        // Check_zero list; EveryClickRedrawsTheDiagram relies on index 0.
        for (int input = 1; input <= 8; ++input) {
            ui::List& type = w.list("Check_zero" + std::to_string(input));
            type.addItem("убрать минус");
            type.addItem("подать минус");
        }
        configurator::editor::fill_output_modes(w);
        for (const std::string& name : gridNames())
            configurator::editor::layout_grid(w, name);
    }

    // A function-local static is built once and handed out by reference; the order only sets the
    // order the grids are laid out in.
    static const std::vector<std::string>& gridNames()
    {
        static const std::vector<std::string> names = {
            "MSFlexGrid_inputs_properties", "MSFlexGrid_zone_number", "MSFlexGrid_inputs_to_out",
            "MSFlexGrid_out_number",        "MSFlexGrid_sms_command", "MSFlexGrid_active_unch",
            "MSFlexGrid_z_o",               "MSFlexGrid_temperature", "MSFlexGrid_owner_call",
            "MSFlexGrid_owners",            "MSFlexGrid_owners_",     "MSFlexGrid_call_to_owner",
            "MSFlexGrid_sms_to_owner",      "MSFlexGrid_input_oxr",   "MSFlexGrid_dtmf_oxr",
            "MSFlexGrid_sms_oxr",           "MSFlexGrid_custom_out",  "MSFlexGrid_gprs_label",
            "MSFlexGrid_csd_input",         "MSFlexGrid_pins"};
        return names;
    }

    ui::Grid& grid(const std::string& name) { return w.grid(name); }
    ui::Grid& props() { return w.grid("MSFlexGrid_inputs_properties"); }

    // Marks are set directly on the grid rather than through userClick, so no click rule runs; the
    // tests call all_check afterwards when the enabling must match.
    void mark(const std::string& grid, const Cells& cells)
    {
        for (auto [r, c] : cells)
            w.grid(grid).setMarked(r, c, true);
    }

    // Marked cells of the grid's non-fixed part.
    Cells marks(const std::string& name)
    {
        ui::Grid& g = w.grid(name);
        Cells out;
        // Fixed header rows and columns are skipped, so a mark placed in a header never appears in
        // the result.
        for (int r = g.fixedRows(); r < g.rows(); ++r)
            for (int c = g.fixedCols(); c < g.cols(); ++c)
                if (g.marked(r, c))
                    out.insert({r, c});
        return out;
    }

    // The output number only picks the list by name, Combo_out followed by the number; mode is the
    // list index set on it.
    void setMode(int output, int mode) { w.list("Combo_out" + std::to_string(output)).setListIndex(mode); }

};

// Row r marked in the given columns.
inline Cells row(int r, std::initializer_list<int> cols)
{
    // Cells is a set, so a repeated column collapses: row(2, {6, 6}) holds the single cell (2, 6).
    Cells out;
    for (int c : cols)
        out.insert({r, c});
    return out;
}

// a is taken by value so the union is built in a copy; a cell in both operands appears once, e.g.
// row(3, {10}) + row(3, {10, 7}) holds (3, 7) and (3, 10).
inline Cells operator+(Cells a, const Cells& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

}  // namespace grids_test

/*
 * Ticks and unticks the control column of the MSFlexGrid_csd_input grid and queues a SetOutputs
 * request; the poll cycle's dispatch later reads the ticks with takeOutputState and sends them.
 */
#include "configurator/link/output_control.h"

#include "configurator/editor/form1_controls.h"
#include "link/commands.h"

namespace configurator::link {

using namespace ::devlink;

OutputControl::OutputControl(editor::MainWindow& window, Session& session) : w_(window), session_(session)
{
    w_[form1::MSFlexGrid_csd_input].onCellClick.listen([this](int row, int col) { cellClick(row, col); });
}

void OutputControl::cellClick(int row, int col)
{
    if (col != ControlColumn)
        return;
    for (const OutputRow& r : OutputRows) {
        if (r.row != row)
            continue;
        ui::Grid& grid = w_[form1::MSFlexGrid_csd_input];
        // A tick is the text "v": an empty cell is ticked, and any other text is emptied.
        grid.setCell(row, col, grid.cell(row, col).empty() ? "v" : "");
        session_.panel.request(Request::SetOutputs);
        return;
    }
}

}  // namespace configurator::link

#include "link/link_down.h"

#include "link/commands.h"

namespace devlink {

namespace {

constexpr const char* StatusGrid = "MSFlexGrid_csd_input";

// Empties the live states and the output requests of the status grid.
void clearLiveStates(editor::MainWindow& w)
{
    ui::Grid& grid = w.grid(StatusGrid);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setCell(row, StateColumn, "");
    for (const OutputRow& r : OutputRows)
        grid.setCell(r.row, ControlColumn, "");
}

}  // namespace

void showLinkDown(editor::MainWindow& w)
{
    w.receive_command = w.send_command = w.set_time = w.set_output_command = false;
    w.link_ok = false;
    w.Buffer.clear();
    w.label("Label_link").setVisible(false);
    ui::Label& progress = w.label("Label_ok");
    if (!progress.caption().empty() && progress.caption().back() == '%')
        progress.setCaption("");  // a transfer that will not end
    ui::Button& send = w.button("Command_send");
    send.setBackColor(ui::color::ButtonFace);
    send.setCaption("Записать настройки");
    w.button("Command_receiv").setCaption("Считать настройки");
    w.enableWorkingControls();
    for (const char* name : {"Command_receiv", "Command_send", "Command_set_time"})
        w.button(name).setEnabled(false);
    clearLiveStates(w);
}

}  // namespace devlink

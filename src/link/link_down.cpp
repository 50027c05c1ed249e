/*
 * Puts the main window into its no-link state and words which request the loss leaves undone.
 * showLinkDown clears the request flags, the awaited answer, the link state, the receive buffer,
 * the indicators and the live cells of the status grid. unansweredRequestText reads those same
 * flags, so it only finds a request when called before showLinkDown.
 */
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
    w.awaiting = editor::MainWindow::Request::None;
    w.link_ok = false;
    w.link_up = false;
    w.Buffer.clear();
    w.label("Label_link").setVisible(false);
    ui::Label& progress = w.label("Label_ok");
    // Only a caption ending in '%' is cleared, so any other text in the progress label stays.
    if (!progress.caption().empty() && progress.caption().back() == '%')
        progress.setCaption("");  // a transfer that will not end
    w.button("Command_send").setCaption("Записать настройки");
    w.button("Command_receiv").setCaption("Считать настройки");
    w.unlockWithoutLink();
    clearLiveStates(w);
}

std::string unansweredRequestText(const editor::MainWindow& w)
{
    using Request = editor::MainWindow::Request;
    // Checked in this order, so with several requests pending only the first is named: a write
    // before a read.
    if (w.send_command || w.awaiting == Request::Write)
        return " Настройки в прибор не записаны.";
    if (w.receive_command || w.awaiting == Request::Read)
        return " Настройки из прибора не считаны.";
    if (w.set_time || w.awaiting == Request::Clock)
        return " Часы прибора не установлены.";
    if (w.set_output_command)
        return " Выходы прибора не переключены.";
    return "";
}

}  // namespace devlink

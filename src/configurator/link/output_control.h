#pragma once
#include "configurator/editor/main_window.h"
#include "configurator/link/session.h"

namespace configurator::link {

// The control column of the status grid: a click on the row of an output or
// of the guard ticks or unticks it and asks the poll cycle to send the
// requested states.
class OutputControl {
public:
    // Hooks the cell clicks of MSFlexGrid_csd_input.
    OutputControl(editor::MainWindow& window, Session& session);

    void cellClick(int row, int col);

private:
    editor::MainWindow& w_;
    Session& session_;
};

}  // namespace configurator::link

#include "configurator/editor/main_window.h"

#include "configurator/editor/form1_controls.h"
#include "configurator/editor/layout/form1_layout.h"
#include "configurator/editor/layout/help_layout.h"

namespace editor {

MainWindow::MainWindow(Services s) : MainWindow(s, layout::form1Table(), layout::helpTable()) {}

MainWindow::MainWindow(Services s, const ui::WindowTable& form1Table, const ui::WindowTable& helpTable)
    : services(s), form1(form1Table, s.loop), help(helpTable, s.loop)
{
}

void MainWindow::enableWorkingControls()
{
    for (const char* name : {"Command_set_time", "Command_flat", "Command_open_file", "Command_save_file",
                             "Command_receiv", "Command_send"})
        button(name).setEnabled(true);
    tabs().setEnabled(true);
}

void MainWindow::unlockWithoutLink()
{
    for (const char* name : {"Command_flat", "Command_open_file", "Command_save_file"})
        button(name).setEnabled(true);
    for (const char* name : {"Command_receiv", "Command_send", "Command_set_time"})
        button(name).setEnabled(false);
    form1[form1::Command_send].setBackColor(ui::color::ButtonFace);
    tabs().setEnabled(true);
}

}  // namespace editor

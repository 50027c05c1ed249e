/*
 * Builds the main window from the default layout tables or from tables passed in. It keeps the
 * shown serial and firmware in step with their captions, and switches the working buttons and the
 * tab control between the linked and unlinked states.
 */
#include "configurator/editor/main_window.h"

#include "configurator/editor/form1_controls.h"
#include "configurator/editor/layout/form1_layout.h"
#include "configurator/editor/layout/help_layout.h"

namespace configurator::editor {

MainWindow::MainWindow(Services s) : MainWindow(s, layout::form1Table(), layout::helpTable()) {}

// The base form is built from the form1 table first, then services, then the help window from its
// own table on the same event loop.
MainWindow::MainWindow(Services s, const ui::WindowTable& form1Table, const ui::WindowTable& helpTable)
    : ui::MainForm(form1Table, s.loop), services(s), help(helpTable, s.loop)
{
}

// The stored value, returned by shownDevice(), and the Label_ID caption are set together so they
// never disagree.
void MainWindow::showSerial(const std::string& serial)
{
    shownDevice_.serial = serial;
    form1[form1::Label_ID].setCaption(serial);
}

void MainWindow::showFirmware(const std::string& firmware)
{
    shownDevice_.firmware = firmware;
    form1[form1::Label_version].setCaption(firmware);
}

void MainWindow::enableWorkingControls()
{
    for (ui::Handle<ui::Button> control : {form1::Command_set_time, form1::Command_flat, form1::Command_open_file,
                                          form1::Command_save_file, form1::Command_receiv, form1::Command_send})
        form1[control].setEnabled(true);
    tabs().setEnabled(true);
}

// Unlike enableWorkingControls, this also locks the three link commands and returns Command_send
// to ButtonFace, undoing its starting highlight.
void MainWindow::unlockWithoutLink()
{
    for (ui::Handle<ui::Button> control : {form1::Command_flat, form1::Command_open_file, form1::Command_save_file})
        form1[control].setEnabled(true);
    for (ui::Handle<ui::Button> control : {form1::Command_receiv, form1::Command_send, form1::Command_set_time})
        form1[control].setEnabled(false);
    form1[form1::Command_send].setBackColor(ui::color::ButtonFace);
    tabs().setEnabled(true);
}

}  // namespace configurator::editor

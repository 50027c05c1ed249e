/*
 * Builds the main window's table: its name, caption, size and tab control, then the controls
 * appended area by area, in the order the add functions are called below.
 */
#include "configurator/editor/layout/form1_layout.h"

namespace configurator::editor::layout {

ui::WindowTable form1Table()
{
    ui::WindowTable w;
    w.name = "Form1";
    w.caption = "Конфигуратор  ver.4.5_Q. от 06.12.2010";
    w.width = 12240;
    w.height = 8490;
    w.tabControl = "SSTab1";
    addTopStrip(w.controls);
    addModesTab(w.controls);
    addInputsTab(w.controls);
    addOwnerCallTab(w.controls);
    addArmingTab(w.controls);
    addDiagramTab(w.controls);
    addGprsTab(w.controls);
    addCsdTab(w.controls);
    addTimers(w.controls);
    return w;
}

}  // namespace configurator::editor::layout

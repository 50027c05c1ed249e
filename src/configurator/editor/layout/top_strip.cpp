/*
 * Builds the window's strip above the tabs, the tab control with its seven titles, and the timers.
 * Rows given tab -1 belong to no tab. The read, write and clock buttons start disabled and are
 * unlocked later by MainWindow's enableWorkingControls or unlockWithoutLink.
 */
#include "configurator/editor/layout/form1_layout.h"
#include "configurator/editor/layout/row_helpers.h"

namespace configurator::editor::layout {

void addTopStrip(std::vector<ui::ControlRow>& out)
{
    // Tab -1 puts every row of this strip outside the pages of SSTab1.
    out.push_back(make(ui::Kind::Image, "Image1", -1, {120, 120, 2290, 1390}));
    ui::ControlRow ports = list("cmbPort", -1, {2400, 600, 1335, 315});
    ports.editable = true;  // any device path may be typed in
    out.push_back(ports);
    out.push_back(button("Cmd(0)", -1, {3840, 600, 1335, 495}, "Соединиться (открыть порт)"));
    out.push_back(text("Text_file_name", -1, {2400, 1200, 2895, 285}));

    // Starts hidden; its flags are set on the copy before it is appended.
    ui::ControlRow link = hidden(label("Label_link", -1, {4080, 0, 855, 375}, "состояние       связи"));
    link.transparent = false;
    link.wordWrap = true;
    link.alignment = 2;
    out.push_back(link);

    // Starts disabled and highlighted. enableWorkingControls enables it, while unlockWithoutLink
    // keeps it disabled and puts its colour back to ButtonFace.
    ui::ControlRow send = disabled(button("Command_send", -1, {5280, 0, 1215, 495}, "Записать настройки"));
    send.backColor = ui::color::Highlight;
    out.push_back(send);
    out.push_back(label("Label_ok", -1, {6600, 0, 375, 495}, ""));
    out.push_back(disabled(button("Command_receiv", -1, {7080, 0, 1215, 492}, "Считать настройки")));
    // Both hidden and disabled; enableWorkingControls enables it but does not show it.
    out.push_back(hidden(disabled(
        button("Command_set_time", -1, {8400, 0, 2175, 615}, "Установить часы устройства равным  времени ПК"))));
    ui::ControlRow exit = button("Cmd(1)", -1, {10680, 0, 1155, 615}, "ВЫХОД");
    exit.bold = true;
    out.push_back(exit);
    out.push_back(button("Command_flat", -1, {5280, 600, 3015, 495}, "Сброс в заводские настройки"));
    ui::ControlRow clock = label("Label_clock", -1, {8400, 720, 2535, 975}, "");
    clock.wordWrap = true;
    out.push_back(clock);
    out.push_back(button("Command_open_file", -1, {5280, 1200, 1455, 375}, "открыть файл"));
    out.push_back(button("Command_save_file", -1, {6840, 1200, 1455, 375}, "сохранить файл"));
    // The configuration in plain words, in the free corner beside the clock.
    out.push_back(button("Command_summary", -1, {11040, 1200, 1155, 375}, "Сводка…"));

    ui::ControlRow tabs = make(ui::Kind::TabControl, "SSTab1", -1, {0, 1680, 12255, 6975});
    tabs.tabs = {"РЕЖИМ, ТЕЛЕФОНЫ", "ВХОДЫ И ВЫХОДЫ", "ЗВОНОК ХОЗЯИНА", "ВКЛ/ВЫКЛ ОХРАНЫ",
                 "БЛОК-СХЕМА",      "GPRS-НАСТРОЙКИ", "CSD-соединение"};
    out.push_back(tabs);

    // A status line of the link below the tabs, outside the designed area:
    // the window grows by its height.
    out.push_back(label("Label_port_state", -1, {120, 8700, 12015, 255}, ""));
}

void addTimers(std::vector<ui::ControlRow>& out)
{
    // Only Timer_period gets a nonzero interval here.
    out.push_back(timer("Timer_period", 2000));
    out.push_back(timer("Timer_help", 0));
    out.push_back(timer("Timer_time_out", 0));
    out.push_back(timer("Timer_pause", 0));
    out.push_back(timer("Timer_wait", 0));
}

}  // namespace configurator::editor::layout

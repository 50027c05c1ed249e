#include "loader/layout.h"

#include "ui/row_helpers.h"

namespace loader {

using namespace ui::rows;

namespace {

// The maker's web page, opened by a click on its picture or its link. The
// build sets it (cmake -DFWFLASHER_MAKER_URL=...); without one both are hidden.
#ifndef FWFLASHER_MAKER_URL
#define FWFLASHER_MAKER_URL ""
#endif
constexpr const char* MakerUrl = FWFLASHER_MAKER_URL;

}  // namespace

ui::WindowTable form1Table()
{
    ui::WindowTable w;
    w.name = "Form1";
    w.caption = "Загрузчик ПО в устройство  ver 1.8_Q  от  01/12/10";
    w.width = 9240;
    w.height = 7260;
    auto& out = w.controls;
    const int t = -1;

    out.push_back(make(ui::Kind::Image, "Image1", t, {120, 120, 2290, 1390}));

    // Port: list, flow control, settings, open; exit on the right.
    ui::ControlRow ports = list("cmbPort", t, {2580, 120, 1400, 315});
    ports.editable = true;  // any device path may be typed in
    out.push_back(ports);
    ui::ControlRow flow = list("Combo_com", t, {4080, 120, 1700, 315});
    flow.toolTip = "Управление потоком";
    out.push_back(flow);
    out.push_back(disabled(text("txtComSet", t, {5880, 120, 1500, 315}, "115200,n,8,1")));
    out.push_back(bold(button("Cmd(1)", t, {7860, 120, 1200, 615}, "ВЫХОД")));
    out.push_back(button("Cmd(0)", t, {2580, 540, 1900, 435}, "Открыть порт"));
    out.push_back(check("Check_csd_mode", t, {4620, 600, 3150, 315}, "модем на порте (режим CSD-загрузчик)"));

    // Modem: number, dial, hang up; SMS.
    out.push_back(label("Label_vyr_ph", t, {2580, 1110, 2250, 255}, "телефон GSM-сигнализации:"));
    out.push_back(disabled(text("Text_vyr_phone", t, {4860, 1080, 1750, 315}, "+38067xxxxxxx")));
    out.push_back(disabled(button("Cmd_atd", t, {6720, 1050, 1140, 375}, "Соединится")));
    out.push_back(disabled(button("Cmd_ath", t, {7920, 1050, 1140, 375}, "Отбой")));
    out.push_back(disabled(text("Text_sms", t, {2580, 1560, 1250, 315}, "YEWPBG6d")));
    out.push_back(disabled(button("Command_send_sms", t, {3960, 1530, 2000, 375}, "Отослать СМС -->")));
    out.push_back(label("Label_modem_problem_", t, {120, 1980, 8940, 255}, ""));

    // Upload: the button with its progress bar and its stop button, how the
    // last upload ended (or what a running one waits for), the counters.
    ui::ControlRow upload = disabled(button("Command_open_file_", t, {120, 2340, 4400, 495}, ""));
    upload.bold = true;
    out.push_back(upload);
    out.push_back(hidden(progressBar("ProgressBar_upload", t, {4680, 2400, 2880, 375})));
    // Stops a running upload, whatever it waits for, and closes the port.
    out.push_back(hidden(button("Cmd_stop", t, {7680, 2340, 1380, 495}, "Остановить")));
    out.push_back(wrapped(label("Label_result", t, {120, 2940, 8940, 735}, "")));
    out.push_back(hidden(label("Label6", t, {120, 3750, 2100, 255}, "Ошибки соединения: ")));
    out.push_back(label("Label_data_cable_error", t, {2220, 3750, 900, 255}, ""));
    out.push_back(hidden(label("Label5", t, {4680, 3750, 2500, 255}, "Ошибки записи в память: ")));
    out.push_back(label("Label_flash_error", t, {7200, 3750, 900, 255}, ""));

    // Everything received from the port, down to the maker's link or, when
    // there is none, to where it would be.
    const bool maker = *MakerUrl != '\0';
    ui::ControlRow received = text("txt_buffer", t, {120, 4110, 8940, maker ? 2100 : 2640});
    received.multiLine = true;
    received.noWrap = true;
    received.fixedPitch = true;
    out.push_back(received);

    // The maker.
    ui::ControlRow mark = picture("Picture1", t, {120, 6330, 720, 480}, "maker_mark");
    mark.visible = maker;
    out.push_back(mark);
    ui::ControlRow url = label("Label_my_url", t, {960, 6450, 5000, 255}, MakerUrl);
    url.visible = maker;
    out.push_back(url);

    out.push_back(timer("Timer_pause", 0));
    return w;
}

}  // namespace loader

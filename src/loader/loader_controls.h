#pragma once
#include "loader/loader_controls.h"
#include "ui/control_handle.h"

// The controls of the loader's window that code reaches outside its table,
// each with its kind: `window[form1::Command_open_file_]` is the upload
// button. A test holds every entry against the table.
// X(kind, design name)
#define LOADER_FORM1_CONTROLS(X) \
    X(Button, Cmd_atd) \
    X(Button, Cmd_ath) \
    X(Button, Cmd_stop) \
    X(Button, Command_open_file_) \
    X(Button, Command_send_sms) \
    X(CheckBox, Check_csd_mode) \
    X(Label, Label5) \
    X(Label, Label6) \
    X(Label, Label_data_cable_error) \
    X(Label, Label_flash_error) \
    X(Label, Label_modem_problem_) \
    X(Label, Label_my_url) \
    X(Label, Label_result) \
    X(List, cmbPort) \
    X(Picture, Image1) \
    X(Picture, Picture1) \
    X(ProgressBar, ProgressBar_upload) \
    X(TextField, Text_sms) \
    X(TextField, Text_vyr_phone) \
    X(TextField, txt_buffer) \
    X(TextField, txtComSet) \
    X(Timer, Timer_pause)

namespace loader::form1 {
#define DECLARE_CONTROL_HANDLE(kind, name) inline constexpr ui::Handle<ui::kind> name{#name};
LOADER_FORM1_CONTROLS(DECLARE_CONTROL_HANDLE)
#undef DECLARE_CONTROL_HANDLE
}  // namespace loader::form1

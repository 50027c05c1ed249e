/*
 * Declares a typed handle for each Form1 control that code names directly, and one for the help
 * form's button, through X-macro lists. Each list entry expands to an inline constexpr ui::Handle
 * of the entry's kind that carries the design name as a string. Each family entry expands to a
 * ui::Family that builds the member name from a stem, an index range and a numbering style. Code
 * reaches a control by indexing the window with a handle, as defaults.cpp does, and gets a
 * reference of the handle's kind: w[form1::Check_gprs] yields a ui::CheckBox&. Adding a control to
 * a list is enough to declare its handle; the helper macros are undefined afterwards so they do
 * not reach files that include this one.
 */
#pragma once
#include "configurator/editor/form1_controls.h"
#include "ui/control_handle.h"

// The controls of the configurator's windows that code reaches outside the
// windows' tables, each with its kind: `window[form1::Command_send]` is
// the write button. A test holds every entry against the tables.
// X(kind, design name)
#define FORM1_CONTROLS(X) \
    X(Button, Cmd_atd) \
    X(Button, Cmd_ath) \
    X(Button, Command_flat) \
    X(Button, Command_open_file) \
    X(Button, Command_receiv) \
    X(Button, Command_save_file) \
    X(Button, Command_send) \
    X(Button, Command_send_sms) \
    X(Button, Command_set_time) \
    X(Button, Command_summary) \
    X(CheckBox, Check_alarm_gprs) \
    X(CheckBox, Check_beep_auto_off) \
    X(CheckBox, Check_beep_bez_gsm) \
    X(CheckBox, Check_bez_call) \
    X(CheckBox, Check_busy_on) \
    X(CheckBox, Check_clock_off) \
    X(CheckBox, Check_csd_in) \
    X(CheckBox, Check_csd_mode) \
    X(CheckBox, Check_full_circle) \
    X(CheckBox, Check_gprs) \
    X(CheckBox, Check_gprs_balance) \
    X(CheckBox, Check_gprs_clock) \
    X(CheckBox, Check_only_al_beep) \
    X(CheckBox, Check_oxr_of_call) \
    X(CheckBox, Check_oxr_of_sms) \
    X(CheckBox, Check_oxr_on_call) \
    X(CheckBox, Check_oxr_on_sms) \
    X(CheckBox, Check_oxrana_gprs) \
    X(CheckBox, Check_show_password) \
    X(CheckBox, Check_start_sms) \
    X(CheckBox, Check_tone_on) \
    X(Grid, MSFlexGrid_active_unch) \
    X(Grid, MSFlexGrid_call_to_owner) \
    X(Grid, MSFlexGrid_csd_input) \
    X(Grid, MSFlexGrid_custom_out) \
    X(Grid, MSFlexGrid_dtmf_oxr) \
    X(Grid, MSFlexGrid_input_oxr) \
    X(Grid, MSFlexGrid_inputs_properties) \
    X(Grid, MSFlexGrid_inputs_to_out) \
    X(Grid, MSFlexGrid_owner_call) \
    X(Grid, MSFlexGrid_owners) \
    X(Grid, MSFlexGrid_owners_) \
    X(Grid, MSFlexGrid_pins) \
    X(Grid, MSFlexGrid_sms_command) \
    X(Grid, MSFlexGrid_sms_oxr) \
    X(Grid, MSFlexGrid_sms_to_owner) \
    X(Grid, MSFlexGrid_temperature) \
    X(Grid, MSFlexGrid_z_o) \
    X(Label, Label18) \
    X(Label, Label20) \
    X(Label, Label21) \
    X(Label, Label24) \
    X(Label, Label27) \
    X(Label, Label29) \
    X(Label, Label3) \
    X(Label, Label33) \
    X(Label, Label37) \
    X(Label, Label40) \
    X(Label, Label44) \
    X(Label, Label52) \
    X(Label, Label57) \
    X(Label, Label59) \
    X(Label, Label8) \
    X(Label, Label_battery_low_sms) \
    X(Label, Label_call_oxr) \
    X(Label, Label_clock) \
    X(Label, Label_gprs_period) \
    X(Label, Label_ID) \
    X(Label, Label_link) \
    X(Label, Label_low_batt) \
    X(Label, Label_mic) \
    X(Label, Label_modem_problem) \
    X(Label, Label_modem_state) \
    X(Label, Label_ok) \
    X(Label, Label_pin) \
    X(Label, Label_power_save) \
    X(Label, Label_temp_inside) \
    X(Label, Label_temp_outside) \
    X(Label, Label_version) \
    X(List, Check_zero8) \
    X(List, cmbPort) \
    X(List, Combo_auto_oxrana_on) \
    X(List, Combo_del_alarm) \
    X(List, Combo_del_oxrana) \
    X(List, Combo_mic) \
    X(List, Combo_oxr_of_long) \
    X(List, Combo_oxr_on_long) \
    X(List, Combo_short_beep) \
    X(List, Combo_sms) \
    X(List, Combo_vyr_type) \
    X(Picture, Image1) \
    X(Picture, Picture_12v) \
    X(Picture, Picture_dallas) \
    X(Picture, Picture_gnd1) \
    X(Picture, Picture_gnd2) \
    X(Picture, Picture_vyr_q) \
    X(Picture, Picture_vyr_qn) \
    X(Picture, Picture_vyr_qn_termo) \
    X(TabControl, SSTab1) \
    X(TextField, Label_ID_vyr_) \
    X(TextField, Label_password_) \
    X(TextField, Text_apn_sim1) \
    X(TextField, Text_at) \
    X(TextField, Text_balance) \
    X(TextField, Text_charge1) \
    X(TextField, Text_charge2) \
    X(TextField, Text_DS_Tfiltr) \
    X(TextField, Text_DS_Tmax) \
    X(TextField, Text_DS_Tmin) \
    X(TextField, Text_email) \
    X(TextField, Text_file_name) \
    X(TextField, Text_gprs_period) \
    X(TextField, Text_ip) \
    X(TextField, Text_Len_alarm_delay) \
    X(TextField, Text_len_beep) \
    X(TextField, Text_Len_Oxrana_delay) \
    X(TextField, Text_lev_12v) \
    X(TextField, Text_lev_low_batt) \
    X(TextField, Text_lev_z6) \
    X(TextField, Text_pin) \
    X(TextField, Text_port) \
    X(TextField, Text_power_save) \
    X(TextField, Text_sms) \
    X(TextField, Text_status_timeout) \
    X(TextField, Text_Tds) \
    X(TextField, Text_Tfiltr) \
    X(TextField, Text_Tmax) \
    X(TextField, Text_Tmin) \
    X(TextField, Text_topic) \
    X(TextField, Text_vyr_phone) \
    X(TextField, txtComSet) \
    X(Timer, Timer_help) \
    X(Timer, Timer_pause) \
    X(Timer, Timer_period) \
    X(Timer, Timer_time_out)

// X(kind, stem, first, last, numbering): stem1..stemN, or stem(0)..stem(N)
#define FORM1_CONTROL_FAMILIES(X) \
    X(CheckBox, Check_invert_out, 1, 3, Appended) \
    X(CheckBox, Check_ring, 1, 8, Appended) \
    X(CheckBox, Check_sms, 1, 8, Appended) \
    X(CheckBox, Check_state_out, 1, 3, Appended) \
    X(List, Check_zero, 1, 8, Appended) \
    X(List, Combo_out, 1, 3, Appended) \
    X(List, Combo_sms, 1, 8, Appended) \
    X(Picture, Picture_out, 1, 3, Appended) \
    X(TextField, phone, 0, 9, Indexed) \
    X(TextField, Text_f_, 1, 8, Appended) \
    X(TextField, Text_pusle_out, 1, 3, Appended) \
    X(TextField, Text_short, 1, 8, Appended) \
    X(TextField, Text_z, 0, 10, Indexed)

// This list has a single entry, which expands to form_help::Command1 below.
#define FORM_HELP_CONTROLS(X) \
    X(Button, Command1)

// #name turns the identifier into its own string, so X(Button, Cmd_atd) becomes
// ui::Handle<ui::Button> Cmd_atd{"Cmd_atd"}. Being inline constexpr, the handle is one definition
// shared by every file that includes this header.
#define DECLARE_CONTROL_HANDLE(kind, name) inline constexpr ui::Handle<ui::kind> name{#name};

namespace form1 {
// Both Check_zero8 here and the family call Check_zeroN(8) name "Check_zero8". Combo_sms here is a
// separate control from the family members Combo_sms1 to Combo_sms8.
FORM1_CONTROLS(DECLARE_CONTROL_HANDLE)
// A family is named after its members' stem with N: form1::Combo_outN(2)
// is "Combo_out2", form1::phoneN(9) is "phone(9)".
#define DECLARE_CONTROL_FAMILY(kind, stem, first, last, numbering) \
    inline constexpr ui::Family<ui::kind> stem##N{#stem, first, last, ui::Numbering::numbering};
FORM1_CONTROL_FAMILIES(DECLARE_CONTROL_FAMILY)
#undef DECLARE_CONTROL_FAMILY
}  // namespace form1

namespace form_help {
// The help form reuses the same handle macro, which is undefined only after this expansion.
FORM_HELP_CONTROLS(DECLARE_CONTROL_HANDLE)
}  // namespace form_help

#undef DECLARE_CONTROL_HANDLE

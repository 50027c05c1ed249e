// The factory configuration. Every value is assigned as a user's edit
// would be, so the field rules, list and check box reactions run along;
// the order matters where a reaction reads a value set before it.
#include <array>
#include <string>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/form1_controls.h"
#include "configurator/editor/procedures.h"
#include "platform/say.h"

namespace configurator::editor {
namespace {

// Sets or clears every cell of rows r0..r1, columns c0..c1.
void markCells(ui::Grid& grid, int r0, int r1, int c0, int c1, bool on)
{
    // The batch is held across both loops, so every cell in the range is set inside one batch of
    // the grid; the batch ends when markCells returns.
    const ui::Control::Batch batch(grid);
    // The bounds are inclusive: markCells(g, 1, 2, 1, 9, false) touches 2 × 9 = 18 cells. When r0
    // > r1 or c0 > c1 the call touches nothing.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            grid.setMarked(r, c, on);
}

// Input property columns, by meaning.
enum PropertyColumn {
    // These values are column indexes of MSFlexGrid_inputs_properties. Column 6 has no name here,
    // so it stays as the full clear in common_default leaves it.
    InUse = 0,
    ShortCall = 1,
    LongCall = 2,
    AlarmSms = 3,
    WatchedDisarmed = 4,
    WatchedArmed = 5,
    OnChange = 7,
    ThreeBeeps = 8,
    LongSiren = 9,
    ArmingInput = 10,
};

}  // namespace

// Holds the part of the factory values that fl_m runs first. Some controls are assigned more than
// once, for example Check_gprs and Text_gprs_period; each later assignment overrides the earlier
// one.
void common_default(MainWindow& w)
{
    w[form1::Combo_auto_oxrana_on].setListIndex(0);
    w[form1::Text_charge1].setText("433");
    w[form1::Text_power_save].setText("0");

    w[form1::Check_gprs_balance].setValue(1);
    w[form1::Check_gprs_clock].setValue(1);
    w[form1::Check_beep_auto_off].setValue(0);

    w[form1::Text_file_name].setText("");
    w[form1::Label8].setBackColor(ui::color::ButtonFace);

    w[form1::Combo_del_alarm].setListIndex(0);
    w[form1::Combo_del_oxrana].setListIndex(0);
    w[form1::Check_clock_off].setValue(0);
    w[form1::Combo_short_beep].setListIndex(0);

    w[form1::Text_Tds].setText("22");

    // Owner 1 and e-mail for both temperature notices.
    ui::Grid& temperature = w[form1::MSFlexGrid_temperature];
    // The clear of rows 1–2, columns 1–9 comes first, so afterwards each of the two rows has
    // exactly columns 1 and 9 marked.
    markCells(temperature, 1, 2, 1, 9, false);
    for (int row = 1; row <= 2; ++row) {
        temperature.setMarked(row, 1, true);
        temperature.setMarked(row, 9, true);
    }

    w[form1::Combo_mic].setListIndex(1);

    w[form1::Check_gprs].setValue(0);
    w[form1::Check_oxrana_gprs].setValue(1);
    w[form1::Check_alarm_gprs].setValue(1);
    w[form1::Check_beep_bez_gsm].setValue(0);
    w[form1::Check_bez_call].setValue(0);
    w[form1::Check_start_sms].setValue(0);

    w[form1::Text_lev_low_batt].setText("110");

    w[form1::phoneN(9)].setText("");
    w[form1::Text_email].setText("");
    w[form1::Text_topic].setText("");

    w[form1::Text_Tmin].setText("-30");
    w[form1::Text_Tmax].setText("+80");
    w[form1::Text_Tfiltr].setText("10");
    w[form1::Text_DS_Tmin].setText("+5");
    w[form1::Text_DS_Tmax].setText("+50");
    w[form1::Text_DS_Tfiltr].setText("10");

    for (int i = 1; i <= 3; ++i)
        w[form1::Check_invert_outN(i)].setValue(0);
    for (int i = 1; i <= 3; ++i)
        w[form1::Text_pusle_outN(i)].setText("5");

    w[form1::Label_ok].setCaption("");

    w[form1::Text_balance].setText("0");
    w[form1::Check_busy_on].setValue(0);
    w[form1::Text_gprs_period].setText("0");
    w[form1::Check_gprs].setValue(0);

    w[form1::Text_apn_sim1].setText(kDefaultAccessPoint);
    w[form1::Text_ip].setText(kDefaultServerAddress);
    w[form1::Text_port].setText("80");

    w[form1::Text_len_beep].setText("60");

    // Row 0 is included here, so column 0 is cleared in all eight rows 0–7. The next line marks
    // the same cells in MSFlexGrid_active_unch.
    markCells(w[form1::MSFlexGrid_sms_command], 0, 7, 0, 0, false);
    markCells(w[form1::MSFlexGrid_active_unch], 0, 7, 0, 0, true);

    markCells(w[form1::MSFlexGrid_dtmf_oxr], 1, 2, 1, 8, false);
    markCells(w[form1::MSFlexGrid_sms_oxr], 1, 2, 1, 8, false);

    // Every input reports by SMS and is watched when armed; 6 and 8 also
    // trigger on any change.
    ui::Grid& properties = w[form1::MSFlexGrid_inputs_properties];
    // Clears all 8 × 14 cells, so only the marks set below remain: AlarmSms and WatchedArmed in
    // every row, plus OnChange in rows 6 and 8.
    markCells(properties, 1, 8, 0, 13, false);
    for (int row = 1; row <= 8; ++row) {
        properties.setMarked(row, AlarmSms, true);
        properties.setMarked(row, WatchedArmed, true);
    }
    properties.setMarked(6, OnChange, true);
    properties.setMarked(8, OnChange, true);

    markCells(w[form1::MSFlexGrid_inputs_to_out], 1, 3, 0, 7, false);

    w[form1::Text_Len_alarm_delay].setText("30");
    w[form1::Text_Len_Oxrana_delay].setText("30");

    w[form1::Check_full_circle].setValue(1);

    markCells(w[form1::MSFlexGrid_input_oxr], 1, 2, 1, 8, false);
    markCells(w[form1::MSFlexGrid_call_to_owner], 1, 8, 0, 7, false);
    markCells(w[form1::MSFlexGrid_sms_to_owner], 1, 8, 0, 7, false);
    // Marks all 64 owner/input cells, so every owner starts out linked to every input.
    markCells(w[form1::MSFlexGrid_z_o], 1, 8, 0, 7, true);

    w[form1::Text_lev_12v].setText("130");
    w[form1::Text_lev_z6].setText("30");

    // Inputs 1 to 7 get "20" and input 8 gets "255".
    for (int i = 1; i <= 8; ++i)
        w[form1::Text_f_N(i)].setText(i == 8 ? "255" : "20");

    for (int i = 1; i <= 8; ++i)
        w[form1::Check_ringN(i)].setValue(1);
    for (int i = 1; i <= 8; ++i)
        w[form1::Check_smsN(i)].setValue(0);
    for (int i = 1; i <= 8; ++i)
        w[form1::Combo_smsN(i)].setListIndex(1);

    w[form1::Check_tone_on].setValue(1);
    for (int i = 1; i <= 3; ++i)
        w[form1::Check_state_outN(i)].setValue(0);

    w[form1::Text_status_timeout].setText("0");
    w[form1::Text_gprs_period].setText("0");

    w[form1::Label_clock].setCaption("");

    // This loop also empties phone(0) to phone(8); phone(9) was already emptied above.
    for (int i = 0; i <= 8; ++i)
        w[form1::phoneN(i)].setText("");

    // Emptied first so that the values below always run their rules.
    w[form1::Text_charge1].setText("");
    w[form1::Text_charge2].setText("");
    w[form1::Text_pin].setText("5j");
    w[form1::Check_csd_in].setValue(0);
    w[form1::Check_only_al_beep].setValue(0);

    w[form1::Text_charge2].setText("*111#");
    w[form1::Text_charge1].setText("433");
}

// Builds the whole factory configuration. It starts from common_default, then sets output modes,
// inputs and owners, and finally runs clear_unused_inputs and sxema. holds_configuration is set
// only after every value is in place.
void fl_m(MainWindow& w)
{
    common_default(w);

    // Ticked and unticked so that the reaction runs whatever the state was.
    w[form1::Check_gprs].setValue(1);
    // The events queued by the tick are processed before the untick, and those of the untick
    // before the output modes. This lets each change take effect in turn.
    w.services.loop.processEvents();
    w[form1::Check_gprs].setValue(0);
    w.services.loop.processEvents();

    // Output i takes modes[i - 1]: output 1 gets index 1, output 2 gets 0, output 3 gets 5. None
    // of these is 7 or 9, so clicks on MSFlexGrid_inputs_to_out change nothing until an output is
    // switched to one of those modes.
    const std::array<int, 3> modes = {1, 0, 5};
    for (int i = 1; i <= 3; ++i)
        w[form1::Combo_outN(i)].setListIndex(modes[static_cast<std::size_t>(i - 1)]);

    // Marks set by program do not run the click reactions of grid_clicks.cpp. So the enabled
    // states that a click on the arming column would produce are set here directly.
    w[form1::MSFlexGrid_input_oxr].setEnabled(true);
    for (ui::Handle<ui::TextField> control : {form1::Text_Len_Oxrana_delay, form1::Text_Len_alarm_delay})
        w[control].setEnabled(false);
    for (ui::Handle<ui::List> control : {form1::Combo_del_alarm, form1::Combo_del_oxrana})
        w[control].setEnabled(false);

    // Input properties, set directly: input 3 is the arming input, the
    // others call long or short and sound the siren.
    ui::Grid& properties = w[form1::MSFlexGrid_inputs_properties];
    // After these steps, row 3 holds InUse, WatchedDisarmed, WatchedArmed, OnChange and
    // ArmingInput. This is the same set a click on its arming cell would give. No row gets both
    // ShortCall and LongCall, or both ThreeBeeps and LongSiren.
    properties.setMarked(3, AlarmSms, false);
    properties.setMarked(3, WatchedDisarmed, true);
    properties.setMarked(3, OnChange, true);
    for (int row : {1, 2, 4, 5, 7})
        properties.setMarked(row, LongCall, true);
    properties.setMarked(3, ShortCall, false);
    for (int row : {6, 8})
        properties.setMarked(row, ShortCall, true);
    for (int row : {1, 2, 4, 5})
        properties.setMarked(row, LongSiren, true);
    properties.setMarked(6, ThreeBeeps, true);
    properties.setMarked(3, ArmingInput, true);
    // Row 8 is left out, so input 8 stays unused when clear_unused_inputs runs below.
    for (int row = 1; row <= 7; ++row)
        properties.setMarked(row, InUse, true);

    w[form1::MSFlexGrid_input_oxr].setMarked(1, 1, true);

    ui::Grid& ownerCall = w[form1::MSFlexGrid_owner_call];
    // Every owner gets column 0 marked and columns 1–3 cleared.
    markCells(ownerCall, 1, 8, 0, 0, true);
    markCells(ownerCall, 1, 8, 1, 3, false);

    const std::array<const char*, 8> shortTexts = {"DVERI", "OKNO", "ZONA3", "ZONA4", "x", "x", "x", "EXT.POWER "};
    for (int i = 1; i <= 8; ++i)
        w[form1::Text_shortN(i)].setText(shortTexts[static_cast<std::size_t>(i - 1)]);

    const std::array<const char*, 11> names = {"Dver", "Okno", "Zon3", "Zon4", "xxxx", "xxxx",
                                               "xxxx", "ExtP", "Out1", "Out2", "Out3"};
    // Text_z is numbered from 0, so names[i] goes straight to Text_z(i): Text_z8 to Text_z10
    // receive "Out1" to "Out3".
    for (int i = 0; i <= 10; ++i)
        w[form1::Text_zN(i)].setText(names[static_cast<std::size_t>(i)]);

    // Inputs 3, 6 and 8 get list index 1; all other inputs get 0.
    const std::array<int, 8> inputTypes = {0, 0, 1, 0, 0, 1, 0, 1};
    for (int i = 1; i <= 8; ++i)
        w[form1::Check_zeroN(i)].setListIndex(inputTypes[static_cast<std::size_t>(i - 1)]);

    // A call length list is usable only while its call box is ticked, but its selection is kept.
    // So index 1 for disarming is stored even though that call box is unticked.
    w[form1::Check_oxr_on_call].setValue(1);
    w[form1::Check_oxr_on_sms].setValue(1);
    w[form1::Combo_oxr_on_long].setListIndex(0);
    w[form1::Check_oxr_of_call].setValue(0);
    w[form1::Check_oxr_of_sms].setValue(1);
    w[form1::Combo_oxr_of_long].setListIndex(1);

    // Each owner who arms or disarms by calling is called back himself.
    ui::Grid& callToOwner = w[form1::MSFlexGrid_call_to_owner];
    // Owner r gets column r − 1: owner 1 gets column 0, owner 8 gets column 7. common_default
    // cleared this grid, so only this diagonal ends up marked.
    for (int owner = 1; owner <= 8; ++owner)
        callToOwner.setMarked(owner, owner - 1, true);

    w[form1::Check_only_al_beep].setValue(0);

    clear_unused_inputs(w);
    sxema(w);
    w.holds_configuration = true;
}

namespace {
// A yes/no question. It says the device keeps its settings until the user presses "Записать
// настройки".
constexpr platform::Phrase FactoryReset =
    platform::phrase("configurator",
                     "Заменить все настройки в окне заводскими?\n\n"
                     "Прибор при этом не меняется: заводские настройки попадут в прибор, только когда вы нажмёте "
                     "\"Записать настройки\".");
}  // namespace

// Exposes the untranslated Russian text of the question, separate from the translation that
// platform::say returns.
const char* const FactoryResetQuestion = FactoryReset.russian;

// Asks before replacing anything. Only a Yes runs fl_m and then tells subscribers that the whole
// configuration was set.
void factory_reset(MainWindow& w)
{
    // Enter answers "Нет": nothing in the window says what the values were.
    std::string lost;
    // Subscribers may fill in a warning. If one wrote "X", the dialog shows "X", a blank line,
    // then the question; if none wrote anything, it shows the question alone.
    w.beforeReplacingSettings.notify(lost);
    const std::string question = platform::say(FactoryReset);
    auto answer = w.services.host.messageBox(lost.empty() ? question : lost + "\n\n" + question,
                                             platform::shownInWindow("Form1", w.form1.design().caption),
                                             platform::MessageIcon::Question, platform::MessageButtons::YesNoDefaultNo);
    if (answer == platform::MessageAnswer::Yes) {
        fl_m(w);
        // The notification comes only after fl_m has finished, so subscribers see the complete
        // factory values. A No leaves the window untouched.
        w.wholeConfigurationSet.notify();
    }
}

}  // namespace configurator::editor

/*
 * Tests decode_image, which applies a received device memory image to the main window and reports
 * whether it was applied. Images are built with DumpBuilder by placing bytes or characters at
 * offsets, then turned into a received dump whose checksum can be made wrong. Results are read
 * back through configuration keys or the controls themselves. The tests follow the decoder across
 * every control kind, a checksum failure, the unlocking of buttons, the refresh of derived
 * controls, output modes that must be applied before what depends on them, list bytes, owner phone
 * records, dumps cut short and text fields that have no terminator.
 */
#include <gtest/gtest.h>

#include "configurator/image/decoder.h"
#include "image/image_fixture.h"
#include "support/editor_window.h"
#include "platform/error.h"

namespace decoder_test {

using image_test::DumpBuilder;
using support::EditorWindow;

class Decoder : public ::testing::Test {
protected:
    // checksumError is passed on to received(): the tests use 1 to make the checksum wrong and 0
    // to keep it matching.
    configurator::editor::ReadResult read(const DumpBuilder& dump, int checksumError = 0)
    {
        return configurator::image::decode_image(e.w, dump.received(checksumError));
    }
    // Reads a setting by its configuration-file key.
    std::string value(const std::string& key) const { return e.value(key); }

    EditorWindow e;
    configurator::editor::MainWindow& w = e.w;
};

// An image put together byte by byte from the byte map, different from the
// factory configuration wherever it can be.
DumpBuilder handBuiltImage()
{
    DumpBuilder d;
    d.byte(0, 0x0B)                              // in use: inputs 1, 2, 4
        .byte(1, 0x82)                           // Check_bez_call, Check_tone_on
        .byte(2, 0x01)                           // Check_state_out1
        .byte(3, 0x81)                           // Check_zero1 and Check_zero8 "1"
        .byte(6, 0x0D)                           // full circle, arming call, long arming call
        .byte(7, 0x81)                           // Label8 flag, Check_alarm_gprs
        .byte(8, 0x05)                           // SMS to owners 1 and 3
        .byte(9, 0x02)                           // call owner 2
        .byte(10, 0x80)                          // short SMS for owner 8
        .byte(11, 0x0F)                          // owner 1 told of inputs 1 to 4
        .byte(19, 7)                             // Text_f_1
        .chars(36, "atd123;\r,")
        .chars(46, "atd*100#;\r,")
        .chars(57, "atd+380671234567;\r,")
        .chars(76, "ftd;\r,")
        .chars(209, "atd12345\r,")
        .chars(249, "7Q")
        .byte(257, 3)
        .byte(258, 4)
        .byte(259, 5)
        .byte(260, 6)
        .byte(261, 40)
        .byte(262, 95)  // 104.5 -> 104
        .byte(263, 61)
        .byte(264, 9)
        .byte(266, 100)
        .byte(267, 0x80 | 0x18 | 0x02)  // alarm delay in minutes, microphone high, e-mail for the inside sensor
        .byte(269, 0x03)
        .byte(271, 3)
        .chars(272, "Z1xxAB12")
        .byte(320, 0x01)
        .byte(324, 0x03)
        .byte(342, 1)
        .byte(343, 7)
        .byte(344, 0)
        .byte(345, 9)
        .byte(349, 0x03)  // output 2 (mode 7) driven by inputs 1 and 2
        .byte(355, 0x01)
        .byte(356, 98)
        .byte(357, 0)
        .byte(362, 150)
        .byte(363, 0x08)
        .byte(365, 0x0F)
        .byte(366, 5)
        .chars(448, "\xC0pn,")
        .chars(480, "10.0.0.1,")
        .chars(505, "8080,")
        .chars(752, "123;")
        .chars(768, "HELLO");
    // The serial and the password are placed into d.info at its SerialFirst and PasswordFirst
    // positions rather than through byte().
    std::string serial = "Q0012345", password = "pw1Jz6Ro0Dl4We5Oh4";
    std::copy(serial.begin(), serial.end(), d.info.begin() + image::info::SerialFirst);
    std::copy(password.begin(), password.end(), d.info.begin() + image::info::PasswordFirst);
    return d;
}

TEST_F(Decoder, HandBuiltImageReachesEveryKindOfControl)
{
    // From the expectations below: byte 0 of 0x0B shows as 11; "atd123;\r," shows as 123 with its
    // prefix and ending dropped; the "ftd" record at 76 leaves phone(2) empty; byte 262 of 95
    // shows as 104.
    read(handBuiltImage());

    struct Expect {
        const char* key;
        const char* value;
    };
    for (const Expect& x : std::initializer_list<Expect>{
             {"Form1.MSFlexGrid_inputs_properties.Col = monitor_total_col", "11"},
             {"Form1.Check_bez_call.Value", "1"},
             {"Form1.Check_start_sms.Value", "0"},
             {"Form1.Check_tone_on.Value", "1"},
             {"Form1.Check_state_out1.Value", "1"},
             {"Form1.Check_zero1.ListIndex", "1"},
             {"Form1.Check_zero3.ListIndex", "0"},
             {"Form1.Check_zero6.ListIndex", "0"},
             {"Form1.Check_zero8.ListIndex", "1"},
             {"Form1.Check_full_circle.Value", "1"},
             {"Form1.Combo_oxr_on_long.ListIndex", "1"},
             {"Form1.Check_oxr_on_sms.Value", "0"},
             {"Form1.Combo_oxr_of_long.ListIndex", "0"},
             {"Form1.Label8.BackColor", "-2147483635"},
             {"Form1.Check_alarm_gprs.Value", "1"},
             {"Form1.Check_sms1.Value", "1"},
             {"Form1.Check_sms2.Value", "0"},
             {"Form1.Check_sms3.Value", "1"},
             {"Form1.Check_ring1.Value", "0"},
             {"Form1.Check_ring2.Value", "1"},
             {"Form1.Combo_sms8.ListIndex", "1"},
             {"Form1.Combo_sms1.ListIndex", "0"},
             {"Form1.MSFlexGrid_z_o.Row = 1", "15"},
             {"Form1.MSFlexGrid_z_o.Row = 2", "0"},
             {"Form1.Text_f_1.Text", "7"},
             {"Form1.Text_charge1.Text", "123"},
             {"Form1.Text_charge2.Text", "*100#"},
             {"Form1.phone(1).Text", "+380671234567"},
             {"Form1.phone(2).Text", ""},
             {"Form1.phone(0).Text", "12345"},
             {"Form1.Text_pin.Text", "7Q"},
             {"Form1.Text_status_timeout.Text", "3"},
             {"Form1.Text_gprs_period.Text", "4"},
             {"Form1.Text_Len_Oxrana_delay.Text", "5"},
             {"Form1.Text_Len_alarm_delay.Text", "6"},
             {"Form1.Text_lev_z6.Text", "40"},
             {"Form1.Text_lev_12v.Text", "104"},
             {"Form1.Text_len_beep.Text", "61"},
             {"Form1.Text_balance.Text", "9"},
             {"Form1.Text_lev_low_batt.Text", "110"},
             {"Form1.Combo_del_alarm.ListIndex", "1"},
             {"Form1.Combo_del_oxrana.ListIndex", "0"},
             {"Form1.Combo_mic.ListIndex", "2"},
             {"SMS_q_Tgsm", "v"},
             {"SMS_q_Tds", ""},
             {"Form1.MSFlexGrid_temperature.Row = 1", "3"},
             {"Form1.MSFlexGrid_temperature.Row = 2", "0"},
             {"Form1.Combo_short_beep.ListIndex", "2"},
             {"Form1.Text_z(0).Text", "Z1xx"},
             {"Form1.Text_z(1).Text", "AB12"},
             {"Form1.MSFlexGrid_owner_call.Col = 0", "1"},
             {"Form1.MSFlexGrid_call_to_owner.Row = 1", "3"},
             {"Form1.Combo_out1.ListIndex", "1"},
             {"Form1.Combo_out2.ListIndex", "7"},
             {"Form1.Text_pusle_out1.Text", "9"},
             {"Form1.MSFlexGrid_inputs_to_out.Row = 2", "3"},
             {"Form1.MSFlexGrid_sms_command", "1"},
             {"Form1.Text_Tmin.Text", "-30"},
             {"Form1.Text_Tmax.Text", "-128"},
             {"Form1.Text_Tds.Text", "22"},
             {"Form1.Check_gprs.Value", "1"},
             {"Form1.Check_gprs_clock.Value", "0"},
             {"Form1.MSFlexGrid_active_unch", "15"},
             {"Form1.Combo_auto_oxrana_on.ListIndex", "5"},
             {"Form1.Text_apn_sim1.Text", "Аpn"},
             {"Form1.Text_ip.Text", "10.0.0.1"},
             {"Form1.Text_port.Text", "8080"},
             {"Form1.phone(9).Text", "123"},
             {"Form1.Text_short1.Text", "HELLO"},
             {"Form1.Text_short2.Text", ""},
             {"Form1.Text_email.Text", ""},
         })
        EXPECT_EQ(value(x.key), x.value) << x.key;

    // A good read sets the result caption and shows the serial in the label, in the shown device
    // and in the identifier box, and the password in its box.
    EXPECT_EQ(w.label("Label_ok").caption(), "L    OK");
    EXPECT_EQ(w[form1::Label_ID].caption(), "Q0012345");
    EXPECT_EQ(w.shownDevice().serial, "Q0012345");
    EXPECT_EQ(w.text("Label_ID_vyr_").text(), "Q0012345");
    EXPECT_EQ(w.text("Label_password_").text(), "pw1Jz6Ro0Dl4We5Oh4");
    for (const char* name : {"Command_receiv", "Command_send", "Command_flat", "Command_open_file"})
        EXPECT_TRUE(w.button(name).enabled()) << name;
}

TEST_F(Decoder, ChecksumOffByOneChangesNothingButTheResultCaption)
{
    // Disabled first, so the test can see that a failed read does not enable it.
    w.button("Command_send").setEnabled(false);
    auto before = e.settings();
    read(handBuiltImage(), +1);
    EXPECT_EQ(w.label("Label_ok").caption(), "L    :- (");
    // The whole settings map must be unchanged after the failed read.
    EXPECT_EQ(e.settings(), before);
    EXPECT_EQ(w[form1::Label_ID].caption(), "");
    EXPECT_EQ(w.shownDevice().serial, "");
    EXPECT_FALSE(w.button("Command_send").enabled());  // left to the poll cycle
}

// The buttons that a successful read must enable.
constexpr const char* WorkingButtons[] = {"Command_set_time", "Command_flat",   "Command_open_file",
                                          "Command_save_file", "Command_receiv", "Command_send"};

TEST_F(Decoder, SuccessfulReadUnlocksEveryWorkingControl)
{
    for (const char* name : WorkingButtons)
        w.button(name).setEnabled(false);
    // The tab strip is locked too and must be unlocked by the read.
    w.tabs().setEnabled(false);
    read(handBuiltImage());
    for (const char* name : WorkingButtons)
        EXPECT_TRUE(w.button(name).enabled()) << name;
    EXPECT_TRUE(w.tabs().enabled());
}

TEST_F(Decoder, DerivedPartsOfTheWindowAreRefreshedAfterTheRead)
{
    // Input 1 arms the panel (column 10) with a delay (column 6): the
    // arming delay pair and the arming-notice grid are enabled, the alarm
    // delay pair is not.
    w.text("Text_Len_alarm_delay").setEnabled(true);
    w.list("Combo_del_alarm").setEnabled(true);
    DumpBuilder d = handBuiltImage();
    // Byte 0 leaves only input 1 in use; bytes 28 and 29 give it the delay and arming marks
    // described above.
    d.byte(0, 0x01).byte(28, 0x01).byte(29, 0x01);
    read(d);
    for (const char* name : {"Text_Len_Oxrana_delay", "Combo_del_oxrana"})
        EXPECT_TRUE(w.form1.find(name)->enabled()) << name;
    EXPECT_TRUE(w.grid("MSFlexGrid_input_oxr").enabled());
    for (const char* name : {"Text_Len_alarm_delay", "Combo_del_alarm"})
        EXPECT_FALSE(w.form1.find(name)->enabled()) << name;
    // The CSD status grid shows the names read.
    EXPECT_EQ(w.grid("MSFlexGrid_csd_input").cell(1, 0), "Z1xx");
    EXPECT_EQ(w.grid("MSFlexGrid_csd_input").cell(2, 0), "AB12");
}

TEST_F(Decoder, OutputModesDecideThePowerUpSwitchesAndComeBeforeTheOutputsInputs)
{
    DumpBuilder d;
    d.byte(2, 0x07)      // power-up switches of all three outputs
        .byte(342, 0)    // output 1: mode 0, not driven by inputs
        .byte(343, 2)    // output 2: a mode with a power-up state
        .byte(344, 5)
        .byte(348, 0x03);  // inputs 1 and 2 drive output 1 all the same
    // Byte 2 sets all three power-up switches, yet each is shown only where the output's mode
    // allows it: mode 0 shows 0 and disables the box, mode 2 shows 1, mode 5 shows 0.
    read(d);
    EXPECT_EQ(value("Form1.Check_state_out1.Value"), "0");
    EXPECT_FALSE(w.check("Check_state_out1").enabled());
    EXPECT_EQ(value("Form1.Check_state_out2.Value"), "1");
    EXPECT_TRUE(w.check("Check_state_out2").enabled());
    EXPECT_EQ(value("Form1.Check_state_out3.Value"), "0");
    // The inputs of output 1 stay at 3 even under mode 0, because they are set after its mode.
    EXPECT_EQ(value("Form1.MSFlexGrid_inputs_to_out.Row = 1"), "3");
}

TEST_F(Decoder, PowerUpSwitchSurvivesWhateverTheWindowShowedBefore)
{
    // Changing Check_full_circle refreshes the tooltips, which reruns every
    // output's mode reaction with the modes shown before the read.
    struct Case {
        int modeBefore;      // output 2 in the window before the read
        std::uint8_t byte6;  // bit 0: Check_full_circle (1 in the window)
        std::uint8_t mode;   // output 2 in the image
        std::uint8_t byte2;  // bit 1: the power-up switch of output 2
        const char* shown;
    };
    // In every case the switch follows the image's byte 2 and mode, whatever mode the window
    // showed before and whether or not Check_full_circle changes; mode 3 always shows 0.
    for (const Case& c : std::vector<Case>{
             {0, 0x00, 2, 0x02, "1"},  // the tooltip refresh ran under mode 0
             {0, 0x01, 2, 0x02, "1"},
             {1, 0x00, 1, 0x02, "1"},
             {1, 0x00, 1, 0x00, "0"},
             {2, 0x00, 3, 0x02, "0"},  // mode 3 has no power-up state
         }) {
        // A fresh window for each case, so no state carries over from the previous one.
        EditorWindow fresh;
        fresh.w.list("Combo_out2").setListIndex(c.modeBefore);
        configurator::image::decode_image(fresh.w, DumpBuilder().byte(2, c.byte2).byte(6, c.byte6).byte(343, c.mode).received());
        EXPECT_EQ(fresh.value("Form1.Check_state_out2.Value"), c.shown)
            << "mode " << c.modeBefore << " -> " << int(c.mode) << ", byte 6 " << int(c.byte6);
    }
}

TEST_F(Decoder, InputTypesOfInputs6And8SurviveAChangedThreshold)
{
    // The factory thresholds are 30 and 130; the image holds others, and
    // entry 0 ("above") for both inputs.
    read(DumpBuilder().byte(261, 45).byte(262, 100).byte(3, 0x00));
    EXPECT_EQ(value("Form1.Text_lev_z6.Text"), "45");
    // A byte of 100 shows as 110 here, just as 95 showed as 104 in the hand-built image.
    EXPECT_EQ(value("Form1.Text_lev_12v.Text"), "110");
    EXPECT_EQ(value("Form1.Check_zero6.ListIndex"), "0");
    EXPECT_EQ(value("Form1.Check_zero8.ListIndex"), "0");
    // The list texts follow the new threshold while the chosen entry 0 is kept.
    EXPECT_EQ(w.list("Check_zero8").item(0), "выше +11.0V");
}

TEST_F(Decoder, OwnerSlots)
{
    struct Case {
        const char* what;
        int offset;
        std::string bytes;
        const char* control;
        const char* shown;
    };
    // Owner records begin at 57 and lie 19 bytes apart, so owner 8 is at 190. A record starting
    // "ftd" shows empty even when digits follow it.
    for (const Case& c : std::vector<Case>{
             {"empty owner", 57, "ftd;\r,", "phone(1)", ""},
             {"a number of 13 characters", 57, "atd+380671234567;\r,", "phone(1)", "+380671234567"},
             {"an unset slot that still holds a number", 57, "ftd+38067;\r,", "phone(1)", ""},
             {"owner 8", 190, "atd555;\r,", "phone(8)", "555"},
             // The data owner's record has no ";": the last digit stays.
             {"data owner", 209, "atd12345\r,", "phone(0)", "12345"},
         }) {
        EditorWindow fresh;
        // A placeholder text, so that clearing by the decoder is visible.
        fresh.w.text(c.control).setText("999");
        configurator::image::decode_image(fresh.w, DumpBuilder().chars(c.offset, c.bytes).received());
        EXPECT_EQ(fresh.w.text(c.control).text(), c.shown) << c.what;
    }
}

TEST_F(Decoder, OwnerSlotWithoutAnyCarriageReturnIsEmpty)
{
    DumpBuilder d;
    d.chars(57, "atd123");
    // With k from 1 to 8, the records at 76 through 209 start with "ftd" and none holds a CR, so
    // the search from owner 1 finds none in them.
    for (int k = 1; k <= 8; ++k)  // no record of the image ends with CR
        d.chars(57 + 19 * k, "ftd");
    // The checksum byte must not be a CR either, or the search could end on it.
    ASSERT_NE(d.frame().at(image::dump::ChecksumByte), 0x0D);
    w.text("phone(1)").setText("999");
    read(d);
    EXPECT_EQ(w.text("phone(1)").text(), "");
}

TEST_F(Decoder, ListsStoredAsWholeBytes)
{
    struct Case {
        int offset;
        std::uint8_t byte;
        const char* control;
        int before;
        int after;
    };
    // Combo_short_beep takes the byte minus one and ignores 0 and 4; Combo_auto_oxrana_on turns 25
    // and above into 0; Combo_mic reads bits 0x18 of byte 267, with 0x00 giving 1, 0x08 giving 0,
    // and 0x10 or 0x18 giving 2.
    for (const Case& c : std::vector<Case>{
             {271, 0, "Combo_short_beep", 1, 1},  // no such entry: the list stays
             {271, 4, "Combo_short_beep", 1, 1},
             {271, 1, "Combo_short_beep", 2, 0},
             {366, 24, "Combo_auto_oxrana_on", 0, 24},
             {366, 25, "Combo_auto_oxrana_on", 3, 0},  // past the last hour: off
             {366, 255, "Combo_auto_oxrana_on", 3, 0},
             {267, 0x00, "Combo_mic", 0, 1},
             {267, 0x08, "Combo_mic", 1, 0},
             {267, 0x10, "Combo_mic", 1, 2},
             {267, 0x18, "Combo_mic", 1, 2},
         }) {
        EditorWindow fresh;
        fresh.w.list(c.control).setListIndex(c.before);
        configurator::image::decode_image(fresh.w, DumpBuilder().byte(c.offset, c.byte).received());
        EXPECT_EQ(fresh.w.list(c.control).listIndex(), c.after) << c.control << " byte " << int(c.byte);
    }
}

TEST_F(Decoder, InputsFiveToSevenAreClearedAfterTheRead)
{
    DumpBuilder d;
    d.byte(0, 0xFF).byte(11, 0xFF).byte(348, 0xFF).byte(342, 7);
    read(d);
    // 255 becomes 143: the bits of inputs 5 to 7 (16, 32 and 64) are cleared in each of the three
    // masks.
    EXPECT_EQ(value("Form1.MSFlexGrid_inputs_properties.Col = monitor_total_col"), "143");
    EXPECT_EQ(value("Form1.MSFlexGrid_z_o.Row = 1"), "143");
    EXPECT_EQ(value("Form1.MSFlexGrid_inputs_to_out.Row = 1"), "143");
}

TEST_F(Decoder, TellsWhetherTheDumpWasApplied)
{
    DumpBuilder d;
    d.byte(11, 0x12);
    // The same dump is read twice: first with a wrong checksum, then with a matching one.
    EXPECT_EQ(read(d, 1), configurator::editor::ReadResult::ChecksumFailed);
    EXPECT_EQ(w.label("Label_ok").caption(), "L    :- (");
    EXPECT_EQ(read(d), configurator::editor::ReadResult::Applied);
    EXPECT_EQ(w.label("Label_ok").caption(), "L    OK");
}

TEST_F(Decoder, OutputModePastTheListEndsTheReadAtThatValue)
{
    DumpBuilder d;
    d.byte(11, 0xFF).byte(343, 16);
    // Output 2's mode byte of 16 lies past its list, so decoding stops with a platform::Error.
    EXPECT_THROW(configurator::image::decode_image(w, d.received()), platform::Error);
    // Values before the refused one are in; the refresh that clears inputs
    // 5 to 7 has not run.
    EXPECT_EQ(w.label("Label_ok").caption(), "L    OK");
    // Byte 11's 255 is still whole, because the refresh that clears inputs 5 to 7 never ran.
    EXPECT_EQ(value("Form1.MSFlexGrid_z_o.Row = 1"), "255");
}

TEST_F(Decoder, ADumpCutShortDoesNotReadAndChangesNoSetting)
{
    auto before = e.settings();
    for (std::size_t length : {std::size_t{0}, std::size_t{4}, std::size_t{500}, std::size_t{1000}, std::size_t{1061}})
        EXPECT_THROW(image::ReceivedDump(handBuiltImage().bytes().substr(0, length)), platform::Error) << length;
    EXPECT_EQ(e.settings(), before);
}

TEST_F(Decoder, TextWithoutTerminatorInItsFieldRunsOnToTheNextOne)
{
    // The server address fills its room and the port's first byte; the
    // search for "," is not bounded by the field.
    read(DumpBuilder().chars(480, std::string(24, '1') + "2,"));
    // The address takes all 25 characters up to the comma inside the port's field.
    EXPECT_EQ(value("Form1.Text_ip.Text"), std::string(24, '1') + "2");
}

}  // namespace decoder_test

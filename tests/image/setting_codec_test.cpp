// The image codec on its own: setting values into bytes and back, with no
// window anywhere.
#include <gtest/gtest.h>

#include <functional>

#include "configurator/editor/catalogue.h"
#include "image/setting_decoder.h"
#include "image/setting_encoder.h"
#include "image_fixture.h"
#include "ui/control_row.h"

namespace setting_codec_test {

using image_test::DumpBuilder;

// The factory value of every setting the image holds.
image::SettingValues factoryValues()
{
    // One entry per field of the image map, keyed by settingKey and valued with the catalogue's
    // default for the same key.
    image::SettingValues values;
    for (const image::Field& f : image::imageMap())
        values[image::settingKey(f)] = configurator::editor::setting(image::settingKey(f)).defaultValue;
    return values;
}

// The value each setting holds after a read: its last assignment.
image::SettingValues readBack(const image::Image& img)
{
    // Wraps the image in a dump frame with a correct checksum and decodes it; a key assigned more
    // than once keeps its last value, as a read leaves it.
    DumpBuilder d;
    d.image = img;
    image::SettingValues values;
    for (const image::Assignment& a : image::decodeSettings(d.received()))
        values[image::settingKey(*a.field)] = a.value;
    return values;
}

TEST(SettingCodec, FactoryValuesGiveTheFactoryImageAndReadBackToIt)
{
    const image::Image expected = image_test::readImageFixture("factory_image.hex");
    // The factory values need no fill-ins before a write.
    EXPECT_TRUE(image::fillInsForWrite(factoryValues()).empty());
    const image::Image img = image::encodeSettings(factoryValues());
    // Compared offset by offset so that a failure names the byte.
    for (int offset = 0; offset < image::ImageSize; ++offset)
        EXPECT_EQ(int(img[offset]), int(expected[offset])) << "offset " << offset;
    // Decoding the encoded image and encoding the result again gives the same bytes.
    EXPECT_EQ(image::encodeSettings(readBack(img)), img);
}

// What a read assigns for the bytes of one field, in order.
TEST(SettingCodec, DecodesEachKindIntoTheAssignmentsOfARead)
{
    struct Case {
        const char* key;
        std::function<void(DumpBuilder&)> bytes;
        std::vector<std::string> values;
        bool whileEnabled = false;
    };
    // The colour as a decimal string, which Label8.BackColor gets when bit 0 of byte 7 is set.
    const std::string highlight = std::to_string(ui::color::Highlight);
    // Every other byte of the dump is zero. Byte 262 read as 95 gives 104 tenths, as in the
    // voltage code, and byte 356 read as 98 gives -30 degrees. A short-beep byte of 0 assigns
    // nothing. Byte 344 of 16 passes through even though the list refuses it. Owner phone 1 is
    // assigned twice, first empty and then its number, so a read keeps the number. Phone 0 keeps
    // its trailing semicolon.
    const Case cases[] = {
        {"Form1.Check_tone_on.Value", [](auto& d) { d.byte(1, 0x02); }, {"1"}},
        {"Form1.Combo_oxr_on_long.ListIndex", [](auto& d) { d.byte(6, 0xF7); }, {"0"}},
        {"Form1.Check_state_out2.Value", [](auto& d) { d.byte(2, 0x02); }, {"1"}, true},
        {"SMS_q_Tgsm", [](auto& d) { d.byte(267, 0x02); }, {"v"}},
        {"SMS_q_Tds", [](auto& d) { d.byte(267, 0x02); }, {""}},
        {"Form1.Label8.BackColor", [](auto& d) { d.byte(7, 0x01); }, {highlight}},
        {"Form1.MSFlexGrid_z_o.Row = 1", [](auto& d) { d.byte(11, 143); }, {"143"}},
        {"Form1.Text_f_8.Text", [](auto& d) { d.byte(26, 255); }, {"255"}},
        {"Form1.Text_lev_12v.Text", [](auto& d) { d.byte(262, 95); }, {"104"}},
        {"Form1.Text_Tmin.Text", [](auto& d) { d.byte(356, 98); }, {"-30"}},
        {"Form1.Combo_out3.ListIndex", [](auto& d) { d.byte(344, 16); }, {"16"}},  // the list refuses it
        {"Form1.Combo_auto_oxrana_on.ListIndex", [](auto& d) { d.byte(366, 25); }, {"0"}},
        {"Form1.Combo_short_beep.ListIndex", [](auto& d) { d.byte(271, 3); }, {"2"}},
        {"Form1.Combo_short_beep.ListIndex", [](auto& d) { d.byte(271, 0); }, {}},
        {"Form1.Combo_mic.ListIndex", [](auto& d) { d.byte(267, 0x18); }, {"2"}},
        {"Form1.Combo_mic.ListIndex", [](auto& d) { d.byte(267, 0x00); }, {"1"}},
        {"Form1.Text_pin.Text", [](auto& d) { d.chars(249, "7Q"); }, {"7Q"}},
        {"Form1.Text_z(1).Text", [](auto& d) { d.chars(276, "Z1xx"); }, {"Z1xx"}},
        {"Form1.Text_charge2.Text", [](auto& d) { d.chars(46, "atd*111#;\r,"); }, {"*111#"}},
        {"Form1.phone(1).Text", [](auto& d) { d.chars(57, "atd+380671234567;\r,"); }, {"", "+380671234567"}},
        {"Form1.phone(0).Text", [](auto& d) { d.chars(209, "atd+380671234567;\r,"); }, {"", "+380671234567;"}},
        {"Form1.phone(2).Text", [](auto& d) { d.chars(76, "ftd;\r,"); }, {""}},
        {"Form1.Text_apn_sim1.Text", [](auto& d) { d.chars(448, "\xC0\xEF,"); }, {"Ап"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        DumpBuilder d;
        c.bytes(d);
        std::vector<std::string> values;
        // All settings are decoded; only the assignments to the case's key are kept, in order, and
        // each must carry the expected whileEnabled.
        for (const image::Assignment& a : image::decodeSettings(d.received())) {
            if (image::settingKey(*a.field) != c.key)
                continue;
            values.push_back(a.value);
            EXPECT_EQ(a.whileEnabled, c.whileEnabled);
        }
        EXPECT_EQ(values, c.values);
    }
}

TEST(SettingCodec, AValueWithoutAByteFormIsRefusedByItsKey)
{
    // Each case gives one key a value with no byte form, and encodeSettings must throw
    // UnwritableValue naming that key.
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {{"Form1.Combo_out1.ListIndex", "-1"},
                 {"Form1.Text_len_beep.Text", "256"},
                 {"Form1.Text_Tmax.Text", "abc"},
                 {"Form1.Text_ip.Text", "1234567890123456789012345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The other values stay at the factory defaults, so only the case's key can be refused.
        image::SettingValues values = factoryValues();
        values[c.key] = c.value;
        try {
            image::encodeSettings(values);
            // Getting here means the value was encoded when it should have been refused.
            ADD_FAILURE() << "encoded";
        } catch (const image::UnwritableValue& e) {
            EXPECT_EQ(e.key(), c.key);
        }
    }
}

}  // namespace setting_codec_test

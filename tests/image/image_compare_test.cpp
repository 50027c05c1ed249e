/*
 * Checks that image::differingFields compares only the bytes and bits that settings occupy. A
 * spare byte, a spare bit, the flag the panel sets itself, or a byte past a text's terminator or
 * an owner's record gives no difference. A change inside a field gives that field's setting key.
 * Each case changes one copy of the simulated panel's factory image and compares it with the
 * unchanged one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "configurator/image/encoder.h"
#include "image/image_compare.h"
#include "sim/panel.h"

namespace image_compare_test {

// Turns the differing fields into setting keys in the order differingFields gives them, so each
// case compares with a plain list.
std::vector<std::string> differingKeys(const image::Image& sent, const image::Image& stored)
{
    std::vector<std::string> keys;
    for (const image::Field* f : image::differingFields(sent, stored))
        keys.push_back(image::settingKey(*f));
    return keys;
}

// Starts from a value-initialized Image and overwrites it with the simulated panel's factory
// bytes.
image::Image factory()
{
    image::Image img;
    const auto& panel = sim::Panel::factoryImage();
    std::copy(panel.begin(), panel.end(), img.begin());
    return img;
}

TEST(ImageCompare, OnlyBytesThatSettingsHoldAreCompared)
{
    const image::Image sent = factory();
    // Where the factory texts end: the short alarm text of input 1 is "DVERI".
    ASSERT_EQ(sent[768 + 5], 0x00);
    const struct {
        const char* name;
        std::function<void(image::Image&)> change;
        std::vector<std::string> keys;
    } cases[] = {
        {"nothing", [](image::Image&) {}, {}},
        {"a spare byte", [](image::Image& i) { i[230] = 0x55; }, {}},
        {"a spare bit beside settings", [](image::Image& i) { i[1] ^= 0x04; }, {}},
        {"the flag the panel sets itself", [](image::Image& i) { i[7] ^= 0x01; }, {}},
        {"a check box bit", [](image::Image& i) { i[1] ^= 0x02; }, {"Form1.Check_tone_on.Value"}},
        {"a whole byte", [](image::Image& i) { ++i[263]; }, {"Form1.Text_len_beep.Text"}},
        {"a grid mask", [](image::Image& i) { i[12] ^= 0x10; }, {"Form1.MSFlexGrid_z_o.Row = 2"}},
        {"the microphone bits, not the switches beside them", [](image::Image& i) { i[267] ^= 0x08; },
         {"Form1.Combo_mic.ListIndex"}},
        {"a character of a text", [](image::Image& i) { i[768] = 'Q'; }, {"Form1.Text_short1.Text"}},
        {"a text's terminator", [](image::Image& i) { i[768 + 5] = 'X'; }, {"Form1.Text_short1.Text"}},
        {"past a text's terminator", [](image::Image& i) { i[768 + 6] = 'X'; }, {}},
        {"an owner's number", [](image::Image& i) { i[57] = 'a'; }, {"Form1.phone(1).Text"}},
        {"past an owner's record", [](image::Image& i) { i[57 + 10] = '7'; }, {}},
    };
    // Only the stored copy is changed; sent stays the factory image, and SCOPED_TRACE names the
    // failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image::Image stored = sent;
        c.change(stored);
        EXPECT_EQ(differingKeys(sent, stored), c.keys);
    }
}

}  // namespace image_compare_test

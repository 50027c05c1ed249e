/*
 * Tests the hex-text helpers, which hold bytes as text with two upper-case digits and a space per
 * byte. On that text, search finds one-based positions regardless of letter case and returns 0
 * when nothing matches. frameByte reads the k-th byte of a frame starting at a given position and
 * throws TypeMismatch when the characters there are not a byte. keepFrom drops the characters
 * before a position.
 */
#include <gtest/gtest.h>

#include "link/hex_text.h"
#include "platform/error.h"

namespace hex_text_test {

TEST(HexText, EveryByteIsTwoUpperCaseDigitsAndASpace)
{
    struct Case {
        platform::Bytes bytes;
        std::string text;
    } cases[] = {
        {{0x0A}, "0A "},
        {{0xFF}, "FF "},
        {{0x00}, "00 "},
        {{0x43, 0x4C, 0x4B, 0x3A}, "43 4C 4B 3A "},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(devlink::hexText(c.bytes), c.text);

    std::string buffer = "4C ";
    // Appending keeps what the buffer already holds and writes lower-case input bytes in upper
    // case, so 0xab becomes "AB ".
    devlink::appendHexText(buffer, {0xab});
    EXPECT_EQ(buffer, "4C AB ");
}

TEST(HexText, SearchIsOneBasedAndIgnoresLetterCase)
{
    const std::string buffer = "00 4c 49 07 45 4C 49 ";
    // The lower-case "4c 49 " at character 4 matches. Searching from 5 finds the next match at 16,
    // and from 17 there is none, so the result is 0.
    EXPECT_EQ(devlink::search(buffer, "4C 49 "), 4u);
    EXPECT_EQ(devlink::search(buffer, "4C 49 ", 5), 16u);
    EXPECT_EQ(devlink::search(buffer, "4C 49 ", 17), 0u);
    EXPECT_EQ(devlink::search(buffer, "FF "), 0u);
    EXPECT_EQ(devlink::search("", "FF "), 0u);
}

TEST(HexText, FrameByteReadsByteKOfAFrameAndRefusesWhatIsNoByte)
{
    const std::string buffer = "xx 4C 49 0a 45 G1 4";
    // Each byte takes three characters, so byte k of a frame starting at character 4 is read at
    // character 4 + 3k. Byte 2 is "0a", read as 0x0A.
    EXPECT_EQ(devlink::frameByte(buffer, 4, 0), 0x4C);
    EXPECT_EQ(devlink::frameByte(buffer, 4, 2), 0x0A);
    for (std::size_t k : {4u, 5u, 6u}) {  // non-hex digit, half a byte, nothing
        try {
            devlink::frameByte(buffer, 4, k);
            ADD_FAILURE() << "byte " << k << " was read";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::errc::TypeMismatch);
        }
    }
}

TEST(HexText, KeepFromDropsTheCharactersBeforeAPosition)
{
    std::string buffer = "41 43 03 01 00 ";
    // Keeping from position 12 drops the first 11 characters, so the string starts with the space
    // after "01".
    devlink::keepFrom(buffer, 12);
    EXPECT_EQ(buffer, " 00 ");
    devlink::keepFrom(buffer, 99);
    EXPECT_EQ(buffer, "");
}

}  // namespace hex_text_test

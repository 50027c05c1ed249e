/*
 * Checks platform::cp1251 conversion between CP1251 bytes and UTF-8. It compares every byte's
 * conversion with the system iconv table and checks the round trip back. It also checks what
 * becomes of characters outside the code page and of broken UTF-8, and that byte 0x98 and NUL
 * survive.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include "platform/cp1251.h"

namespace cp1251_test {

// Converts bytes from CP1251 to UTF-8 with iconv. It returns an empty string if the converter
// cannot be opened or the conversion fails. The 16-byte output is ample for the one- or few-byte
// inputs used here.
std::string iconvUtf8(const std::string& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string in = bytes, out(16, '\0');
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    std::size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1))
        return {};
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Cp1251, EveryByteMatchesTheSystemsCodePageAndSurvivesARoundTrip)
{
    // Probes iconv with "A" and skips the test when CP1251 is not available.
    if (iconvUtf8("A") != "A")
        GTEST_SKIP() << "no CP1251 in iconv";
    for (int b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        std::string byte(1, static_cast<char>(b));
        std::string text = platform::cp1251::toUtf8(byte);
        // 0x98 is left out of the iconv comparison, but it must still round-trip below.
        if (b != 0x98) {
            EXPECT_EQ(text, iconvUtf8(byte));
        }
        EXPECT_EQ(platform::cp1251::fromUtf8(text), byte);
    }
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(platform::cp1251::fromUtf8("a☺b"), "a?b");
    EXPECT_EQ(platform::cp1251::fromUtf8("\xD0"), "?");          // cut sequence
    EXPECT_EQ(platform::cp1251::fromUtf8("\xFF" "a"), "?a");     // no sequence starts so
    EXPECT_EQ(platform::cp1251::fromUtf8("𝄞"), "?");             // beyond the basic plane
}

TEST(Cp1251, ConvertsBothWaysAndKeepsTheUndefinedByte)
{
    EXPECT_EQ(platform::cp1251::toUtf8("AT\xC0\xFF\xA8"), "ATАяЁ");
    EXPECT_EQ(platform::cp1251::fromUtf8("ATАяЁ"), "AT\xC0\xFF\xA8");
    EXPECT_EQ(platform::cp1251::fromUtf8(platform::cp1251::toUtf8(std::string("a\x98" "b"))), "a\x98" "b");
    EXPECT_EQ(platform::cp1251::fromUtf8("a€b✓c"), "a\x88" "b?c");
    // NUL passes through in both strings' length, so the conversion does not stop at a zero byte.
    EXPECT_EQ(platform::cp1251::toUtf8(std::string("\0z", 2)), std::string("\0z", 2));
}

}  // namespace cp1251_test

/*
 * Converts between Windows-1251 bytes and UTF-8 through one code point per byte. ASCII passes
 * straight through, 0xC0 to 0xFF follow one arithmetic run, and the 64 bytes between come from a
 * table that both directions share, so each byte the table holds converts back to itself.
 */
#include "platform/cp1251.h"

#include <array>

#include "platform/utf8.h"

namespace platform::cp1251 {
namespace {

// Code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

char32_t codePointOf(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    // 0xC5, for example, gives 0x0410 + 5 = U+0415 without touching the table.
    if (byte >= 0xC0)
        return 0x0410 + (byte - 0xC0);
    return kUpperHalf[byte - 0x80];
}

// The reverse of codePointOf: the middle bytes are found by a linear search of the 64 table
// entries, and any code point found nowhere becomes '?'.
char byteOf(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<char>(0xC0 + (c - 0x0410));
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
        if (kUpperHalf[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Length of the UTF-8 sequence that starts with this byte, 0 if none does.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes)
        out += utf8::encode(codePointOf(static_cast<unsigned char>(b)));
    return out;
}

std::string fromUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // A byte that starts no sequence (a stray continuation byte, or 0xF8 and above) gives 0
        // and is later replaced by one '?'.
        int n = sequenceLength(lead);
        bool whole = n > 0 && i + n <= text.size();
        // These are the lead's payload bits. For D0 96 the two-byte mask leaves 0x10, the loop
        // makes (0x10 << 6) | 0x16 = 0x416, and byteOf maps that to 0xC6.
        char32_t c = n == 1 ? lead : n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (int k = 1; whole && k < n; ++k) {
            auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80)
                whole = false;
            c = (c << 6) | (cont & 0x3F);
        }
        // A truncated sequence or a bad continuation byte costs one '?' and a step of one byte
        // only, so the bytes after it are read again as possible leads.
        if (!whole) {
            out += '?';
            ++i;
            continue;
        }
        out += byteOf(c);
        i += n;
    }
    return out;
}

}  // namespace platform::cp1251

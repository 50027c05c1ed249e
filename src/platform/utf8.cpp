/*
 * Counts and cuts UTF-8 text by characters rather than bytes, and converts between UTF-8 and code
 * points. A character is counted at each byte that is not a continuation byte. offsetOf turns a
 * character count into a byte offset by stepping past a lead byte and its continuations, and left,
 * right and mid slice the text with it. decode reads from each lead byte's bit pattern how many
 * continuation bytes follow, and encode picks the byte count from the code point's range.
 */
#include "platform/utf8.h"

namespace platform::utf8 {
namespace {

// Continuation bytes have the form 10xxxxxx, that is 0x80 to 0xBF.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of character n, or the text's size when it has fewer.
std::size_t offsetOf(std::string_view text, std::size_t n)
{
    // Example: "aé" is 61 C3 A9; n=1 stops at byte 1 because C3 is a lead byte, and n=2 steps past
    // A9 to 3, the size.
    std::size_t i = 0;
    while (i < text.size() && n > 0) {
        ++i;
        while (i < text.size() && isContinuation(static_cast<unsigned char>(text[i])))
            ++i;
        --n;
    }
    return i;
}

}  // namespace

// Each byte that is not a continuation starts a character, so "aé" (3 bytes) gives 2.
std::size_t length(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        if (!isContinuation(static_cast<unsigned char>(c)))
            ++n;
    return n;
}

std::string left(std::string_view text, std::size_t n) { return std::string(text.substr(0, offsetOf(text, n))); }

std::string right(std::string_view text, std::size_t n)
{
    std::size_t len = length(text);
    // Otherwise the cut starts at character len-n: right("aé", 1) starts at character 1, which is
    // byte 1.
    if (n >= len)
        return std::string(text);
    return std::string(text.substr(offsetOf(text, len - n)));
}

std::string mid(std::string_view text, std::size_t from, std::size_t n)
{
    std::size_t start = offsetOf(text, from);
    // A `from` past the end gives an empty rest; n is then counted from the start of rest.
    std::string_view rest = text.substr(start);
    if (n == std::string::npos)
        return std::string(rest);
    return std::string(rest.substr(0, offsetOf(rest, n)));
}

std::u32string decode(std::string_view text)
{
    std::u32string out;
    // The byte count bounds the number of code points.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            // A byte that cannot start a character yields U+FFFD and costs one byte.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        ++i;
        // Stops early at the text's end or at a byte that is not a continuation; the bits gathered
        // so far are pushed.
        for (int k = 0; k < extra && i < text.size() && isContinuation(static_cast<unsigned char>(text[i])); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// Example: 0xE9 is below 0x800, so it becomes 0xC0|0x03 = C3, then 0x80|0x29 = A9.
std::string encode(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string encode(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text)
        out += encode(c);
    return out;
}

}  // namespace platform::utf8

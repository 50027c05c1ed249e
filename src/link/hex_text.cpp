/*
 * Holds received bytes as hex text and works on it with 1-based character positions. It appends
 * and trims the text, turns it back into bytes, searches it ignoring letter case, reads a frame's
 * byte k from its digits, and cuts off the front once a frame is handled.
 */
#include "link/hex_text.h"

#include <algorithm>
#include <cctype>

#include "platform/error.h"

namespace devlink {

namespace {

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // -1 marks a character that is not a hexadecimal digit, which callers treat as no byte.
    return -1;
}

}  // namespace

void appendHexText(std::string& buffer, const platform::Bytes& bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    buffer.reserve(buffer.size() + 3 * bytes.size());
    for (std::uint8_t b : bytes) {
        buffer += digits[b >> 4];
        buffer += digits[b & 0x0F];
        buffer += ' ';
    }
}

std::string bytesOfHexText(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / 3);
    std::size_t i = 0;
    // A pair counts only if both characters are digits and a space or the end follows. Otherwise
    // the scan moves on by one character: " 4C 0" skips the space, takes 0x4C, and drops the lone
    // "0".
    while (i + 1 < text.size()) {
        int high = digitValue(text[i]);
        int low = digitValue(text[i + 1]);
        bool ends = i + 2 == text.size() || text[i + 2] == ' ';
        if (high >= 0 && low >= 0 && ends) {
            bytes += static_cast<char>(high * 16 + low);
            i += 3;
        } else {
            ++i;
        }
    }
    return bytes;
}

std::string hexText(const platform::Bytes& bytes)
{
    std::string text;
    appendHexText(text, bytes);
    return text;
}

std::size_t search(const std::string& buffer, std::string_view text, std::size_t start)
{
    // A start of 0 is treated as 1.
    if (start < 1)
        start = 1;
    if (text.empty() || start > buffer.size())
        return 0;
    auto same = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    };
    auto it = std::search(buffer.begin() + static_cast<std::ptrdiff_t>(start - 1), buffer.end(), text.begin(),
                          text.end(), same);
    // The iterator is turned into a 1-based position.
    return it == buffer.end() ? 0 : static_cast<std::size_t>(it - buffer.begin()) + 1;
}

std::uint8_t frameByte(const std::string& buffer, std::size_t p, std::size_t k)
{
    // For p = 1 and k = 2, the digits sit at 0-based indices 6 and 7.
    std::size_t at = p - 1 + 3 * k;  // 0-based index of the first digit
    int high = at < buffer.size() ? digitValue(buffer[at]) : -1;
    int low = at + 1 < buffer.size() ? digitValue(buffer[at + 1]) : -1;
    if (high < 0 || low < 0)
        throw platform::Error(platform::errc::TypeMismatch);
    return static_cast<std::uint8_t>(high * 16 + low);
}

void keepFrom(std::string& buffer, std::size_t from)
{
    // A from of 0 or 1 keeps everything, and a from past the end clears the text.
    if (from <= 1)
        return;
    if (from - 1 >= buffer.size())
        buffer.clear();
    else
        buffer.erase(0, from - 1);
}

}  // namespace devlink

namespace devlink {

void trimReceiveText(std::string& buffer)
{
    // A text of 9001 characters keeps its last 6600.
    if (buffer.size() > ReceiveLimit)
        buffer.erase(0, buffer.size() - ReceiveKeep);
}

void receiveHexText(std::string& buffer, const platform::Bytes& bytes)
{
    appendHexText(buffer, bytes);
    trimReceiveText(buffer);
}

}  // namespace devlink

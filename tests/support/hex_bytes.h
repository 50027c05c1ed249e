#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace support {

// Bytes as they read in a session log: "01 01 04 ", each byte two
// upper-case hexadecimal digits and a space.
inline std::string hex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += digits[b >> 4];
        text += digits[b & 0x0F];
        text += ' ';
    }
    return text;
}
// The bytes of such a text: "4C 49 07 " is {0x4C, 0x49, 0x07}.
inline platform::Bytes bytesOfHex(std::string_view text)
{
    auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    platform::Bytes bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3)
        bytes.push_back(static_cast<std::uint8_t>(digit(text[i]) * 16 + digit(text[i + 1])));
    return bytes;
}
inline std::string hex(const platform::Bytes& bytes) { return hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())); }

}  // namespace support

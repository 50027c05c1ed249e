#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"

// The receive text `Buffer` holds every received byte as three characters:
// two upper-case hexadecimal digits and a space ("4C " for 0x4C). Positions
// in it are 1-based character positions; 0 means "not found".
namespace devlink {

// Appends "XX " for each byte.
void appendHexText(std::string& buffer, const platform::Bytes& bytes);

// The receive text stays short whatever arrives: once longer than
// ReceiveLimit characters it is cut to its last ReceiveKeep, which hold the
// longest frame (a dump, 3207 characters) twice over.
inline constexpr std::size_t ReceiveLimit = 9000;
inline constexpr std::size_t ReceiveKeep = 6600;
void trimReceiveText(std::string& buffer);
// Appends what arrived and trims at once.
void receiveHexText(std::string& buffer, const platform::Bytes& bytes);
std::string hexText(const platform::Bytes& bytes);

// The bytes a HexText stands for. Every "XX " (and a last "XX" without its
// space) counts; anything else, such as the lone space a cut can leave at
// the start, is skipped.
std::string bytesOfHexText(std::string_view text);

// First occurrence of `text` at or after 1-based position `start`, letter
// case ignored; 0 when there is none.
std::size_t search(const std::string& buffer, std::string_view text, std::size_t start = 1);

// Value of byte k of a frame whose first character is at 1-based position p:
// the two digits at p + 3k and p + 3k + 1. Missing or non-hexadecimal digits
// raise platform::Error (type mismatch).
std::uint8_t frameByte(const std::string& buffer, std::size_t p, std::size_t k);

// Keeps only the characters from 1-based position `from` to the end.
void keepFrom(std::string& buffer, std::size_t from);

}  // namespace devlink

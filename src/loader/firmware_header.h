#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "platform/bytes.h"

// The four header bytes at the start of a firmware file (*.vyq).
//
// h0 and h1 are free bytes that scramble the block count; h2 and h3 carry
// it. With the header key K1, K2:
//     lo = (h2 + K1 + h0) mod 256,   hi = (h3 + K2 + h1) mod 256
//     total = lo when lo is not 0, otherwise 256 + hi
// counted in 130-byte units. The boot loader receives all four bytes as
// they are; only the loader and the tool that packs the files know the key.
namespace loader {

// The header key. It has to match the tool that packs the firmware files
// (vyqtool); files packed with another key give a wrong total.
inline constexpr std::uint8_t K1 = 0x3C;
inline constexpr std::uint8_t K2 = 0xA7;

inline constexpr int HeaderBytes = 4;
inline constexpr int UnitBytes = 130;
// The largest total a header can announce.
inline constexpr int MostUnits = 511;
// The most a firmware file may hold: the header, the largest total, and a
// rest shorter than the largest block (8 units). Anything larger is no
// firmware file and is not read.
inline constexpr std::uintmax_t MaxFileBytes = HeaderBytes + (MostUnits + 8) * UnitBytes;

struct FirmwareHeader {
    std::uint8_t h0 = 0, h1 = 0, h2 = 0, h3 = 0;
};

// lo and hi as the loader forms them.
std::uint8_t lowCount(std::uint8_t h0, std::uint8_t h2);
std::uint8_t highCount(std::uint8_t h1, std::uint8_t h3);
// The block count in 130-byte units: 1 to 511.
int totalUnits(const FirmwareHeader& header);

// A header for `total` units (1 to 511) with the given free bytes.
FirmwareHeader headerFor(int total, std::uint8_t h0, std::uint8_t h1);

// The header at the start of a file's bytes, or nothing when the file is
// shorter than four bytes.
std::optional<FirmwareHeader> headerOf(const platform::Bytes& file);

}  // namespace loader

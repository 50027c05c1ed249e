#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "loader/upload_plan.h"
#include "platform/bytes.h"

// Making firmware files: a header for the body's size in 130-byte units,
// then the body padded with 0xFF to whole blocks of the family, so that
// every byte of it goes over.
namespace loader {

// The most units an upload carries: the boot loader's memory ends there.
inline constexpr int MaxUnits = LastUnit;
// The most a body may hold: 248 units of 130 bytes, 32 240 bytes, for both
// families (31 RJ blocks of 8 units).
inline constexpr std::size_t MaxBodyBytes = static_cast<std::size_t>(MaxUnits) * UnitBytes;

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The units a body of this many bytes takes, counting a started unit whole.
int unitsOf(std::size_t bodyBytes);

// Why a body of this many bytes cannot be packed, said to the user; empty
// when it can.
std::string bodyProblem(std::uintmax_t bodyBytes);

// The whole file. Refuses (PackError with bodyProblem) an empty body and
// one larger than MaxBodyBytes.
platform::Bytes packFirmware(const platform::Bytes& body, Family family, std::uint8_t h0, std::uint8_t h1);

}  // namespace loader

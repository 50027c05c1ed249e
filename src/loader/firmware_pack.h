#pragma once
#include <cstdint>
#include <stdexcept>

#include "loader/upload_plan.h"
#include "platform/bytes.h"

// Making firmware files: a header for the body's size in 130-byte units,
// then the body padded with 0xFF to whole blocks of the family, so that
// every byte of it goes over.
namespace loader {

// The most units an upload carries: the boot loader's memory ends there.
inline constexpr int MaxUnits = LastUnit;

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The units a body of this many bytes takes, counting a started unit whole.
int unitsOf(std::size_t bodyBytes);

// The whole file. Refuses an empty body and one of more than 248 units.
platform::Bytes packFirmware(const platform::Bytes& body, Family family, std::uint8_t h0, std::uint8_t h1);

}  // namespace loader

#include "loader/firmware_pack.h"

#include <algorithm>
#include <string>

namespace loader {

int unitsOf(std::size_t bodyBytes) { return static_cast<int>((bodyBytes + UnitBytes - 1) / UnitBytes); }

platform::Bytes packFirmware(const platform::Bytes& body, Family family, std::uint8_t h0, std::uint8_t h1)
{
    if (body.empty())
        throw PackError("the body is empty: a header cannot count 0 units");
    const int units = unitsOf(body.size());
    if (units > MaxUnits)
        throw PackError("the body takes " + std::to_string(units) + " units of 130 bytes; an upload carries at most " +
                        std::to_string(MaxUnits));
    const FirmwareHeader header = headerFor(units, h0, h1);
    const std::size_t block = static_cast<std::size_t>(blockBytes(family));
    const std::size_t padded = (body.size() + block - 1) / block * block;
    platform::Bytes file(HeaderBytes + padded, 0xFF);
    file[0] = header.h0;
    file[1] = header.h1;
    file[2] = header.h2;
    file[3] = header.h3;
    std::copy(body.begin(), body.end(), file.begin() + HeaderBytes);
    return file;
}

}  // namespace loader

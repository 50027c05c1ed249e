/*
 * Checks a firmware body's size and packs it behind its header. unitsOf rounds the size up to
 * 130-byte units, headerFor encodes that count, and the body is padded with 0xFF to whole blocks
 * of the family.
 */
#include "loader/firmware_pack.h"

#include <algorithm>
#include <string>

#include "platform/say.h"

namespace loader {

// Examples: 131 bytes take 2 units; 130 bytes take 1.
int unitsOf(std::size_t bodyBytes) { return static_cast<int>((bodyBytes + UnitBytes - 1) / UnitBytes); }

std::string bodyProblem(std::uintmax_t bodyBytes)
{
    if (bodyBytes == 0)
        return platform::say("loader", "Тело прошивки пусто: заголовок не может объявить 0 единиц.");
    if (bodyBytes > MaxBodyBytes)
        return platform::say("loader", "Тело прошивки занимает %1 байт, а память загрузчика устройства вмещает не "
                                       "больше %2 байт (%3 единиц по 130 байт).")
            .arg(bodyBytes)
            .arg(MaxBodyBytes)
            .arg(MaxUnits);
    return {};
}

platform::Bytes packFirmware(const platform::Bytes& body, Family family, std::uint8_t h0, std::uint8_t h1)
{
    if (const std::string problem = bodyProblem(body.size()); !problem.empty())
        throw PackError(problem);
    const int units = unitsOf(body.size());
    const FirmwareHeader header = headerFor(units, h0, h1);
    const std::size_t block = static_cast<std::size_t>(blockBytes(family));
    // Rounds up to whole blocks: with a 1040-byte block, a 1000-byte body pads to 1040, and the
    // 0xFF fill covers the last 40 bytes.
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

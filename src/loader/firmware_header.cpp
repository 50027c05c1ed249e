/*
 * Forms and reads the header's block count. lowCount and highCount add the key bytes modulo 256
 * through uint8_t wrap-around, and headerFor inverts that sum.
 */
#include "loader/firmware_header.h"

#include <stdexcept>

namespace loader {

std::uint8_t lowCount(std::uint8_t h0, std::uint8_t h2) { return static_cast<std::uint8_t>(h2 + K1 + h0); }

std::uint8_t highCount(std::uint8_t h1, std::uint8_t h3) { return static_cast<std::uint8_t>(h3 + K2 + h1); }

int totalUnits(const FirmwareHeader& header)
{
    const int lo = lowCount(header.h0, header.h2);
    // Examples: lo 0 with hi 3 gives 259 units; lo 200 gives 200 whatever hi is.
    return lo != 0 ? lo : 256 + highCount(header.h1, header.h3);
}

FirmwareHeader headerFor(int total, std::uint8_t h0, std::uint8_t h1)
{
    if (total < 1 || total > MostUnits)
        throw std::invalid_argument("a firmware header carries 1 to 511 units");
    FirmwareHeader header{h0, h1, 0, 0};
    // Totals below 256 go in lo with hi 0; from 256 on, lo is 0 and hi holds total minus 256, so
    // 300 gives hi 44.
    const int lo = total < 256 ? total : 0;
    const int hi = total < 256 ? 0 : total - 256;
    header.h2 = static_cast<std::uint8_t>(lo - K1 - h0);
    header.h3 = static_cast<std::uint8_t>(hi - K2 - h1);
    return header;
}

std::optional<FirmwareHeader> headerOf(const platform::Bytes& file)
{
    if (file.size() < HeaderBytes)
        return std::nullopt;
    return FirmwareHeader{file[0], file[1], file[2], file[3]};
}

}  // namespace loader

/*
 * Works out, before anything is sent, what an upload of a firmware file will send and whether the
 * file's whole blocks look like firmware for a family. planUpload counts whole body blocks until
 * the header's total or LastUnit is reached. fileFit compares the file's whole blocks with the
 * total rounded up to whole blocks. percentText supplies the number for progress captions.
 */
#include "loader/upload_plan.h"

#include <algorithm>
#include <cmath>

namespace loader {

std::string_view familyName(Family family) { return family == Family::RZ ? "RZ" : "RJ"; }

std::optional<Family> familyNamed(std::string_view letters)
{
    if (letters == "RZ")
        return Family::RZ;
    if (letters == "RJ")
        return Family::RJ;
    return std::nullopt;
}

int blockBytes(Family family) { return family == Family::RZ ? 130 : 1040; }

int unitsPerBlock(Family family) { return family == Family::RZ ? 1 : 8; }

UploadPlan planUpload(std::size_t fileBytes, const FirmwareHeader& header, Family family)
{
    UploadPlan plan;
    plan.total = totalUnits(header);
    const std::size_t body = fileBytes > HeaderBytes ? fileBytes - HeaderBytes : 0;
    const std::size_t available = body / static_cast<std::size_t>(blockBytes(family));
    // Example: RJ, total 20, body 3200 bytes gives 3 whole blocks; units go 8, 16, 24, never equal
    // to 20 and below 248, so all 3 are planned, restBytes is 80 and completes holds since 24 >=
    // 20.
    while (static_cast<std::size_t>(plan.blocks) < available) {
        ++plan.blocks;
        plan.units += unitsPerBlock(family);
        if (plan.units >= LastUnit || plan.units == plan.total)
            break;
    }
    plan.restBytes = body - static_cast<std::size_t>(plan.blocks) * static_cast<std::size_t>(blockBytes(family));
    plan.completes = plan.units >= plan.total || plan.units >= LastUnit;
    return plan;
}

FileFit fileFit(std::size_t fileBytes, const FirmwareHeader& header, Family family)
{
    const int perBlock = unitsPerBlock(family);
    const std::size_t body = fileBytes > HeaderBytes ? fileBytes - HeaderBytes : 0;
    FileFit fit;
    fit.total = totalUnits(header);
    // Capped far beyond any total, so that the count fits an int.
    const std::size_t blocks = std::min<std::size_t>(body / static_cast<std::size_t>(blockBytes(family)), 1 << 20);
    fit.fileUnits = static_cast<int>(blocks) * perBlock;
    // Rounds the total up to whole blocks: 20 with 8 per block gives 24; RZ keeps the total. Past
    // 248, any count from LastUnit up to that is accepted.
    const int announced = (fit.total + perBlock - 1) / perBlock * perBlock;
    fit.agrees = fit.fileUnits == announced ||
                 (announced > LastUnit && fit.fileUnits >= LastUnit && fit.fileUnits <= announced);
    return fit;
}

std::string percentText(int units, int total)
{
    // A zero or negative total would divide by zero, so it reads as 0 percent.
    if (total <= 0)
        return "0";
    return std::to_string(std::lround(100.0 * units / total));
}

}  // namespace loader

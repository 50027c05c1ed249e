#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "loader/firmware_header.h"

// What an upload of a firmware file sends, worked out before anything is
// sent: the body goes in whole blocks of the boot loader's family, and the
// upload ends when the units sent equal the header's total, when they reach
// the 248-unit end of the boot loader's memory, or when the file runs out
// of whole blocks.
namespace loader {

enum class Family { RZ, RJ };

// The two letters the boot loader announces itself with.
std::string_view familyName(Family family);
std::optional<Family> familyNamed(std::string_view letters);

// 130 bytes (RZ) or 1040 bytes (RJ).
int blockBytes(Family family);
// Units a block adds: 1 (RZ) or 8 (RJ).
int unitsPerBlock(Family family);
// After the block that brings the units to this many the upload ends
// without waiting for the answer.
inline constexpr int LastUnit = 248;

struct UploadPlan {
    int total = 0;          // the header's total
    int blocks = 0;         // blocks sent
    int units = 0;          // units sent
    std::size_t restBytes = 0;  // body bytes that are never sent
    // The units sent reach the total (or the 248-unit end): the boot loader
    // gets the whole firmware.
    bool completes = false;
};

// The plan for a file of `fileBytes` bytes with this header.
UploadPlan planUpload(std::size_t fileBytes, const FirmwareHeader& header, Family family);

// How a file's whole blocks compare with the total its header announces.
// The format has no signature, so this is the only sign of a file that is
// no firmware at all.
struct FileFit {
    int fileUnits = 0;  // units in the file's whole blocks of the family
    int total = 0;      // units the header announces
    // A firmware file holds its total rounded up to whole blocks of the
    // family. A large one whose total passes the 248-unit end may hold
    // anything from that end up to its total: the upload stops there.
    bool agrees = false;
};
FileFit fileFit(std::size_t fileBytes, const FirmwareHeader& header, Family family);

// The whole number of percent for units of total, rounded, without leading
// zeros ("25" for 50 of 200).
std::string percentText(int units, int total);

}  // namespace loader

#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The input of the loader's receive-path fuzz target, shared with the
// program that writes its seeds.
//
// One mode byte, then records of two header bytes and a piece.
// Mode: bit 0 the boot loader is reached through a modem (the CSD box is
// ticked), bit 1 an SMS is sent before the upload, bit 2 the file is one
// whose blocks disagree with its header and the user answers Yes.
// Header: the piece's length (1 to 4096) from the low 12 bits; bits 12 and
// 13 the pause before the piece (0, 5, 100 or 1000 ms); bit 14 the hang-up
// button is pressed after the piece; bit 15 the piece arrives one byte per
// receive event.
namespace fuzz::loader_records {

enum Mode : std::uint8_t { Modem = 1, SmsFirst = 2, WrongFile = 4 };
enum Flag : unsigned { HangUpAfter = 0x4000, ByteByByte = 0x8000 };

inline constexpr int PauseMs[4] = {0, 5, 100, 1000};

inline unsigned pauseBits(int pauseIndex) { return static_cast<unsigned>(pauseIndex & 3) << 12; }

// Appends one record; a piece longer than 4096 bytes becomes several.
inline void append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& piece, int pauseIndex,
                   unsigned flags = 0)
{
    for (std::size_t at = 0; at < piece.size(); at += 4096) {
        const std::size_t n = std::min<std::size_t>(4096, piece.size() - at);
        const unsigned header = static_cast<unsigned>(n - 1) | (at == 0 ? pauseBits(pauseIndex) : 0) | flags;
        out.push_back(static_cast<std::uint8_t>(header));
        out.push_back(static_cast<std::uint8_t>(header >> 8));
        out.insert(out.end(), piece.begin() + static_cast<long>(at), piece.begin() + static_cast<long>(at + n));
    }
}

}  // namespace fuzz::loader_records

/*
 * Copies the image, the information block and the checksum byte out of the received string when
 * the dump is built, each at a fixed offset of the dump layout. Later reads of the image use those
 * copies. find and bytes can also reach past the image into the raw string.
 */
#include "image/received_dump.h"

#include "image/codes.h"
#include "platform/error.h"

namespace image {

ReceivedDump::ReceivedDump(std::string bytes) : bytes_(std::move(bytes))
{
    for (int k = 0; k < ImageSize; ++k)
        image_[k] = frameByte(dump::ImageFirst + k);
    for (int k = 0; k < info::Size; ++k)
        info_[k] = frameByte(dump::InfoFirst + k);
    checksum_ = frameByte(dump::ChecksumByte);
}

// k indexes the raw received string, not the image. Any k past its end throws, so building a dump
// that was cut short fails in the constructor.
std::uint8_t ReceivedDump::frameByte(std::size_t k) const
{
    if (k >= bytes_.size())
        throw platform::Error(platform::errc::TypeMismatch);
    return static_cast<std::uint8_t>(bytes_[k]);
}

bool ReceivedDump::checksumHolds() const
{
    // Only the low byte of the sum is compared: 300 + 10 = 310 compares as 54.
    unsigned sum = checksum(image_) + checksum(info_);
    return static_cast<std::uint8_t>(sum) == checksum_;
}

std::optional<int> ReceivedDump::find(int offset, std::uint8_t value) const
{
    // The search starts at the raw index of image offset `offset`, but the result is
    // image-relative. A match past the image gives an offset of ImageSize or more.
    for (std::size_t k = dump::ImageFirst + offset; k < bytes_.size(); ++k)
        if (static_cast<std::uint8_t>(bytes_[k]) == value)
            return static_cast<int>(k) - dump::ImageFirst;
    return std::nullopt;
}

std::string ReceivedDump::bytes(int first, int end) const
{
    std::string out;
    for (int offset = first; offset < end; ++offset)
        out += static_cast<char>(offset < ImageSize ? image_[offset] : frameByte(dump::ImageFirst + offset));
    return out;
}

}  // namespace image

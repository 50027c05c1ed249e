/*
 * Finds the image-map fields whose stored content differs between a sent image and a stored one,
 * comparing only the bits or bytes each field kind occupies. Bit fields compare one bit, MicList
 * its two bits, and byte kinds one byte. Texts and dial records are compared over the span they
 * occupy in sent, found by scanning sent for the terminator. differingFields returns pointers into
 * the static table from imageMap, listed in map order.
 */
#include "image/image_compare.h"

#include <algorithm>

namespace image {
namespace {

constexpr std::uint8_t CarriageReturn = 0x0D;
constexpr int PrefixLength = 3;  // "atd" or "ftd"
// Bits 3 and 4, the two bits encodeField sets for MicList.
constexpr std::uint8_t MicBits = 0x18;

// Offsets [first, end) that hold a text or a dial record's content in `sent`.
std::pair<int, int> writtenSpan(const Field& f, const Image& sent)
{
    // Records scan for CR and also take the ',' after it; texts scan for their own terminator.
    const bool record = f.kind != FieldKind::Text;
    const int first = f.offset;
    // Room for the content, its prefix and its longest terminator (";" CR ",").
    const int last = std::min(ImageSize, first + f.room + (record ? PrefixLength + 3 : 1));
    const std::uint8_t end = record ? CarriageReturn : f.terminator;
    for (int at = first; at < last; ++at)
        if (sent[at] == end)
            return {first, std::min(ImageSize, at + (record ? 2 : 1))};  // a record's CR is followed by ","
    return {first, last};
}

bool sameBytes(const Image& a, const Image& b, int first, int end)
{
    return std::equal(a.begin() + first, a.begin() + end, b.begin() + first);
}

bool differs(const Field& f, const Image& sent, const Image& stored)
{
    const int at = f.offset;
    switch (f.kind) {
    case FieldKind::FlagBit: return false;
    case FieldKind::CheckBit:
    case FieldKind::PowerUpBit:
    case FieldKind::ListBit:
    // The XOR leaves 1 exactly where the images disagree; only bit f.bit is kept.
    case FieldKind::CellBit: return ((sent[at] ^ stored[at]) >> f.bit & 1) != 0;
    case FieldKind::MicList: return ((sent[at] ^ stored[at]) & MicBits) != 0;
    case FieldKind::Pin: return !sameBytes(sent, stored, at, at + 2);
    case FieldKind::Name: return !sameBytes(sent, stored, at, at + 4);
    case FieldKind::BalanceRecord:
    case FieldKind::OwnerRecord:
    case FieldKind::DataOwnerRecord:
    case FieldKind::Text: {
        auto [first, end] = writtenSpan(f, sent);
        return !sameBytes(sent, stored, first, end);
    }
    case FieldKind::Mask:
    case FieldKind::Number:
    case FieldKind::Voltage:
    case FieldKind::Temperature:
    case FieldKind::ModeList:
    case FieldKind::HourList:
    case FieldKind::ShortBeepList: return sent[at] != stored[at];
    }
    // Reached only by an enum value the switch does not name.
    return false;
}

}  // namespace

std::vector<const Field*> differingFields(const Image& sent, const Image& stored)
{
    std::vector<const Field*> fields;
    for (const Field& f : imageMap())
        if (differs(f, sent, stored))
            fields.push_back(&f);
    return fields;
}

}  // namespace image

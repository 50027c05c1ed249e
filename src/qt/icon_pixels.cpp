/*
 * Packs a picture into bytes and back. The layout is width and height as two native 32-bit words,
 * then the rows of premultiplied ARGB pixels, 4 bytes each, with nothing between rows. iconPicture
 * accepts only bytes whose size matches that layout exactly, and gives a null image otherwise.
 */
#include "qt/icon_pixels.h"

#include <cstdint>
#include <cstring>

namespace qt {
namespace {

constexpr std::uint32_t LargestSide = 1024;  // no window icon comes near it
// Eight bytes: width, then height.
constexpr qsizetype HeaderBytes = 2 * sizeof(std::uint32_t);

}  // namespace

QByteArray iconPixels(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(pixels.width()),
                                   static_cast<std::uint32_t>(pixels.height())};
    QByteArray bytes(reinterpret_cast<const char*>(size), HeaderBytes);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return bytes;
}

QImage iconPicture(QByteArrayView pixels)
{
    if (pixels.size() < HeaderBytes)
        return {};
    std::uint32_t size[2];
    std::memcpy(size, pixels.data(), HeaderBytes);
    const auto [width, height] = size;
    // Example: 16×16 needs exactly 8 + 16·16·4 = 1032 bytes, and any other size gives a null
    // image. The side limit keeps the product small.
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide ||
        pixels.size() != HeaderBytes + qsizetype(width) * height * 4)
        return {};
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    const char* row = pixels.data() + HeaderBytes;
    // The rows are copied one by one through scanLine, stepping width·4 bytes through the input.
    for (int y = 0; y < picture.height(); ++y, row += width * 4)
        std::memcpy(picture.scanLine(y), row, width * 4);
    return picture;
}

}  // namespace qt

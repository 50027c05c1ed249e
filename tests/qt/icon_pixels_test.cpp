#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "qt/icon_pixels.h"

namespace icon_pixels_test {

// A picture with see-through and half see-through pixels, as icons have.
QImage icon(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor(x * 16 % 256, y * 16 % 256, 90, (x + y) % 3 * 120));
    return picture;
}

// The window is given the same pixels as from the picture itself: premultiplied,
// as every pixmap holds them.
TEST(IconPixels, APictureComesBackAsAPixmapHoldsIt)
{
    for (const QSize size : {QSize(16, 16), QSize(64, 64), QSize(24, 22)}) {
        const QImage picture = icon(size.width(), size.height());
        const QImage back = qt::iconPicture(qt::iconPixels(picture));
        ASSERT_FALSE(back.isNull()) << size.width();
        EXPECT_EQ(back, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << size.width();
    }
}

TEST(IconPixels, BytesThatHoldNoPictureGiveNone)
{
    const QByteArray whole = qt::iconPixels(icon(16, 16));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray noSize = whole;
    noSize[0] = noSize[1] = noSize[2] = noSize[3] = 0;
    QByteArray huge = whole;
    huge[2] = 1;  // 65552 pixels wide
    const Case cases[] = {
        {"nothing", QByteArray()},
        {"half a size", whole.left(6)},
        {"a pixel short", whole.chopped(4)},
        {"a byte over", whole + QByteArray(1, '\0')},
        {"no width", noSize},
        {"wider than any icon", huge},
        {"a PNG file", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(1024, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(qt::iconPicture(c.bytes).isNull()) << c.what;
}

}  // namespace icon_pixels_test

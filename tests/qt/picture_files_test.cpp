#include <gtest/gtest.h>

#include <fstream>

#include <QFileInfo>
#include <QImage>

#include "qt/picture_files.h"
#include "qt_app.h"
#include "support/work_folder.h"

namespace picture_files_test {

QImage opaque(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A picture of many colours, whose file is larger than that of any
// one-coloured picture of this size.
QImage striped(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * y) % 256));
    return image;
}

// Saves `picture` over `file`; true when the file's size changed. A file
// rewritten within one tick of the file system's clock keeps its time, and
// only its size tells the new picture apart.
bool replacedBy(const QString& file, const QImage& picture)
{
    const qint64 before = QFileInfo(file).size();
    return picture.save(file) && QFileInfo(file).size() != before;
}

bool samePixels(const QPixmap& shown, const QImage& expected)
{
    return shown.toImage().convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32);
}

class PictureFiles : public ::testing::Test {
protected:
    PictureFiles() { qtApp(); }
    support::WorkFolder folder;
};

TEST_F(PictureFiles, AFileReadAheadIsShownAsItIsOnDisk)
{
    // A file read ahead, one replaced by another picture after it was read
    // ahead, and one read only when it is asked for.
    ASSERT_TRUE(opaque(30, 20, Qt::darkBlue).save("ahead.png"));
    ASSERT_TRUE(opaque(30, 20, Qt::darkBlue).save("replaced.png"));
    ASSERT_TRUE(opaque(12, 8, Qt::red).save("asked.png"));
    qt::readPictureAhead("ahead.png");
    qt::readPictureAhead("replaced.png");
    const QImage now = striped(40, 10);
    ASSERT_TRUE(replacedBy("replaced.png", now));

    EXPECT_TRUE(samePixels(qt::picture("ahead.png"), opaque(30, 20, Qt::darkBlue)));
    EXPECT_TRUE(samePixels(qt::picture("replaced.png"), now));
    EXPECT_TRUE(samePixels(qt::picture("asked.png"), opaque(12, 8, Qt::red)));
}

TEST_F(PictureFiles, AFileIsDecodedOnceWhileItStaysTheSame)
{
    ASSERT_TRUE(opaque(16, 16, Qt::gray).save("logo.png"));
    const QPixmap first = qt::picture("logo.png");
    EXPECT_EQ(qt::picture("logo.png").cacheKey(), first.cacheKey());
    ASSERT_TRUE(replacedBy("logo.png", striped(17, 16)));
    const QPixmap changed = qt::picture("logo.png");
    EXPECT_NE(changed.cacheKey(), first.cacheKey());
    EXPECT_EQ(changed.width(), 17);
}

TEST_F(PictureFiles, WhatDoesNotDecodeIsNoPicture)
{
    {
        std::ofstream garbage("bad.jpg", std::ios::binary);
        garbage << "not a picture at all";
    }
    qt::readPictureAhead("bad.jpg");
    qt::readPictureAhead("later.png");
    EXPECT_TRUE(qt::picture("bad.jpg").isNull());
    EXPECT_TRUE(qt::picture("later.png").isNull());
    // A picture slot that names no file yet, and a folder.
    EXPECT_TRUE(qt::picture("").isNull());
    EXPECT_TRUE(qt::picture(".").isNull());
    // A file that appears afterwards is shown.
    ASSERT_TRUE(opaque(8, 8, Qt::blue).save("later.png"));
    EXPECT_TRUE(samePixels(qt::picture("later.png"), opaque(8, 8, Qt::blue)));
}

}  // namespace picture_files_test

#include <gtest/gtest.h>

#include <fstream>

#include <QImage>

#include "qt/picture_files.h"
#include "qt_app.h"
#include "support/work_folder.h"

namespace {

QImage opaque(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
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
    const QImage now = opaque(40, 10, Qt::green);
    ASSERT_TRUE(now.save("replaced.png"));

    EXPECT_TRUE(samePixels(qt::picture("ahead.png"), opaque(30, 20, Qt::darkBlue)));
    EXPECT_TRUE(samePixels(qt::picture("replaced.png"), now));
    EXPECT_TRUE(samePixels(qt::picture("asked.png"), opaque(12, 8, Qt::red)));
}

TEST_F(PictureFiles, AFileIsDecodedOnceWhileItStaysTheSame)
{
    ASSERT_TRUE(opaque(16, 16, Qt::gray).save("logo.png"));
    const QPixmap first = qt::picture("logo.png");
    EXPECT_EQ(qt::picture("logo.png").cacheKey(), first.cacheKey());
    ASSERT_TRUE(opaque(17, 16, Qt::gray).save("logo.png"));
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
    // A file that appears afterwards is shown.
    ASSERT_TRUE(opaque(8, 8, Qt::blue).save("later.png"));
    EXPECT_TRUE(samePixels(qt::picture("later.png"), opaque(8, 8, Qt::blue)));
}

}  // namespace

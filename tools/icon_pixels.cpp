// Build step: turns a PNG picture of a window icon into the pixels the
// program keeps inside it (see src/qt/icon_pixels.h).
//
//   icon_pixels IN.png OUT
#include <QFile>
#include <QImage>
#include <cstdio>

#include "qt/icon_pixels.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels IN.png OUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]), "PNG");
    if (picture.isNull()) {
        std::fprintf(stderr, "icon_pixels: %s is not a PNG picture\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray pixels = qt::iconPixels(picture);
    if (!out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size() || !out.flush()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

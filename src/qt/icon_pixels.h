#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// A window icon's picture kept inside a program as its pixels, so that
// nothing is decoded while the window is made: the width and the height
// (32 bits each), then every pixel as a premultiplied 32-bit ARGB value,
// all in the byte order of the machine that built the program.
namespace qt {

QByteArray iconPixels(const QImage& picture);

// The picture those bytes hold; a null image when they hold none (too
// short, too long, no size, or a size past any icon's).
QImage iconPicture(QByteArrayView pixels);

}  // namespace qt

#pragma once
#include <QPixmap>
#include <QString>

// Pictures the windows show from files (the logo): each file is decoded
// once and kept while it stays the same on disk. A file a window is about
// to show can be decoded ahead, on a thread of its own, while the window
// is being built.
namespace qt {

// Starts decoding the file on a second thread; the first picture() of it
// takes the result. Needs the application object.
void readPictureAhead(const QString& path);

// The picture in the file; null when the file is missing or does not
// decode. A file read ahead is taken from there (waiting for the reading
// to end) unless it changed since.
QPixmap picture(const QString& path);

}  // namespace qt

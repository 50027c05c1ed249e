#include "qt/picture_files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <future>
#include <map>
#include <utility>

namespace qt {
namespace {

// What a file held when it was read: a file with another time or size
// since holds another picture.
struct Stamp {
    QDateTime modified;
    qint64 size = -1;
    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? Stamp{info.lastModified(), info.size()} : Stamp{};
}

struct Decoded {
    Stamp stamp;
    QImage image;
};

Decoded decode(const QString& path)
{
    // Only a file is given to the reader: for a missing file (or the empty
    // name of a picture slot that shows nothing yet) Qt's reader would go on
    // to load every picture format it has, looking for the name with each
    // format's suffix added.
    Decoded decoded{stampOf(path), {}};
    if (!QFileInfo(path).isFile())
        return decoded;
    decoded.image = QImageReader(path).read();
    // An opaque picture is shown from 32-bit pixels; the conversion loses
    // nothing and is done here rather than on the window's thread.
    if (!decoded.image.isNull() && !decoded.image.hasAlphaChannel())
        decoded.image.convertTo(QImage::Format_RGB32);
    return decoded;
}

struct Kept {
    Stamp stamp;
    QPixmap pixmap;
};

std::map<QString, std::future<Decoded>>& readingAhead()
{
    static std::map<QString, std::future<Decoded>> reading;
    return reading;
}

std::map<QString, Kept>& kept()
{
    static std::map<QString, Kept> pictures;
    return pictures;
}

QString keyOf(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

void readPictureAhead(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString key = keyOf(path);
    if (readingAhead().count(key) == 0)
        readingAhead().emplace(key, std::async(std::launch::async, [key] { return decode(key); }));
}

QPixmap picture(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString key = keyOf(path);
    const Stamp now = stampOf(key);
    if (auto ahead = readingAhead().find(key); ahead != readingAhead().end()) {
        Decoded decoded = ahead->second.get();
        readingAhead().erase(ahead);
        if (decoded.stamp == now)
            kept()[key] = {now, QPixmap::fromImage(std::move(decoded.image))};
    }
    if (auto known = kept().find(key); known != kept().end() && known->second.stamp == now)
        return known->second.pixmap;
    Decoded decoded = decode(key);
    QPixmap pixmap = QPixmap::fromImage(std::move(decoded.image));
    kept()[key] = {decoded.stamp, pixmap};
    return pixmap;
}

}  // namespace qt

#include "qt/program_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>

namespace qt {

bool saveGrab(QWidget& window, const QString& file, const char* program)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "%s: cannot save %s\n", program, qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
    std::fflush(stdout);
    return true;
}

QIcon programIcon(const char* program)
{
    QIcon icon;
    for (QDirIterator sizes(":/icons", QDir::Dirs); sizes.hasNext();) {
        const QString file = sizes.next() + "/" + program + ".png";
        if (QFileInfo::exists(file))
            icon.addFile(file);
    }
    return icon;
}

}  // namespace qt

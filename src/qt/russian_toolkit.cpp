#include "qt/russian_toolkit.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstring>

namespace qt {
namespace {

struct ToolkitText {
    const char* context;
    const char* source;
    const char* russian;
};

// The type column of the file dialogs.
constexpr ToolkitText kMissing[] = {
    {"QAbstractFileIconProvider", "Folder", "Папка"},
    {"QAbstractFileIconProvider", "Drive", "Диск"},
    {"QAbstractFileIconProvider", "Unknown", "Неизвестно"},
};

}  // namespace

QString MissingToolkitTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText)
        return {};
    for (const ToolkitText& t : kMissing)
        if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0)
            return QString::fromUtf8(t.russian);
    return {};
}

void speakRussian()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    static QTranslator qtTexts;
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // Asked first: it answers only for the texts Qt's translation lacks.
    static MissingToolkitTexts missing;
    QCoreApplication::installTranslator(&missing);
}

}  // namespace qt

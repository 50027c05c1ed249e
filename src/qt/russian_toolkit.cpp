/*
 * Supplies Russian for a few file-dialog texts by exact match on context and source, and switches
 * the toolkit to Russian through speakToolkitLanguage.
 */
#include "qt/russian_toolkit.h"

#include "qt/translations.h"

#include <QCoreApplication>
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
    // A null argument or a pair not in the table gives an empty string, which the toolkit treats
    // as untranslated, so the next translator is asked.
    if (!context || !sourceText)
        return {};
    for (const ToolkitText& t : kMissing)
        if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0)
            return QString::fromUtf8(t.russian);
    return {};
}

void speakRussian() { speakToolkitLanguage(platform::Language::Russian); }

}  // namespace qt

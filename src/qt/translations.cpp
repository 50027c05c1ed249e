#include "qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "platform/say.h"

#include "qt/russian_toolkit.h"

namespace qt {

QString translated(std::string_view context, const std::string& russian)
{
    if (russian.empty())
        return {};
    const std::string name(context);
    return QCoreApplication::translate(name.c_str(), russian.c_str());
}

platform::Language systemLanguage() { return platform::languageOfLocale(QLocale::system().name().toStdString()); }

bool installProgramTexts(platform::Language language, const char* program)
{
    // The texts of the program's window tables and the sentences it says.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    for (const std::unique_ptr<QTranslator>& texts : installed)
        QCoreApplication::removeTranslator(texts.get());
    installed.clear();
    static const QtTranslation throughQt;
    if (language == platform::Language::Russian) {
        platform::sayInRussian();
        return true;
    }
    const QString code = QString::fromUtf8(platform::languageCode(language));
    bool complete = true;
    const QString files[] = {QString(":/i18n/%1_%2.qm").arg(program, code), QString(":/i18n/phrases_%1.qm").arg(code)};
    for (const QString& file : files) {
        auto texts = std::make_unique<QTranslator>();
        if (!texts->load(file)) {
            complete = false;
            continue;
        }
        QCoreApplication::installTranslator(texts.get());
        installed.push_back(std::move(texts));
    }
    platform::sayThrough(throughQt);
    return complete;
}

namespace {

// One translation file asked directly, with no application object to
// install it in.
class SentencesBeforeStart : public platform::Translation {
public:
    bool load(const QString& file) { return translator_.load(file); }
    std::string shown(std::string_view context, const std::string& russian) const override
    {
        const std::string name(context);
        const QString found = translator_.translate(name.c_str(), russian.c_str());
        return found.isEmpty() ? russian : found.toStdString();
    }

private:
    QTranslator translator_;
};

}  // namespace

bool saySentencesBeforeStart(platform::Language language)
{
    static SentencesBeforeStart sentences;
    if (language == platform::Language::Russian) {
        platform::sayInRussian();
        return true;
    }
    const QString code = QString::fromUtf8(platform::languageCode(language));
    if (!sentences.load(QString(":/i18n/phrases_%1.qm").arg(code)))
        return false;
    platform::sayThrough(sentences);
    return true;
}

void speakToolkitLanguage(platform::Language language)
{
    // One translation of the toolkit at a time: a language chosen in the
    // window replaces the one the program started with.
    static QTranslator toolkit;
    static MissingToolkitTexts missingRussian;
    QCoreApplication::removeTranslator(&toolkit);
    QCoreApplication::removeTranslator(&missingRussian);
    const QLocale locale = language == platform::Language::Russian     ? QLocale(QLocale::Russian, QLocale::Russia)
                           : language == platform::Language::Ukrainian ? QLocale(QLocale::Ukrainian, QLocale::Ukraine)
                                                                       : QLocale(QLocale::English, QLocale::UnitedStates);
    // The toolkit's language names the file types in the file dialogs; the
    // regional settings (dates in file names, the decimal separator) stay
    // the system's.
    QLocale::setDefault(locale);
    // The toolkit's texts are English as written.
    if (language == platform::Language::English)
        return;
    if (toolkit.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit);
    // Asked first: it answers only for the texts Qt's Russian lacks.
    if (language == platform::Language::Russian)
        QCoreApplication::installTranslator(&missingRussian);
}

bool speakLanguage(platform::Language language, const char* program)
{
    speakToolkitLanguage(language);
    return installProgramTexts(language, program);
}

}  // namespace qt

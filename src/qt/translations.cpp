#include "qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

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
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language == platform::Language::Russian)
        return true;
    auto texts = std::make_unique<QTranslator>();
    const QString file = QString(":/i18n/%1_%2.qm").arg(program, QString::fromUtf8(platform::languageCode(language)));
    if (!texts->load(file))
        return false;
    QCoreApplication::installTranslator(texts.get());
    installed = std::move(texts);
    return true;
}

bool speakLanguage(platform::Language language, const char* program)
{
    if (language == platform::Language::Russian) {
        speakRussian();
        return true;
    }
    const QLocale locale = language == platform::Language::Ukrainian ? QLocale(QLocale::Ukrainian, QLocale::Ukraine)
                                                                      : QLocale(QLocale::English, QLocale::UnitedStates);
    // The toolkit's language names the file types in the file dialogs; the
    // regional settings (dates in file names, the decimal separator) stay
    // the system's.
    QLocale::setDefault(locale);
    if (language == platform::Language::Ukrainian) {
        static QTranslator toolkit;
        if (toolkit.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&toolkit);
    }
    return installProgramTexts(language, program);
}

}  // namespace qt

#pragma once
#include <QString>
#include <string>
#include <string_view>

#include "platform/language.h"
#include "platform/translation.h"

// The programs' texts in the user's language through Qt's translations:
// each program carries its own as ":/i18n/PROGRAM_CODE.qm" ("panelsetup_uk"),
// made from translations/PROGRAM_CODE.ts when it is built.
namespace qt {

// A text as the installed translations give it; as it stands when none
// knows it (and always while the language is Russian).
QString translated(std::string_view context, const std::string& russian);

// The translations installed in the application, for the code that does
// not know Qt.
class QtTranslation : public platform::Translation {
public:
    std::string shown(std::string_view context, const std::string& russian) const override
    {
        return translated(context, russian).toStdString();
    }
};

// The language the system's locale asks for.
platform::Language systemLanguage();

// Makes `language` the language of the program and of the toolkit's own
// dialogs: installs the program's translation and Qt's in place of those
// of the language spoken before, after the application object exists. The
// windows on show get QEvent::LanguageChange. False when the program's
// translation is missing from it (the window then speaks Russian).
bool speakLanguage(platform::Language language, const char* program);

// The toolkit's own dialogs alone in `language` (Qt's translation, for
// Russian with what it lacks), in place of the language spoken before.
void speakToolkitLanguage(platform::Language language);

// The sentences the program says (platform/say.h) alone in `language`,
// before the application object exists: the refusals of the command line
// speak it. Installing the program's translation later takes over. False
// when the translation of the sentences is missing (they stay Russian).
bool saySentencesBeforeStart(platform::Language language);

// Installs the program's translation alone (its windows' texts and the
// sentences it says), from its resources; the tests
// use it to look at a window in another language. Replaces the one
// installed before; Russian removes it.
bool installProgramTexts(platform::Language language, const char* program);

}  // namespace qt

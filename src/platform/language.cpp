#include "platform/language.h"

namespace platform {

std::string_view languageCode(Language language)
{
    switch (language) {
    case Language::Ukrainian: return "uk";
    case Language::English: return "en";
    case Language::Russian: break;
    }
    return "ru";
}

std::optional<Language> languageOfCode(std::string_view code)
{
    for (Language l : {Language::Russian, Language::Ukrainian, Language::English})
        if (code == languageCode(l))
            return l;
    return std::nullopt;
}

Language languageOfLocale(std::string_view locale)
{
    // The language is what comes before the territory, the code set and
    // the modifier: "uk" of "uk_UA.UTF-8@euro".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    return languageOfCode(code).value_or(Language::Russian);
}

}  // namespace platform

namespace platform {

std::vector<OptionSpec> withLanguageOptions(std::vector<OptionSpec> options)
{
    std::vector<OptionSpec> language{
        oneOf({"lang", "LANGUAGE",
               "Speaks LANGUAGE in the window: ru (Russian), uk (Ukrainian) or en (English). Without it the "
               "program speaks the language last chosen in the window of either program (kept in "
               "$XDG_CONFIG_HOME/panelsetup/settings), else follows the system's locale (LANG, LC_ALL, "
               "LC_MESSAGES): Ukrainian and English locales get their language, every other locale Russian."},
              {"ru", "uk", "en"}),
        {"write-ts", "FILE",
         "Without a window: brings the translation FILE (Qt Linguist, NAME_uk.ts or NAME_en.ts) up to date with "
         "the texts of the program's window tables: new texts are added unfinished, the translations of texts "
         "gone are kept marked vanished."},
    };
    options.insert(options.end(), language.begin(), language.end());
    return options;
}

}  // namespace platform

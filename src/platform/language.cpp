/*
 * Maps the three languages to and from their two-letter codes and from locale names. It also
 * appends the --lang and --write-ts options to a program's option table.
 */
#include "platform/language.h"

#include "platform/say.h"

namespace platform {

std::string_view languageCode(Language language)
{
    switch (language) {
    case Language::Ukrainian: return "uk";
    case Language::English: return "en";
    // Russian leaves the switch to share the final return, so a value outside the three named ones
    // also yields "ru".
    case Language::Russian: break;
    }
    return "ru";
}

std::optional<Language> languageOfCode(std::string_view code)
{
    // The comparison is exact: "RU" or "ru_RU" matches no code and gives nothing.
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
    // A locale with none of those separators is taken whole, so "C" and an empty locale match no
    // code and fall back to Russian.
    return languageOfCode(code).value_or(Language::Russian);
}

}  // namespace platform

namespace platform {

std::vector<OptionSpec> withLanguageOptions(std::vector<OptionSpec> options)
{
    // --lang goes through oneOf, so any value but the three codes is a usage error rather than a
    // quiet fall back to Russian.
    std::vector<OptionSpec> language{
        oneOf({"lang", "LANGUAGE",
               platform::phrase(
                   "program",
                   "Говорит на языке LANGUAGE: ru (русский), uk (украинский) или en (английский). Без него "
                   "программа говорит на языке, последним выбранном в окне любой из программ (хранится в "
                   "$XDG_CONFIG_HOME/panelsetup/settings), иначе следует локали системы (LANG, LC_ALL, "
                   "LC_MESSAGES): украинская и английская локали получают свой язык, любая другая — русский.")
                   .russian},
              {"ru", "uk", "en"}),
        {"write-ts", "FILE",
         platform::phrase(
             "program",
             "Без окна: приводит перевод FILE (Qt Linguist, NAME_uk.ts или NAME_en.ts) в соответствие с текстами "
             "таблиц окон программы: новые тексты добавляются незавершёнными, переводы исчезнувших текстов "
             "сохраняются с пометкой vanished.")
             .russian},
    };
    // The language options come after the program's own, so --help lists them last.
    options.insert(options.end(), language.begin(), language.end());
    return options;
}

}  // namespace platform

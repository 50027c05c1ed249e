#pragma once
#include <optional>
#include <string_view>

// The languages the programs speak. Their own texts are written in Russian,
// which is also the language they speak when nothing asks for another.
namespace platform {

enum class Language { Russian, Ukrainian, English };

// "ru", "uk", "en".
std::string_view languageCode(Language language);
// The language of a code as --lang takes it; nothing for another code.
std::optional<Language> languageOfCode(std::string_view code);
// The language that fits a locale as the system names it ("uk_UA",
// "en_GB.UTF-8", "ru"); Russian for every other locale, "C" included.
Language languageOfLocale(std::string_view locale);

}  // namespace platform

#include <vector>

#include "platform/command_line.h"

namespace platform {

// A program's options followed by those about its language that both
// programs take: --lang and --write-ts.
std::vector<OptionSpec> withLanguageOptions(std::vector<OptionSpec> options);

}  // namespace platform

/*
 * Checks that a locale string picks one of three languages and that each language's command-line
 * code reads back as that language, while near misses are refused.
 */
#include <gtest/gtest.h>

#include "platform/language.h"

namespace language_test {

using platform::Language;

TEST(Language, TheSystemsLocaleChoosesUkrainianOrEnglishAndEverythingElseSpeaksRussian)
{
    // Each case pairs a locale with the language it must give: uk and en followed by the end, an
    // underscore, a dot or an at sign choose those languages, while ukr_XX, eng, C, POSIX and the
    // empty string all fall to Russian.
    struct Case {
        const char* locale;
        Language language;
    } cases[] = {
        {"uk_UA", Language::Ukrainian},    {"uk_UA.UTF-8", Language::Ukrainian}, {"uk", Language::Ukrainian},
        {"en_US", Language::English},      {"en_GB.UTF-8", Language::English},   {"en@euro", Language::English},
        {"ru_RU", Language::Russian},      {"ru_UA.UTF-8", Language::Russian},   {"C", Language::Russian},
        {"C.UTF-8", Language::Russian},    {"POSIX", Language::Russian},         {"de_DE", Language::Russian},
        {"", Language::Russian},           {"ukr_XX", Language::Russian},        {"eng", Language::Russian},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::languageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Language, CodesOfTheCommandLineGoBothWays)
{
    // Round trip: the code written for each language must read back as the same language.
    for (Language l : {Language::Russian, Language::Ukrainian, Language::English})
        EXPECT_EQ(platform::languageOfCode(platform::languageCode(l)), l);
    // Codes match exactly: a country code, upper case, a full locale and a whole word are all
    // refused.
    for (const char* refused : {"", "ua", "UK", "en_US", "russian"})
        EXPECT_FALSE(platform::languageOfCode(refused).has_value()) << refused;
}

}  // namespace language_test

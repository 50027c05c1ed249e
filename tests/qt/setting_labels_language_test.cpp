// How the configurator names a setting in its lists and messages (the
// change list, the backups' comparison, a refused file, batch mode's
// labels) reads in the window's language: every part, the window's own
// captions and the words around them, with nothing Russian left.
#include <gtest/gtest.h>

#include <string_view>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/setting_labels.h"
#include "platform/language.h"
#include "qt/translations.h"
#include "program_speaks.h"
#include "support/editor_window.h"

namespace setting_labels_language_test {

using platform::Language;


class SettingLabelsIn : public ::testing::TestWithParam<Language> {
protected:
    ProgramSpeaks speaks_{GetParam(), "panelsetup"};
};

TEST_P(SettingLabelsIn, EverySettingIsNamedInTheLanguage)
{
    support::WorkFolder folder({.logo = true});
    support::Program p;
    p.start();
    // English holds no Cyrillic at all (UTF-8 lead bytes 0xD0-0xD3); Ukrainian
    // none of the letters only Russian has.
    const auto keepsRussian = [](const std::string& label) {
        if (GetParam() == Language::English)
            return label.find_first_of("\xD0\xD1\xD2\xD3") != std::string::npos;
        for (std::string_view letter : {"ы", "Ы", "э", "Э", "ъ", "Ъ", "ё", "Ё"})
            if (label.find(letter) != std::string::npos)
                return true;
        return false;
    };
    std::vector<std::string> left;
    for (const configurator::editor::Setting& s : configurator::editor::catalogue()) {
        const std::string label = configurator::editor::settingLabel(p.w, s);
        if (keepsRussian(label))
            left.push_back(s.key + " [" + label + "]");
    }
    EXPECT_TRUE(left.empty()) << left.size() << " of " << configurator::editor::catalogue().size()
                              << " labels keep Russian, the first: " << left.front();
    const configurator::editor::Setting* tmax = nullptr;
    for (const configurator::editor::Setting& s : configurator::editor::catalogue())
        if (s.control == "Text_Tmax")
            tmax = &s;
    ASSERT_NE(tmax, nullptr);
    EXPECT_NE(configurator::editor::settingLabel(p.w, *tmax).find("Tmax"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingLabelsIn, ::testing::Values(Language::Ukrainian, Language::English),
                         [](const auto& info) { return std::string(platform::languageCode(info.param)); });

}  // namespace setting_labels_language_test

// The summary in Ukrainian and English: over many configurations that reach
// every kind of sentence, nothing Russian is left but what the user wrote
// (here all in Latin letters).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/setting_values.h"
#include "platform/language.h"
#include "qt/translations.h"
#include "program_speaks.h"
#include "summary/summary.h"

namespace summary_language_test {

using platform::Language;

// Settings from a seed: every tick, grid mark, list choice and number the
// summary reads, each set one way or another, so that a few dozen seeds
// reach each branch of it.
image::SettingValues settingsFrom(unsigned seed)
{
    // The seed is spread into the state once; unsigned arithmetic wraps modulo 2^32, so each seed
    // gives the same settings on every run.
    unsigned state = seed * 2654435761u + 12345u;
    // Each call advances the state and returns its high bits modulo below, a value from 0 to below
    // - 1, so next(2) is 0 or 1.
    auto next = [&](unsigned below) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % below;
    };
    image::SettingValues v;
    // Stores the drawn number as decimal text under the key, as the summary reads every setting as
    // a string.
    auto number = [&](const std::string& key, unsigned below) { v[key] = std::to_string(next(below)); };
    for (const char* check :
         {"start_sms", "beep_bez_gsm", "full_circle", "busy_on", "tone_on", "beep_auto_off", "bez_call", "clock_off",
          "gprs", "alarm_gprs", "oxrana_gprs", "gprs_balance", "gprs_clock", "csd_in", "oxr_on_call", "oxr_on_sms",
          "oxr_of_call", "oxr_of_sms", "only_al_beep"})
        number(std::string("Form1.Check_") + check + ".Value", 2);
    // Slots 1 to 8 each get a ring tick, SMS tick and choice, a count from 0 to 29 and three grid
    // rows with values from 0 to 255.
    for (int n = 1; n <= 8; ++n) {
        number("Form1.Check_ring" + std::to_string(n) + ".Value", 2);
        number("Form1.Check_sms" + std::to_string(n) + ".Value", 2);
        number("Form1.Combo_sms" + std::to_string(n) + ".ListIndex", 2);
        number("Form1.Check_zero" + std::to_string(n) + ".ListIndex", 2);
        number("Form1.Text_f_" + std::to_string(n) + ".Text", 30);
        for (const char* grid : {"MSFlexGrid_z_o", "MSFlexGrid_call_to_owner", "MSFlexGrid_sms_to_owner"})
            number(std::string("Form1.") + grid + ".Row = " + std::to_string(n), 256);
        // One draw in four leaves the phone unset, and a second draw picks which of four number
        // shapes the phone takes.
        if (next(4) != 0)
            v["Form1.phone(" + std::to_string(n) + ").Text"] =
                std::vector<std::string>{"+380671234567", "0671234567", "12-34", "+3806712345678901"}[next(4)];
        v["Form1.Text_short" + std::to_string(n) + ".Text"] = next(2) ? "ALARM" : "";
    }
    // Zones 0 to 10 are each named in two draws of three and left empty otherwise.
    for (int n = 0; n < 11; ++n)
        v["Form1.Text_z(" + std::to_string(n) + ").Text"] = next(3) ? "Zona" + std::to_string(n) : "";
    for (const char* column :
         {"monitor_total_col", "short_call_col", "long_call_col", "sms_zones_col", "monitor_ne_oxr_col",
          "monitor_v_oxr_col", "time_out_col", "change_col", "short_beep_col", "long_beep_col", "input_oxr_col",
          "monitor_input_oxr_col", "obxod_zones_col", "silent_zones_col"})
        number(std::string("Form1.MSFlexGrid_inputs_properties.Col = ") + column, 256);
    for (int n = 1; n <= 3; ++n) {
        number("Form1.Combo_out" + std::to_string(n) + ".ListIndex", 17);
        number("Form1.Check_invert_out" + std::to_string(n) + ".Value", 2);
        number("Form1.Check_state_out" + std::to_string(n) + ".Value", 2);
        number("Form1.Text_pusle_out" + std::to_string(n) + ".Text", 10);
        // next(3) is drawn first: two rows in three get 0 to 255 and the rest always "0", though
        // next(1) still advances the state.
        number("Form1.MSFlexGrid_inputs_to_out.Row = " + std::to_string(n), next(3) ? 256 : 1);
    }
    for (int n = 0; n < 4; ++n)
        number("Form1.MSFlexGrid_owner_call.Col = " + std::to_string(n), 256);
    for (int n = 1; n <= 2; ++n)
        for (const char* grid :
             {"MSFlexGrid_temperature", "MSFlexGrid_input_oxr", "MSFlexGrid_dtmf_oxr", "MSFlexGrid_sms_oxr"})
            number(std::string("Form1.") + grid + ".Row = " + std::to_string(n), 256);
    number("Form1.MSFlexGrid_sms_command", 3);
    number("Form1.MSFlexGrid_active_unch", 256);
    number("Form1.Combo_oxr_on_long.ListIndex", 2);
    number("Form1.Combo_oxr_of_long.ListIndex", 2);
    number("Form1.Combo_del_alarm.ListIndex", 2);
    number("Form1.Combo_del_oxrana.ListIndex", 2);
    number("Form1.Combo_mic.ListIndex", 4);
    number("Form1.Combo_auto_oxrana_on.ListIndex", 26);
    number("Form1.Text_len_beep.Text", 3);
    number("Form1.Text_status_timeout.Text", 20);
    number("Form1.Text_balance.Text", 3);
    number("Form1.Text_gprs_period.Text", 3);
    // Text settings are chosen from fixed Latin or digit values, so any Cyrillic in the output
    // comes from the summary itself.
    v["Form1.Text_power_save.Text"] = std::vector<std::string>{"0", "6", "255"}[next(3)];
    v["Form1.Text_pin.Text"] = std::vector<std::string>{"", "5j", "Q7"}[next(3)];
    v["Form1.Text_email.Text"] = next(2) ? "alarm@example.org" : "";
    v["Form1.phone(9).Text"] = next(2) ? "+380501112233" : "";
    v["Form1.phone(0).Text"] = next(2) ? "+380502223344" : "";
    v["Form1.Text_topic.Text"] = next(2) ? "Dacha" : "";
    v["Form1.Text_charge2.Text"] = next(2) ? "*101#" : "";
    v["Form1.Text_ip.Text"] = next(2) ? "192.0.2.7" : "";
    v["Form1.Text_Tds.Text"] = next(2) ? "5" : "";
    v["SMS_q_Tgsm"] = next(2) ? "v" : "";
    v["SMS_q_Tds"] = next(2) ? "v" : "";
    return v;
}

// Settings with nothing to warn of: one owner hears of one input.
image::SettingValues soundSettings()
{
    // Sets one phone with its ring tick, the input routed to that owner, a named zone, a few input
    // properties and a PIN.
    const std::string column = "Form1.MSFlexGrid_inputs_properties.Col = ";
    return {
        {"Form1.phone(1).Text", "+380671234567"}, {"Form1.Check_ring1.Value", "1"},
        {"Form1.MSFlexGrid_z_o.Row = 1", "1"},    {"Form1.Text_z(0).Text", "Dver"},
        {column + "monitor_total_col", "1"},      {column + "short_call_col", "1"},
        {column + "monitor_v_oxr_col", "1"},      {"Form1.Text_pin.Text", "Q7"},
    };
}

// Letters Ukrainian has no use for: a Russian word left in the Ukrainian text.
bool hasRussianOnlyLetters(const std::string& text)
{
    for (const char* letter : {"ы", "Ы", "э", "Э", "ъ", "Ъ", "ё", "Ё"})
        if (text.find(letter) != std::string::npos)
            return true;
    return false;
}

bool hasCyrillic(const std::string& text)
{
    // UTF-8 of U+0400 to U+04FF leads with 0xD0 to 0xD3.
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3)
            return true;
    return false;
}

// A trailing newline adds no empty last line: "a\n" gives {"a"}, "a\n\nb" gives {"a", "", "b"},
// and an empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        // When no newline remains, end is npos, and substr takes the rest of the text.
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// One language's checks: russianLeft is the test for leftover Russian, and title is the summary's
// expected title.
struct LanguageCase {
    Language language;
    // Ukrainian shares Cyrillic with Russian, so it is tested by Russian-only letters, while
    // English fails on any Cyrillic byte.
    bool (*russianLeft)(const std::string&);
    const char* title;
    std::vector<std::string> sameAsRussian;  // how lines begin that read the same in Russian
};

class SummaryIn : public ::testing::TestWithParam<LanguageCase> {
protected:
    // Installs the language's translation before each test; ProgramSpeaks' destructor puts Russian
    // back afterwards.
    ProgramSpeaks speaks_{GetParam().language, "panelsetup"};
};

TEST_P(SummaryIn, LeavesNothingRussianButTheUsersTexts)
{
    const LanguageCase& c = GetParam();
    for (unsigned seed = 0; seed < 60; ++seed) {
        // Seeds divisible by 3 get panel facts: odd ones filled (3, 9) and even ones empty strings
        // (0, 6). The others get none, as with 1 and 2.
        const std::optional<summary::PanelFacts> facts =
            seed % 3 == 0 ? std::optional(seed % 2 ? summary::PanelFacts{"000123", "v4.7", "13.12.2026 08:15"}
                                                   : summary::PanelFacts{"", "", ""})
                          : std::nullopt;
        // Seed 0 sums up no settings and seed 1 the warning-free set; every other seed draws its
        // own.
        const image::SettingValues settings = seed == 0   ? image::SettingValues{}
                                              : seed == 1 ? soundSettings()
                                                          : settingsFrom(seed);
        const summary::Document d = summary::summarize(settings, facts);
        EXPECT_EQ(d.title, c.title);
        const std::string text = summary::toText(d);
        // Both renderings are checked, since text and HTML are produced separately from the
        // document.
        EXPECT_FALSE(c.russianLeft(text)) << "seed " << seed << ":\n" << text;
        EXPECT_FALSE(c.russianLeft(summary::toHtml(d))) << "seed " << seed;

        // Line for line against the Russian: each line in Russian words reads otherwise.
        qt::installProgramTexts(Language::Russian, "panelsetup");
        // The Russian summary comes from the same settings and facts; the translation is
        // reinstalled next so that the following seeds are summarized in the language under test.
        const std::vector<std::string> russian = linesOf(summary::toText(summary::summarize(settings, facts)));
        qt::installProgramTexts(c.language, "panelsetup");
        const std::vector<std::string> translated = linesOf(text);
        // Line counts must match for lines to be paired by index.
        ASSERT_EQ(translated.size(), russian.size()) << "seed " << seed;
        for (std::size_t i = 0; i < russian.size(); ++i) {
            // Only a line that is Cyrillic in Russian and came out unchanged needs a reason to be
            // so.
            if (!hasCyrillic(russian[i]) || translated[i] != russian[i])
                continue;
            // Indentation is skipped, so the allowed beginnings are matched against the line's
            // first word.
            const std::size_t words = russian[i].find_first_not_of(' ');
            bool same = false;
            for (const std::string& begin : c.sameAsRussian)
                same = same || russian[i].compare(words, begin.size(), begin) == 0;
            EXPECT_TRUE(same) << "seed " << seed << ": left in Russian: " << russian[i];
        }
    }
}

// The suffix is chosen by position, so the Ukrainian case must stay first in the list.
INSTANTIATE_TEST_SUITE_P(Languages, SummaryIn,
                         ::testing::Values(LanguageCase{Language::Ukrainian, hasRussianOnlyLetters,
                                                        "Налаштування приладу простими словами",
                                                        {"Номер +", "Номер 0", "Номер 1", "Автопостановка"}},
                                           LanguageCase{Language::English, hasCyrillic,
                                                        "The panel's settings in plain words", {}}),
                         [](const auto& info) { return info.index == 0 ? "Ukrainian" : "English"; });

}  // namespace summary_language_test

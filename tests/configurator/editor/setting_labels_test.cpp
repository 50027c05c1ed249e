/*
 * These tests check the label built for a catalogue setting. A label is the caption of the tab
 * holding the control, then " / ", then the text the window shows beside it, with more " / " parts
 * where one is needed, such as an owner, an input, a grid or the enabled state. The tests cover
 * fixed examples, uniqueness across the whole catalogue, and labels that follow captions renamed
 * at run time.
 */
#include <gtest/gtest.h>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/setting_labels.h"
#include "support/editor_window.h"

namespace setting_labels_test {

std::string labelOf(const configurator::editor::MainWindow& w, const std::string& key)
{
    // The result of findSetting is dereferenced without a check, so the key must exist in the
    // catalogue.
    return configurator::editor::settingLabel(w, *configurator::editor::findSetting(key));
}

TEST(SettingLabels, NameTheTabAndWhatTheWindowShowsBesideTheSetting)
{
    support::EditorWindow e;
    // The prefix is read from the live tab caption, so the expected labels hold whatever the tabs
    // are called.
    const auto tab = [&](int i) { return e.w.tabs().caption(i) + " / "; };
    const struct {
        const char* key;
        std::string label;
    } cases[] = {
        {"Form1.Check_tone_on.Value", tab(0) + "тревожные тональные сигналы"},
        {"Form1.phone(3).Text", tab(0) + "Хозяин-3 / номер телефона"},
        {"Form1.MSFlexGrid_z_o.Row = 2", tab(0) + "Хозяин-2 / входы для оповещения"},
        {"SMS_q_Tds", tab(0) + "SMS T внешн. / e-mail"},
        {"Form1.Text_len_beep.Text", tab(1) + "с, время звучания Сирены"},
        {"Form1.Text_f_3.Text", tab(1) + "вход 3 / Фильтр, *10 мс"},
        {"Form1.MSFlexGrid_inputs_properties.Col = long_call_col", tab(1) + "свойства входов / Зв длин"},
        {"Form1.Text_pusle_out2.Enabled", tab(1) + "выход 2 / длина импульса в секундах / доступно"},
        {"Form1.MSFlexGrid_owner_call.Col = 2", tab(2) + "вкл/выкл охрану"},
        {"Form1.MSFlexGrid_dtmf_oxr.Row = 2", tab(3) + "Оповещения Хозяев при ВКЛ/ВЫКЛ охраны DTMF-командой / SMS"},
        {"Form1.Text_ip.Text", tab(5) + "IP сервера:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labelOf(e.w, c.key), c.label) << c.key;
}

// No label may contain its raw control name, each must contain a separator, and no two settings
// may share one. The map remembers which key first took a label, so a clash names both keys.
TEST(SettingLabels, EverySettingHasALabelOfItsOwnInsideATab)
{
    support::EditorWindow e;
    std::map<std::string, std::string> keyOfLabel;
    for (const configurator::editor::Setting& s : configurator::editor::catalogue()) {
        const std::string label = configurator::editor::settingLabel(e.w, s);
        EXPECT_EQ(label.find(s.control), std::string::npos) << s.key << ": " << label;
        EXPECT_NE(label.find(" / "), std::string::npos) << s.key << ": " << label;
        auto [at, fresh] = keyOfLabel.emplace(label, s.key);
        EXPECT_TRUE(fresh) << s.key << " and " << at->second << " share " << label;
    }
}

// Renaming a check box and a label at run time changes the labels too, so they are built from the
// current captions.
TEST(SettingLabels, FollowRenamedCaptions)
{
    support::EditorWindow e;
    e.w.check("Check_tone_on").setCaption("tones");
    e.w.label("Label8").setCaption("siren, s");
    EXPECT_EQ(labelOf(e.w, "Form1.Check_tone_on.Value"), e.w.tabs().caption(0) + " / tones");
    EXPECT_EQ(labelOf(e.w, "Form1.Text_len_beep.Text"), e.w.tabs().caption(1) + " / siren, s");
}

}  // namespace setting_labels_test

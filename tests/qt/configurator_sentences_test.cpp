// What the configurator tells the user while it works (the port's status
// line, the link's messages, the modem's state) comes in the language the
// program speaks, with the window's captions quoted as the window shows
// them.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <fstream>

#include "configurator/editor/procedures.h"
#include "platform/language.h"
#include "qt/translations.h"
#include "qt/window_view.h"
#include "program_speaks.h"
#include "support/panel_session.h"

namespace configurator_sentences_test {

using platform::Language;

struct Expected {
    Language language;
    const char* answers;        // the status line once the panel answers
    const char* silent;         // the status line once it fell silent
    const char* silentMessage;  // how the message about it begins
    const char* readDropped;    // the read it did not answer
    const char* connectButton;  // the connect button quoted in the message
    const char* title;          // the messages' title: the window's caption
    const char* modemAnswers;   // the modem's state after the connect
    const char* hungUp;         // the modem's state after the hang-up
    const char* states[4];      // the status grid: alarm, normal, on, off
    const char* openTitle;      // the open dialog's title
    const char* noSettings;     // a file without settings refused
    const char* notANumber;     // how the refusal of a value that is no number ends
};

const Expected expectations[] = {
    {Language::Ukrainian, "Прилад на зв'язку: COM1", "Немає зв'язку: прилад не відповідає на COM1",
     "Прилад не відповідає на COM1 вже 1", "Налаштування з приладу не зчитано.",
     "\"З'єднатися (відкрити порт)\"", "Конфігуратор  ver.4.5_Q. від 06.12.2010",
     "Модем відповідає. Введіть номер приладу і натисніть «Подзвонити».",
     "Дзвінок завершено. Щоб з'єднатися знову, натисніть «Подзвонити».",
     {"ТРИВОГА", "норма", "УВІМК", "вимк"},
     "Відкрити файл конфігурації",
     "Файл \"junk.cfq\" не завантажено: у файлі немає жодного налаштування конфігурації.\n"
     "Налаштування у вікні не змінено.",
     "»: значення \"x\" — не число; допустимо: 1 (позначено) або 0 (не позначено).\n"
     "Налаштування у вікні не змінено."},
    {Language::English, "The panel answers on COM1", "No link: the panel does not answer on COM1",
     "The panel has not answered on COM1 for 1", "The settings were not read from the panel.",
     "\"Connect (open the port)\"", "Configurator  ver.4.5_Q. of 06.12.2010",
     "The modem answers. Enter the panel's number and press “Call”.",
     "The call has ended. To connect again, press “Call”.",
     {"ALARM", "normal", "ON", "off"},
     "Open a configuration file",
     "The file \"junk.cfq\" was not loaded: the file holds no configuration setting.\n"
     "The settings in the window are unchanged.",
     "”: the value \"x\" is not a number; allowed: 1 (ticked) or 0 (not ticked).\n"
     "The settings in the window are unchanged."},
};

class ConfiguratorSays : public ::testing::TestWithParam<Expected> {
protected:
    ProgramSpeaks speaks_{GetParam().language, "panelsetup"};
};

TEST_P(ConfiguratorSays, ThePanelFallingSilentWithAReadAsked)
{
    const Expected& e = GetParam();
    support::PanelSession s;
    s.linkUpAndUnlocked();
    EXPECT_EQ(s.w.label("Label_port_state").caption(), e.answers);
    s.host.messages.clear();
    s.panel.silent = true;
    s.w.button("Command_receiv").userClick();
    ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }, 30000));
    EXPECT_EQ(s.w.label("Label_port_state").caption(), e.silent);
    const std::string& text = s.host.messages[0].text;
    EXPECT_TRUE(text.starts_with(e.silentMessage)) << text;
    EXPECT_TRUE(contains(text, e.readDropped)) << text;
    EXPECT_TRUE(contains(text, e.connectButton)) << text;
    EXPECT_EQ(s.host.messages[0].title, e.title);
}

TEST_P(ConfiguratorSays, TheModemsStateThroughACall)
{
    const Expected& e = GetParam();
    support::PanelSession s(support::PanelSession::ThroughModem{});
    s.w.check("Check_csd_mode").userClick();
    s.connect();
    EXPECT_EQ(s.w.label("Label_modem_state").caption(), e.modemAnswers);
    s.w.text("Text_vyr_phone").setText("+380671234567");
    s.w.button("Cmd_atd").userClick();
    ASSERT_TRUE(s.runUntil([&] { return s.w.label("Label_link").visible(); }, 30000));
    s.w.button("Cmd_ath").userClick();
    EXPECT_EQ(s.w.label("Label_modem_state").caption(), e.hungUp);
}

// The live states read in the window's language, and switching an output
// from the grid still switches that output alone.
TEST_P(ConfiguratorSays, TheStatusGridsStatesAndSwitchingAnOutput)
{
    const Expected& e = GetParam();
    support::PanelSession s;
    s.panel.inputs = 0x01;   // input 1 in alarm
    s.panel.outputs = 0x05;  // outputs 1 and 3 on
    qt::WindowView view(s.w.form1);
    auto* grid = qobject_cast<QTableWidget*>(view.widget("MSFlexGrid_csd_input"));
    ASSERT_NE(grid, nullptr);
    s.linkUpAndUnlocked();
    auto shown = [&](int row) { return grid->item(row, 2)->text().toStdString(); };
    EXPECT_EQ(shown(1), e.states[0]);
    EXPECT_EQ(shown(2), e.states[1]);
    EXPECT_EQ(shown(9), e.states[2]);
    EXPECT_EQ(shown(10), e.states[3]);
    EXPECT_EQ(shown(11), e.states[2]);

    const std::size_t heard = s.panel.heard().size();
    s.w.grid("MSFlexGrid_csd_input").userClick(10, 3);  // switch output 2 on
    ASSERT_TRUE(s.runUntil([&] {
        for (std::size_t i = heard; i < s.panel.heard().size(); ++i)
            if (s.panel.heard()[i].command == "outputs")
                return true;
        return false;
    }));
    EXPECT_EQ(s.panel.outputs & 0x07, 0x07);
    ASSERT_TRUE(s.runUntil([&] { return shown(10) == e.states[2]; }, 10000));
}

// A refused file is told whole in one sentence, its reason inside it.
TEST_P(ConfiguratorSays, AFileThatIsRefused)
{
    const Expected& e = GetParam();
    support::PanelSession s;
    std::ofstream("junk.cfq") << "hello\r\nworld\r\n";
    std::ofstream("bad.cfq") << "Form1.Check_ring3.Value\tx\r\n";
    s.host.files = {"junk.cfq", "bad.cfq"};
    s.w.button("Command_open_file").userClick();
    s.w.button("Command_open_file").userClick();
    ASSERT_EQ(s.host.dialogs.size(), 2u);
    EXPECT_EQ(s.host.dialogs[0].title, e.openTitle);
    ASSERT_EQ(s.host.messages.size(), 2u);
    EXPECT_EQ(s.host.messages[0].text, e.noSettings);
    EXPECT_TRUE(s.host.messages[1].text.ends_with(e.notANumber)) << s.host.messages[1].text;
    EXPECT_EQ(s.host.messages[1].title, e.title);
}

// Texts said into the window that stay there (a threshold in a list entry
// and a label, a wiring tooltip) follow a change of language made while the
// window is open, and the user's choices stay as they were.
TEST(ConfiguratorSaysAgain, TheThresholdTextsFollowALanguageChosenInTheOpenWindow)
{
    qtApp();
    support::PanelSession s;
    s.w.text("Text_lev_12v").setText("125");
    s.w.text("Text_lev_low_batt").setText("105");
    s.w.list("Check_zero8").setListIndex(0);
    s.w.grid("MSFlexGrid_inputs_properties").setCell(1, 0, "");  // input 1 not used
    configurator::editor::sxema(s.w);
    const ui::List& supply = s.w.list("Check_zero8");
    auto texts = [&] {
        return std::vector<std::string>{supply.item(0), supply.item(1), s.w.label("Label_low_batt").caption(),
                                        s.w.picture("Picture_z1").toolTip()};
    };
    const std::vector<std::string> russian = texts();
    EXPECT_EQ(russian, (std::vector<std::string>{"выше +12.5V", "ниже +12.5V", "ниже +10.5V",
                                                 "Мониторинг входа выключен"}));

    ASSERT_TRUE(qt::installProgramTexts(Language::English, "panelsetup"));
    EXPECT_EQ(texts(), (std::vector<std::string>{"above +12.5V", "below +12.5V", "below +10.5V",
                                                 "This input is not monitored"}));
    EXPECT_EQ(supply.listIndex(), 0);
    EXPECT_EQ(s.w.text("Text_lev_12v").text(), "125");

    qt::installProgramTexts(Language::Russian, "panelsetup");
    EXPECT_EQ(texts(), russian);
    EXPECT_EQ(supply.listIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, ConfiguratorSays, ::testing::ValuesIn(expectations),
                         [](const auto& info) { return std::string(platform::languageCode(info.param.language)); });

}  // namespace configurator_sentences_test

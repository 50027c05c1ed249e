// A change made in the window and written to the panel is told in the
// language the program speaks: the count on the status line, the question
// before the write with the change listed, and the check after it, under
// the window's own title; so is the backup the write kept, in the window
// of backups and in its comparison with the window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "configurator/app/backups_window.h"
#include "configurator/app/change_marks.h"
#include "configurator/app/write_preview.h"
#include "platform/language.h"
#include "qt/translations.h"
#include "qt/window_view.h"
#include "program_speaks.h"
#include "support/panel_session.h"

namespace write_sentences_test {

using platform::Language;

struct Expected {
    Language language;
    const char* changed;   // the status line after one change
    const char* question;  // how the question before the write begins
    const char* listed;    // the change as the question lists it, after the setting's label
    const char* asks;      // how the question ends
    const char* verified;  // how the check after the write begins
    const char* title;     // the messages' title: the window's caption
    const char* backups;   // the backups window's caption
    const char* about;     // how its line above the list begins
    const char* heading;   // the list's heading of the serial number's column
    const char* compare;   // its button that compares the chosen copy with the window
    const char* compared;  // how the comparison begins
    const char* differs;   // the difference it lists, after the setting's label
};

const Expected expectations[] = {
    {Language::Ukrainian, "Змінено налаштувань: 1 (порівняно з приладом Q0012345)", "Запис змінить у приладі налаштування (1):",
     ": у приладі \"60\", буде \"90\"", "Записати налаштування в прилад?",
     "Записано й перевірено: налаштування, зчитані з приладу Q0012345", "Конфігуратор  ver.4.5_Q. від 06.12.2010",
     "Резервні копії налаштувань", "Копії налаштувань приладу Q0012345, збережені перед кожним записом",
     "Серійний номер", "Порівняти з вікном", "Копія налаштувань приладу Q0012345 від ",
     ": у копії \"60\", у вікні \"90\""},
    {Language::English, "Settings changed: 1 (compared with panel Q0012345)", "The write will change these settings in the panel (1):",
     ": in the panel \"60\", will be \"90\"", "Write the settings to the panel?",
     "Written and verified: the settings read back from panel Q0012345", "Configurator  ver.4.5_Q. of 06.12.2010",
     "Settings backups", "Backups of the settings of panel Q0012345 saved before each write", "Serial number",
     "Compare with window", "The backup of the settings of panel Q0012345, saved ",
     ": in the backup \"60\", in the window \"90\""},
};

class WriteSays : public ::testing::TestWithParam<Expected> {
protected:
    ProgramSpeaks speaks_{GetParam().language, "panelsetup"};
};

TEST_P(WriteSays, TheChangeTheQuestionTheCheckAndTheBackup)
{
    const Expected& e = GetParam();
    support::PanelSession s;
    s.app.writePreview().askBeforeWrite = true;
    s.linkUpAndUnlocked();
    s.w.text("Text_len_beep").userEdit("90");
    EXPECT_TRUE(s.runUntil([&] { return s.app.changeMarks().statusText() == e.changed; }, 2000))
        << s.app.changeMarks().statusText();

    s.host.answers.push_back(platform::MessageAnswer::Yes);
    s.w.button("Command_send").userClick();
    ASSERT_TRUE(s.runUntil([&] { return s.w.button("Command_send").enabled() && s.host.messages.size() >= 2; },
                           30000));
    const std::string& question = s.host.messages[0].text;
    EXPECT_TRUE(question.starts_with(e.question)) << question;
    EXPECT_TRUE(contains(question, e.listed)) << question;
    EXPECT_TRUE(question.ends_with(e.asks)) << question;
    EXPECT_EQ(s.host.messages[0].title, e.title);
    const std::string& check = s.host.messages[1].text;
    EXPECT_TRUE(check.starts_with(e.verified)) << check;
    EXPECT_EQ(s.host.messages[1].title, e.title);

    // The copy of the panel's settings kept before the write.
    configurator::app::BackupsWindow& backups = s.app.backupsWindow();
    backups.open();
    ASSERT_EQ(backups.shown().size(), 1u);
    qt::WindowView view(backups.window());
    EXPECT_EQ(view.windowTitle().toStdString(), e.backups);
    auto* about = qobject_cast<QLabel*>(view.widget("Label_about"));
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->text().toStdString().starts_with(e.about)) << about->text().toStdString();
    auto* compare = qobject_cast<QPushButton*>(view.widget("Command_compare"));
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->text().toStdString(), e.compare);
    EXPECT_EQ(qt::translated("Form_backups", backups.window().grid("Grid_kept").cell(0, 2)).toStdString(), e.heading);

    backups.compareWithWindow();
    ASSERT_EQ(s.host.messages.size(), 3u);
    const std::string& compared = s.host.messages[2].text;
    EXPECT_TRUE(compared.starts_with(e.compared)) << compared;
    EXPECT_TRUE(contains(compared, e.differs)) << compared;
    EXPECT_EQ(s.host.messages[2].title, e.backups);
}

INSTANTIATE_TEST_SUITE_P(Languages, WriteSays, ::testing::ValuesIn(expectations),
                         [](const auto& info) { return std::string(platform::languageCode(info.param.language)); });

}  // namespace write_sentences_test

/*
 * Tests the question asked before a write. It lists every setting whose value in the window
 * differs from the value read from the panel, using its label and the values as the window shows
 * them. It says so when nothing differs. After Yes, the write goes out and the change marks clear.
 * PreviewSession turns the question on and links up. pressWrite queues the answer, clicks the
 * write button and waits, then returns the question for inspection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "configurator/app/change_marks.h"
#include "configurator/app/write_preview.h"
#include "configurator/editor/setting_labels.h"
#include "support/panel_session.h"

namespace write_preview_test {

using support::PanelSession;

// One expected line of the question; `key` is what configurator::editor::setting looks up to get
// the label.
struct Change {
    const char* key;
    const char* panel;  // the value read from the panel, as the window shows it
    const char* window; // the value the write sends, as the window shows it
};

// Counts the write requests the simulated panel has heard so far.
std::size_t writesHeard(const PanelSession& s)
{
    const auto heard = s.heard();
    return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), "write"));
}

// A session with the link up and the question before a write asked.
struct PreviewSession : PanelSession {
    PreviewSession()
    {
        // Set before linking up, so the question is already on for the first write.
        app.writePreview().askBeforeWrite = true;
        linkUpAndUnlocked();
    }
    // Presses "Записать настройки", answers the question, and runs until
    // the window has heard the panel's answer (or a while, for no write).
    const platform::ScriptedHost::Message& pressWrite(platform::MessageAnswer answer)
    {
        const std::size_t shown = host.messages.size();
        host.answers.push_back(answer);
        w.button("Command_send").userClick();
        // A write ends with the button enabled and the outcome message after the question. When
        // the answer is No, the wait may instead run out its limit.
        runUntil([&] { return w.button("Command_send").enabled() && host.messages.size() > shown + 1; }, 20000);
        // The first message after the click is the question; at() throws if nothing was shown.
        return host.messages.at(shown);
    }
};

TEST(WritePreview, ListsExactlyTheSettingsThatTheWriteChangesInThePanel)
{
    const struct {
        const char* name;
        std::function<void(configurator::editor::MainWindow&)> edit;
        std::vector<Change> changes;
    } cases[] = {
        {"a text field", [](configurator::editor::MainWindow& w) { w.text("Text_len_beep").userEdit("90"); },
         {{"Form1.Text_len_beep.Text", "60", "90"}}},
        {"a check box", [](configurator::editor::MainWindow& w) { w.check("Check_only_al_beep").userClick(); },
         {{"Form1.Check_only_al_beep.Value", "нет", "да"}}},
        {"a list", [](configurator::editor::MainWindow& w) { w.list("Combo_oxr_on_long").userSelect(1); },
         {{"Form1.Combo_oxr_on_long.ListIndex", "короткий", "длинный"}}},
        {"a grid cell", [](configurator::editor::MainWindow& w) { w.grid("MSFlexGrid_temperature").userClick(1, 9); },
         {{"SMS_q_Tgsm", "да", "нет"}}},
        {"a grid row's marks", [](configurator::editor::MainWindow& w) { w.grid("MSFlexGrid_z_o").userClick(2, 1); },
         {{"Form1.MSFlexGrid_z_o.Row = 2", "входы 1, 2, 3, 4, 8", "входы 1, 3, 4, 8"}}},
        // The pulse field it enables follows the mode and is not listed.
        {"a setting that changes a derived one", [](configurator::editor::MainWindow& w) { w.list("Combo_out2").userSelect(3); },
         {{"Form1.Combo_out2.ListIndex", "Сирена, выдает \"минус\"", "импульс-SMS,DTMF,выдает \"минус\""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewSession s;
        c.edit(s.w);
        const auto& asked = s.pressWrite(platform::MessageAnswer::No);

        EXPECT_EQ(asked.icon, platform::MessageIcon::Question);
        EXPECT_EQ(asked.buttons, platform::MessageButtons::YesNo);
        // The header gives the number of changed settings; each change then adds a line with its
        // label, the panel's value and the value the write will set.
        std::string expected = "Запись изменит в приборе настройки (" + std::to_string(c.changes.size()) + "):\n";
        for (const Change& change : c.changes)
            expected += "\n" + configurator::editor::settingLabel(s.w, configurator::editor::setting(change.key)) + ": в приборе \"" +
                        change.panel + "\", будет \"" + change.window + "\"";
        EXPECT_EQ(asked.text, expected + "\n\nЗаписать настройки в прибор?");
        // Declined, nothing goes to the panel and no backup is asked about.
        s.loop.runFor(5000);
        EXPECT_EQ(writesHeard(s), 0u);
        EXPECT_EQ(s.host.messages.size(), 1u);
    }
}

// Even with no differences, the user is asked, and a Yes still writes.
TEST(WritePreview, WithNothingChangedItSaysSoAndStillWrites)
{
    PreviewSession s;
    const auto& asked = s.pressWrite(platform::MessageAnswer::Yes);
    EXPECT_EQ(asked.text, "Настройки в окне не отличаются от считанных из прибора: запись ничего в приборе не "
                          "изменит.\n\nЗаписать настройки в прибор?");
    s.runUntil([&] { return writesHeard(s) == 1; });
    EXPECT_EQ(writesHeard(s), 1u);
}

TEST(WritePreview, AnsweredYesTheWriteGoesOutAndTheMarksClearOnceVerified)
{
    PreviewSession s;
    s.w.text("Text_len_beep").userEdit("90");
    s.pressWrite(platform::MessageAnswer::Yes);
    s.runUntil([&] { return s.w.label("Label_ok").caption() == "S    OK"; });
    // A short extra run, so events that follow the caption change are handled before the marks are
    // checked.
    s.loop.runFor(10);
    EXPECT_EQ(writesHeard(s), 1u);
    EXPECT_EQ(s.panel.image[263], 90);
    // After a verified write, nothing is marked as changed and nothing differs from the panel.
    EXPECT_TRUE(s.app.changeMarks().marked().empty());
    EXPECT_TRUE(s.app.changeMarks().changesToPanel().empty());
}

}  // namespace write_preview_test

/*
 * Drives a simulated panel session to check how edits not yet written to the panel are guarded and
 * counted. Reading, opening a file or loading the factory values over edited settings asks first,
 * and a read that goes ahead saves the window to an unsent copy in the backup folder. ChangeMarks
 * compares the window with a reference, the panel once it was read and otherwise the last file or
 * the factory values, and exposes the marked settings, the changes a write would make and a status
 * line. Helpers count the reads the panel heard and let the loop run, and the host's answers are
 * queued in the order its questions come.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "configurator/app/change_marks.h"
#include "configurator/app/summary_window.h"
#include "configurator/files/config_writer.h"
#include "fixtures_dir.h"
#include "support/panel_session.h"

namespace unwritten_edits_test {

namespace fs = std::filesystem;
using platform::MessageAnswer;
using support::PanelSession;
using support::settingValue;

// Key of the beep-time setting; after a read from the panel the window holds "60" for it, and the
// tests edit it to "90".
const std::string kBeep = "Form1.Text_len_beep.Text";
const std::string kFactoryFile = std::string(TEST_FIXTURES_DIR) + "/factory.cfq";

// Lets the marks follow what happened.
void settle(PanelSession& s) { s.loop.runFor(10); }

// Counts the "read" commands the panel has heard so far; comparing before and after tells whether
// a press sent a read.
int readsHeard(const PanelSession& s)
{
    const auto heard = s.heard();
    return static_cast<int>(std::count(heard.begin(), heard.end(), "read"));
}

// Presses "Считать настройки" and runs until the read has been applied or
// the link has gone on without one.
void pressRead(PanelSession& s)
{
    const int before = readsHeard(s);
    s.w.button("Command_receiv").userClick();
    // Both conditions must hold, so the wait ends only after a read sent by this press.
    s.runUntil([&] { return readsHeard(s) > before && s.w.label("Label_ok").caption() == "L    OK"; }, 10000);
    settle(s);
}

const fs::path unsentCopy(const PanelSession& s)
{
    // The name follows the session clock, as backup names do.
    return s.folder.backupFolder() / "unsent-2010-12-09-140533.cfq";
}

// Makes the backup folder impossible to create: a plain file stands in its way.
void blockBackupFolder(const PanelSession& s)
{
    // The data folder must exist for the file named panelsetup to be written inside it.
    fs::create_directories(s.folder.dataFolder());
    std::ofstream(s.folder.dataFolder() / "panelsetup") << "a file";
}

TEST(UnwrittenEdits, AReadAsksBeforeReplacingEditsAndKeepsThemFirst)
{
    // With edits, the first question asks whether to read; when no copy can be made, a second asks
    // whether to read anyway. A copy is kept only when the user reads and the folder could be
    // made.
    const struct {
        const char* name;
        bool edit;
        bool blocked;                            // the backup folder cannot be made
        std::vector<MessageAnswer> answers;      // to the questions, in order
        std::size_t questions;
        bool read;
        bool copyKept;
    } cases[] = {
        {"nothing changed: no question", false, false, {}, 0, true, false},
        {"edited, the user reads", true, false, {MessageAnswer::Yes}, 1, true, true},
        {"edited, the user keeps the window", true, false, {MessageAnswer::No}, 1, false, false},
        {"edited, no copy possible, read anyway", true, true, {MessageAnswer::Yes, MessageAnswer::Yes}, 2, true,
         false},
        {"edited, no copy possible, keep the window", true, true, {MessageAnswer::Yes, MessageAnswer::No}, 2, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        if (c.blocked)
            blockBackupFolder(s);
        s.linkUpAndUnlocked();
        if (c.edit)
            s.w.text("Text_len_beep").userEdit("90");
        // The window's settings are encoded before the read, to compare byte for byte with the
        // copy the read saves.
        const std::string window = configurator::files::encodeConfiguration(configurator::files::configurationEntries(s.w));
        s.host.messages.clear();
        s.host.answers.assign(c.answers.begin(), c.answers.end());
        const int before = readsHeard(s);
        pressRead(s);

        // Only Yes/No boxes count as questions; the note telling where the copy went is not one.
        std::size_t questions = 0;
        for (const auto& m : s.host.messages)
            questions += platform::asksYesOrNo(m.buttons) ? 1 : 0;
        EXPECT_EQ(questions, c.questions);
        if (c.questions > 0) {
            const auto& asked = s.host.messages[0];
            EXPECT_EQ(asked.buttons, platform::MessageButtons::YesNoDefaultNo);
            EXPECT_NE(asked.text.find("В окне изменено настроек: 1. Они не записаны в прибор Q0012345"),
                      std::string::npos)
                << asked.text;
        }
        EXPECT_EQ(readsHeard(s) > before, c.read);
        // A read replaces the edited 90 with the panel's 60; keeping the window leaves 90.
        EXPECT_EQ(settingValue(s.w, kBeep), c.read ? "60" : "90");
        EXPECT_EQ(fs::exists(unsentCopy(s)), c.copyKept);
        if (c.copyKept) {
            EXPECT_EQ(support::fileBytes(unsentCopy(s)), window);
            // The user is told where the copy is.
            EXPECT_NE(s.host.messages.back().text.find(unsentCopy(s).string()), std::string::npos)
                << s.host.messages.back().text;
        }
    }
}

TEST(UnwrittenEdits, AFileOrTheFactoryValuesAskBeforeReplacingEdits)
{
    const struct {
        const char* name;
        std::function<void(PanelSession&)> replace;
        std::size_t questionsWithoutEdits;  // the reset asks anyway
    } replacements[] = {
        {"a file",
         [](PanelSession& s) {
             s.host.files.push_back(kFactoryFile);
             s.w.button("Command_open_file").userClick();
         },
         0},
        {"the factory values", [](PanelSession& s) { s.w.button("Command_flat").userClick(); }, 1},
    };
    const struct {
        const char* name;
        bool edit;
        MessageAnswer answer;
        bool replaced;
    } cases[] = {
        {"no edits", false, MessageAnswer::Yes, true},
        {"edits, replace them", true, MessageAnswer::Yes, true},
        {"edits, keep them", true, MessageAnswer::No, false},
    };
    for (const auto& r : replacements)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(r.name) + ", " + c.name);
            PanelSession s;
            s.linkUpAndUnlocked();
            // Only the input names differ from the factory values; the beep time does not.
            if (c.edit)
                s.w.text("Text_len_beep").userEdit("90");
            s.host.messages.clear();
            s.host.answers = {c.answer};
            r.replace(s);
            settle(s);

            // Opening a file asks nothing without edits while the factory reset asks once; with
            // edits each asks only the unwritten-edits question, so the single queued answer
            // settles it.
            ASSERT_EQ(s.host.messages.size(), c.edit ? 1u : r.questionsWithoutEdits);
            if (c.edit) {
                const auto& asked = s.host.messages[0];
                EXPECT_EQ(asked.buttons, platform::MessageButtons::YesNoDefaultNo);
                EXPECT_EQ(asked.text.rfind("В окне изменено настроек: 1. Они не записаны в прибор Q0012345", 0),
                          0u)
                    << asked.text;
            }
            EXPECT_EQ(settingValue(s.w, kBeep), c.replaced ? "60" : "90");
        }
}

// A mark means that a write changes the setting in the panel, whatever
// replaced the window's settings since the panel was read.
TEST(UnwrittenEdits, MarksCompareWithThePanelOnceItWasRead)
{
    const struct {
        const char* name;
        std::function<void(PanelSession&)> replace;
    } cases[] = {
        {"the factory values", [](PanelSession& s) { s.w.button("Command_flat").userClick(); }},
        {"a complete file",
         [](PanelSession& s) {
             s.host.files.push_back(kFactoryFile);
             s.w.button("Command_open_file").userClick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        s.panel.image[263] = 77;  // the siren time, otherwise than the factory's
        s.linkUpAndUnlocked();
        configurator::app::ChangeMarks& marks = s.app.changeMarks();
        c.replace(s);
        settle(s);
        // What a write would change is what is marked, and the status line says against what.
        const std::size_t toPanel = marks.changesToPanel().size();
        ASSERT_GE(toPanel, 1u);
        EXPECT_TRUE(s.w.text("Text_len_beep").changeMarked());
        EXPECT_EQ(marks.marked().size(), toPanel);
        EXPECT_EQ(marks.statusText(),
                  "Изменено настроек: " + std::to_string(toPanel) + " (по сравнению с прибором Q0012345)");

        // Once written, nothing is marked.
        s.host.messages.clear();
        s.w.button("Command_send").userClick();
        // Waits for the write's outcome message before checking that the marks cleared.
        s.runUntil([&] { return !s.host.messages.empty(); });
        settle(s);
        EXPECT_TRUE(marks.marked().empty());
        // After the write the reference is still the panel, now holding what was written, so the
        // count is 0.
        EXPECT_EQ(marks.statusText(), "Изменено настроек: 0 (по сравнению с прибором Q0012345)");
    }
}

TEST(UnwrittenEdits, WithoutAPanelReadTheMarksCompareWithTheLastFileOrTheFactoryValues)
{
    PanelSession s;
    configurator::app::ChangeMarks& marks = s.app.changeMarks();
    settle(s);
    // With no read and no file opened, the reference is the factory values.
    EXPECT_EQ(marks.statusText(), "Изменено настроек: 0 (по сравнению с заводскими настройками)");

    // A copy of the factory file under a local name, so the status line can name it.
    std::ofstream("mine.cfq", std::ios::binary) << support::fileBytes(kFactoryFile);
    s.host.files.push_back("mine.cfq");
    s.w.button("Command_open_file").userClick();
    s.w.text("Text_len_beep").userEdit("90");
    settle(s);
    EXPECT_EQ(marks.statusText(), "Изменено настроек: 1 (по сравнению с файлом mine.cfq)");

    // The single queued Yes lets the reset go ahead, and the reference goes back to the factory
    // values.
    s.host.answers = {MessageAnswer::Yes};
    s.w.button("Command_flat").userClick();
    settle(s);
    EXPECT_EQ(marks.statusText(), "Изменено настроек: 0 (по сравнению с заводскими настройками)");
}

// While a read empties and fills the window, nothing is counted, and a
// summary asked for meanwhile waits for the read.
TEST(UnwrittenEdits, AReadInProgressIsNotCountedAndTheSummaryWaitsForIt)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    configurator::app::ChangeMarks& marks = s.app.changeMarks();
    std::vector<std::string> summariesShown;
    // Records the result caption at the moment the summary is shown, which proves it came after
    // the read.
    s.app.summaryWindow().show = [&](const summary::Document&) {
        summariesShown.push_back(s.w.label("Label_ok").caption());
    };
    std::vector<std::string> toldMeanwhile;
    // Collects every status line published while the read runs, checked once it is done.
    platform::Subscription told = marks.changed.subscribe([&] { toldMeanwhile.push_back(marks.statusText()); });

    s.w.button("Command_receiv").userClick();
    settle(s);
    EXPECT_EQ(marks.statusText(), "Идёт чтение…");
    EXPECT_TRUE(marks.marked().empty());
    // Neither tab counts a change while the read empties and refills the window.
    EXPECT_EQ(s.w.tabs().changeCount(0) + s.w.tabs().changeCount(1), 0);
    s.w.button("Command_summary").userClick();
    // The deferred summary is announced with one message and shown only when the read ends.
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_NE(s.host.messages[0].text.find("Сводка откроется"), std::string::npos) << s.host.messages[0].text;
    EXPECT_TRUE(summariesShown.empty());

    s.runUntil([&] { return !summariesShown.empty(); });
    settle(s);
    EXPECT_EQ(summariesShown, std::vector<std::string>{"L    OK"});
    EXPECT_EQ(marks.statusText(), "Изменено настроек: 0 (по сравнению с прибором Q0012345)");
    // No count of a half-filled window was ever told.
    for (const std::string& t : toldMeanwhile)
        EXPECT_TRUE(t == "Идёт чтение…" || t.find("Изменено настроек: 0") == 0) << t;
}

TEST(UnwrittenEdits, AReadThatEndsWithoutADumpEndsTheReadingState)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    // The panel never answers the read command, so no dump arrives.
    s.panel.ignoresRead = true;
    s.w.button("Command_receiv").userClick();
    settle(s);
    EXPECT_EQ(s.app.changeMarks().statusText(), "Идёт чтение…");
    // The keep-alive after the unanswered read command unlocks the window.
    s.runUntil([&] { return s.w.button("Command_receiv").enabled(); });
    settle(s);
    EXPECT_NE(s.app.changeMarks().statusText(), "Идёт чтение…");
}

}  // namespace unwritten_edits_test

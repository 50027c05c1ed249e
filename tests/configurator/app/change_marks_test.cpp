/*
 * Tests the change marks, which compare the window's current settings with the values last read
 * from the panel. Each differing setting is marked on its control or grid cell, counted on its
 * tab, summed in the status text and listed in a message. Every test opens a `PanelSession` and
 * links up and unlocks, which reads the panel and makes it the reference. It then edits through
 * user-like calls and runs the loop briefly so the marks catch up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "configurator/app/change_marks.h"
#include "fixtures_dir.h"
#include "support/bracketed_language.h"
#include "support/panel_session.h"

namespace change_marks_test {

using support::PanelSession;

// A set makes comparisons ignore order and repeated keys.
std::set<std::string> keysOf(const std::vector<configurator::app::SettingDifference>& changes)
{
    std::set<std::string> keys;
    for (const configurator::app::SettingDifference& d : changes)
        keys.insert(d.key);
    return keys;
}

// The names of the controls marked, a grid's marked cells as "grid(row,col)".
std::set<std::string> markedPlaces(const configurator::editor::MainWindow& w)
{
    // A grid contributes both its own name, if the control is marked, and one entry per marked
    // cell.
    std::set<std::string> places;
    for (const auto& control : w.form1.controls()) {
        if (control->changeMarked())
            places.insert(control->name());
        if (control->kind() == ui::Kind::Grid)
            for (const auto& [row, col] : static_cast<const ui::Grid&>(*control).changeMarkedCells())
                places.insert(control->name() + "(" + std::to_string(row) + "," + std::to_string(col) + ")");
    }
    return places;
}

// Looks up the control's design tab; the control must exist.
int tabOf(const configurator::editor::MainWindow& w, const std::string& control) { return w.form1.find(control)->design().tab; }

// Lets the marks follow what happened.
void settle(PanelSession& s) { s.loop.runFor(10); }

TEST(ChangeMarks, AnEditMarksWhereTheSettingStandsAndCountsOnItsTab)
{
    // Each case names the edit, the keys expected to differ, the places marked and a control on
    // the tab that should carry the count.
    const struct {
        const char* name;
        std::function<void(configurator::editor::MainWindow&)> edit;
        std::set<std::string> changed;  // the settings that differ after the edit
        std::set<std::string> marked;   // where the window marks them
        const char* tabOf;              // a control on the tab that counts them
    } cases[] = {
        {"a text field", [](configurator::editor::MainWindow& w) { w.text("Text_len_beep").userEdit("90"); },
         {"Form1.Text_len_beep.Text"}, {"Text_len_beep"}, "Text_len_beep"},
        {"a check box", [](configurator::editor::MainWindow& w) { w.check("Check_only_al_beep").userClick(); },
         {"Form1.Check_only_al_beep.Value"}, {"Check_only_al_beep"}, "Check_only_al_beep"},
        {"a list", [](configurator::editor::MainWindow& w) { w.list("Combo_oxr_on_long").userSelect(1); },
         {"Form1.Combo_oxr_on_long.ListIndex"}, {"Combo_oxr_on_long"}, "Combo_oxr_on_long"},
        {"a cell of its own", [](configurator::editor::MainWindow& w) { w.grid("MSFlexGrid_temperature").userClick(1, 9); },
         {"SMS_q_Tgsm"}, {"MSFlexGrid_temperature(1,9)"}, "MSFlexGrid_temperature"},
        {"one cell of a mark mask", [](configurator::editor::MainWindow& w) { w.grid("MSFlexGrid_call_to_owner").userClick(3, 5); },
         {"Form1.MSFlexGrid_call_to_owner.Row = 3"}, {"MSFlexGrid_call_to_owner(3,5)"}, "MSFlexGrid_call_to_owner"},
        // The pulse field's enabled flag follows the mode: one change, one mark.
        {"an output mode that enables its pulse field",
         [](configurator::editor::MainWindow& w) { w.list("Combo_out2").userSelect(3); },
         {"Form1.Combo_out2.ListIndex"}, {"Combo_out2"}, "Combo_out2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh session per case keeps one case's marks from carrying into the next.
        PanelSession s;
        s.linkUpAndUnlocked();
        configurator::app::ChangeMarks& marks = s.app.changeMarks();
        settle(s);
        // Right after the read, the window equals the reference, so nothing is marked.
        ASSERT_TRUE(marks.marked().empty());

        c.edit(s.w);
        settle(s);
        EXPECT_EQ(keysOf(marks.marked()), c.changed);
        EXPECT_EQ(markedPlaces(s.w), c.marked);
        const int tab = tabOf(s.w, c.tabOf);
        // Only the edited setting's tab carries a count, equal to the number of changed keys;
        // every other tab shows zero.
        for (int t = 0; t < s.w.tabs().count(); ++t)
            EXPECT_EQ(s.w.tabs().changeCount(t), t == tab ? static_cast<int>(c.changed.size()) : 0) << "tab " << t;
        EXPECT_EQ(marks.statusText(),
                  "Изменено настроек: " + std::to_string(c.changed.size()) + " (по сравнению с прибором Q0012345)");
        // Each change is listed by its window label with the value read and the value now.
        for (const configurator::app::SettingDifference& d : marks.marked()) {
            EXPECT_FALSE(d.label.empty());
            // A listed change always carries a label and two different values.
            EXPECT_NE(d.first, d.second);
        }
    }
}

// Marks track differences from the reference, not a history of edits, so restoring the read value
// clears the mark, the cell marks and the tab count.
TEST(ChangeMarks, AValueEditedBackIsNoLongerMarked)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    const std::string was = s.w.text("Text_len_beep").text();
    s.w.text("Text_len_beep").userEdit("90");
    settle(s);
    ASSERT_EQ(s.app.changeMarks().marked().size(), 1u);
    s.w.text("Text_len_beep").userEdit(was);
    settle(s);
    EXPECT_TRUE(s.app.changeMarks().marked().empty());
    EXPECT_TRUE(markedPlaces(s.w).empty());
    EXPECT_EQ(s.w.tabs().changeCount(tabOf(s.w, "Text_len_beep")), 0);
}

TEST(ChangeMarks, AValueTypedOtherwiseButStoredAlikeIsNoChange)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    // The read value must lack a '+' so that the edit below really differs as text.
    const std::string read = s.w.text("Text_DS_Tmin").text();
    ASSERT_EQ(read.find('+'), std::string::npos) << read;
    // The same number typed with a leading '+' stores alike, so no mark appears.
    s.w.text("Text_DS_Tmin").userEdit("+" + read);
    settle(s);
    EXPECT_TRUE(s.app.changeMarks().marked().empty());
    EXPECT_FALSE(s.w.text("Text_DS_Tmin").changeMarked());
    // A different number still marks the field, '+' or not.
    s.w.text("Text_DS_Tmin").userEdit("+" + std::to_string(std::stoi(read) + 1));
    settle(s);
    EXPECT_TRUE(s.w.text("Text_DS_Tmin").changeMarked());
}

// The two edits are sent to the panel and read back. Only a clean read-back replaces the
// reference; with a damaged read-back the reference stays as before and both marks remain.
TEST(ChangeMarks, AWriteVerifiedCleanSetsTheReferenceAndAFailedCheckDoesNot)
{
    const struct {
        const char* name;
        bool damagedReadBack;
        std::size_t markedAfter;
    } cases[] = {
        {"verified clean", false, 0},
        {"the read-back damaged", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        s.linkUpAndUnlocked();
        s.panel.badDumpChecksum = c.damagedReadBack;
        s.w.text("Text_len_beep").userEdit("90");
        s.w.check("Check_only_al_beep").userClick();
        settle(s);
        ASSERT_EQ(s.app.changeMarks().marked().size(), 2u);

        s.w.button("Command_send").userClick();
        // The host message signals that the send, with its read-back, has finished.
        s.runUntil([&] { return !s.host.messages.empty(); });
        settle(s);
        EXPECT_EQ(s.app.changeMarks().marked().size(), c.markedAfter);
        EXPECT_EQ(markedPlaces(s.w).size(), c.markedAfter);
    }
}

// Once the panel was read, it stays the reference: a mark says what a write
// would change in the panel, whatever replaced the window's settings.
TEST(ChangeMarks, AResetOrACompleteFileIsComparedWithWhatThePanelHolds)
{
    const struct {
        const char* name;
        std::function<void(PanelSession&)> replace;
    } cases[] = {
        {"the factory values",
         [](PanelSession& s) {
             s.host.answers.push_back(platform::MessageAnswer::Yes);
             s.w.button("Command_flat").userClick();
         }},
        {"a complete file",
         [](PanelSession& s) {
             s.host.files.push_back(std::string(TEST_FIXTURES_DIR) + "/factory.cfq");
             s.w.button("Command_open_file").userClick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        s.linkUpAndUnlocked();
        // The panel's value, kept to check that the reference survives the replacement.
        const std::string read = s.w.text("Text_len_beep").text();
        s.w.text("Text_len_beep").userEdit("1");
        c.replace(s);
        s.w.text("Text_len_beep").userEdit("2");
        settle(s);
        // Marked: what differs from the panel's last read, the edit since included.
        const auto marked = s.app.changeMarks().marked();
        // After a reset or a loaded file, the marked set must equal what a write would change in
        // the panel.
        EXPECT_EQ(keysOf(marked), keysOf(s.app.changeMarks().changesToPanel()));
        auto beep = std::find_if(marked.begin(), marked.end(),
                                 [](const configurator::app::SettingDifference& d) { return d.key == "Form1.Text_len_beep.Text"; });
        ASSERT_NE(beep, marked.end());
        EXPECT_EQ(beep->first, read);
        EXPECT_EQ(beep->second, "2");
        ASSERT_TRUE(s.app.changeMarks().panelValues());
        EXPECT_EQ(s.app.changeMarks().panelValues()->at("Form1.Text_len_beep.Text"), read);
    }
}

// `showList` reports to the host at once. With nothing changed, it says the settings are the same.
TEST(ChangeMarks, TheListTellsEachChangeByItsLabelOrThatNothingChanged)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.app.changeMarks().showList();
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_NE(s.host.messages[0].text.find("такие же"), std::string::npos) << s.host.messages[0].text;

    const std::string was = s.w.text("Text_len_beep").text();
    // No `settle` before the list, so the list reflects the edit without running the loop.
    s.w.text("Text_len_beep").userEdit("90");
    s.app.changeMarks().showList();
    ASSERT_EQ(s.host.messages.size(), 2u);
    EXPECT_NE(s.host.messages[1].text.find("Изменено настроек: 1"), std::string::npos);
    EXPECT_NE(s.host.messages[1].text.find("ВХОДЫ И ВЫХОДЫ / с, время звучания Сирены: было \"" + was +
                                           "\", стало \"90\""),
              std::string::npos)
        << s.host.messages[1].text;
}

// The list shows values as the window shows them: a check box as words and a list by its item
// text. The pulse field becoming enabled is not listed, so the count stays at 3.
TEST(ChangeMarks, TheListShowsValuesAsTheWindowShowsThemAndOnlyWhatAPersonSet)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.w.check("Check_only_al_beep").userClick();
    s.w.list("Combo_oxr_on_long").userSelect(1);
    s.w.list("Combo_out2").userSelect(3);  // enables the pulse field of output 2, which is no change of its own
    s.app.changeMarks().showList();
    ASSERT_EQ(s.host.messages.size(), 1u);
    const std::string& listed = s.host.messages[0].text;
    EXPECT_EQ(listed.rfind("Изменено настроек: 3\n\n", 0), 0u) << listed;
    EXPECT_NE(listed.find(": было \"нет\", стало \"да\""), std::string::npos) << listed;
    EXPECT_NE(listed.find(": было \"короткий\", стало \"длинный\""), std::string::npos) << listed;
    EXPECT_NE(listed.find("стало \"" + s.w.list("Combo_out2").item(3) + "\""), std::string::npos) << listed;
    EXPECT_EQ(listed.find("доступно"), std::string::npos) << listed;
    EXPECT_EQ(s.app.changeMarks().statusText(), "Изменено настроек: 3 (по сравнению с прибором Q0012345)");
}

TEST(ChangeMarks, TheNamesAndValuesAreSaidAnewAtOnceWhenTheLanguageChanges)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.w.check("Check_only_al_beep").userClick();
    settle(s);
    int told = 0;
    // Counts change notices, to show that a language switch is announced at once without running
    // the loop.
    platform::Subscription followed = s.app.changeMarks().changed.subscribe([&] { ++told; });
    {
        // While this scoped language is active, labels, shown values and the status text come out
        // bracketed.
        support::BracketedLanguage other;
        EXPECT_EQ(told, 1) << "the status line hears of it at once";
        ASSERT_EQ(s.app.changeMarks().marked().size(), 1u);
        const configurator::app::SettingDifference& d = s.app.changeMarks().marked()[0];
        EXPECT_EQ(d.label.front(), '[') << d.label;
        EXPECT_EQ(d.firstShown, "[нет]");
        EXPECT_EQ(d.secondShown, "[да]");
        EXPECT_EQ(s.app.changeMarks().statusText(), "[Изменено настроек: 1 (по сравнению с прибором Q0012345)]");
    }
    // Once the scope ends, the shown value reverts to the plain language.
    EXPECT_EQ(s.app.changeMarks().marked()[0].secondShown, "да");
}

}  // namespace change_marks_test

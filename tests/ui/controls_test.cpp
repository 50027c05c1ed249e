/*
 * Tests the window toolkit's controls, each built straight from a bare design row. They cover when
 * change, click and selection reactions run, the order in which one event's listeners hear it and
 * how clearing stops them, how grid batches hold back view notifications, and which values are
 * refused with a platform::Error. The last test checks how a window looks up its controls by name
 * and kind.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/virtual_event_loop.h"
#include "ui/window.h"

namespace controls_test {

// Only kind and name are set; every other field keeps its default, and a test widens the row
// itself where it needs rows, columns or a caption.
ui::ControlRow design(ui::Kind kind, const std::string& name)
{
    ui::ControlRow s;
    s.kind = kind;
    s.name = name;
    return s;
}

TEST(TextField, ChangeReactionRunsOnEveryRealChangeOnly)
{
    ui::TextField field(design(ui::Kind::TextField, "Text_pin"));
    int changes = 0;
    field.onChange.listen([&] { ++changes; });
    // The repeated setText leaves the text as it is and runs nothing, while userEdit to new text
    // counts like setText, so there are two changes.
    field.setText("5j");
    field.setText("5j");
    field.userEdit("ab");
    EXPECT_EQ(changes, 2);
}

TEST(TextField, ReactionThatRewritesItsOwnTextRunsAgainForTheReplacement)
{
    ui::TextField field(design(ui::Kind::TextField, "Text_z(0)"));
    std::vector<std::string> seen;
    field.onChange.listen([&] {
        seen.push_back(field.text());
        // Setting the text from inside the reaction runs it again for "Dver"; that run finds four
        // characters and sets nothing, so exactly two runs are seen.
        if (field.text().size() > 4)
            field.setText(field.text().substr(0, 4));
    });
    field.setText("Dver1");
    EXPECT_EQ(seen, (std::vector<std::string>{"Dver1", "Dver"}));
    EXPECT_EQ(field.text(), "Dver");
}

// Several parts may follow one control: each hears, in the order it
// started listening, and a listener that clears its event stops the ones
// after it too; those that listen after the clear hear the next one.
TEST(ControlEvent, EveryListenerHearsInTheOrderItListenedUntilCleared)
{
    ui::Button button(design(ui::Kind::Button, "Command_send"));
    std::vector<std::string> heard;
    button.onClick.listen([&] { heard.push_back("first"); });
    button.onClick.listen([&] {
        heard.push_back("second");
        // Clearing here also drops the third listener, which would have run next in this same
        // click. The listener added just after it only hears the following click, which leaves one
        // listener.
        button.onClick.clear();
        button.onClick.listen([&] { heard.push_back("after the clear"); });
    });
    button.onClick.listen([&] { heard.push_back("third"); });
    EXPECT_EQ(button.onClick.listeners(), 3u);

    button.userClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    button.userClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "after the clear"}));
    EXPECT_EQ(button.onClick.listeners(), 1u);
}

TEST(CheckBox, ClickReactionRunsOnAssignedChangeAndOnUserClick)
{
    ui::CheckBox box(design(ui::Kind::CheckBox, "Check_gprs"));
    int clicks = 0;
    box.onClick.listen([&] { ++clicks; });
    box.setValue(0);  // unchanged: no reaction
    box.setValue(1);
    box.userClick();
    // The user click toggles the 1 set just before it back to 0.
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(clicks, 2);
    // 3 is not a value a check box takes, so it throws. Once the box is disabled, a user click
    // changes nothing and runs no reaction.
    EXPECT_THROW(box.setValue(3), platform::Error);
    box.setEnabled(false);
    box.userClick();
    EXPECT_EQ(clicks, 2);
}

TEST(List, SelectionReactionRunsOnEveryAssignmentAndRefusesMissingEntries)
{
    ui::List list(design(ui::Kind::List, "Combo_mic"));
    for (const char* entry : {"низкое", "среднее", "высокое"})
        list.addItem(entry);
    int selections = 0;
    list.onSelect.listen([&] { ++selections; });
    // Unlike the text field, assigning the same index again still runs the reaction, and -1, no
    // selection, is accepted as well.
    list.setListIndex(1);
    list.setListIndex(1);
    list.setListIndex(-1);
    EXPECT_EQ(selections, 3);
    // 3 is past the last entry and -2 is below -1; both throw and leave the selection at -1.
    EXPECT_THROW(list.setListIndex(3), platform::Error);
    EXPECT_THROW(list.setListIndex(-2), platform::Error);
    EXPECT_EQ(list.listIndex(), -1);
}

TEST(List, EntriesPutInPlaceSelectNothingRunNoReactionAndTellTheViewsOnce)
{
    ui::List list(design(ui::Kind::List, "Combo_mic"));
    list.setItems({"низкое", "среднее"});
    list.setListIndex(1);
    int selections = 0, changes = 0;
    list.onSelect.listen([&] { ++selections; });
    list.observe([&] { ++changes; });
    // Replacing the entries clears the selection without a selection reaction and tells the
    // observer once, not once per entry.
    list.setItems({"COM1:", "COM2:", "COM3:"});
    EXPECT_EQ(list.items(), (std::vector<std::string>{"COM1:", "COM2:", "COM3:"}));
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(changes, 1);
}

TEST(List, ShowsItsDesignTextUntilAnEntryIsSelected)
{
    ui::ControlRow s = design(ui::Kind::List, "Combo_vyr_type");
    s.caption = "плата тип q";
    ui::List list(s);
    list.addItem("плата тип q");
    list.addItem("плата тип qn");
    // With no entry selected, text() shows the design caption, here the same words as entry 0
    // though the index is still -1.
    EXPECT_EQ(list.text(), "плата тип q");
    list.setListIndex(1);
    EXPECT_EQ(list.text(), "плата тип qn");
}

// Cells set in a batch are shown once, when the outermost batch ends; a
// batch that changed nothing shows nothing, and one ended by an error
// still shows what it changed.
TEST(Grid, ChangesInABatchTellTheViewsOnceAtItsEnd)
{
    ui::ControlRow s = design(ui::Kind::Grid, "MSFlexGrid_z_o");
    s.rows = 9;
    s.cols = 8;
    ui::Grid grid(s);
    int changes = 0;
    grid.observe([&] { ++changes; });
    {
        // The inner batch ends silently because the outer one is still open; only the outer end
        // tells the observer once, for all nine marked cells.
        const ui::Control::Batch outer(grid);
        {
            const ui::Control::Batch inner(grid);
            for (int c = 0; c < 8; ++c)
                grid.setMarked(1, c, true);
        }
        EXPECT_EQ(changes, 0);
        grid.setMarked(2, 0, true);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(grid.marked(1, 7));
    {
        const ui::Control::Batch unchanged(grid);
        // Marking a cell that is already marked changes nothing, so this batch ends without
        // telling anyone.
        grid.setMarked(1, 7, true);
    }
    EXPECT_EQ(changes, 1);
    // Row 30 is past the nine rows and throws, yet ending the batch while the error unwinds still
    // reports the row 3 change, so changes reaches 2.
    EXPECT_THROW(
        {
            const ui::Control::Batch failing(grid);
            grid.setMarked(3, 0, true);
            grid.setMarked(30, 0, true);
        },
        platform::Error);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(grid.marked(3, 0));
    // Outside any batch, each change notifies at once.
    grid.setMarked(4, 0, true);
    EXPECT_EQ(changes, 3);
}

TEST(Grid, ProgramSetsRunNoReactionUserClicksOnFixedCellsAreIgnored)
{
    ui::ControlRow s = design(ui::Kind::Grid, "MSFlexGrid_z_o");
    s.rows = 9;
    s.cols = 8;
    s.fixedRows = 1;
    ui::Grid grid(s);
    std::vector<std::pair<int, int>> clicks;
    grid.onCellClick.listen([&](int r, int c) { clicks.emplace_back(r, c); });
    // setCell marks the cell without a click reaction, and the user click on fixed row 0 is
    // dropped, so only (2, 3) is heard.
    grid.setCell(1, 1, "v");
    grid.userClick(0, 3);
    grid.userClick(2, 3);
    EXPECT_TRUE(grid.marked(1, 1));
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 3}}));
    // Row 9 is one past the last row, 8.
    EXPECT_THROW(grid.setCell(9, 0, "v"), platform::Error);
}

TEST(Window, FindsControlsByNameAndKind)
{
    platform::VirtualEventLoop loop;
    ui::WindowTable w;
    w.name = "Form1";
    w.controls = {design(ui::Kind::TextField, "phone(9)"), design(ui::Kind::Button, "Cmd(0)")};
    ui::Window window(w, loop);
    EXPECT_EQ(window.text("phone(9)").name(), "phone(9)");
    // Asking for a button as a text field throws out_of_range, while find on an unknown name
    // returns null instead of throwing.
    EXPECT_THROW(window.text("Cmd(0)"), std::out_of_range);
    EXPECT_EQ(window.find("nothing"), nullptr);
}

}  // namespace controls_test

/*
 * Drives BookWindow through a PanelSession whose main window w talks to a simulated panel.
 * BookKeeper records what the session does into a book file beside the backup folder, and the
 * tests open the book window bw and work its search box, grids and buttons as a user would.
 * readAndWrite gives the linked panel a read, a backup and a write of the siren time; addPanel
 * puts further panels in directly. Grid cells are read with column, while host collects the
 * message boxes shown and supplies their answers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "configurator/book/book_keeper.h"
#include "configurator/book/book_window.h"
#include "support/panel_session.h"

namespace book_window_test {

using book::EntryKind;
using configurator::book::BookKeeper;
using configurator::book::BookWindow;

struct BookSession : support::PanelSession {
    // Declared in this order because each initialiser uses the one before: book needs keeper, and
    // bw is book's own window.
    BookKeeper keeper{app, configurator::book::bookFileBeside(folder.backupFolder())};
    BookWindow book{w, keeper, app.changeMarks()};
    ui::Window& bw = book.window();

    // Read, then a write of the siren time 75.
    void readAndWrite()
    {
        linkUpAndUnlocked();
        w.text("Text_len_beep").userEdit("75");
        const std::size_t shown = host.messages.size();
        w.button("Command_send").userClick();
        // Waits until the send has shown a message, then runs the loop a little more before
        // clearing messages, so the tests count only their own.
        runUntil([&] { return host.messages.size() > shown; });
        loop.runFor(10);
        host.messages.clear();
    }
    void addPanel(const std::string& serial, const book::Site& site)
    {
        book::Entry e;
        e.serial = serial;
        e.kind = EntryKind::Read;
        e.at = "2026-12-01 10:00:00";
        // Adds a read straight into the keeper's book with firmware "5.10", then the site; the
        // entry carries no configuration.
        keeper.book()->add(e, "5.10");
        keeper.book()->setSite(serial, site);
    }
    std::vector<std::string> column(const std::string& grid, int col)
    {
        std::vector<std::string> cells;
        const ui::Grid& g = bw.grid(grid);
        // Row 0 is the header, so cells start at row 1.
        for (int row = 1; row < g.rows(); ++row)
            cells.push_back(g.cell(row, col));
        return cells;
    }
};

TEST(BookWindow, SearchesAsTheUserTypesAndShowsTheChosenPanelsSiteAndHistory)
{
    BookSession s;
    // The session's read and write put the linked panel Q0012345 in the book before the window
    // opens.
    s.readAndWrite();
    s.addPanel("Q0077777", {"Дача Петровых", "Сосновка", "Пётр", "+7 926 555-44-33", "ключ у соседа"});
    s.book.open();
    EXPECT_TRUE(s.bw.shown());
    // The latest seen first.
    EXPECT_EQ(s.column("Grid_found", 0), (std::vector<std::string>{"Q0077777", "Q0012345"}));

    // Each edit of the search box refills the found grid at once, and with one panel found its
    // site fields are filled.
    s.bw.text("Text_search").userEdit("сосед");
    EXPECT_EQ(s.column("Grid_found", 0), (std::vector<std::string>{"Q0077777"}));
    EXPECT_EQ(s.bw.text("Text_site_name").text(), "Дача Петровых");
    EXPECT_EQ(s.bw.text("Text_site_notes").text(), "ключ у соседа");

    s.bw.text("Text_search").userEdit("12345");
    EXPECT_EQ(s.column("Grid_found", 0), (std::vector<std::string>{"Q0012345"}));
    // The chosen panel's history, newest first: the write, the backup made before it, and the
    // read; column 2 is the kind in words and column 3 the outcome.
    EXPECT_EQ(s.column("Grid_history", 2),
              (std::vector<std::string>{"запись в прибор", "резервная копия", "чтение из прибора"}));
    EXPECT_EQ(s.column("Grid_history", 3)[0], "проверена: прибор хранит записанное");
    // Column 1 shows the entry's time as day.month.year hours:minutes:seconds.
    EXPECT_EQ(s.column("Grid_history", 1)[0], "09.12.2010 14:05:33");

    s.bw.text("Text_search").userEdit("Иванов");
    // With nothing found, the grid holds one row saying so in column 1, and the load button and
    // site fields are disabled.
    EXPECT_EQ(s.column("Grid_found", 1), (std::vector<std::string>{"ничего не найдено"}));
    EXPECT_FALSE(s.bw.button("Command_load").enabled());
    EXPECT_FALSE(s.bw.text("Text_site_name").enabled());
}

TEST(BookWindow, ComparesAnEntryWithTheOneBeforeOrTheMarkedOneSettingBySetting)
{
    BookSession s;
    // The siren time a just-linked panel holds, taken from a separate session so that s's own
    // window is not touched before its write.
    const std::string before = [&] {
        support::PanelSession fresh;
        fresh.linkUpAndUnlocked();
        return fresh.w.text("Text_len_beep").text();
    }();
    s.readAndWrite();
    s.book.open();
    // The write against the backup made before it: the siren time changed.
    s.bw.grid("Grid_history").userClick(1, 1);
    // With no marked entry, compare sets the chosen entry against the one before it in history and
    // reports through a host message.
    s.bw.button("Command_compare").userClick();
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_NE(s.host.messages[0].text.find("изменились настройки (1)"), std::string::npos) << s.host.messages[0].text;
    EXPECT_NE(s.host.messages[0].text.find("время звучания Сирены: было \"" + before + "\", стало \"75\""),
              std::string::npos)
        << s.host.messages[0].text;
    // The read and the backup hold the same settings.
    s.bw.grid("Grid_history").userClick(3, 1);
    // The marked row shows ► while it is also chosen; once row 2 is chosen instead, it shows ◆.
    s.bw.button("Command_mark").userClick();
    EXPECT_EQ(s.column("Grid_history", 0)[2], "►");
    s.bw.grid("Grid_history").userClick(2, 1);
    EXPECT_EQ(s.column("Grid_history", 0)[2], "◆");
    // Compare now sets the chosen backup against the marked read rather than the entry before it.
    s.bw.button("Command_compare").userClick();
    ASSERT_EQ(s.host.messages.size(), 2u);
    EXPECT_NE(s.host.messages[1].text.find("настройки совпадают"), std::string::npos) << s.host.messages[1].text;
}

TEST(BookWindow, AnEntryLoadedIntoTheWindowIsMarkedAgainstThePanelAndNotWritten)
{
    BookSession s;
    s.readAndWrite();
    s.book.open();
    // Commands heard so far; everything the panel hears after the load is checked below.
    const std::size_t heard = s.panel.heard().size();
    // The read from before the write: the siren time as it was.
    s.bw.grid("Grid_history").userClick(3, 1);
    // Answered No, the load changes nothing and the window keeps the written 75.
    s.host.answers.push_back(platform::MessageAnswer::No);
    s.bw.button("Command_load").userClick();
    EXPECT_EQ(s.w.text("Text_len_beep").text(), "75");
    // Answered Yes, the read's settings go into the window, replacing 75 with the value from
    // before the write.
    s.host.answers.push_back(platform::MessageAnswer::Yes);
    s.bw.button("Command_load").userClick();
    ASSERT_EQ(s.host.messages.size(), 2u);
    EXPECT_NE(s.host.messages[1].text.find("Записать настройки"), std::string::npos);
    EXPECT_NE(s.w.text("Text_len_beep").text(), "75");
    // After the loop runs, the siren field is marked as differing from the panel, and the panel
    // has only been polled, never written.
    s.loop.runFor(5000);
    EXPECT_TRUE(s.w.text("Text_len_beep").changeMarked());
    for (std::size_t i = heard; i < s.panel.heard().size(); ++i)
        EXPECT_EQ(s.panel.heard()[i].command, "poll");
}

TEST(BookWindow, WhatIsTypedAboutASiteIsNeverLost)
{
    BookSession s;
    s.addPanel("Q1", {});
    s.addPanel("Q2", {});
    s.book.open();
    s.bw.text("Text_search").userEdit("Q1");
    // Typing a site name enables the save button before anything is saved.
    s.bw.text("Text_site_name").userEdit("Гараж");
    EXPECT_TRUE(s.bw.button("Command_site_save").enabled());
    // Searching again keeps the fields of the panel still chosen...
    s.bw.text("Text_search").userEdit("Q");
    EXPECT_EQ(s.bw.text("Text_site_name").text(), "Гараж");
    // ...and choosing another panel saves them.
    s.bw.grid("Grid_found").userClick(s.column("Grid_found", 0)[0] == "Q2" ? 1 : 2, 0);
    EXPECT_EQ(s.keeper.book()->panel("Q1")->site.name, "Гараж");
    // The saved name makes Q1 findable by its site.
    s.bw.text("Text_search").userEdit("гараж");
    EXPECT_EQ(s.column("Grid_found", 0), (std::vector<std::string>{"Q1"}));
    s.bw.text("Text_site_phone").userEdit("+7 900 000-00-00");
    s.bw.button("Command_site_save").userClick();
    EXPECT_EQ(s.keeper.book()->panel("Q1")->site.phone, "+7 900 000-00-00");
    EXPECT_FALSE(s.bw.button("Command_site_save").enabled());
}

}  // namespace book_window_test

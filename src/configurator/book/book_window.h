#pragma once
#include <optional>
#include <string>
#include <vector>

#include "book/records.h"
#include "configurator/editor/main_window.h"
#include "platform/signal.h"
#include "platform/translation.h"
#include "ui/window.h"

namespace configurator::app {
class ChangeMarks;
}

namespace configurator::book {

class BookKeeper;

// "Объекты": the book of panels in a window beside the main one. Search as
// you type over serial numbers, sites, notes and the owners' numbers in the
// kept configurations; the chosen panel's site, to edit, and its history,
// newest first. An entry of the history compares setting by setting with
// the entry marked before, or else with the one before it; loads into the
// main window, where what differs from the panel is then marked and goes
// to the panel only by "Записать настройки"; or has its file opened.
class BookWindow {
public:
    static constexpr int MostFound = 200;

    BookWindow(editor::MainWindow& w, BookKeeper& keeper, app::ChangeMarks& marks);

    static platform::TextsToTranslate textsToTranslate(platform::EventLoop& loop);

    ui::Window& window() { return window_; }

    // Searches again with what the search field holds and shows the window.
    void open();
    void search();
    const std::vector<::book::Found>& found() const { return found_; }
    void choosePanel(int index);
    const std::vector<::book::Entry>& history() const { return history_; }
    void chooseEntry(int index);
    void markForComparison();
    void compare();
    void loadIntoWindow();
    void openFile();
    void saveSite();

private:
    void showHistory();
    // Saves the site's fields to the chosen panel; false when that failed (said).
    bool storeSite();
    const ::book::Entry* chosenEntry() const;
    void tell(const std::string& text, platform::MessageIcon icon);
    std::string described(const ::book::Entry& e) const;

    editor::MainWindow& w_;
    BookKeeper& keeper_;
    app::ChangeMarks& marks_;
    ui::Window window_;
    std::vector<::book::Found> found_;
    std::string serial_;  // the chosen panel's
    std::vector<::book::Entry> history_;
    int chosenEntry_ = -1;
    std::optional<std::int64_t> marked_;
    platform::Subscription followsBook_;
};

}  // namespace configurator::book

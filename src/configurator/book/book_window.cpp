/*
 * Builds and drives the book's window: a search box over a grid of found panels, the chosen
 * panel's site fields, and its history grid with buttons to mark, compare, load or open an entry.
 * Control runs search, then choosePanel, then showHistory, then chooseEntry, each redrawing its
 * part and calling the next. serial_, chosenEntry_ and marked_ carry the choice between them, and
 * the keeper's changed signal redraws the history while the window is shown. Unsaved site edits
 * are known only by the save button being enabled, which storeSite clears after saving.
 */
#include "configurator/book/book_window.h"

#include <filesystem>

#include "configurator/app/change_marks.h"
#include "configurator/book/book_keeper.h"
#include "configurator/book/entry_settings.h"
#include "configurator/book/entry_words.h"
#include "platform/error.h"
#include "platform/say.h"
#include "ui/row_helpers.h"
#include "ui/shown_texts.h"

namespace configurator::book {
namespace {

using namespace ui::rows;
using Site = ::book::Site;

// A message box stays on the screen: the settings beyond these are counted.
constexpr std::size_t kListedDifferences = 30;

// Column indexes of the two grids; FoundColumns and HistoryColumns are the counts. ChosenColumn
// holds the chosen and marked markers.
enum FoundColumn { SerialColumn, SiteColumn, AddressColumn, LastColumn, FoundColumns };
enum HistoryColumn { ChosenColumn, TimeColumn, EventColumn, OutcomeColumn, UserColumn, WayColumn, FileColumn, HistoryColumns };

// The grids' fixed texts; the view shows them in the window's language.
constexpr const char* kSerialHeading = "Серийный номер";
constexpr const char* kSiteHeading = "Объект";
constexpr const char* kAddressHeading = "Адрес";
constexpr const char* kLastHeading = "Последнее событие";
constexpr const char* kTimeHeading = "Дата и время";
constexpr const char* kEventHeading = "Событие";
constexpr const char* kOutcomeHeading = "Итог";
constexpr const char* kUserHeading = "Пользователь";
constexpr const char* kWayHeading = "Связь";
constexpr const char* kFileHeading = "Файл";
constexpr const char* kNothingFound = "ничего не найдено";

// The site's fields: the control and its caption.
const struct {
    // field points into Site, so the loops over SiteFields fill, read and clear every site field
    // alike.
    const char* name;
    const char* caption;
    std::string Site::*field;
} SiteFields[] = {
    {"Text_site_name", "Объект:", &::book::Site::name},
    {"Text_site_address", "Адрес:", &::book::Site::address},
    {"Text_site_contact", "Контакт:", &::book::Site::contact},
    {"Text_site_phone", "Телефон:", &::book::Site::phone},
    {"Text_site_notes", "Заметки:", &::book::Site::notes},
};

ui::WindowTable bookTable()
{
    ui::WindowTable w;
    w.name = "Form_book";
    w.caption = "Объекты";
    w.width = 12120;
    w.height = 8700;

    w.controls.push_back(label("Label_search", -1, {120, 120, 7200, 300},
                               "Найти: серийный номер, объект, адрес, контакт, заметки или номер хозяина"));
    w.controls.push_back(text("Text_search", -1, {120, 450, 7200, 330}));
    w.controls.push_back(grid("Grid_found", -1, {120, 870, 7200, 2940}, 2, FoundColumns, 1, 0));
    ui::ControlRow about = label("Label_site", -1, {7500, 60, 4500, 390}, "");
    about.wordWrap = true;
    w.controls.push_back(about);
    int top = 450;
    for (const auto& f : SiteFields) {
        // The notes field, found by its member pointer, is multi-line and 1080 tall instead of
        // 330, so the next row moves down 1140 instead of 390.
        const bool notes = f.field == &::book::Site::notes;
        // f.name + 4 skips "Text", so "Text_site_name" gets the label "Label_site_name".
        w.controls.push_back(label(std::string("Label") + (f.name + 4), -1, {7500, top + 30, 1020, 300}, f.caption));
        ui::ControlRow field = text(f.name, -1, {8520, top, 3480, notes ? 1080 : 330});
        field.multiLine = notes;
        w.controls.push_back(field);
        top += notes ? 1140 : 390;
    }
    // Starts disabled; typing in any site field enables it once a panel is chosen.
    w.controls.push_back(disabled(button("Command_site_save", -1, {9780, top, 2220, 420}, "Сохранить объект")));
    ui::ControlRow history = label("Label_history", -1, {120, 3930, 11880, 300}, "");
    history.wordWrap = true;
    w.controls.push_back(history);
    w.controls.push_back(grid("Grid_history", -1, {120, 4260, 11880, 3330}, 2, HistoryColumns, 1, 0));
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"Command_mark", "Отметить для сравнения"},
                   {"Command_compare", "Сравнить"},
                   {"Command_load", "Загрузить в окно"},
                   {"Command_open_file", "Открыть файл"},
                   {"Command_close", "Закрыть"}};
    int left = 120;
    for (const auto& b : buttons) {
        ui::ControlRow row = button(b.name, -1, {left, 7710, 2280, 495}, b.caption);
        row.cancelButton = std::string(b.name) == "Command_close";
        w.controls.push_back(row);
        // Each button is 2280 wide with a 2400 step; the fifth ends at 120 + 4·2400 + 2280 =
        // 12000, inside the window's width of 12120.
        left += 2400;
    }
    return w;
}

// Text shorter than 19 characters is returned unchanged. Otherwise "YYYY-MM-DD hh:mm:ss" becomes
// "DD.MM.YYYY hh:mm:ss", keeping everything from index 10 on, and callers that take substr(0, 10)
// get the date alone.
std::string shownTime(const std::string& at)
{
    // 2026-12-12 14:15:02
    return at.size() < 19 ? at : at.substr(8, 2) + "." + at.substr(5, 2) + "." + at.substr(0, 4) + at.substr(10);
}

}  // namespace

// Builds the window without showing it, to collect its control texts, then adds the grid texts
// that are only set at run time.
platform::TextsToTranslate BookWindow::textsToTranslate(platform::EventLoop& loop)
{
    const ui::Window unseen(bookTable(), loop);
    platform::TextsToTranslate texts = ui::shownTexts(unseen);
    for (const char* cell : {kSerialHeading, kSiteHeading, kAddressHeading, kLastHeading, kTimeHeading,
                             kEventHeading, kOutcomeHeading, kUserHeading, kWayHeading, kFileHeading, kNothingFound})
        texts.add(cell);
    return texts;
}

BookWindow::BookWindow(editor::MainWindow& w, BookKeeper& keeper, app::ChangeMarks& marks)
    : w_(w), keeper_(keeper), marks_(marks), window_(bookTable(), w.services.loop)
{
    ui::Grid& found = window_.grid("Grid_found");
    const int foundWidths[FoundColumns] = {1400, 1550, 1800, 2250};
    for (int c = 0; c < FoundColumns; ++c)
        found.setColWidth(c, foundWidths[c]);
    // Row 0 is the heading, so row - 1 is the index into found_. A click on the heading gives -1,
    // which choosePanel takes as no panel.
    found.onCellClick.listen([this](int row, int) { choosePanel(row - 1); });
    ui::Grid& history = window_.grid("Grid_history");
    const int historyWidths[HistoryColumns] = {300, 1750, 1750, 2650, 1300, 1700, 2150};
    for (int c = 0; c < HistoryColumns; ++c)
        history.setColWidth(c, historyWidths[c]);
    // As above: a click on the heading gives chooseEntry(-1), which clears the chosen entry.
    history.onCellClick.listen([this](int row, int) { chooseEntry(row - 1); });
    window_.text("Text_search").onChange.listen([this] { search(); });
    for (const auto& f : SiteFields)
        window_.text(f.name).onChange.listen([this] { window_.button("Command_site_save").setEnabled(!serial_.empty()); });
    window_.button("Command_site_save").onClick.listen([this] { saveSite(); });
    window_.button("Command_mark").onClick.listen([this] { markForComparison(); });
    window_.button("Command_compare").onClick.listen([this] { compare(); });
    window_.button("Command_load").onClick.listen([this] { loadIntoWindow(); });
    window_.button("Command_open_file").onClick.listen([this] { openFile(); });
    window_.button("Command_close").onClick.listen([this] { window_.hide(); });
    // What the configurator does meanwhile shows in the history at once.
    followsBook_ = keeper_.changed.subscribe([this] {
        // The history is redrawn only while the window is shown; open() refreshes everything when
        // it is shown again.
        if (window_.shown())
            showHistory();
    });
}

void BookWindow::open()
{
    search();
    window_.show();
}

void BookWindow::search()
{
    ::book::Book* book = keeper_.book();
    found_.clear();
    if (book) {
        try {
            found_ = book->search(window_.text("Text_search").text(), MostFound);
        } catch (const platform::Error& e) {
            tell(e.description(), platform::MessageIcon::Exclamation);
        }
    }
    ui::Grid& grid = window_.grid("Grid_found");
    // At least one data row is always present, so the empty case has a row for its text; n panels
    // give 1 + n rows, and none gives 2.
    grid.resize(1 + std::max<int>(1, static_cast<int>(found_.size())), FoundColumns);
    grid.setCell(0, SerialColumn, kSerialHeading);
    grid.setCell(0, SiteColumn, kSiteHeading);
    grid.setCell(0, AddressColumn, kAddressHeading);
    grid.setCell(0, LastColumn, kLastHeading);
    // Row 1 is blanked first because the empty case writes only its site column.
    for (int c = 0; c < FoundColumns; ++c)
        grid.setCell(1, c, "");
    if (found_.empty())
        grid.setCell(1, SiteColumn, kNothingFound);
    for (std::size_t i = 0; i < found_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const ::book::Found& f = found_[i];
        grid.setCell(row, SerialColumn, f.panel.serial);
        grid.setCell(row, SiteColumn, f.panel.site.name);
        grid.setCell(row, AddressColumn, f.panel.site.address);
        // The last event as its date plus its kind; blank when the panel has no event (id zero).
        grid.setCell(row, LastColumn,
                     f.last.id ? shownTime(f.last.at).substr(0, 10) + ", " + kindText(f.last.kind) : std::string());
    }
    // The panel chosen before stays chosen while it is found; else the first.
    int chosen = found_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < found_.size(); ++i)
        if (found_[i].panel.serial == serial_)
            chosen = static_cast<int>(i);
    choosePanel(chosen);
}

void BookWindow::choosePanel(int index)
{
    // An index past the end is ignored, such as a click on the "nothing found" row (index 0 with
    // found_ empty).
    if (index >= static_cast<int>(found_.size()))
        return;
    const ::book::Panel* panel = index < 0 ? nullptr : &found_[static_cast<std::size_t>(index)].panel;
    const bool samePanel = panel && panel->serial == serial_;
    // What was typed about the site is kept: saved on leaving its panel, left in the fields on staying.
    const bool edited = window_.button("Command_site_save").enabled();
    // Leaving a panel with unsaved edits saves them first. If saving fails, the switch is dropped
    // so the typed text is not lost.
    if (edited && !samePanel && !storeSite())
        return;
    // A mark belongs to one panel's history and is dropped when the panel changes.
    if (!samePanel)
        marked_.reset();
    serial_ = panel ? panel->serial : std::string();
    // Staying on the same panel with edits keeps the fields as typed. Otherwise they are refilled
    // from the panel, blank and disabled when there is none, and saving is disabled.
    if (!(edited && samePanel)) {
        for (const auto& f : SiteFields) {
            ui::TextField& field = window_.text(f.name);
            field.setText(panel ? panel->site.*f.field : std::string());
            field.setEnabled(panel != nullptr);
        }
        window_.button("Command_site_save").setEnabled(false);
    }
    window_.label("Label_site")
        .setCaption(panel ? platform::say("configurator", "Прибор %1, прошивка %2, впервые %3, последний раз %4")
                                .arg(panel->serial)
                                .arg(panel->firmware.empty() ? "—" : panel->firmware)
                                .arg(shownTime(panel->firstSeen).substr(0, 10))
                                .arg(shownTime(panel->lastSeen).substr(0, 10))
                          : std::string());
    // Reset to -1; showHistory clamps it to 0, so a newly chosen panel starts on its first history
    // row.
    chosenEntry_ = -1;
    showHistory();
}

void BookWindow::showHistory()
{
    history_.clear();
    // The history is empty when there is no book or no panel chosen.
    if (::book::Book* book = keeper_.book(); book && !serial_.empty()) {
        try {
            history_ = book->history(serial_);
        } catch (const platform::Error& e) {
            tell(e.description(), platform::MessageIcon::Exclamation);
        }
    }
    ui::Grid& grid = window_.grid("Grid_history");
    grid.resize(1 + std::max<int>(1, static_cast<int>(history_.size())), HistoryColumns);
    const char* headings[HistoryColumns] = {"", kTimeHeading, kEventHeading, kOutcomeHeading, kUserHeading,
                                            kWayHeading, kFileHeading};
    for (int c = 0; c < HistoryColumns; ++c) {
        grid.setCell(0, c, headings[c]);
        grid.setCell(1, c, "");
    }
    for (std::size_t i = 0; i < history_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const ::book::Entry& e = history_[i];
        grid.setCell(row, TimeColumn, shownTime(e.at));
        grid.setCell(row, EventColumn, kindText(e.kind));
        grid.setCell(row, OutcomeColumn, outcomeText(e.outcome));
        grid.setCell(row, UserColumn, e.user);
        grid.setCell(row, WayColumn, wayText(e.way));
        grid.setCell(row, FileColumn, std::filesystem::path(e.file).filename().string());
    }
    window_.label("Label_history")
        .setCaption(serial_.empty() ? std::string()
                                    : platform::say("configurator", "История прибора %1: записей %2. Выберите строку мышью "
                                                            "или стрелками и пробелом.")
                                          .arg(serial_)
                                          .arg(history_.size()));
    // Clamps the previous choice into range: -1 becomes 0, and 7 with five entries becomes 4. An
    // empty history clears the choice.
    chooseEntry(history_.empty() ? -1 : std::min(std::max(chosenEntry_, 0), static_cast<int>(history_.size()) - 1));
}

void BookWindow::chooseEntry(int index)
{
    if (index >= static_cast<int>(history_.size()))
        return;
    chosenEntry_ = index;
    ui::Grid& grid = window_.grid("Grid_history");
    // Every grid row is redrawn. The chosen row shows ► even when it is also the marked one;
    // otherwise the marked entry shows ◆.
    for (int row = 1; row < grid.rows(); ++row) {
        const std::size_t i = static_cast<std::size_t>(row - 1);
        const bool isMarked = i < history_.size() && marked_ && history_[i].id == *marked_;
        grid.setCell(row, ChosenColumn, row - 1 == chosenEntry_ ? "►" : isMarked ? "◆" : "");
    }
    const ::book::Entry* e = chosenEntry();
    // An entry has settings when it kept them or names a file. Compare also needs a second entry
    // in the history.
    const bool settings = e && (e->kept || !e->file.empty());
    window_.button("Command_mark").setEnabled(settings);
    window_.button("Command_compare").setEnabled(settings && history_.size() > 1);
    window_.button("Command_load").setEnabled(settings);
    window_.button("Command_open_file").setEnabled(e && !e->file.empty());
}

const ::book::Entry* BookWindow::chosenEntry() const
{
    // Null for -1 and for an index left over from a longer history.
    if (chosenEntry_ < 0 || chosenEntry_ >= static_cast<int>(history_.size()))
        return nullptr;
    return &history_[static_cast<std::size_t>(chosenEntry_)];
}

std::string BookWindow::described(const ::book::Entry& e) const
{
    return platform::say("configurator", "%1 от %2").arg(kindText(e.kind)).arg(shownTime(e.at));
}

void BookWindow::markForComparison()
{
    if (const ::book::Entry* e = chosenEntry())
        marked_ = e->id;
    // Redraws the marker column to show the new mark.
    chooseEntry(chosenEntry_);
}

void BookWindow::compare()
{
    const ::book::Entry* chosen = chosenEntry();
    ::book::Book* book = keeper_.book();
    if (!chosen || !book)
        return;
    // With the marked entry, or else with the one before the chosen.
    const ::book::Entry* other = nullptr;
    for (const ::book::Entry& e : history_)
        if (marked_ && e.id == *marked_ && e.id != chosen->id)
            other = &e;
    if (!other)
        for (std::size_t i = static_cast<std::size_t>(chosenEntry_) + 1; i < history_.size() && !other; ++i)
            if (history_[i].kept || !history_[i].file.empty())
                other = &history_[i];
    if (!other) {
        tell(platform::say("configurator", "Сравнить не с чем: отметьте другую запись кнопкой \"%1\".")
                 .arg(platform::shownInWindow(window_.design().name, "Отметить для сравнения")),
             platform::MessageIcon::Information);
        return;
    }
    // The older first: what changed since.
    const ::book::Entry& older = other->at <= chosen->at ? *other : *chosen;
    const ::book::Entry& newer = other->at <= chosen->at ? *chosen : *other;
    try {
        // Both configurations are read from the book and decoded against the main window's
        // settings. The list shows at most kListedDifferences of them, and any beyond are counted.
        const app::SettingValues before = settingsOfConfiguration(w_, book->configuration(older.id));
        const app::SettingValues after = settingsOfConfiguration(w_, book->configuration(newer.id));
        const std::vector<app::SettingDifference> found = differingSettings(w_, before, after);
        const std::string listed =
            app::changeListText(found, platform::phrase("configurator", "%1: было \"%2\", стало \"%3\""), kListedDifferences);
        tell(found.empty() ? platform::say("configurator", "Прибор %1: %2 и %3 — настройки совпадают.")
                                 .arg(serial_)
                                 .arg(described(older))
                                 .arg(described(newer))
                                 .str()
                           : platform::say("configurator", "Прибор %1: от записи \"%2\" до записи \"%3\" изменились "
                                                   "настройки (%4):\n\n%5")
                                 .arg(serial_)
                                 .arg(described(older))
                                 .arg(described(newer))
                                 .arg(found.size())
                                 .arg(listed)
                                 .str(),
             platform::MessageIcon::Information);
    } catch (const platform::Error& e) {
        tell(e.description(), platform::MessageIcon::Exclamation);
    }
}

void BookWindow::loadIntoWindow()
{
    const ::book::Entry* chosen = chosenEntry();
    ::book::Book* book = keeper_.book();
    if (!chosen || !book)
        return;
    const auto answer = w_.services.host.messageBox(
        platform::say("configurator", "Загрузить в окно настройки прибора %1: %2?\n\nНастройки в окне будут заменены. В "
                              "прибор они попадут, только когда вы нажмёте \"%3\"; до тех пор отличия от прибора "
                              "отмечены в окне.")
            .arg(serial_)
            .arg(described(*chosen))
            .arg(platform::shownInWindow("Form1", "Записать настройки")),
        platform::shownInWindow(window_.design().name, window_.design().caption), platform::MessageIcon::Question,
        platform::MessageButtons::YesNo);
    // Anything but Yes leaves the main window untouched.
    if (answer != platform::MessageAnswer::Yes)
        return;
    try {
        loadConfiguration(w_, book->configuration(chosen->id));
        // Leaves a note of the load in the port's log.
        w_.services.port.note("book entry loaded: " + serial_ + " " + chosen->at);
    } catch (const platform::Error& e) {
        tell(e.description(), platform::MessageIcon::Exclamation);
        return;
    }
    // Reached only after a successful load; a failure returns above without calling referToPanel.
    marks_.referToPanel();
}

void BookWindow::openFile()
{
    // Does nothing unless the chosen entry names a file.
    if (const ::book::Entry* e = chosenEntry(); e && !e->file.empty())
        w_.services.host.openUrl("file://" + e->file);
}

void BookWindow::saveSite()
{
    // The search is run again so the found grid shows the saved name and address.
    if (storeSite())
        search();
}

bool BookWindow::storeSite()
{
    ::book::Book* book = keeper_.book();
    // Without a book or a panel nothing is stored, and choosePanel then keeps the current panel.
    if (!book || serial_.empty())
        return false;
    ::book::Site site;
    for (const auto& f : SiteFields)
        site.*f.field = window_.text(f.name).text();
    try {
        book->setSite(serial_, site);
    } catch (const platform::Error& e) {
        // What was typed stays in the fields, to be saved again.
        tell(platform::say("configurator", "Описание объекта не сохранено:\n%1").arg(e.description()),
             platform::MessageIcon::Exclamation);
        return false;
    }
    // Saving is disabled only on success, so choosePanel's check still sees unsaved edits after a
    // failure.
    window_.button("Command_site_save").setEnabled(false);
    return true;
}

void BookWindow::tell(const std::string& text, platform::MessageIcon icon)
{
    // Shows the message right away over this window, unlike the keeper's queued messages.
    w_.services.host.messageBox(text, platform::shownInWindow(window_.design().name, window_.design().caption), icon,
                                platform::MessageButtons::Ok);
}

}  // namespace configurator::book

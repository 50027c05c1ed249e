/*
 * Shows a window listing the configurations kept in the backup folder for the panel shown in the
 * main window, each with the number of settings that differ from the window. The user can compare
 * one with the window, load it into the window or open the folder. fill reads the folder into
 * shown_ and differing_, which run in parallel, with grid row i + 1 showing entry i, and then
 * restores the choice through choose. Every other action works on chosenConfiguration. Differences
 * come from loading each file into a FileWindow of its own and comparing setting by setting.
 */
#include "configurator/app/backups_window.h"

#include "configurator/app/change_marks.h"
#include "configurator/app/file_window.h"
#include "configurator/editor/catalogue.h"
#include "configurator/editor/setting_labels.h"
#include "configurator/files/config_reader.h"
#include "platform/error.h"
#include "platform/say.h"
#include "ui/row_helpers.h"
#include "ui/shown_texts.h"

namespace configurator::app {
namespace {

using namespace ui::rows;

// A message box stays on the screen: the settings beyond these are counted.
constexpr std::size_t kListedDifferences = 30;

// ChosenColumn holds only the marker of the chosen row; Columns is the count of columns.
enum Column { ChosenColumn, TimeColumn, PanelColumn, DifferingColumn, Columns };

// The grid's fixed texts; the view shows them in the window's language.
constexpr const char* kTimeHeading = "Дата и время";
constexpr const char* kPanelHeading = "Серийный номер";
constexpr const char* kDifferingHeading = "Отличий от окна";
constexpr const char* kNoneKept = "копий нет";
constexpr const char* kUnreadable = "не читается";
constexpr const char* kUnsent = "не записаны в прибор";

ui::WindowTable backupsTable()
{
    ui::WindowTable w;
    w.name = "Form_backups";
    w.caption = "Резервные копии настроек";
    w.width = 9690;
    w.height = 6630;

    ui::ControlRow about = label("Label_about", -1, {120, 120, 9360, 660}, "");
    about.wordWrap = true;
    w.controls.push_back(about);
    ui::ControlRow kept = grid("Grid_kept", -1, {120, 840, 9360, 3720}, 2, Columns, 1, 0);
    w.controls.push_back(kept);
    ui::ControlRow chosen = label("Label_chosen", -1, {120, 4680, 9360, 480}, "");
    chosen.wordWrap = true;
    w.controls.push_back(chosen);
    w.controls.push_back(button("Command_compare", -1, {120, 5280, 2220, 495}, "Сравнить с окном"));
    w.controls.push_back(button("Command_load", -1, {2500, 5280, 2220, 495}, "Загрузить в окно"));
    w.controls.push_back(button("Command_folder", -1, {4880, 5280, 2220, 495}, "Открыть папку"));
    ui::ControlRow close = button("Command_close", -1, {7260, 5280, 2220, 495}, "Закрыть");
    close.cancelButton = true;
    w.controls.push_back(close);
    return w;
}

std::string ownerText(const KeptConfiguration& kept)
{
    // Unsent settings carry no serial, so their cell says so instead of naming a panel.
    return kept.unsent() ? std::string(kUnsent) : platform::say("configurator", "прибор %1").arg(kept.serial).str();
}

std::string described(const KeptConfiguration& kept)
{
    return kept.unsent() ? platform::say("configurator", "Настройки, не записанные в прибор, от %1").arg(kept.shownTime())
                         : platform::say("configurator", "Копия настроек прибора %1 от %2")
                               .arg(kept.serial)
                               .arg(kept.shownTime());
}

}  // namespace

platform::TextsToTranslate BackupsWindow::textsToTranslate(platform::EventLoop& loop)
{
    // This window is built only to collect its captions; the grid's cells are set at run time, so
    // their texts are added by hand.
    const ui::Window unseen(backupsTable(), loop);
    platform::TextsToTranslate texts = ui::shownTexts(unseen);
    for (const char* cell : {kTimeHeading, kPanelHeading, kDifferingHeading, kNoneKept, kUnreadable, kUnsent})
        texts.add(cell);
    return texts;
}

BackupsWindow::BackupsWindow(editor::MainWindow& w, const BackupFolder& folder, ChangeMarks& marks)
    : w_(w), folder_(folder), marks_(marks), window_(backupsTable(), w.services.loop)
{
    ui::Grid& grid = window_.grid("Grid_kept");
    const int widths[Columns] = {300, 2400, 3300, 3300};
    for (int c = 0; c < Columns; ++c)
        grid.setColWidth(c, widths[c]);
    // Row 0 is the heading, so grid row r is entry r - 1; a click on the heading chooses -1, which
    // clears the choice.
    grid.onCellClick.listen([this](int row, int) { choose(row - 1); });
    window_.button("Command_compare").onClick.listen([this] { compareWithWindow(); });
    window_.button("Command_load").onClick.listen([this] { loadIntoWindow(); });
    window_.button("Command_folder").onClick.listen([this] { openFolder(); });
    window_.button("Command_close").onClick.listen([this] { window_.hide(); });
}

void BackupsWindow::open()
{
    fill();
    window_.show();
}

void BackupsWindow::fill()
{
    const std::string serial = w_.shownDevice().serial;
    // An empty serial, with no panel shown, lists the copies of every panel.
    shown_ = folder_.kept(serial);
    differing_.clear();
    for (const KeptConfiguration& kept : shown_) {
        // Each file is read whole to count its differences. A file that cannot be read is stored
        // as -1, shows as kUnreadable, and does not stop the listing.
        try {
            differing_.push_back(static_cast<int>(differencesFrom(kept).size()));
        } catch (const platform::Error&) {
            differing_.push_back(-1);
        }
    }
    window_.label("Label_about")
        .setCaption(serial.empty()
                        ? platform::say("configurator",
                                        "Копии настроек, сохранённые перед каждой записью в прибор, и настройки окна, "
                                        "сохранённые перед считыванием из прибора. Выберите строку мышью или "
                                        "стрелками и пробелом.")
                        : platform::say("configurator",
                                        "Копии настроек прибора %1, сохранённые перед каждой записью, и настройки "
                                        "окна, сохранённые перед считыванием из прибора. Выберите строку мышью или "
                                        "стрелками и пробелом.")
                              .arg(serial));

    ui::Grid& grid = window_.grid("Grid_kept");
    // At least one data row stays, to hold kNoneKept when nothing is kept. Row 1 is blanked first,
    // so an earlier listing leaves no text in it.
    grid.resize(1 + std::max<int>(1, static_cast<int>(shown_.size())), Columns);
    grid.setCell(0, TimeColumn, kTimeHeading);
    grid.setCell(0, PanelColumn, kPanelHeading);
    grid.setCell(0, DifferingColumn, kDifferingHeading);
    for (int c = 0; c < Columns; ++c)
        grid.setCell(1, c, "");
    if (shown_.empty())
        grid.setCell(1, PanelColumn, kNoneKept);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.setCell(row, TimeColumn, shown_[i].shownTime());
        grid.setCell(row, PanelColumn, ownerText(shown_[i]));
        grid.setCell(row, DifferingColumn, differing_[i] < 0 ? kUnreadable : std::to_string(differing_[i]));
    }
    // Keeps the earlier choice within the new list: chosen_ at 7 with three rows becomes 2, and a
    // negative choice becomes 0.
    choose(shown_.empty() ? -1 : std::min(std::max(chosen_, 0), static_cast<int>(shown_.size()) - 1));
}

void BackupsWindow::choose(int index)
{
    // An index past the list, such as 0 for the placeholder row when nothing is kept, leaves the
    // choice as it was.
    if (index >= static_cast<int>(shown_.size()))
        return;
    chosen_ = index;
    ui::Grid& grid = window_.grid("Grid_kept");
    for (int row = 1; row < grid.rows(); ++row)
        grid.setCell(row, ChosenColumn, row - 1 == chosen_ ? "►" : "");
    window_.label("Label_chosen")
        .setCaption(chosen_ < 0 ? platform::say("configurator", "Нет сохранённых настроек в папке %1")
                                      .arg(folder_.path().string())
                                : platform::say("configurator", "Выбрано: %1")
                                      .arg(shown_[static_cast<std::size_t>(chosen_)].file.string()));
    // Compare and load need a chosen file; the folder button stays enabled.
    const bool any = chosen_ >= 0;
    window_.button("Command_compare").setEnabled(any);
    window_.button("Command_load").setEnabled(any);
}

std::vector<SettingDifference> BackupsWindow::differencesFrom(const KeptConfiguration& kept) const
{
    // The file is held in a FileWindow of its own, so the main window's settings are untouched;
    // any error from loading reaches the caller.
    FileWindow file(w_.services.loop, w_.services.clock, w_.services.regional);
    file.load(kept.file.string());
    const SettingValues inFile = settingValues(file.window()), inWindow = settingValues(w_);
    std::vector<SettingDifference> found;
    // Only settings written to the file (fileLine above 0) and not derived by the window are
    // compared, so values the window works out itself count as no difference.
    for (const editor::Setting& s : editor::catalogue())
        if (s.fileLine > 0 && !editor::derivedByWindow(s) && inFile.at(s.key) != inWindow.at(s.key))
            found.push_back(settingDifference(w_, s, inFile.at(s.key), inWindow.at(s.key)));
    return found;
}

const KeptConfiguration* BackupsWindow::chosenConfiguration()
{
    // Guards against a choice outside the list, -1 included.
    if (chosen_ < 0 || chosen_ >= static_cast<int>(shown_.size()))
        return nullptr;
    return &shown_[static_cast<std::size_t>(chosen_)];
}

void BackupsWindow::compareWithWindow()
{
    const KeptConfiguration* kept = chosenConfiguration();
    if (!kept)
        return;
    try {
        const std::vector<SettingDifference> found = differencesFrom(*kept);
        // The list stops at kListedDifferences settings, each line giving the setting, the copy's
        // value and the window's.
        const std::string listed = changeListText(
            found, platform::phrase("configurator", "%1: в копии \"%2\", в окне \"%3\""), kListedDifferences);
        // The message names the panel only for a copy taken from a panel.
        if (kept->unsent())
            tell(found.empty() ? platform::say("configurator",
                                               "Настройки, не записанные в прибор, от %1 совпадают с настройками в окне.")
                                     .arg(kept->shownTime())
                               : platform::say("configurator", "Настройки, не записанные в прибор, от %1 отличаются "
                                                               "от окна настройками (%2):\n\n%3")
                                     .arg(kept->shownTime())
                                     .arg(found.size())
                                     .arg(listed),
                 platform::MessageIcon::Information);
        else
            tell(found.empty() ? platform::say("configurator",
                                               "Копия настроек прибора %1 от %2 совпадает с настройками в окне.")
                                     .arg(kept->serial)
                                     .arg(kept->shownTime())
                               : platform::say("configurator", "Копия настроек прибора %1 от %2 отличается от окна "
                                                               "настройками (%3):\n\n%4")
                                     .arg(kept->serial)
                                     .arg(kept->shownTime())
                                     .arg(found.size())
                                     .arg(listed),
                 platform::MessageIcon::Information);
    } catch (const platform::Error& e) {
        // A file that fill could read may still fail here; the error is shown to the user instead
        // of raised.
        tell(platform::say("configurator", "Не удалось прочитать файл %1:\n%2").arg(kept->file.string()).arg(e.description()),
             platform::MessageIcon::Exclamation);
    }
}

void BackupsWindow::loadIntoWindow()
{
    const KeptConfiguration* kept = chosenConfiguration();
    if (!kept)
        return;
    const auto answer = w_.services.host.messageBox(
        platform::say("configurator", "Загрузить в окно: %1?\n\nНастройки в окне будут заменены. В прибор они "
                                      "попадут, только когда вы нажмёте \"%2\"; до тех пор отличия от прибора "
                                      "отмечены в окне.")
            .arg(described(*kept))
            .arg(platform::shownInWindow("Form1", "Записать настройки")),
        platform::shownInWindow(window_.design().name, window_.design().caption), platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    // Any answer but Yes leaves the window's settings as they are.
    if (answer != platform::MessageAnswer::Yes)
        return;
    try {
        // Reading, applying and refreshing run in this order; an error at any of them skips the
        // marks and leaves this window open.
        const std::vector<files::ConfigLine> lines = files::readConfiguration(w_, kept->file.string());
        files::applyConfiguration(w_, lines);
        files::refreshAfterLoad(w_);
        // Only a file covering every setting marks the window as holding a whole configuration; a
        // partial one leaves the flag as it was.
        if (files::coverageOf(lines).complete)
            w_.holds_configuration = true;
        w_.services.port.note("backup loaded: " + kept->file.string());
    } catch (const platform::Error& e) {
        tell(platform::say("configurator", "Не удалось загрузить файл %1:\n%2").arg(kept->file.string()).arg(e.description()),
             platform::MessageIcon::Exclamation);
        return;
    }
    // From here on, the marks compare the window with the panel, so the loaded settings that
    // differ from the panel are marked.
    marks_.referToPanel();
    window_.hide();
}

// Opens the folder through the host, as a file URL of its plain path.
void BackupsWindow::openFolder() { w_.services.host.openUrl("file://" + folder_.path().string()); }

void BackupsWindow::tell(const std::string& text, platform::MessageIcon icon)
{
    // Every message from this window is titled with this window's caption.
    w_.services.host.messageBox(text, platform::shownInWindow(window_.design().name, window_.design().caption), icon,
                                platform::MessageButtons::Ok);
}

}  // namespace configurator::app

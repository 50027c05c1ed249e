/*
 * Keeps a reference set of setting values and marks each control, grid cell and tab whose value in
 * the window differs from it. The reference comes from one of three places: the last applied panel
 * read, a whole configuration set in the window (a loaded file or factory values), or a switch
 * back to the panel. Events from reads, whole-configuration loads, language changes and edited
 * controls all end in refresh(). Edits are coalesced through refreshLater() into one pass on the
 * event loop. refresh() sets the marks and notifies `changed` only when the shown list, the
 * reading state or the reference differs, and statusText() and showList() report that last
 * notified state.
 */
#include "configurator/app/change_marks.h"

#include <map>
#include <set>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/form1_controls.h"
#include "configurator/editor/setting_controls.h"
#include "configurator/editor/setting_labels.h"
#include "image/image_compare.h"
#include "image/setting_encoder.h"
#include "platform/error.h"

namespace configurator::app {
namespace {

// The list of the message box stays readable: the settings beyond these are counted.
constexpr std::size_t kListedChanges = 40;

// Order matters: two lists holding the same differences in another order count as changed and
// cause a notification.
bool sameChanges(const std::vector<SettingDifference>& a, const std::vector<SettingDifference>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        // The names and shown values count too: they follow the language.
        if (a[i].key != b[i].key || a[i].first != b[i].first || a[i].second != b[i].second ||
            a[i].label != b[i].label || a[i].firstShown != b[i].firstShown || a[i].secondShown != b[i].secondShown)
            return false;
    return true;
}

// A value that decomposeMask rejects gives eight false cells. Compared with a valid mask, it
// therefore marks exactly the bits set on the valid side.
std::array<bool, 8> cellsOfMask(const std::string& value)
{
    try {
        return editor::decomposeMask(value);
    } catch (const platform::Error&) {
        return {};
    }
}

// Built once, on first use, from the image map: the keys of every setting the panel image stores.
const std::set<std::string>& storedSettings()
{
    static const std::set<std::string> keys = [] {
        std::set<std::string> found;
        for (const ::image::Field& f : ::image::imageMap())
            found.insert(::image::settingKey(f));
        return found;
    }();
    return keys;
}

// The settings whose stored bytes differ; nothing when either side has a
// value without a byte form.
std::optional<std::set<std::string>> storedOtherwise(const SettingValues& a, const SettingValues& b)
{
    // An encoding error on either side gives nullopt rather than a partial set. The caller then
    // falls back to comparing text.
    try {
        std::set<std::string> keys;
        for (const ::image::Field* f : ::image::differingFields(::image::encodeSettings(a), ::image::encodeSettings(b)))
            keys.insert(::image::settingKey(*f));
        return keys;
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

// The settings whose values differ. A setting the image stores is judged by
// its stored bytes where both sides have them, so that "+5" typed over "5"
// is no change: the panel holds the same either way.
std::vector<SettingDifference> differences(const editor::MainWindow& w, const SettingValues& from)
{
    std::vector<SettingDifference> found;
    const SettingValues now = settingValues(w);
    // The outer optional means "not computed yet", so both sides are encoded at most once per
    // call, and only if some stored setting differs as text. The inner nullopt means encoding
    // failed.
    std::optional<std::optional<std::set<std::string>>> stored;
    for (const editor::Setting& s : editor::catalogue()) {
        auto before = from.find(s.key);
        // A key missing from the reference compares as an empty string.
        const std::string was = before == from.end() ? std::string() : before->second;
        const std::string& is = now.at(s.key);
        // A flag the window derives changes with its setting, which is told.
        if (was == is || editor::derivedByWindow(s))
            continue;
        // Both sides hold every setting when they come from a window.
        if (storedSettings().count(s.key) && from.size() == now.size()) {
            if (!stored)
                stored = storedOtherwise(from, now);
            // If encoding worked and the bytes agree, the text difference is dropped, so "+5"
            // against "5" is skipped. If encoding failed, the text difference is kept.
            if (*stored && !(*stored)->count(s.key))
                continue;
        }
        found.push_back(settingDifference(w, s, was, is));
    }
    return found;
}

// A serial number as the window shows it, without the trailing NULs and
// blanks of its field in the panel.
std::string shownSerial(std::string serial)
{
    // Only trailing NULs and blanks go: "AB 12\0\0 " becomes "AB 12".
    while (!serial.empty() && (serial.back() == '\0' || serial.back() == ' '))
        serial.pop_back();
    return serial;
}

std::string fileNameOf(const std::string& path)
{
    // Both separators count: "C:\cfg\a.cfq" and "cfg/a.cfq" both give "a.cfq". A name without a
    // separator stays as it is.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ChangeMarks::ChangeMarks(editor::MainWindow& w, editor::Events& events, const link::Session& session)
    : w_(w), session_(session)
{
    followed_.push_back(events.readApplied.subscribe([this](const editor::ReadApplied& read) {
        if (read.result == editor::ReadResult::Applied)
            takeReference(true);
    }));
    followed_.push_back(w.wholeConfigurationSet.subscribe([this] { takeReference(false); }));
    // The settings' names and values are said anew in the new language.
    followed_.push_back(platform::sayingChanged().subscribe([this] { refresh(); }));
    observeSettingControls();
    // Every request locks the file commands and every end of one unlocks
    // them: a read that ends without a dump is seen there.
    std::weak_ptr<bool> alive = alive_;
    // The shared flag makes this observer do nothing once the object is destroyed. It refreshes
    // only when the session's reading state no longer matches the one last shown.
    w_[form1::Command_open_file].observe([this, alive] {
        if (auto on = alive.lock(); on && *on && reading() != shownReading_)
            refreshLater();
    });
}

// Queued and observing lambdas hold the flag, so after this they see false and return.
ChangeMarks::~ChangeMarks() { *alive_ = false; }

void ChangeMarks::observeSettingControls()
{
    // Several settings share one control, such as the cells of a grid, so each control gets one
    // observer.
    std::set<ui::Control*> observed;
    for (const editor::Setting& s : editor::catalogue()) {
        ui::Control& control = editor::controlOf(w_, s);
        if (!observed.insert(&control).second)
            continue;
        std::weak_ptr<bool> alive = alive_;
        control.observe([this, alive] {
            // marking_ is set while refresh() sets the marks, so changes refresh() makes itself do
            // not schedule another pass.
            if (auto on = alive.lock(); on && *on && !marking_)
                refreshLater();
        });
    }
}

void ChangeMarks::refreshLater()
{
    // A read or a load changes hundreds of controls at once: they are
    // compared once, after them.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // The lambda keeps its own copy of the flag pointer, so the check stays valid after
    // destruction. The pending flag is cleared before refresh(), so an edit made during it
    // schedules a new pass.
    w_.services.loop.callLater(0, [this, alive = alive_] {
        if (!*alive)
            return;
        refreshPending_ = false;
        refresh();
    });
}

void ChangeMarks::takeReference(bool fromPanel)
{
    // A panel read stores its values and the device serial. Later loads do not replace that
    // reference, and the file's name is taken only while no read has happened.
    if (fromPanel) {
        panelValues_ = settingValues(w_);
        referenceIs_ = {Reference::Kind::Panel, shownSerial(w_.shownDevice().serial)};
    } else if (!panelValues_) {
        // A file loaded shows its path; the factory values empty it.
        const std::string file = w_[form1::Text_file_name].text();
        referenceIs_ = file.empty() ? Reference{} : Reference{Reference::Kind::File, fileNameOf(file)};
    }
    // Once a read has been applied, the reference stays the panel values even after a file load.
    reference_ = panelValues_ ? *panelValues_ : settingValues(w_);
    refresh();
}

bool ChangeMarks::reading() const { return session_.reading(); }

void ChangeMarks::referToPanel()
{
    // Without a prior read, the reference is left as it is and only the marks are recomputed.
    if (panelValues_)
        reference_ = *panelValues_;
    refresh();
}

std::vector<SettingDifference> ChangeMarks::changes() const { return differences(w_, reference_); }

std::vector<SettingDifference> ChangeMarks::changesToPanel() const
{
    // Before any read, this falls back to the current reference.
    return differences(w_, panelValues_ ? *panelValues_ : reference_);
}

void ChangeMarks::refresh()
{
    // Nothing is marked before the window took its first configuration,
    // nor while a read empties and fills the window.
    const bool reading = this->reading();
    // An empty reference means the window has not yet taken a configuration.
    std::vector<SettingDifference> now =
        reference_.empty() || reading ? std::vector<SettingDifference>() : changes();
    std::set<ui::Control*> markedControls;
    std::map<ui::Grid*, ui::Grid::Cells> markedCells;
    ui::TabControl& tabs = w_.tabs();
    // One count per tab, one per changed setting. A grid with three changed cells adds three to
    // its tab.
    std::vector<int> perTab(static_cast<std::size_t>(tabs.count()), 0);
    for (const SettingDifference& d : now) {
        const editor::Setting& s = editor::setting(d.key);
        ui::Control& control = editor::controlOf(w_, s);
        if (s.kind == editor::ValueKind::MarkMask) {
            // Example: bits 0 and 2 set before, bits 0 and 3 now, so the cells of bits 2 and 3 are
            // marked.
            const auto was = cellsOfMask(d.first), is = cellsOfMask(d.second);
            for (int bit = 0; bit < 8; ++bit)
                if (was[static_cast<std::size_t>(bit)] != is[static_cast<std::size_t>(bit)])
                    markedCells[&w_.form1.grid(s.control)].insert(editor::maskCell(s, bit));
        } else if (s.kind == editor::ValueKind::CellText) {
            markedCells[&w_.form1.grid(s.control)].insert({s.row, s.col});
        } else {
            markedControls.insert(&control);
        }
        const int tab = control.design().tab;
        // A control whose tab index is out of range is marked but not counted.
        if (tab >= 0 && tab < tabs.count())
            ++perTab[static_cast<std::size_t>(tab)];
    }

    marking_ = true;
    std::set<ui::Control*> done;
    // Every catalogue control is visited, so controls that no longer differ are cleared. A grid
    // with no entry gets an empty cell set.
    for (const editor::Setting& s : editor::catalogue()) {
        ui::Control& control = editor::controlOf(w_, s);
        if (!done.insert(&control).second)
            continue;
        control.setChangeMarked(markedControls.count(&control) > 0);
        if (control.kind() == ui::Kind::Grid) {
            auto& grid = static_cast<ui::Grid&>(control);
            auto cells = markedCells.find(&grid);
            grid.setChangeMarkedCells(cells == markedCells.end() ? ui::Grid::Cells{} : cells->second);
        }
    }
    for (int tab = 0; tab < tabs.count(); ++tab)
        tabs.setChangeCount(tab, perTab[static_cast<std::size_t>(tab)]);
    marking_ = false;

    const bool referenceChanged =
        shownReference_.kind != referenceIs_.kind || shownReference_.name != referenceIs_.name;
    // Listeners are told only when something they show would change. Marks alone are re-applied on
    // every pass.
    if (!sameChanges(now, marked_) || reading != shownReading_ || referenceChanged) {
        marked_ = std::move(now);
        shownReading_ = reading;
        shownReference_ = referenceIs_;
        changed.notify();
    }
}

std::string ChangeMarks::statusText() const
{
    // These texts use the state last notified, not a fresh comparison.
    if (shownReading_)
        return platform::say("configurator", "Идёт чтение…");
    switch (shownReference_.kind) {
    case Reference::Kind::Panel:
        // A panel that reported no serial is named without one.
        if (!shownReference_.name.empty())
            return platform::say("configurator", "Изменено настроек: %1 (по сравнению с прибором %2)")
                .arg(marked_.size())
                .arg(shownReference_.name);
        return platform::say("configurator", "Изменено настроек: %1 (по сравнению с прибором)").arg(marked_.size());
    case Reference::Kind::File:
        return platform::say("configurator", "Изменено настроек: %1 (по сравнению с файлом %2)")
            .arg(marked_.size())
            .arg(shownReference_.name);
    case Reference::Kind::FactoryValues: break;
    }
    return platform::say("configurator", "Изменено настроек: %1 (по сравнению с заводскими настройками)")
        .arg(marked_.size());
}

void ChangeMarks::showList()
{
    // Refreshed first, so the box matches the window even if a queued refresh has not run yet.
    refresh();
    std::string text;
    if (shownReading_)
        text = platform::say("configurator", "Идёт чтение настроек из прибора: изменения будут видны, когда оно "
                                             "закончится.");
    else if (marked_.empty() && panelValues_)
        text = platform::say("configurator", "Все настройки в окне такие же, как в приборе при последнем чтении: "
                                             "запись ничего в приборе не изменит.");
    else if (marked_.empty())
        text = platform::say("configurator",
                             "Все настройки в окне такие же, как при последнем считывании из прибора, загрузке файла "
                             "или сбросе в заводские настройки.");
    else
        text = platform::say("configurator", "Изменено настроек: %1\n\n%2")
                   .arg(marked_.size())
                   .arg(changeListText(marked_, kChangedInWindow,
                                       kListedChanges));
    w_.services.host.messageBox(text, platform::shownInWindow("Form1", w_.form1.design().caption), platform::MessageIcon::Information,
                                platform::MessageButtons::Ok);
}

std::string changeListText(const std::vector<SettingDifference>& changes, const platform::Phrase& line,
                           std::size_t most)
{
    std::string text;
    // Example: with 45 changes and most = 40, forty lines are written, then "… и ещё 5". Each line
    // fills the phrase with the label and the two shown values.
    for (std::size_t i = 0; i < changes.size() && i < most; ++i) {
        const SettingDifference& d = changes[i];
        if (!text.empty())
            text += "\n";
        text += platform::say(line).arg(d.label).arg(d.firstShown).arg(d.secondShown).str();
    }
    if (changes.size() > most)
        text += "\n" + platform::say("configurator", "… и ещё %1").arg(changes.size() - most);
    return text;
}

}  // namespace configurator::app

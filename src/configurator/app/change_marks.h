#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "configurator/app/settings_diff.h"
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/link/session.h"
#include "platform/say.h"
#include "platform/signal.h"

namespace configurator::app {

// What a write would change. Once the panel's configuration is known (read
// in this session without error, a write's read-back included), the
// reference is the panel's last read: a mark means that a write changes
// the setting in the panel, and no mark that a write changes nothing there,
// whatever replaced the window's settings since (a file, the factory
// values, a backup). Before that, the reference is the configuration the
// window last took as a whole: a complete configuration file loaded, the
// factory values set, or the start-up's values. Every setting whose value
// differs from it is marked at its control (a field, check box, list, label
// or the grid cells of a mark mask or a cell), and every tab counts the
// changed settings on it. While a read runs nothing is marked.
class ChangeMarks {
public:
    // Follows the window's reads and whole configurations, and every change
    // of a setting's control; marks again once pending events have run.
    ChangeMarks(editor::MainWindow& w, editor::Events& events, const link::Session& session);
    ~ChangeMarks();
    ChangeMarks(const ChangeMarks&) = delete;
    ChangeMarks& operator=(const ChangeMarks&) = delete;

    // The settings the window holds now were read from the panel, or were
    // taken as a whole (file, factory values, start-up): they become the
    // reference unless the panel's configuration is known.
    void takeReference(bool fromPanel);
    // The panel's settings as last read become the reference again, so
    // that what the window now holds otherwise than the panel is marked
    // (a backup loaded into the window); nothing changes before a read.
    void referToPanel();

    // What the marks compare with.
    struct Reference {
        enum class Kind { FactoryValues, File, Panel };
        Kind kind = Kind::FactoryValues;
        std::string name;  // File: the file's name; Panel: its serial number (may be empty)
    };
    const Reference& reference() const { return referenceIs_; }
    // A read from the panel runs: the window holds no configuration.
    bool reading() const;

    // The settings that differ from the reference now, in the order of the
    // catalogue: first the reference's value, second the window's.
    std::vector<SettingDifference> changes() const;
    // The settings as last read from the panel, or nothing before a read.
    const std::optional<SettingValues>& panelValues() const { return panelValues_; }
    // The settings whose value in the window differs from the panel's last
    // read (from the reference when nothing was read): what a write changes.
    std::vector<SettingDifference> changesToPanel() const;

    // Marks the controls and counts on the tabs now.
    void refresh();
    // The changed settings as last marked.
    const std::vector<SettingDifference>& marked() const { return marked_; }
    // "Изменено настроек: N" and what they compare with, or "Идёт
    // чтение…", in the program's language.
    std::string statusText() const;
    // Shows the changed settings in a message box.
    void showList();
    // Told whenever the marked settings change.
    platform::Signal<> changed;

private:
    void observeSettingControls();
    void refreshLater();

    editor::MainWindow& w_;
    const link::Session& session_;
    SettingValues reference_;
    Reference referenceIs_;
    // What the status text last told.
    Reference shownReference_;
    bool shownReading_ = false;
    std::optional<SettingValues> panelValues_;
    std::vector<SettingDifference> marked_;
    bool marking_ = false;          // the marks being set notify the controls' observers too
    bool refreshPending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> followed_;
};

// One changed setting a line, worded by `line` from the setting's label
// (%1), its old value (%2) and its new one (%3); a long list is cut after
// `most` lines.
std::string changeListText(const std::vector<SettingDifference>& changes, const platform::Phrase& line,
                           std::size_t most);
// The line of a setting changed in the window since its reference.
constexpr platform::Phrase kChangedInWindow = platform::phrase("configurator", "%1: было \"%2\", стало \"%3\"");

}  // namespace configurator::app

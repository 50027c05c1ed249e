#pragma once
#include <string>
#include <vector>

#include "configurator/app/change_marks.h"
#include "configurator/app/settings_diff.h"
#include "configurator/editor/main_window.h"

namespace configurator::app {

// Before every write the user asks for, the window shows the settings that
// the write will change in the panel (by their window labels, the value the
// panel holds and the value it will hold) and asks whether to write. With
// nothing changed it says so and still lets the user write. The write gate
// asks it first.
class WritePreview {
public:
    WritePreview(editor::MainWindow& w, const ChangeMarks& marks);

    // Shows the changes and asks; true when the user writes (or is not asked).
    bool userWrites();

    // A batch run lists the changes itself and never asks.
    bool askBeforeWrite = true;

    // The question: the changes to the panel's settings as last read
    // (`panelRead` false: to the configuration the window last took whole,
    // as nothing was read from the panel).
    static std::string questionText(const std::vector<SettingDifference>& changes, bool panelRead);

private:
    editor::MainWindow& w_;
    const ChangeMarks& marks_;
};

// One line a setting that a write changes: label: в приборе "old", будет "new".
std::string writeChangeLines(const std::vector<SettingDifference>& changes, std::size_t most);

}  // namespace configurator::app

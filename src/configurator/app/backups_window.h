#pragma once
#include <vector>

#include "configurator/app/backups.h"
#include "configurator/app/settings_diff.h"
#include "configurator/editor/main_window.h"
#include "platform/translation.h"
#include "ui/window.h"

namespace configurator::app {

class ChangeMarks;

// The window of the configurations kept in the backup folder: the copies
// of the linked panel's settings made before writes (every panel's while
// no panel answers) and the settings kept unsent before automatic reads,
// newest first, with the date and time, the panel's serial number and how
// many settings differ from the main window. For the chosen one: the
// settings that differ, listed as the question before a write lists them;
// loading it into the main window, where what differs from the panel is
// then marked and goes to the panel only by "Записать настройки"; its
// folder opened by the host.
class BackupsWindow {
public:
    BackupsWindow(editor::MainWindow& w, const BackupFolder& folder, ChangeMarks& marks);

    // The texts the window shows from its table and in its grid, for its
    // translations.
    static platform::TextsToTranslate textsToTranslate(platform::EventLoop& loop);

    ui::Window& window() { return window_; }
    const std::vector<KeptConfiguration>& shown() const { return shown_; }
    // The differing settings' count of each shown configuration, -1 for a file that does not load.
    const std::vector<int>& differing() const { return differing_; }

    // Lists the kept configurations again and shows the window.
    void open();
    // Chooses a listed configuration, 0 the newest.
    void choose(int index);
    int chosen() const { return chosen_; }
    void compareWithWindow();
    void loadIntoWindow();
    void openFolder();

private:
    void fill();
    std::vector<SettingDifference> differencesFrom(const KeptConfiguration& kept) const;
    const KeptConfiguration* chosenConfiguration();
    void tell(const std::string& text, platform::MessageIcon icon);

    editor::MainWindow& w_;
    const BackupFolder& folder_;
    ChangeMarks& marks_;
    ui::Window window_;
    std::vector<KeptConfiguration> shown_;
    std::vector<int> differing_;
    int chosen_ = -1;
};

}  // namespace configurator::app

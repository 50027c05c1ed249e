#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "configurator/app/backups.h"
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/monitor/panel_follower.h"
#include "configurator/monitor/walk_test.h"
#include "platform/signal.h"
#include "summary/summary.h"

namespace configurator::app {

// "Монитор…" on the status line under the tabs: a window of its own that
// follows the linked panel (its record is kept from the program's start,
// whether the window is open or not), switches its outputs with the outputs
// command of the status grid, and runs the walk test of a handover, whose
// record goes into the summary and is kept beside the panel's backups.
class MonitorWindow {
public:
    MonitorWindow(editor::MainWindow& w, editor::Events& events, const BackupFolder& folder);
    MonitorWindow(const MonitorWindow&) = delete;
    MonitorWindow& operator=(const MonitorWindow&) = delete;

    monitor::PanelRecord& record() { return follower_.record(); }
    // Looks whether the panel has fallen silent; the view does it as it refreshes.
    void checkSilence() { follower_.checkSilence(); }

    // Names as the window has them: "Вход 1 «Dver»", "Выход 2 «Sirena»".
    std::string inputName(int input) const;
    std::string outputName(int output) const;

    // Asks the panel to switch the output over, as a tick in the status
    // grid's control column does: it goes out with the next status frame.
    // Refused with a message while no panel answers.
    void switchOutput(int output);

    // Starts the walk test over the inputs in use in the window's settings;
    // a test that ran before is replaced.
    void startWalkTest();
    const std::optional<monitor::WalkTest>& walkTest() const { return walk_; }
    // The walk test's record for the summary, once a test has started.
    std::optional<summary::Section> walkTestSection() const;
    // Keeps the record beside the panel's backups as a page of its own,
    // "<serial>-<time>-walk-test.html", the owner's alone (0600 in a 0700
    // folder); nothing before a test has started. Raises platform::Error.
    std::optional<std::filesystem::path> keepWalkTestRecord();

    // Asks for a file and saves the list of events there as CSV; a file that
    // cannot be written is told in a message. True when saved.
    bool saveEvents();

    // A frame or event taken, or the walk test changed: the view redraws.
    platform::Signal<> changed;

private:
    void take(const editor::StatusSeen& frame);
    void message(const std::string& text, platform::MessageIcon icon);
    std::string windowText(const std::string& name) const;

    editor::MainWindow& w_;
    const BackupFolder& folder_;
    monitor::PanelFollower follower_;
    std::optional<monitor::WalkTest> walk_;
    std::string serial_;
    bool linkUp_ = false;
    std::vector<platform::Subscription> followed_;
};

}  // namespace configurator::app

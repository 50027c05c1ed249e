#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "configurator/app/backups.h"
#include "configurator/editor/commands.h"
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/link/session.h"

namespace configurator::app {

class BackupsWindow;
class ChangeMarks;
class MonitorWindow;
class SafetyNet;
class SummaryWindow;
class UnwrittenEdits;
class WriteCheck;
class WritePreview;

// Commands that stand in for the configurator's own: windows that are not
// on screen keep no caption file, and tests run parts alone.
struct StandIns {
    editor::ImageTransfer* image = nullptr;
    editor::ModemStart* modem = nullptr;
    editor::CaptionFile* captions = nullptr;
};

// The configurator put together: the main window, the session with the
// panel, and the handlers of every subsystem wired to its controls and to
// one another's events. The Qt program and the tests both use it.
class Configurator {
public:
    // Automatic copies of configurations go to `backupFolder`.
    explicit Configurator(editor::Services services, std::filesystem::path backupFolder = defaultBackupFolder(),
                          StandIns standIns = {});
    ~Configurator();

    editor::MainWindow& window() { return *window_; }
    link::Session& session() { return session_; }
    editor::Events& events() { return events_; }
    // The image's own transfers, whatever stands in for them.
    editor::ImageTransfer& imageTransfer();

    // The start-up sequence of the main window, run once before it is shown.
    void start();

    SafetyNet& safetyNet();
    ChangeMarks& changeMarks();
    BackupsWindow& backupsWindow();
    WritePreview& writePreview();
    WriteCheck& writeCheck();
    SummaryWindow& summaryWindow();
    UnwrittenEdits& unwrittenEdits();
    MonitorWindow& monitorWindow();

    // Offers a serial device after "COM1:" to "COM16:" in the port list.
    void addPortChoice(const std::string& devicePath, bool select);

private:
    struct Parts;
    std::unique_ptr<editor::MainWindow> window_;
    link::Session session_;
    editor::Events events_;
    StandIns standIns_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace configurator::app

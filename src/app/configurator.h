#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/backups.h"
#include "editor/main_window.h"

namespace app {

class SafetyNet;
class WriteCheck;

// The configurator put together: the main window and the handlers of every
// subsystem wired to its controls. The Qt program and the tests both use it.
class Configurator {
public:
    // Automatic copies of configurations go to `backupFolder`.
    explicit Configurator(editor::Services services, std::filesystem::path backupFolder = defaultBackupFolder());
    ~Configurator();

    editor::MainWindow& window() { return *window_; }

    // The start-up sequence of the main window, run once before it is shown.
    void start();

    SafetyNet& safetyNet();
    WriteCheck& writeCheck();

    // Offers a serial device after "COM1:" to "COM16:" in the port list.
    void addPortChoice(const std::string& devicePath, bool select);

private:
    struct Parts;
    std::unique_ptr<editor::MainWindow> window_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace app

#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "configurator/app/backups.h"
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/files/config_writer.h"

namespace configurator::app {

// What the configurator keeps so that no configuration is lost by a write
// or a read: the settings as last read from the panel, saved to the backup
// folder before every write, and the settings prepared in the window, saved
// there before a read replaces them (the automatic read after a connect, or
// one the user asked for).
class SafetyNet {
public:
    // Follows the window's reads, acknowledged writes, saves and its
    // automatic read after a connect; a read the user asks for is asked
    // about first (UnwrittenEdits), which then calls keepUnsentBeforeRead,
    // and a write the user asks for passes the write gate, which calls
    // keepBackupBeforeWrite.
    SafetyNet(editor::MainWindow& w, editor::Events& events, BackupFolder folder);
    ~SafetyNet();
    SafetyNet(const SafetyNet&) = delete;
    SafetyNet& operator=(const SafetyNet&) = delete;

    // The settings the window holds now need no keeping (after start-up).
    void settle();

    struct Backup {
        enum class Result { Saved, NothingRead, Failed };
        Result result = Result::NothingRead;
        std::filesystem::path file;  // Saved
        std::string reason;          // Failed: what went wrong, naming the folder
    };
    // Saves the configuration last read from the panel, named by its serial number.
    Backup backupBeforeWrite();
    // Before a write the user asked for: the backup, and when it fails, the
    // user's answer whether to write without it. True when the write may go.
    bool keepBackupBeforeWrite();

    // A copy of the panel's settings was saved (the book of panels keeps it).
    platform::Signal<const std::filesystem::path&> backupSaved;

    // The window backs up on every write request and asks before writing
    // without a backup; a batch run takes its backup itself instead.
    bool backUpOnWriteRequest = true;
    // Settings prepared in the window are kept before a read replaces them.
    bool keepUnsentBeforeReads = true;

    // Before a read replaces the window's settings: settings not kept
    // anywhere are saved as unsent and the user is told where. When they
    // cannot be saved, the user who asked for the read decides whether it
    // goes on without a copy; the automatic read is held back, and the user
    // told why.
    void keepUnsentBeforeRead(editor::Go& go, editor::ReadCause cause);

    // The window holds settings changed since the last read, acknowledged
    // write, save or start-up.
    bool hasUnsentSettings() const;
    const BackupFolder& folder() const { return folder_; }
    void useFolder(BackupFolder folder) { folder_ = std::move(folder); }

private:
    struct LastRead {
        std::string serial;
        std::vector<files::ConfigEntry> entries;
    };

    void afterRead(const editor::ReadApplied& read);
    void tellLater(std::string text);

    editor::MainWindow& w_;
    BackupFolder folder_;
    std::optional<LastRead> lastRead_;
    std::vector<files::ConfigEntry> settled_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> followed_;
};

}  // namespace configurator::app

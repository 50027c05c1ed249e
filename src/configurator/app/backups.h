#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

// The folder where the configurator keeps configurations by itself: the
// panel's configuration before every write, and settings prepared in the
// window that a connect would otherwise replace. They hold owners' numbers
// and codes: the folder, and the folders made for it, are 0700, each file
// 0600, whatever the umask.
namespace configurator::app {

// $XDG_DATA_HOME, or ~/.local/share without it, then "panelsetup/backups".
std::filesystem::path defaultBackupFolder();

// "2026-12-12-141502": sorts in time order as text.
std::string timeStamp(const platform::LocalDateTime& t);

// A panel's serial number as part of a file name: letters, digits, "-" and
// "_" kept, anything else "_", trailing NULs and blanks dropped; "unknown"
// when nothing is left.
std::string serialForFileName(std::string_view serial);

// A configuration kept in the backup folder.
struct KeptConfiguration {
    std::filesystem::path file;
    std::string serial;  // as in the file name; empty for settings that never reached the panel
    std::string stamp;   // "2026-12-12-141502"
    bool unsent() const { return serial.empty(); }
    // "12.12.2026 14:15:02"
    std::string shownTime() const;
};

class BackupFolder {
public:
    static constexpr int KeptPerPanel = 50;

    // Writes a whole file or raises platform::Error (::files::replaceFile,
    // the owner's alone).
    using Writer = std::function<void(const std::string& path, std::string_view bytes)>;

    explicit BackupFolder(std::filesystem::path folder, Writer writer = {});
    const std::filesystem::path& path() const { return folder_; }

    // Saves a configuration file's bytes read from the panel as
    // "<serial>-<time stamp>.cfq", replacing the file whole, and removes that
    // panel's oldest copies beyond KeptPerPanel. Creates the folder when
    // needed. Raises platform::Error.
    std::filesystem::path savePanelCopy(std::string_view serial, const platform::LocalDateTime& t,
                                        std::string_view bytes) const;

    // Saves settings that never reached the panel as "unsent-<time stamp>.cfq".
    std::filesystem::path saveUnsent(const platform::LocalDateTime& t, std::string_view bytes) const;

    // The configurations kept, newest first: the copies of the panel whose
    // serial number is `serial` (every panel's when it is empty) and the
    // unsent settings. Files of other names are not kept configurations.
    std::vector<KeptConfiguration> kept(std::string_view serial = {}) const;

private:
    std::filesystem::path save(const std::string& name, std::string_view bytes) const;
    void removeOldCopies(const std::string& serial) const;

    std::filesystem::path folder_;
    Writer writer_;
};

}  // namespace configurator::app

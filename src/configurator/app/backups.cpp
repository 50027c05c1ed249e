/*
 * Saves configuration files into one owner-only folder, named "<panel>-<stamp>.cfq" or
 * "unsent-<stamp>.cfq", lists them back, and keeps at most KeptPerPanel copies of each panel. The
 * names hold all the state: the serial goes through serialForFileName and the time through
 * timeStamp. kept and removeOldCopies parse the same form and accept a file only when its stamp
 * passes isStamp. The bytes go through a Writer, by default ::files::replaceFile for the owner
 * alone, which a caller may replace.
 */
#include "configurator/app/backups.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "files/file_io.h"
#include "platform/private_files.h"

namespace configurator::app {
namespace {

constexpr std::string_view Extension = ".cfq";
constexpr std::size_t StampLength = 17;  // 2026-12-12-141502
constexpr std::string_view UnsentPrefix = "unsent";

bool isStamp(std::string_view s)
{
    if (s.size() != StampLength)
        return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The dashes sit at positions 4, 7 and 10 of "2026-12-12-141502"; every other position
        // must be a digit.
        bool dash = i == 4 || i == 7 || i == 10;
        if (dash ? s[i] != '-' : !std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
    }
    return true;
}

}  // namespace

std::filesystem::path defaultBackupFolder()
{
    std::filesystem::path data;
    // Only an absolute XDG_DATA_HOME counts; a relative or empty one falls through to HOME, and
    // without HOME to the temporary folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        data = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        data = std::filesystem::path(home) / ".local" / "share";
    else
        data = std::filesystem::temp_directory_path();
    return data / "panelsetup" / "backups";
}

std::string timeStamp(const platform::LocalDateTime& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::string serialForFileName(std::string_view serial)
{
    // Example: "AB 12" followed by two NULs loses them here, then its inner blank becomes "_",
    // giving "AB_12".
    while (!serial.empty() && (serial.back() == '\0' || serial.back() == ' '))
        serial.remove_suffix(1);
    std::string name;
    for (char c : serial) {
        bool kept = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        // The 0x80 bound turns every byte outside ASCII into "_", even one that the locale's
        // isalnum takes for a letter.
        name += kept && static_cast<unsigned char>(c) < 0x80 ? c : '_';
    }
    return name.empty() ? "unknown" : name;
}

BackupFolder::BackupFolder(std::filesystem::path folder, Writer writer)
    : folder_(std::move(folder)),
      writer_(writer ? std::move(writer) : Writer([](const std::string& path, std::string_view bytes) {
          ::files::replaceFile(path, bytes, ::files::Readers::OwnerOnly);
      }))
{
}

std::filesystem::path BackupFolder::savePanelCopy(std::string_view serial, const platform::LocalDateTime& t,
                                                  std::string_view bytes) const
{
    const std::string panel = serialForFileName(serial);
    std::filesystem::path file = save(panel + "-" + timeStamp(t) + std::string(Extension), bytes);
    // Pruning runs after the save, so the new copy counts among the KeptPerPanel. A failed write
    // raises before this line and removes nothing. Two saves of one panel in the same second name
    // the same file, which the writer replaces.
    removeOldCopies(panel);
    return file;
}

std::filesystem::path BackupFolder::saveUnsent(const platform::LocalDateTime& t, std::string_view bytes) const
{
    return save("unsent-" + timeStamp(t) + std::string(Extension), bytes);
}

std::filesystem::path BackupFolder::save(const std::string& name, std::string_view bytes) const
{
    platform::makePrivateFolders(folder_.string());
    std::filesystem::path file = folder_ / name;
    writer_(file.string(), bytes);
    return file;
}

// Takes the fields by position, so it expects a stamp that passed isStamp, as kept() gives.
std::string KeptConfiguration::shownTime() const
{
    // 2026-12-12-141502
    return stamp.substr(8, 2) + "." + stamp.substr(5, 2) + "." + stamp.substr(0, 4) + " " + stamp.substr(11, 2) + ":" +
           stamp.substr(13, 2) + ":" + stamp.substr(15, 2);
}

std::vector<KeptConfiguration> BackupFolder::kept(std::string_view serial) const
{
    const std::string wanted = serial.empty() ? std::string() : serialForFileName(serial);
    std::vector<KeptConfiguration> found;
    std::error_code ec;
    // A missing or unreadable folder sets ec and leaves the loop empty: the result is no
    // configurations and no error.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        // <owner>-<stamp>.cfq
        if (!name.ends_with(Extension) || name.size() < StampLength + Extension.size() + 2)
            continue;
        // Example: "ABC-2026-12-12-141502.cfq" is 25 characters long, so stampAt is 4 and the
        // owner is "ABC". The size check above requires at least one owner character and the dash.
        const std::size_t stampAt = name.size() - Extension.size() - StampLength;
        const std::string stamp = name.substr(stampAt, StampLength);
        const std::string owner = name.substr(0, stampAt - 1);
        if (name[stampAt - 1] != '-' || !isStamp(stamp) || !entry.is_regular_file(ec))
            continue;
        // Unsent settings are listed whatever `serial` asks for.
        if (owner == UnsentPrefix)
            found.push_back({entry.path(), {}, stamp});
        else if (wanted.empty() || owner == wanted)
            found.push_back({entry.path(), owner, stamp});
    }
    std::sort(found.begin(), found.end(), [](const KeptConfiguration& a, const KeptConfiguration& b) {
        // Stamps compare as text in time order; equal stamps fall back to the path, and both
        // orders are descending.
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.file > b.file;
    });
    return found;
}

void BackupFolder::removeOldCopies(const std::string& serial) const
{
    // Only names of exactly this panel's form count, so no other file of
    // the folder is ever removed.
    const std::string prefix = serial + "-";
    std::vector<std::filesystem::path> copies;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        // The exact length keeps out other panels that share the prefix: for panel "ABC",
        // "ABC-D-2026-12-12-141502.cfq" is two characters longer and is skipped.
        if (name.size() != prefix.size() + StampLength + Extension.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            !name.ends_with(Extension) || !isStamp(std::string_view(name).substr(prefix.size(), StampLength)))
            continue;
        if (entry.is_regular_file(ec))
            copies.push_back(entry.path());
    }
    if (copies.size() <= static_cast<std::size_t>(KeptPerPanel))
        return;
    // Every name shares the prefix, so path order is stamp order, oldest first. With 53 copies,
    // the first 3 remain after resize and are removed.
    std::sort(copies.begin(), copies.end());
    copies.resize(copies.size() - KeptPerPanel);
    for (const auto& old : copies)
        std::filesystem::remove(old, ec);
}

}  // namespace configurator::app

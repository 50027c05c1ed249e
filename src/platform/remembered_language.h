#pragma once
#include <optional>
#include <string>

#include "platform/language.h"

// The language the user chose in a window, kept for the next start of
// either program in a small settings file of "key=value" lines that both
// programs share.
namespace platform {

// The user's settings file: $XDG_CONFIG_HOME/panelsetup/settings, else
// ~/.config/panelsetup/settings. Empty when neither variable gives an
// absolute folder; nothing is remembered then.
std::string userSettingsFile(const char* xdgConfigHome, const char* home);

class RememberedLanguage {
public:
    explicit RememberedLanguage(std::string file) : file_(std::move(file)) {}

    // The language last remembered; nothing when none was, when the file
    // cannot be read or when it names no language the programs speak.
    std::optional<Language> language() const;
    // Remembers `language`, keeping the file's other lines, its folder made
    // when missing. A file that cannot be written throws platform::Error
    // naming it, and what was remembered before stays whole.
    void remember(Language language) const;

    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// The language a program speaks: the command line's, else the one the
// user chose in a window, else the one the system's locale asks for.
Language languageToSpeak(std::optional<Language> commandLine, std::optional<Language> remembered,
                         Language ofLocale);

}  // namespace platform

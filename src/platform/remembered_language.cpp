#include "platform/remembered_language.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/regular_file.h"

namespace platform {
namespace {

constexpr const char* kLanguageKey = "language=";
// A settings file of a few lines; anything larger is not one.
constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string userSettingsFile(const char* xdgConfigHome, const char* home)
{
    // A relative folder in either variable is ignored, as the desktop's
    // conventions ask.
    std::string folder;
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        folder = xdgConfigHome;
    else if (home && home[0] == '/')
        folder = std::string(home) + "/.config";
    else
        return {};
    return folder + "/panelsetup/settings";
}

std::optional<Language> RememberedLanguage::language() const
{
    if (file_.empty())
        return std::nullopt;
    std::string text;
    try {
        text = readRegularFile(file_, kMaxSettingsBytes);
    } catch (const Error&) {
        return std::nullopt;  // none remembered, or not readable: the locale decides
    }
    std::optional<Language> found;
    for (const std::string& line : linesOf(text))
        if (line.rfind(kLanguageKey, 0) == 0)
            found = languageOfCode(line.substr(std::string_view(kLanguageKey).size()));
    return found;
}

void RememberedLanguage::remember(Language language) const
{
    if (file_.empty())
        throw Error(errc::PathNotFound, describe(errc::PathNotFound) + ": $XDG_CONFIG_HOME, $HOME");
    std::vector<std::string> lines;
    try {
        lines = linesOf(readRegularFile(file_, kMaxSettingsBytes));
    } catch (const Error&) {
        // Nothing there yet, or nothing worth keeping: the file starts anew.
    }
    std::string text;
    for (const std::string& line : lines)
        if (!line.empty() && line.rfind(kLanguageKey, 0) != 0)
            text += line + "\n";
    text += kLanguageKey + std::string(languageCode(language)) + "\n";

    const std::filesystem::path path(file_);
    std::error_code made;
    std::filesystem::create_directories(path.parent_path(), made);
    checkReplaceable(file_);
    // Written beside and put in place whole, so a failed write leaves the
    // file as it was.
    const std::string written = file_ + ".new";
    std::FILE* out = std::fopen(written.c_str(), "wb");
    if (!out)
        throw fileError(errno, file_);
    const bool whole = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const int writeErrno = errno;
    if (std::fclose(out) != 0 || !whole) {
        const int e = whole ? errno : writeErrno;
        std::remove(written.c_str());
        throw fileError(e, file_);
    }
    if (std::rename(written.c_str(), file_.c_str()) != 0) {
        const int e = errno;
        std::remove(written.c_str());
        throw fileError(e, file_);
    }
}

Language languageToSpeak(std::optional<Language> commandLine, std::optional<Language> remembered, Language ofLocale)
{
    if (commandLine)
        return *commandLine;
    if (remembered)
        return *remembered;
    return ofLocale;
}

}  // namespace platform

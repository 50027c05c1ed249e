#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window.h"

// Caption files: a few header lines, then one line per renameable text,
// key TAB caption, in Windows-1251 with CR LF line ends. Each program has
// its own file name, header wording and table of keys; reading and writing
// the lines is the same for both.
namespace files {

// The most a caption file may hold: a written one has some 5 KB.
inline constexpr std::uintmax_t kMaxCaptionFileBytes = 256 * 1024;

// One text of a window that a caption file can change.
struct CaptionEntry {
    enum class Target { WindowTitle, ButtonCaption, CheckCaption, LabelCaption, ListEntry, GridCell, Held };
    std::string key;
    Target target;
    std::string control;       // the control, or for Held the name of the held text
    int index = 0;             // list entry, grid row, or number of the held text
    int col = 0;               // grid column
    int defaultSelection = 0;  // list: the entry selected after a change
};

struct CaptionTable {
    std::string fileName;             // in the working directory
    std::vector<std::string> header;  // lines before the entries, UTF-8
    std::vector<CaptionEntry> entries;
};

// The header both programs write: a line of 100 asterisks, then the two
// explanation lines (Russian and English) between comment lines, the
// asterisks again and an empty line; 8 lines in all.
std::vector<std::string> captionHeader(const std::string& russian, const std::string& english);

// The whole file: header, then each entry as key TAB current text.
std::string captionFileText(const CaptionTable& table, const std::function<std::string(const CaptionEntry&)>& current);
// Hands every line whose key (the text before the first TAB, compared
// exactly) is one of the table's entries to `apply` with its caption (all
// after that TAB, further TABs included); other lines are passed over.
void applyCaptionText(const CaptionTable& table, std::string_view bytes,
                      const std::function<void(const CaptionEntry&, const std::string&)>& apply);

// Reads the file and applies it; a missing file raises platform::Error 53,
// anything but a regular file of at most kMaxCaptionFileBytes is refused.
void readCaptionFile(const CaptionTable& table,
                     const std::function<void(const CaptionEntry&, const std::string&)>& apply);
// Replaces the file with the current texts; a failed write keeps the old file.
void writeCaptionFile(const CaptionTable& table, const std::function<std::string(const CaptionEntry&)>& current);

// Window title, button, check box and label captions, list entries and grid
// cells of a window; Held texts are the program's own business.
void applyToWindow(ui::Window& window, const CaptionEntry& entry, const std::string& caption);
std::string currentOf(const ui::Window& window, const CaptionEntry& entry);

}  // namespace files

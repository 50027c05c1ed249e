/*
 * Caption files driven by a table: a CaptionTable supplies the header, the entries and the file
 * name, and callers pass how to read or set each entry. applyToWindow and currentOf are the
 * ready-made callbacks for a ui::Window. Writing and reading use the same format: key, tab and
 * caption lines in CP1251.
 */
#include "files/caption_table.h"

#include <unordered_map>

#include "files/file_io.h"
#include "platform/cp1251.h"
#include "platform/regular_file.h"

namespace files {

std::vector<std::string> captionHeader(const std::string& russian, const std::string& english)
{
    // Eight lines: a line of stars, blank comment lines around the two texts, another line of
    // stars and an empty line.
    const std::string stars = "//" + std::string(100, '*');
    return {stars, "//", "//    " + russian, "//", "//    " + english, "//", stars, ""};
}

std::string captionFileText(const CaptionTable& table, const std::function<std::string(const CaptionEntry&)>& current)
{
    std::string bytes;
    for (const std::string& line : table.header)
        bytes += platform::cp1251::fromUtf8(line) + "\r\n";
    for (const CaptionEntry& e : table.entries)
        bytes += platform::cp1251::fromUtf8(e.key) + '\t' + platform::cp1251::fromUtf8(current(e)) + "\r\n";
    return bytes;
}

void applyCaptionText(const CaptionTable& table, std::string_view bytes,
                      const std::function<void(const CaptionEntry&, const std::string&)>& apply)
{
    // Rebuilt on each call; the views point into table.entries and stay valid while the table
    // does. On a repeated key, the first entry wins.
    std::unordered_map<std::string_view, const CaptionEntry*> byKey;
    for (const CaptionEntry& e : table.entries)
        byKey.emplace(e.key, &e);
    const std::string text = textOfFile(bytes);
    for (std::string_view line : splitLines(text)) {
        auto tab = line.find('\t');
        // Lines without a tab and keys not in the table are skipped; the caption is everything
        // after the first tab.
        if (tab == std::string::npos)
            continue;
        auto it = byKey.find(line.substr(0, tab));
        if (it != byKey.end())
            apply(*it->second, std::string(line.substr(tab + 1)));
    }
}

void readCaptionFile(const CaptionTable& table,
                     const std::function<void(const CaptionEntry&, const std::string&)>& apply)
{
    applyCaptionText(table, platform::readRegularFile(table.fileName, kMaxCaptionFileBytes), apply);
}

void writeCaptionFile(const CaptionTable& table, const std::function<std::string(const CaptionEntry&)>& current)
{
    replaceFile(table.fileName, captionFileText(table, current), Readers::AsUmaskAllows);
}

void applyToWindow(ui::Window& window, const CaptionEntry& e, const std::string& caption)
{
    using Target = CaptionEntry::Target;
    switch (e.target) {
    case Target::WindowTitle: window.setCaption(caption); return;
    case Target::ButtonCaption: window.button(e.control).setCaption(caption); return;
    case Target::CheckCaption: window.check(e.control).setCaption(caption); return;
    case Target::LabelCaption: window.label(e.control).setCaption(caption); return;
    case Target::GridCell: window.grid(e.control).setCell(e.index, e.col, caption); return;
    case Target::ListEntry: {
        ui::List& list = window.list(e.control);
        list.setItem(e.index, caption);
        // Each applied list item also selects the entry's default, so applying a file resets the
        // selection of every list it names.
        list.setListIndex(e.defaultSelection);
        return;
    }
    // Held entries touch no control, and currentOf gives them an empty caption.
    case Target::Held: return;
    }
}

std::string currentOf(const ui::Window& window, const CaptionEntry& e)
{
    using Target = CaptionEntry::Target;
    switch (e.target) {
    case Target::WindowTitle: return window.caption();
    case Target::ButtonCaption: return window.button(e.control).caption();
    case Target::CheckCaption: return window.check(e.control).caption();
    case Target::LabelCaption: return window.label(e.control).caption();
    case Target::GridCell: return window.grid(e.control).cell(e.index, e.col);
    case Target::ListEntry: return window.list(e.control).item(e.index);
    case Target::Held: return {};
    }
    return {};
}

}  // namespace files

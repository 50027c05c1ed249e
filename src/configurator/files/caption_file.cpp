/*
 * Builds one fixed table of caption entries and connects it to the generic caption-file reader and
 * writer. The entries cover the window title, button and check captions, list entries and grid
 * cells. Writing walks the entries in table order and takes each current text from the window.
 * Reading hands each matched line to apply, which sends entries of the three output mode lists
 * through save_temp_out and all others straight to the window.
 */
#include "configurator/files/caption_file.h"

#include "files/file_io.h"

namespace configurator::files {

using namespace ::files;
namespace {

using Target = CaptionEntry::Target;

std::vector<CaptionEntry> build()
{
    std::vector<CaptionEntry> all;
    auto caption = [&](std::string key, Target target, std::string control) {
        all.push_back({std::move(key), target, std::move(control)});
    };
    // Each list entry carries its list's default selection, so writing and loading can put the
    // list back on it. Together with the other rows these make 6 + 55 + 24 = 85 entries.
    auto listEntries = [&](const std::string& list, int count, int defaultSelection) {
        for (int i = 0; i < count; ++i)
            all.push_back({"Form1." + list + ".Text" + std::to_string(i), Target::ListEntry, list, i, 0,
                           defaultSelection});
    };
    auto gridCells = [&](const std::string& grid, int firstRow, int lastRow, int col) {
        for (int r = firstRow; r <= lastRow; ++r)
            all.push_back({"Form1." + grid + ".Row = " + std::to_string(r), Target::GridCell, grid, r, col});
    };

    caption("Form1.Caption", Target::WindowTitle, "");
    caption("Form1.Cmd(0).Caption", Target::ButtonCaption, "Cmd(0)");
    caption("Form1.Cmd_atd.Caption", Target::ButtonCaption, "Cmd_atd");
    caption("Form1.Cmd_ath.Caption", Target::ButtonCaption, "Cmd_ath");
    caption("Form1.Check_csd_mode.Caption", Target::CheckCaption, "Check_csd_mode");
    caption("Command_send_sms.Caption", Target::ButtonCaption, "Command_send_sms");
    listEntries("Combo_sms", 3, 0);
    listEntries("Combo_del_alarm", 2, 0);
    listEntries("Combo_del_oxrana", 2, 0);
    listEntries("Combo_mic", 3, 1);
    gridCells("MSFlexGrid_gprs_label", 0, 4, 0);
    listEntries("Combo_out1", 15, 1);
    listEntries("Combo_out2", 15, 0);
    listEntries("Combo_out3", 15, 5);
    gridCells("MSFlexGrid_pins", 2, 11, 1);
    for (const char* grid : {"MSFlexGrid_input_oxr", "MSFlexGrid_sms_oxr", "MSFlexGrid_dtmf_oxr"})
        gridCells(grid, 0, 2, 0);
    return all;
}

// "Combo_out1" to "Combo_out3" give 1 to 3; 0 marks any other list.
int outputOf(const std::string& list)
{
    for (int n = 1; n <= 3; ++n)
        if (list == "Combo_out" + std::to_string(n))
            return n;
    return 0;
}

void apply(editor::MainWindow& w, const CaptionEntry& e, const std::string& text)
{
    if (e.target == Target::ListEntry)
        if (int n = outputOf(e.control)) {
            save_temp_out(w, n, text, e.index);
            return;
        }
    applyToWindow(w.form1, e, text);
}

}  // namespace

const CaptionTable& captionTable()
{
    // As a function-local static, the table is built on the first call only and shared by every
    // caller.
    static const CaptionTable table{
        kCaptionFileName,
        captionHeader("Можно изменять подписи элементов конфигуратора на свое усмотрение (пользовательский текст "
                      "после табуляции)",
                      "You can change configurator element's label by yourself (text after TAB)"),
        build()};
    return table;
}

const std::vector<CaptionEntry>& captionEntries() { return captionTable().entries; }

std::string captionFileText(editor::MainWindow& w)
{
    // Each list ends on its default entry once its last entry has been read.
    const CaptionEntry* previous = nullptr;
    auto settleList = [&](const CaptionEntry* e) {
        if (e && e->target == Target::ListEntry)
            w.list(e->control).setListIndex(e->defaultSelection);
    };
    std::string bytes = ::files::captionFileText(captionTable(), [&](const CaptionEntry& e) {
        // A list is settled once the walk moves on to another control, after all its entries have
        // been read. The last control is settled after the walk. settleList passes over grid cells
        // and captions.
        if (previous && previous->control != e.control)
            settleList(previous);
        previous = &e;
        return currentOf(w.form1, e);
    });
    settleList(previous);
    return bytes;
}

void applyCaptionFile(editor::MainWindow& w, std::string_view bytes)
{
    applyCaptionText(captionTable(), bytes, [&](const CaptionEntry& e, const std::string& text) { apply(w, e, text); });
}

void load_c_file(editor::MainWindow& w)
{
    readCaptionFile(captionTable(), [&](const CaptionEntry& e, const std::string& text) { apply(w, e, text); });
    // Lets the window handle the events that the new captions and selections raised.
    w.services.loop.processEvents();
}

void save_c_file(editor::MainWindow& w) { replaceFile(kCaptionFileName, captionFileText(w), Readers::AsUmaskAllows); }

void save_temp_out(editor::MainWindow& w, int output, const std::string& text, int index)
{
    // Indexed by output - 1, so output must be 1 to 3. The values match the defaults that build
    // gives Combo_out1 to Combo_out3.
    static const int kDefaultMode[] = {1, 0, 5};
    ui::List& list = w[form1::Combo_outN(output)];
    std::vector<std::string> entries = list.items();
    // An index outside the list leaves the entries as they were, but the list is still refilled
    // and set back to its default mode.
    if (index >= 0 && index < static_cast<int>(entries.size()))
        entries[static_cast<std::size_t>(index)] = text;
    list.setItems(std::move(entries));
    list.setListIndex(kDefaultMode[output - 1]);
}

}  // namespace configurator::files

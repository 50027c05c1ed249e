/*
 * Builds the loader's caption table once and reads or writes its file through it. An entry either
 * names a window control, whose caption it sets or reads, or is a held text. A held text is an
 * element of the window's upload or modem text list, picked by its 1-based index. readCaptions
 * applies each caption as the file gives it, and writeCaptions asks each entry for its current
 * text.
 */
#include "loader/captions.h"

namespace loader {
namespace {

using files::CaptionEntry;
using Target = CaptionEntry::Target;

std::vector<CaptionEntry> entries()
{
    std::vector<CaptionEntry> all;
    auto control = [&](std::string key, Target target, std::string name) {
        all.push_back({std::move(key), target, std::move(name)});
    };
    auto held = [&](std::string key, std::string group, int number) {
        all.push_back({std::move(key), Target::Held, std::move(group), number});
    };
    control("Form1.Caption", Target::WindowTitle, "");
    control("Form1.Cmd(0).Caption", Target::ButtonCaption, "Cmd(0)");
    control("Form1.Cmd_atd.Caption", Target::ButtonCaption, "Cmd_atd");
    control("Form1.Cmd_ath.Caption", Target::ButtonCaption, "Cmd_ath");
    control("Form1.Check_csd_mode.Caption", Target::CheckCaption, "Check_csd_mode");
    for (int n = 1; n <= 4; ++n)
        held("Form1.Command_open_file.Caption" + std::to_string(n), "upload", n);
    control("Command_send_sms.Caption", Target::ButtonCaption, "Command_send_sms");
    control("Form1.Label_vyr_ph.Caption", Target::LabelCaption, "Label_vyr_ph");
    control("Form1.Label5.Caption", Target::LabelCaption, "Label5");
    control("Form1.Label6.Caption", Target::LabelCaption, "Label6");
    control("Form1.Cmd(1).Caption", Target::ButtonCaption, "Cmd(1)");
    for (int n = 1; n <= 3; ++n)
        held("Form1.Label_modem_problem.Caption" + std::to_string(n), "modem", n);
    return all;
}

// The group name picks the list and index minus one picks the element, so entry 1 is element 0;
// at() throws on an index past the list's end.
std::string& heldText(LoaderWindow& w, const CaptionEntry& e)
{
    return e.control == "upload" ? w.texts.upload.at(static_cast<std::size_t>(e.index - 1))
                                 : w.texts.modem.at(static_cast<std::size_t>(e.index - 1));
}

}  // namespace

const files::CaptionTable& captionTable()
{
    // Built on the first call only, as a function-local static, and shared by reading and writing.
    static const files::CaptionTable table{
        CaptionFileName,
        files::captionHeader(
            "Можно изменять подписи элементов формы \"\"Загрузчика ПО\"\" на свое усмотрение (пользовательский "
            "текст после табуляции)",
            "You can change \"\"ZODE-DIZADE\"\" element's lebel by yourself (text after TAB)"),
        entries()};
    return table;
}

void readCaptions(LoaderWindow& w)
{
    files::readCaptionFile(captionTable(), [&](const CaptionEntry& e, const std::string& caption) {
        if (e.target != Target::Held) {
            files::applyToWindow(w.form1, e, caption);
            return;
        }
        heldText(w, e) = caption;
        // The idle text shows at once.
        if (e.control == "upload" && e.index == 1)
            w.uploadButton().setCaption(caption);
    });
    // Handles pending events so that the new captions are drawn before readCaptions returns.
    w.services.loop.processEvents();
}

void writeCaptions(LoaderWindow& w)
{
    files::writeCaptionFile(captionTable(), [&](const CaptionEntry& e) {
        // A held entry writes back the text it holds now, which reading may have replaced; any
        // other entry writes the control's caption as it stands.
        return e.target == Target::Held ? heldText(w, e) : files::currentOf(w.form1, e);
    });
}

}  // namespace loader

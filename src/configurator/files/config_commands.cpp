#include "configurator/files/config_commands.h"

#include "configurator/editor/form1_controls.h"
#include "configurator/files/config_reader.h"
#include "configurator/files/config_writer.h"
#include "files/file_io.h"
#include "platform/error.h"
#include "platform/say.h"

namespace configurator::files {

using namespace ::files;
namespace {

// The program's title: the window's design caption, as the window shows it.
std::string programTitle(const editor::MainWindow& w)
{
    return platform::shownInWindow("Form1", w.form1.design().caption);
}

void showError(editor::MainWindow& w, const std::string& text)
{
    w.services.host.messageBox(text, programTitle(w), platform::MessageIcon::None, platform::MessageButtons::Ok);
}

// The chosen path; raises the dialog's cancel error when there is none.
std::string askForFile(editor::MainWindow& w, const platform::Phrase& title, std::string initialName, bool forSaving)
{
    platform::FileDialogRequest request;
    request.title = platform::say(title);
    request.filter = kConfigFilter;
    request.initialName = std::move(initialName);
    request.mustExist = !forSaving;
    request.forSaving = forSaving;
    auto path = w.services.host.fileDialog(request);
    if (!path)
        throw platform::Error(platform::errc::DialogCancelled);
    return *path;
}

void showChosenPath(editor::MainWindow& w, const std::string& path)
{
    ui::TextField& field = w[form1::Text_file_name];
    field.setText(path);
    field.selectAll();
}

// Whether the file may replace the window's settings: the user is asked
// when the window would lose settings not written to the panel.
bool mayReplaceSettings(editor::MainWindow& w, const std::string& path)
{
    std::string lost;
    w.beforeReplacingSettings.notify(lost);
    if (lost.empty())
        return true;
    const auto answer = w.services.host.messageBox(
        lost + "\n\n" + platform::say("configurator", "Заменить настройки в окне настройками из файла\n%1?").arg(path),
        programTitle(w), platform::MessageIcon::Question, platform::MessageButtons::YesNoDefaultNo);
    return answer == platform::MessageAnswer::Yes;
}

}  // namespace

std::string withConfigExtension(const std::string& path)
{
    std::size_t nameStart = path.find_last_of('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    std::size_t dot = path.rfind('.');
    // A dot that starts the name (a hidden file) or ends it is no extension.
    bool hasExtension = dot != std::string::npos && dot > nameStart && dot + 1 < path.size();
    // A name that stands for something already is the one the user chose
    // (and the dialog asked about replacing): it is saved to as it is, or
    // refused when it is a device, a pipe or a folder.
    if (hasExtension || nameStart == path.size() || fileExists(path))
        return path;
    std::string withExtension = path;
    if (withExtension.back() == '.')
        withExtension.pop_back();
    return withExtension + kConfigExtension;
}

bool saveConfigurationFile(editor::MainWindow& w, const platform::Signal<>& told)
{
    w.work_with_file = true;
    w[form1::Label_ok].setCaption("");
    clampLowBattery(w);
    bool saved = false;
    try {
        std::string path = askForFile(w, kSaveTitle, proposedFileName(w), true);
        if (!path.empty()) {
            path = withConfigExtension(path);
            showChosenPath(w, path);
            replaceFile(path, encodeConfiguration(configurationEntries(w)), Readers::OwnerOnly);
            saved = true;
            w.services.port.note("configuration saved to " + path);
            told.notify();
        }
    } catch (const platform::Error& e) {
        showError(w, e.description());
        w.work_with_file = false;
        return false;
    }
    w.services.loop.processEvents();
    w.work_with_file = false;
    return saved;
}

void openConfigurationFile(editor::MainWindow& w)
{
    w.work_with_file = true;
    w[form1::Label_ok].setCaption("");
    std::vector<ConfigLine> lines;
    bool complete = false;
    try {
        std::string path = askForFile(w, kOpenTitle, {}, false);
        if (!path.empty()) {
            // A file that is refused leaves the window as it was, its file
            // name included.
            lines = readConfiguration(w, path);
            if (!mayReplaceSettings(w, path)) {
                w.work_with_file = false;
                return;
            }
            showChosenPath(w, path);
            applyConfiguration(w, lines);
            w.services.port.note("configuration file loaded: " + path);
            w.configurationFileLoaded.notify(path);
            complete = coverageOf(lines).complete;
            if (complete)
                w.holds_configuration = true;
        }
    } catch (const platform::Error& e) {
        showError(w, e.description());
        w.work_with_file = false;
        return;
    }
    w.work_with_file = false;
    refreshAfterLoad(w);
    if (complete)
        w.wholeConfigurationSet.notify();
    w.services.loop.processEvents();
    const std::vector<ReplacedValue> replaced = replacedValues(w, lines);
    if (!replaced.empty())
        w.services.host.messageBox(replacedValuesText(replaced), programTitle(w), platform::MessageIcon::Information,
                                   platform::MessageButtons::Ok);
}

std::string replacedValuesText(const std::vector<ReplacedValue>& replaced)
{
    constexpr std::size_t MostShown = 20;
    std::string text = platform::say("configurator", "Файл загружен, но значения этих настроек заменены допустимыми:");
    for (std::size_t i = 0; i < replaced.size() && i < MostShown; ++i) {
        const ReplacedValue& r = replaced[i];
        text += "\n" + platform::say("configurator", "«%1»: в файле \"%2\", теперь \"%3\"")
                           .arg(r.label)
                           .arg(r.inFile)
                           .arg(r.held);
    }
    if (replaced.size() > MostShown)
        text += "\n" + platform::say("configurator", "… и ещё %1").arg(replaced.size() - MostShown);
    return text;
}

}  // namespace configurator::files

/*
 * Loads a configuration file into a configurator that is never shown and never linked. Parts
 * builds a Configurator over an unconnected port, a host that declines every dialog, and no
 * caption file; the constructor runs its start-up, so load() applies the file over the start-up's
 * settings.
 */
#include "configurator/app/file_window.h"

#include "configurator/app/configurator.h"
#include "configurator/files/config_reader.h"
#include "configurator/files/file_commands.h"
#include "platform/error.h"
#include "platform/unconnected_port.h"

namespace configurator::app {
namespace {

// Messages and dialogs of the unseen window, which loads no logo.
class QuietHost : public platform::Host {
public:
    platform::MessageAnswer messageBox(const std::string&, const std::string&, platform::MessageIcon,
                                       platform::MessageButtons buttons) override
    {
        // Any yes-or-no question is answered No, every other message box Ok, so unattended prompts
        // take the declining path.
        return platform::asksYesOrNo(buttons) ? platform::MessageAnswer::No : platform::MessageAnswer::Ok;
    }
    // Every file dialog is cancelled, as though the user closed it.
    std::optional<std::string> fileDialog(const platform::FileDialogRequest&) override { return std::nullopt; }
    void openUrl(const std::string&) override {}
    void quit() override {}
    bool onScreen() const override { return false; }
};

}  // namespace

struct FileWindow::Parts {
    // port, host and noCaptionFile are declared before configurator, so they exist when it takes
    // references to them and outlive it.
    Parts(platform::EventLoop& loop, platform::Clock& clock, platform::Regional& regional)
        : configurator(editor::Services{loop, port, host, clock, regional}, defaultBackupFolder(),
                       {.captions = &noCaptionFile})
    {
    }
    platform::UnconnectedPort port;
    QuietHost host;
    // The caption file belongs to the window on screen.
    files::NoCaptionFile noCaptionFile;
    Configurator configurator;
};

FileWindow::FileWindow(platform::EventLoop& loop, platform::Clock& clock, platform::Regional& regional)
    : parts_(std::make_unique<Parts>(loop, clock, regional))
{
    // The start-up runs once here, so every load starts from the values it set.
    parts_->configurator.start();
}

FileWindow::~FileWindow() = default;

editor::MainWindow& FileWindow::window() { return parts_->configurator.window(); }

void FileWindow::load(const std::string& path)
{
    editor::MainWindow& w = window();
    // Reading comes first: a file that readConfiguration refuses throws before applyConfiguration
    // changes the window.
    const std::vector<files::ConfigLine> lines = files::readConfiguration(w, path);
    files::applyConfiguration(w, lines);
    // Runs the refreshes a load from the window triggers, so the window ends as after opening the
    // file there.
    files::refreshAfterLoad(w);
}

}  // namespace configurator::app

/*
 * Assembles the configurator: it makes the main window, lets the editor wire its grids, output
 * modes, validation and check boxes, then builds the link, CSD tab, status display, poll cycle,
 * output control, safety net and write check on that window. It finally wires the image, files,
 * terminal view, safety net and write check. Each wire step wraps the handlers already set on the
 * window, so the order of the steps decides which wrapper runs outermost.
 */
#include "app/configurator.h"

#include "app/safety_net.h"
#include "app/write_check.h"
#include "editor/procedures.h"
#include "editor/start_up.h"
#include "files/wire.h"
#include "image/wiring.h"
#include "link/output_control.h"
#include "link/poll_cycle.h"
#include "link/port_buttons.h"
#include "link/port_link.h"
#include "link/status_display.h"
#include "modem/csd_tab.h"
#include "modem/terminal_view.h"

namespace app {

struct Configurator::Parts {
    // Members are initialised in declaration order, not in this list's order, so port must stay
    // above csd, and csd and display above cycle, because their constructors take from them.
    Parts(editor::MainWindow& w, std::filesystem::path backupFolder)
        : port(w), csd(w, port.line()), display(w), cycle(w, csd.panelLine(), display, port.status()), outputs(w),
          net(w, BackupFolder(std::move(backupFolder))), check(w)
    {
    }

    devlink::PortLink port;
    // What goes to the panel passes the CSD tab, which stops it once a call is down.
    modem::CsdTab csd;
    devlink::StatusDisplay display;
    devlink::PollCycle cycle;
    devlink::OutputControl outputs;
    SafetyNet net;
    WriteCheck check;
};


Configurator::Configurator(editor::Services services, std::filesystem::path backupFolder)
    : window_(std::make_unique<editor::MainWindow>(services))
{
    editor::MainWindow& w = *window_;
    editor::wireGrids(w);
    editor::wireOutputModes(w);
    editor::wireValidation(w);
    editor::wireCheckBoxes(w);
    // The link hooks its own controls, the output column of the status grid among them.
    parts_ = std::make_unique<Parts>(w, std::move(backupFolder));
    image::wire(w, parts_->csd.panelLine());
    files::wire(w);
    modem::wireTerminalView(w);
    // The write check wraps the handlers the safety net has already wrapped, so it goes last.
    parts_->net.wire();
    parts_->check.wire();
}

// Defined here, where Parts is complete, so that the unique_ptr<Parts> can destroy it.
Configurator::~Configurator() = default;

void Configurator::start()
{
    editor::start_up_with_failure_path(*window_, files::captionFileExists());
    // The window's configuration after start-up becomes the baseline against which unsent settings
    // are judged.
    parts_->net.settle();
}

SafetyNet& Configurator::safetyNet() { return parts_->net; }

WriteCheck& Configurator::writeCheck() { return parts_->check; }

void Configurator::addPortChoice(const std::string& devicePath, bool select)
{
    devlink::addPortChoice(window_->form1, devicePath, select);
}

}  // namespace app

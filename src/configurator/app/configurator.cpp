/*
 * Builds the whole configurator and hands out its parts. The constructor creates the main window,
 * wires the editor's grid, output-mode, validation and check-box reactions, then constructs Parts,
 * which holds every subsystem and ties them to the window, the session, the events and one
 * another. The port gets ModemStartOnceBuilt as its modem start, and that forwarder is pointed at
 * the CSD tab only once the tab exists. start() runs the window's start-up with a caption file,
 * settles the safety net and makes the start-up's values the change marks' reference; the
 * accessors return members of Parts.
 */
#include "configurator/app/configurator.h"

#include "configurator/app/backups_window.h"
#include "configurator/app/change_marks.h"
#include "configurator/app/monitor_window.h"
#include "configurator/app/safety_net.h"
#include "configurator/app/summary_window.h"
#include "configurator/app/unwritten_edits.h"
#include "configurator/app/write_check.h"
#include "configurator/app/write_gate.h"
#include "configurator/app/write_preview.h"
#include "configurator/editor/procedures.h"
#include "configurator/editor/start_up.h"
#include "configurator/files/file_commands.h"
#include "configurator/image/image_transfer.h"
#include "configurator/link/output_control.h"
#include "configurator/link/poll_cycle.h"
#include "configurator/link/port_link.h"
#include "configurator/link/status_display.h"
#include "configurator/modem/csd_tab.h"
#include "configurator/modem/terminal_view.h"
#include "link/port_buttons.h"

namespace configurator::app {
namespace {

// The port starts the modem through the CSD tab, which is built after the
// port because it speaks through the port's line.
class ModemStartOnceBuilt : public editor::ModemStart {
public:
    // Valid only once target is set; the Parts constructor sets it to the CSD tab right after
    // building it, so the port can hold this object before the tab exists.
    void modem_start() override { target->modem_start(); }
    editor::ModemStart* target = nullptr;
};

}  // namespace

struct Configurator::Parts {
    // Members are built in declaration order, not the order of this list, so each part may only
    // use parts declared above it: csd takes port.line() and port.status(), cycle takes
    // csd.panelLine(), display and requests, preview takes marks, and writeGate takes preview and
    // net.
    Parts(editor::MainWindow& w, link::Session& session, editor::Events& events,
          std::filesystem::path backupFolder, const StandIns& standIns)
        : files(w, events.configurationSaved), captions(w),
          port(w, session, events, files, standIns.modem ? *standIns.modem : modemStart),
          csd(w, session, events, port.line(), port.status()), image(w, csd.panelLine()), display(w),
          requests(w, session, events, csd.panelLine()),
          cycle(w, session, events, standIns.image ? *standIns.image : image, csd.panelLine(), display, port.status(),
                requests),
          outputs(w, session), marks(w, events, session), preview(w, marks),
          net(w, events, BackupFolder(std::move(backupFolder))), writeGate(events, preview, net),
          check(w, session, events),
          edits(w, events, marks, net), backups(w, net.folder(), marks), summary(w, events, marks, session),
          monitor(w, events, net.folder())
    {
        // From here on the port's modem starts reach the CSD tab; a modem given in StandIns
        // bypasses this forwarder entirely.
        modemStart.target = &csd;
        // Asked each time the summary is built; the monitor's walk-test section is added only when
        // walkTestSection returns one, so the result may be empty. The lambda captures this and is
        // valid while Parts lives.
        summary.moreSections = [this] {
            std::vector<summary::Section> sections;
            if (auto walk = monitor.walkTestSection())
                sections.push_back(std::move(*walk));
            return sections;
        };
    }

    // Declared first so its address can be handed to port before csd is built.
    ModemStartOnceBuilt modemStart;
    files::ConfigurationFiles files;
    files::CaptionFiles captions;
    link::PortLink port;
    // What goes to the panel passes the CSD tab, which stops it once a call is down.
    modem::CsdTab csd;
    image::Transfer image;
    link::StatusDisplay display;
    link::RequestButtons requests;
    link::PollCycle cycle;
    link::OutputControl outputs;
    // Built before preview, edits, backups and summary, which each take it by reference.
    ChangeMarks marks;
    WritePreview preview;
    SafetyNet net;
    WriteGate writeGate;
    WriteCheck check;
    UnwrittenEdits edits;
    BackupsWindow backups;
    SummaryWindow summary;
    MonitorWindow monitor;
};

// window_ comes before session_, events_ and parts_ in the class, so it is built first and
// destroyed last; parts_ is destroyed first, before the window, session and events its parts refer
// to.
Configurator::Configurator(editor::Services services, std::filesystem::path backupFolder, StandIns standIns)
    : window_(std::make_unique<editor::MainWindow>(services)), standIns_(standIns)
{
    editor::MainWindow& w = *window_;
    // The editor's own reactions are wired before any part subscribes to the window's controls.
    editor::wireGrids(w);
    editor::wireOutputModes(w);
    editor::wireValidation(w);
    editor::wireCheckBoxes(w);
    // The link hooks its own controls, the output column of the status grid among them.
    parts_ = std::make_unique<Parts>(w, session_, events_, std::move(backupFolder), standIns_);
    // The terminal view is wired only after every part has hooked its controls.
    modem::wireTerminalView(w);
}

Configurator::~Configurator() = default;

editor::ImageTransfer& Configurator::imageTransfer() { return parts_->image; }

void Configurator::start()
{
    // A caption file given in StandIns is preferred over the part's own, as for windows that keep
    // no caption file.
    editor::CaptionFile& captions = standIns_.captions ? *standIns_.captions : parts_->captions;
    // Commands still queued in the session are dropped before the start-up sequence runs.
    session_.forgetPendingCommands();
    editor::start_up_with_failure_path(*window_, captions, files::captionFileExists());
    parts_->net.settle();
    // Runs after start-up and the net settling, so the values the start-up left become the
    // reference, taken as a whole rather than from the panel.
    parts_->marks.takeReference(false);
}

SafetyNet& Configurator::safetyNet() { return parts_->net; }

ChangeMarks& Configurator::changeMarks() { return parts_->marks; }

BackupsWindow& Configurator::backupsWindow() { return parts_->backups; }

WritePreview& Configurator::writePreview() { return parts_->preview; }

WriteCheck& Configurator::writeCheck() { return parts_->check; }

SummaryWindow& Configurator::summaryWindow() { return parts_->summary; }

UnwrittenEdits& Configurator::unwrittenEdits() { return parts_->edits; }

MonitorWindow& Configurator::monitorWindow() { return parts_->monitor; }

void Configurator::addPortChoice(const std::string& devicePath, bool select)
{
    // Adds the device to form1's port list and, when select is true, chooses it.
    devlink::addPortChoice(window_->form1, devicePath, select);
}

}  // namespace configurator::app

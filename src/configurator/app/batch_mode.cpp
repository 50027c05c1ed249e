/*
 * Sends a batch request to one of three runners: the monitor run, the panel requests or the file
 * requests, chosen by whether the request reads a panel on the port. runBatch builds the chosen
 * runner on the services it is given and returns the runner's exit code after flushing standard
 * output. Any std::exception that escapes a runner is printed on the error stream and becomes the
 * program-error exit code.
 */
#include "configurator/app/batch_mode.h"

#include <exception>
#include <ostream>

#include "configurator/app/batch_file_requests.h"
#include "configurator/app/batch_panel_requests.h"
#include "configurator/app/monitor_run.h"

namespace configurator::app {
namespace {

// Whether the request works on the panel on the port: a diff without a
// second file and a summary without a file of its own read the panel.
bool needsPanel(const BatchRequest& request)
{
    using Action = BatchRequest::Action;
    switch (request.action) {
    case Action::ReadTo:
    case Action::WriteFrom:
    case Action::Info:
    case Action::Monitor: return true;
    // For example, "--port P --diff A.cfq" has no second file and compares A with the panel, while
    // "--diff A.cfq B.cfq" compares the two files only.
    case Action::Diff: return request.otherFile.empty();
    case Action::Summary: return request.file.empty();
    case Action::SaveDefaults:
    case Action::WriteCaptions: return false;
    }
    // Reached only for a value outside the enumeration, since every enumerator returns above.
    return false;
}

}  // namespace

int runBatch(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
             platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
             BatchLimits limits, const PdfMaker& pdf, const RunFollower& follow)
{
    try {
        // Monitor is tested before needsPanel, which also answers true for it, because it has a
        // runner of its own.
        if (request.action == BatchRequest::Action::Monitor)
            return runMonitor(request, loop, port, clock, regional, out, err, limits);
        if (needsPanel(request)) {
            PanelRequests run(request, loop, port, clock, regional, out, err, limits, pdf, follow);
            int code = run.runWithPanel();
            // Flushed while the run still exists, so every step line is out before the code is
            // returned.
            out.flush();
            return code;
        }
        FileRequests run(request, loop, port, clock, regional, out, err, limits, pdf);
        int code = run.runWithoutPanel();
        out.flush();
        return code;
    } catch (const std::exception& e) {
        // A failure of the program itself, not of a step, is reported under the program's name.
        err << "panelsetup: " << e.what() << "\n";
        return batch_exit::ProgramError;
    }
}

}  // namespace configurator::app

/*
 * Watches a panel without a window for a set time. runMonitor builds a MonitorRun, which owns an
 * unseen Configurator over the given port and a PanelFollower on its events; run() performs the
 * start-up, checks that the CSV file can be replaced, connects, waits for the panel to be heard,
 * records for monitorSeconds and writes the CSV. Subscriptions made in the constructor hold back
 * automatic reads, collect status rows when a CSV is asked for, and print skipped frames and
 * events to out. Host messages go to err, or become the reason for a port failure.
 */
#include "configurator/app/monitor_run.h"

#include <memory>
#include <ostream>
#include <vector>

#include "configurator/app/configurator.h"
#include "configurator/app/safety_net.h"
#include "configurator/files/file_commands.h"
#include "configurator/monitor/panel_follower.h"
#include "configurator/monitor/status_csv.h"
#include "files/file_io.h"
#include "link/port_controls.h"
#include "platform/error.h"
#include "platform/say.h"
#include "platform/unseen_host.h"

namespace configurator::app {
namespace {

using platform::say;

class MonitorRun {
public:
    MonitorRun(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
               platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
               BatchLimits limits)
        : request_(request), loop_(loop), port_(port), out_(out), err_(err), limits_(limits),
          configurator_(editor::Services{loop, port, host_, clock, regional}, defaultBackupFolder(),
                        {.captions = &noCaptionFile_}),
          follower_(configurator_.events(), loop)
    {
        // Subscriptions are kept in followed_, declared last, so they are dropped first, before
        // rows_, follower_ and configurator_ are destroyed.
        editor::Events& events = configurator_.events();
        // The monitor only listens: no read of the configuration.
        followed_.push_back(events.beforeAutomaticRead.subscribe([](editor::Go& go) { go.holdBack(); }));
        followed_.push_back(events.statusSeen.subscribe([this](const editor::StatusSeen& frame) {
            // Rows are gathered only when a CSV file was asked for, each stamped with the record
            // clock's time of the frame.
            if (!request_.csvFile.empty())
                rows_.push_back(monitor::statusCsvRow(follower_.record().clock().isoTime(frame.loopTime),
                                                      frame.fields));
        }));
        followed_.push_back(events.frameSkipped.subscribe(
            [this](const std::string& damage) { out_ << "skipped: " << damage << "\n"; }));
        followed_.push_back(follower_.record().eventAdded.subscribe([this](const monitor::MonitorEvent& e) {
            // Flushed per event so each one shows as it happens, not when the run ends.
            out_ << "event: " << follower_.record().clock().isoTime(e.at) << " " << monitor::describe(e) << "\n";
            out_.flush();
        }));
    }

    int run()
    {
        // Set before start(), so no copy of unsent settings is kept.
        configurator_.safetyNet().keepUnsentBeforeReads = false;
        configurator_.start();
        // Messages raised by the start-up are reported as skipped and the run goes on.
        for (const std::string& m : takeMessages())
            err_ << "start-up: " << say("configurator", "%1 (пропущено)").arg(m).str() << "\n";
        if (!request_.csvFile.empty()) {
            // Checked before the port is opened, so an unwritable CSV ends the run with a file
            // problem before anything is recorded.
            try {
                ::files::checkCanReplace(request_.csvFile);
            } catch (const platform::Error& e) {
                return fail(batch_exit::FileProblem,
                            "csv " + request_.csvFile + ": " +
                                say("configurator", "%1; ничего не записано").arg(e.description()).str());
            }
        }
        // Any nonzero code from connect ends the run without recording.
        if (int code = connect())
            return code;
        // The recording's result is kept while the CSV is still written, so rows gathered before
        // the port went away are saved; a CSV failure replaces that result.
        const int recorded = record();
        if (int code = saveCsv())
            return code;
        return recorded;
    }

private:
    std::vector<std::string> takeMessages()
    {
        std::vector<std::string> m;
        // swap leaves host_.messages empty, so each message is taken only once.
        m.swap(host_.messages);
        return m;
    }

    int fail(int code, const std::string& text)
    {
        err_ << "panelsetup: " << text << "\n";
        return code;
    }

    int connect()
    {
        configurator_.addPortChoice(request_.port, true);
        // The connect is pressed the way a user would press it, after the port was added and
        // selected.
        configurator_.window()[port_controls::CmdN(0)].userClick();
        // Also fails when the port opened but a message came up during the click; the first
        // message gives the reason, or a fixed text when there is none.
        if (!port_.isOpen() || !host_.messages.empty()) {
            const auto m = takeMessages();
            return fail(batch_exit::PortProblem,
                        "connect " + request_.port + ": " +
                            (m.empty() ? say("configurator", "порт не открыт").str() : m.front()));
        }
        out_ << "connect " << request_.port << "\n";
        // On timeout an open port means a silent panel, otherwise the port has gone; the seconds
        // shown use integer division, so a limit of 2500 ms reads as 2.
        if (!waitFor([&] { return follower_.record().heard(); }, limits_.linkMs))
            return port_.isOpen() ? fail(batch_exit::NoAnswer,
                                         "link: " + say("configurator", "прибор не ответил за %1 с")
                                                        .arg(limits_.linkMs / 1000).str())
                                  : portGone("link");
        return batch_exit::Ok;
    }

    // Records until the time is up; a port that goes away ends it early.
    int record()
    {
        // The condition never holds, so the wait lasts the full monitorSeconds times 1000 ms (60
        // seconds gives 60000) unless the port closes first.
        const bool done = waitFor([] { return false; }, request_.monitorSeconds * 1000);
        (void)done;
        const monitor::PanelRecord& r = follower_.record();
        out_ << "monitor: "
             << say("configurator", "кадров состояния: %1, событий: %2").arg(r.framesTaken()).arg(r.events().size()).str()
             << "\n";
        // A port that closed during the recording is reported after the counts are printed.
        if (!port_.isOpen())
            return portGone("monitor");
        return batch_exit::Ok;
    }

    int portGone(const std::string& step)
    {
        const auto m = takeMessages();
        return fail(batch_exit::PortProblem,
                    step + ": " + (m.empty() ? say("configurator", "порт закрыт").str() : m.front()));
    }

    int saveCsv()
    {
        if (request_.csvFile.empty())
            return batch_exit::Ok;
        // Starts from the header, so a run that saw no frames still writes a file with the header
        // alone.
        std::string csv = monitor::statusCsvHeader();
        for (const std::string& row : rows_)
            csv += row;
        try {
            ::files::replaceFile(request_.csvFile, csv, ::files::Readers::AsUmaskAllows);
        } catch (const platform::Error& e) {
            return fail(batch_exit::FileProblem, "csv " + request_.csvFile + ": " + e.description());
        }
        out_ << "csv: " << say("configurator", "записан %1").arg(request_.csvFile).str() << "\n";
        return batch_exit::Ok;
    }

    // Keeps the window's events running until the condition holds, the time
    // is up or the port has gone; what the window says meanwhile (a silent
    // panel) is told and the wait goes on. True when the condition holds.
    bool waitFor(const std::function<bool()>& condition, int limitMs)
    {
        // Shared so the timer callback can still write the flag after this wait has returned.
        auto timedOut = std::make_shared<bool>(false);
        loop_.callLater(limitMs, [timedOut] { *timedOut = true; });
        // A silent panel is told when its silence is long enough, not at its next frame.
        const platform::EventLoop::TimerId looking = loop_.createTimer([this] { follower_.checkSilence(); });
        loop_.setTimerInterval(looking, SilenceLookMs);
        struct Stop {
            platform::EventLoop& loop;
            platform::EventLoop::TimerId timer;
            ~Stop() { loop.destroyTimer(timer); }
        } stop{loop_, looking};
        // Messages arriving while the port is open are printed at once; after it closes they are
        // put back so portGone can give the reason.
        loop_.waitUntil([&] {
            for (const std::string& m : takeMessages())
                if (port_.isOpen())
                    err_ << "panelsetup: " << m << "\n";
                else
                    host_.messages.push_back(m);  // kept to say why the port closed
            return condition() || *timedOut || !port_.isOpen();
        });
        // Evaluated again, so the result is false when the wait ended by timeout or a closed port.
        return condition();
    }

    // 500 ms between silence checks.
    static constexpr int SilenceLookMs = 500;
    const BatchRequest& request_;
    platform::EventLoop& loop_;
    platform::SerialPort& port_;
    std::ostream& out_;
    std::ostream& err_;
    BatchLimits limits_;
    platform::UnseenHost host_;
    files::NoCaptionFile noCaptionFile_;
    Configurator configurator_;
    monitor::PanelFollower follower_;
    std::vector<std::string> rows_;
    std::vector<platform::Subscription> followed_;
};

}  // namespace

int runMonitor(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
               platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
               BatchLimits limits)
{
    // One MonitorRun per request; its subscriptions and configurator end when it goes out of scope
    // after run returns.
    MonitorRun run(request, loop, port, clock, regional, out, err, limits);
    return run.run();
}

}  // namespace configurator::app

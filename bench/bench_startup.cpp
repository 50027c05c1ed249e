// Start-up of both programs against a plain Qt window, and where the
// configurator's start-up time goes.
//
//   bench_startup [ROUNDS [NAME=PROGRAM ...]]   (ROUNDS 15 unless given)
//
// Each NAME=PROGRAM joins the comparison as one more program started in the
// same rounds, another build of either program say: before and after a
// change are then measured side by side, under the same load.
//
// First each program is started as a process on a private Xvfb, in
// interleaved rounds (plain window, loader, configurator, then again), and
// timed from the launch to its window being mapped on the X server; its
// resident memory is read 300 ms later. The medians are printed side by
// side with their ratios to the plain window and the targets, and beside
// them what the window thread cost until the window was mapped: its
// processor time and the pages it touched first (each a page fault, which
// costs several microseconds on a virtual machine). The plain
// window is bench/plain_window.cpp: the configurator's size, seven tabs of a
// few controls.
//
// Then the configurator's start-up runs inside this process as many times
// (the first run only warms up) and the medians of its phases are printed:
// the model, the widgets, the steps of the start-up sequence with the view
// following the model, showing the window, and the caption fitting inside
// each of them.
//
// Other work on the machine makes single runs noisy: compare medians of one
// run, never figures of different runs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "configurator/app/configurator.h"
#include "configurator/editor/procedures.h"
#include "platform/clock.h"
#include "qt/diagram_drawings.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_host.h"
#include "qt/qt_regional.h"
#include "qt/qt_serial_port.h"
#include "qt/text_fit.h"
#include "qt/window_view.h"
#include "quiet_process.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// ---------------------------------------------------------------- processes

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// What the window thread of a process has cost so far: processor time and
// pages first touched (page faults). Both depend far less on other work on
// the machine than the time to the window does.
struct ThreadCost {
    double processorMs = 0;
    long pageFaults = 0;
};

ThreadCost windowThreadCost(pid_t pid)
{
    ThreadCost cost;
    const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
    std::ifstream schedstat(task + "/schedstat");
    double onProcessorNs = 0;
    if (schedstat >> onProcessorNs)
        cost.processorMs = onProcessorNs / 1e6;
    // The fields after the command's name, which ends with ')': the
    // minor faults are the 10th field of the line, the 8th after it.
    std::ifstream stat(task + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int i = 0; i < 7 && fields >> field; ++i) {
    }
    fields >> cost.pageFaults;
    return cost;
}

pid_t launch(const std::vector<std::string>& args, const std::string& display)
{
    return bench::startQuietly(args, [&display] {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::unsetenv("QT_QPA_PLATFORM");
    });
}

void stop(pid_t pid)
{
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 100 && ::waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// A private X server, so that no window manager or other program's window
// takes part; empty name when Xvfb cannot be started.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty())
            name_ = ":" + number;
    }
    ~PrivateDisplay()
    {
        if (pid_ > 0)
            stop(pid_);
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Watches the X server for top-level windows being mapped.
class MapWatch {
public:
    explicit MapWatch(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        ok_ = true;
    }
    ~MapWatch() { xcb_disconnect(connection_); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;
    bool ok() const { return ok_; }

    // Forgets what happened so far.
    void drain()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection_))
            std::free(e);
    }

    // Waits for a window (not a popup) to be mapped; false at the deadline.
    bool waitForMap(Clock::time_point deadline)
    {
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
                const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                                    !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
                std::free(e);
                if (mapped)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_))
                return false;
            pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(left.count()));
        }
    }

private:
    xcb_connection_t* connection_;
    bool ok_ = false;
};

struct Program {
    const char* name;
    std::vector<std::string> args;
    double timeTarget;    // at most this many times the plain window's; 0: none
    double memoryTarget;  // the same for resident memory
    std::vector<double> times, residentMb, processorMs, pageFaults;
    int failures = 0;
};

void startOnce(Program& program, MapWatch& watch, const std::string& display)
{
    watch.drain();
    const Clock::time_point launched = Clock::now();
    pid_t pid = launch(program.args, display);
    if (!watch.waitForMap(launched + std::chrono::seconds(20))) {
        ++program.failures;
        stop(pid);
        return;
    }
    program.times.push_back(ms(Clock::now() - launched));
    // Held still while its cost so far is read.
    ::kill(pid, SIGSTOP);
    const ThreadCost cost = windowThreadCost(pid);
    ::kill(pid, SIGCONT);
    program.processorMs.push_back(cost.processorMs);
    program.pageFaults.push_back(static_cast<double>(cost.pageFaults));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    program.residentMb.push_back(residentKb(pid) / 1024.0);
    stop(pid);
}

void compareProcesses(int rounds, const std::vector<std::pair<std::string, std::string>>& others)
{
    PrivateDisplay display;
    if (display.name().empty()) {
        std::printf("No Xvfb: the processes are not compared.\n\n");
        return;
    }
    MapWatch watch(display.name());
    if (!watch.ok()) {
        std::printf("No connection to the private Xvfb %s: the processes are not compared.\n\n",
                    display.name().c_str());
        return;
    }
    std::vector<Program> programs = {
        {"plain window", {PLAIN_WINDOW}, 0, 0, {}, {}, {}, {}, 0},
        {"fwflasher", {FWFLASHER}, 1.2, 1.3, {}, {}, {}, {}, 0},
        {"panelsetup", {PANELSETUP}, 1.5, 1.3, {}, {}, {}, {}, 0},
    };
    for (const auto& [name, program] : others)
        programs.push_back({name.c_str(), {program}, 0, 0, {}, {}, {}, {}, 0});
    // One unmeasured round fills the system's caches.
    for (Program& p : programs) {
        startOnce(p, watch, display.name());
        p.times.clear();
        p.residentMb.clear();
        p.processorMs.clear();
        p.pageFaults.clear();
    }
    for (int round = 0; round < rounds; ++round)
        for (Program& p : programs)
            startOnce(p, watch, display.name());

    std::printf("Launch to a mapped window, %d interleaved rounds on a private Xvfb (medians)\n", rounds);
    std::printf("%-13s %9s %15s %8s %8s   %11s %8s %8s\n", "program", "time ms", "(min - max)", "x plain",
                "target", "resident MB", "x plain", "target");
    const double plainTime = median(programs[0].times), plainMb = median(programs[0].residentMb);
    for (const Program& p : programs) {
        const double time = median(p.times), mb = median(p.residentMb);
        const auto [low, high] = std::minmax_element(p.times.begin(), p.times.end());
        char timeTarget[16] = "", memoryTarget[16] = "";
        if (p.timeTarget > 0)
            std::snprintf(timeTarget, sizeof timeTarget, "<= %.1f", p.timeTarget);
        if (p.memoryTarget > 0)
            std::snprintf(memoryTarget, sizeof memoryTarget, "<= %.1f", p.memoryTarget);
        std::printf("%-13s %9.1f   (%5.1f - %5.1f) %8.2f %8s   %11.1f %8.2f %8s", p.name, time,
                    p.times.empty() ? 0 : *low, p.times.empty() ? 0 : *high, plainTime > 0 ? time / plainTime : 0,
                    timeTarget, mb, plainMb > 0 ? mb / plainMb : 0, memoryTarget);
        if (p.failures)
            std::printf("   [%d starts showed no window]", p.failures);
        std::printf("\n");
    }
    std::printf("\nThe window thread until its window is mapped (medians)\n");
    std::printf("%-13s %15s %8s   %11s %8s\n", "program", "processor ms", "x plain", "page faults", "x plain");
    const double plainProcessor = median(programs[0].processorMs), plainFaults = median(programs[0].pageFaults);
    for (const Program& p : programs) {
        const double processor = median(p.processorMs), faults = median(p.pageFaults);
        std::printf("%-13s %15.1f %8.2f   %11.0f %8.2f\n", p.name, processor,
                    plainProcessor > 0 ? processor / plainProcessor : 0, faults, plainFaults > 0 ? faults / plainFaults : 0);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// ---------------------------------------------------------------- phases

// The window thread's loop, noting when the start-up lets pending events
// run: the sequence does so after filling the input type lists, after the
// second factory settings and after the caption file (and the factory
// settings and the wiring diagram on their way).
class NotingLoop : public platform::EventLoop {
public:
    TimerId createTimer(std::function<void()> onTick) override { return loop_.createTimer(std::move(onTick)); }
    void setTimerInterval(TimerId id, int milliseconds) override { loop_.setTimerInterval(id, milliseconds); }
    void destroyTimer(TimerId id) override { loop_.destroyTimer(id); }
    void callLater(int milliseconds, std::function<void()> fn) override { loop_.callLater(milliseconds, std::move(fn)); }
    void processEvents() override
    {
        loop_.processEvents();
        marks.push_back(Clock::now());
    }
    void waitUntil(const std::function<bool()>& condition) override { loop_.waitUntil(condition); }
    Millis now() const override { return loop_.now(); }

    std::vector<Clock::time_point> marks;

private:
    qt::QtEventLoop loop_;
};

// The system's host, noting when the start-up has loaded the logo.
class NotingHost : public qt::QtHost {
public:
    bool canShowPicture(const std::string& path) override
    {
        logoLoaded = Clock::now();
        return QtHost::canShowPicture(path);
    }
    Clock::time_point logoLoaded;
};

struct Phase {
    const char* name;
    bool fittingOwn;  // its caption fitting is told apart
    std::vector<double> total, fitting;
};

void splitStartup(int rounds)
{
    qt::QtSerialPort port;
    platform::SystemClock clock;
    qt::QtRegional regional;
    enum { Model, Widgets, Sequence, Lists, Tooltips, Factory, Logo, Captions, Show, All };
    std::vector<Phase> phases = {
        {"model: the window's controls and handlers", true, {}, {}},
        {"views of both windows", true, {}, {}},
        {"start-up sequence, steps 1-13", true, {}, {}},
        {"  steps 1-8: tooltips, lists, grids", false, {}, {}},
        {"    of which the tooltips of step 2", false, {}, {}},
        {"  steps 8-11: factory settings twice, CSD grid, tooltips", false, {}, {}},
        {"  step 12: the logo", false, {}, {}},
        {"  step 13: the caption file", false, {}, {}},
        {"showing the window, first paint", true, {}, {}},
        {"all of it", true, {}, {}},
    };
    for (int round = 0; round <= rounds; ++round) {
        NotingLoop loop;
        NotingHost host;
        std::vector<Clock::time_point> at;
        std::vector<std::chrono::nanoseconds> fit;
        auto mark = [&] {
            at.push_back(Clock::now());
            fit.push_back(qt::fitTally().spent);
        };
        mark();
        configurator::app::Configurator configurator(configurator::editor::Services{loop, port, host, clock, regional});
        mark();
        auto mainView = std::make_unique<qt::WindowView>(configurator.window().form1);
        auto helpView = std::make_unique<qt::WindowView>(configurator.window().help, qt::WindowView::Made::WhenNeeded);
        mark();
        configurator.start();
        mark();
        configurator.window().form1.show();
        QCoreApplication::processEvents();
        mark();

        // The tooltips of step 2 alone, on a window as fresh as the
        // sequence finds it.
        double tips = 0;
        {
            configurator::app::Configurator fresh(configurator::editor::Services{loop, port, host, clock, regional});
            qt::WindowView freshMain(fresh.window().form1);
            qt::WindowView freshHelp(fresh.window().help, qt::WindowView::Made::WhenNeeded);
            const Clock::time_point before = Clock::now();
            configurator::editor::tips_on(fresh.window());
            tips = ms(Clock::now() - before);
        }
        if (round == 0 || loop.marks.size() < 3)
            continue;

        auto add = [&](int phase, Clock::time_point from, Clock::time_point to, std::chrono::nanoseconds fitting) {
            phases[phase].total.push_back(ms(to - from));
            phases[phase].fitting.push_back(ms(fitting));
        };
        add(Model, at[0], at[1], fit[1] - fit[0]);
        add(Widgets, at[1], at[2], fit[2] - fit[1]);
        add(Sequence, at[2], at[3], fit[3] - fit[2]);
        add(Lists, at[2], loop.marks[0], {});
        phases[Tooltips].total.push_back(tips);
        // Step 11 lets events run last before the logo; the factory
        // settings and the diagram do so on their way too.
        Clock::time_point step11 = loop.marks[0];
        for (const Clock::time_point& m : loop.marks)
            if (m < host.logoLoaded)
                step11 = m;
        add(Factory, loop.marks[0], step11, {});
        add(Logo, step11, host.logoLoaded, {});
        add(Captions, host.logoLoaded, loop.marks.back(), {});
        add(Show, at[3], at[4], fit[4] - fit[3]);
        add(All, at[0], at[4], fit[4] - fit[0]);
    }

    std::printf("The configurator's start-up inside this process, %d runs after one to warm up (medians, ms)\n",
                rounds);
    std::printf("%-58s %8s %16s\n", "phase", "time", "caption fitting");
    for (const Phase& p : phases) {
        if (p.fittingOwn)
            std::printf("%-58s %8.1f %16.1f\n", p.name, median(p.total), median(p.fitting));
        else
            std::printf("%-58s %8.1f\n", p.name, median(p.total));
    }
    std::printf("caption fits so far in this process: %ld\n\n", qt::fitTally().calls);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<std::pair<std::string, std::string>> others;
    for (int i = 2; i < argc; ++i) {
        const std::string given = argv[i];
        const auto equals = given.find('=');
        if (equals == std::string::npos || equals == 0) {
            std::fprintf(stderr, "bench_startup: %s is not NAME=PROGRAM\n", argv[i]);
            return 2;
        }
        // The programs start in another folder: a relative path is made whole.
        others.emplace_back(given.substr(0, equals),
                            std::filesystem::absolute(given.substr(equals + 1)).string());
    }

    // The programs read the logo and their caption files in the current folder.
    auto folder = std::filesystem::temp_directory_path() / ("bench_startup_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(SOURCE_DIR) / "logo.jpg", folder / "logo.jpg",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(folder);
    {
        pid_t pid = launch({PANELSETUP, "--write-captions"}, "");
        ::waitpid(pid, nullptr, 0);
    }

    compareProcesses(rounds, others);

    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QApplication app(argc, argv);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setFont(qt::WindowView::designFont());
        qt::addDiagramDrawings(qt::Drawings::shared());
        splitStartup(rounds);
    }
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder);
    return 0;
}

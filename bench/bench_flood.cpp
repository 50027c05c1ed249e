// Memory of the configurator while a device floods its line: the program
// runs on a pseudo-terminal that receives random bytes as fast as it takes
// them for a few seconds, once as a batch read and once as the window (on
// Qt's offscreen platform unless a display is given). Prints the resident
// memory before the flood and its peak during it, in MB.
//
//   bench_flood [SECONDS]   (default 8)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "sim/pseudo_terminal.h"
#include "quiet_process.h"

namespace {

using Clock = std::chrono::steady_clock;

// Resident memory of a process in kB, 0 once it is gone.
long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

pid_t start(const std::vector<std::string>& args, bool window)
{
    return bench::startQuietly(args, [window] {
        if (window && !std::getenv("DISPLAY"))
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    });
}

struct Figures {
    double idleMb = 0, peakMb = 0, floodedMb = 0;
    bool stillRunning = false;
};

Figures measure(sim::PseudoTerminal& line, pid_t pid, int idleMs, int floodSeconds)
{
    Figures f;
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    f.idleMb = residentKb(pid) / 1024.0;

    std::mt19937 random(12345);
    std::vector<unsigned char> noise(1 << 16);
    for (auto& b : noise)
        b = static_cast<unsigned char>(random());
    long peakKb = 0, sent = 0;
    auto end = Clock::now() + std::chrono::seconds(floodSeconds);
    auto nextSample = Clock::now();
    std::vector<unsigned char> drain(4096);
    while (Clock::now() < end) {
        pollfd p{line.deviceFd(), POLLOUT | POLLIN, 0};
        ::poll(&p, 1, 5);
        if (p.revents & POLLIN)
            while (::read(line.deviceFd(), drain.data(), drain.size()) > 0) {
            }
        if (p.revents & POLLOUT) {
            ssize_t n = ::write(line.deviceFd(), noise.data() + (sent % 4096), noise.size() - 4096);
            if (n > 0)
                sent += n;
        }
        if (Clock::now() >= nextSample) {
            peakKb = std::max(peakKb, residentKb(pid));
            nextSample = Clock::now() + std::chrono::milliseconds(20);
        }
    }
    f.peakMb = peakKb / 1024.0;
    f.floodedMb = sent / (1024.0 * 1024.0);
    f.stillRunning = ::waitpid(pid, nullptr, WNOHANG) == 0;
    return f;
}

void stop(pid_t pid)
{
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 100 && ::waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

void report(const char* what, const Figures& f)
{
    std::printf("%-7s idle %6.1f MB  peak %6.1f MB  (+%5.1f MB)  flood %8.2f MB%s\n", what, f.idleMb, f.peakMb,
                f.peakMb - f.idleMb, f.floodedMb, f.stillRunning ? "" : "  [program ended during the flood]");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = argc > 1 ? std::atoi(argv[1]) : 8;
    auto folder = std::filesystem::temp_directory_path() / ("bench_flood_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(SOURCE_DIR) / "logo.jpg", folder / "logo.jpg",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(folder);

    {
        sim::PseudoTerminal line;
        pid_t pid = start({PANELSETUP, "--port", line.devicePath(), "--read-to", "flood.cfq"}, false);
        Figures f = measure(line, pid, 500, seconds);
        stop(pid);
        report("batch", f);
    }
    {
        sim::PseudoTerminal line;
        pid_t pid = start({PANELSETUP, "--port", line.devicePath(), "--connect"}, true);
        Figures f = measure(line, pid, 3000, seconds);
        stop(pid);
        report("window", f);
    }
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder);
    return 0;
}

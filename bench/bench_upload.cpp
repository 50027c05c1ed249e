// The upload of the largest firmware the protocol carries (248 units, 32240
// bytes of body) to panelsim's boot loader over a pseudo-terminal: once by
// the loader's scripted upload and once by a minimal blocking sender (plain
// reads and writes on the descriptor, same protocol). Prints both times from
// the greeting to the last block, their ratio, and the loader's processor
// time; then the loader's processor time while it waits 10 s for an
// announcement that never comes.
#include <QCoreApplication>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "loader/firmware_pack.h"
#include "loader/scripted_upload.h"
#include "platform/forwarding_serial_port.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_serial_port.h"
#include "sim/pseudo_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double processorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

// panelsim --bootloader RZ as a child; its pseudo-terminal's path.
struct Simulator {
    Simulator()
    {
        int out[2];
        if (::pipe(out) != 0)
            std::exit(1);
        pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::execl(PANELSIM_PATH, "panelsim", "--bootloader", "RZ", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(out[1]);
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n')
            path += c;
        ::close(out[0]);
    }
    ~Simulator()
    {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    pid_t pid = -1;
    std::string path;
};

// Passes everything to the real port and notes when the first byte (the
// greeting) and the last write went out.
class TimedPort : public platform::ForwardingSerialPort {
public:
    using ForwardingSerialPort::ForwardingSerialPort;
    void write(const platform::Bytes& bytes) override
    {
        if (!first)
            first = Clock::now();
        ForwardingSerialPort::write(bytes);
    }

    std::optional<Clock::time_point> first;
};

platform::Bytes largestFirmware()
{
    platform::Bytes body(static_cast<std::size_t>(loader::MaxUnits) * loader::UnitBytes);
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return loader::packFirmware(body, loader::Family::RZ, 0x21, 0x43);
}

std::string writeFile(const platform::Bytes& bytes)
{
    std::string path = "/tmp/bench_upload_" + std::to_string(::getpid()) + ".vyq";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// Reads until the received text holds `wanted`.
void readUntil(int fd, const char* wanted)
{
    std::string got;
    char buf[256];
    while (got.find(wanted) == std::string::npos) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) {
            std::fprintf(stderr, "bench_upload: the boot loader went away\n");
            std::exit(1);
        }
        got.append(buf, static_cast<std::size_t>(n));
    }
}

void writeAll(int fd, const std::uint8_t* bytes, std::size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n <= 0)
            std::exit(1);
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The same protocol with blocking reads and writes.
double minimalSender(const platform::Bytes& file)
{
    Simulator sim;
    int fd = ::open(sim.path.c_str(), O_RDWR | O_NOCTTY);
    termios t{};
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::cfsetspeed(&t, B115200);
    ::tcsetattr(fd, TCSANOW, &t);
    readUntil(fd, "RZ");
    const auto start = Clock::now();
    const std::uint8_t greeting = 0x65;
    writeAll(fd, &greeting, 1);
    readUntil(fd, "KO");
    writeAll(fd, file.data(), 2);
    readUntil(fd, "KO");
    writeAll(fd, file.data() + 2, 2);
    readUntil(fd, "KO");
    for (std::size_t at = 4; at + 130 <= file.size(); at += 130) {
        writeAll(fd, file.data() + at, 130);
        if (at + 130 < file.size())
            readUntil(fd, "KO");
    }
    const double wall = seconds(Clock::now() - start);
    ::close(fd);
    return wall;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const platform::Bytes file = largestFirmware();
    const std::string path = writeFile(file);

    double loaderWall = 0, loaderCpu = 0;
    {
        Simulator sim;
        qt::QtEventLoop loop;
        qt::QtSerialPort qtPort;
        TimedPort port(qtPort);
        std::ostringstream out, err;
        const double cpuBefore = processorSeconds();
        int code = loader::runScriptedUpload({.port = sim.path, .file = path, .waitSeconds = 20}, loop, port, out, err);
        const auto end = Clock::now();
        loaderCpu = processorSeconds() - cpuBefore;
        if (code != 0 || !port.first) {
            std::fprintf(stderr, "bench_upload: the loader's upload failed (%d): %s\n", code, err.str().c_str());
            return 1;
        }
        loaderWall = seconds(end - *port.first);
    }
    const double minimalWall = minimalSender(file);
    std::printf("upload of %zu bytes (248 units) over a pseudo-terminal, greeting to last block:\n", file.size());
    std::printf("  loader          %.3f s\n", loaderWall);
    std::printf("  minimal sender  %.3f s\n", minimalWall);
    std::printf("  ratio           %.2f (target <= 1.2)\n", loaderWall / minimalWall);
    std::printf("  loader's processor time %.3f s, %.1f %% of its wall time (target < 25 %%)\n", loaderCpu,
                100 * loaderCpu / loaderWall);

    {
        sim::PseudoTerminal silent;  // nothing ever announces itself here
        qt::QtEventLoop loop;
        qt::QtSerialPort port;
        std::ostringstream out, err;
        const auto start = Clock::now();
        const double cpuBefore = processorSeconds();
        loader::runScriptedUpload({.port = silent.devicePath(), .file = path, .waitSeconds = 10}, loop, port, out, err);
        const double cpu = processorSeconds() - cpuBefore;
        const double wall = seconds(Clock::now() - start);
        std::printf("waiting %.1f s for an announcement that never comes: processor time %.4f s, %.2f %% of a core "
                    "(target < 1 %%)\n",
                    wall, cpu, 100 * cpu / wall);
    }
    std::remove(path.c_str());
    return 0;
}

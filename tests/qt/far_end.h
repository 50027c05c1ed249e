#pragma once
// A simulated device at the far end of a real pseudo-terminal, on a thread
// of its own like panelsim, and the program's side of it: the real Qt port
// behind a session log, on the Qt loop. Times over it are real.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/logged_serial_port.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_serial_port.h"
#include "qt_app.h"
#include "sim/poll_event_loop.h"
#include "sim/pseudo_terminal.h"

namespace support {

using Clock = std::chrono::steady_clock;

// Processor time of the whole process so far.
inline std::chrono::microseconds processorTime()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto micros = [](const timeval& t) { return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec); };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// A simulated device on a pseudo-terminal, run on a thread of its own like
// panelsim: set the device up, then start(). The thread ends before the
// device goes.
template <class Device>
class FarEnd {
public:
    template <class... Args>
    explicit FarEnd(Args... args) : device(loop, args...)
    {
        if (::pipe2(stop_, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("pipe");
    }
    ~FarEnd()
    {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(stop_[1], &byte, 1);
        if (thread_.joinable())
            thread_.join();
        ::close(stop_[0]);
        ::close(stop_[1]);
    }

    const std::string& path() const { return terminal.devicePath(); }

    void start()
    {
        thread_ = std::thread([this] {
            const int fd = terminal.deviceFd();
            loop.watch(stop_[0], [this] { loop.stop(); });
            loop.watch(fd, [this] {
                platform::Bytes bytes = terminal.readFromComputer();
                if (!bytes.empty())
                    device.receiveFromComputer(bytes);
            });
            terminal.onVanished = [this, fd] {
                loop.unwatch(fd);
                processorAtClose = processorTime();
                closedAt = Clock::now();
                closed = true;
            };
            device.attach(terminal);
            loop.run();
        });
    }

    sim::PollEventLoop loop;
    sim::PseudoTerminal terminal;
    Device device;
    std::atomic<bool> closed{false};
    // Set before `closed`; read only once it is.
    Clock::time_point closedAt;
    std::chrono::microseconds processorAtClose{0};

private:
    int stop_[2] = {-1, -1};
    std::thread thread_;
};

// The program's side: the Qt port behind a session log, on the Qt loop.
struct ProgramSide {
    ProgramSide() { qtApp(); }
    std::size_t logLines()
    {
        logged.settle();
        std::size_t n = 0;
        for (char c : log.str())
            n += c == '\n';
        return n;
    }
    // Runs the loop until the condition holds or the seconds have passed;
    // tells whether it holds.
    bool waitFor(const std::function<bool()>& condition, int seconds)
    {
        auto late = std::make_shared<bool>(false);
        loop.callLater(seconds * 1000, [late] { *late = true; });
        loop.waitUntil([&] { return condition() || *late; });
        return condition();
    }
    qt::QtEventLoop loop;
    qt::QtSerialPort qtPort;
    std::ostringstream log;
    platform::LoggedSerialPort logged{qtPort, log, [this] { return loop.now(); }};
};

}  // namespace support

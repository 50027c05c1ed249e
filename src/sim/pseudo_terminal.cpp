/*
 * Opens a pseudo-terminal pair and keeps both ends open. The slave end is set raw at 9600 baud,
 * and the master end is made non-blocking, so the simulated device can poll it without stalling.
 * readFromComputer drains the master of whatever is waiting. sendToComputer writes to the master,
 * first flushing input the slave has left unread for longer than StaleAfter. vanish closes both
 * ends once and then calls onVanished; master_ below zero is the vanished state that every other
 * method checks.
 */
#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace sim {
namespace {

// Bytes unread for longer than this are taken as sent to nobody.
constexpr std::chrono::milliseconds StaleAfter{2500};

// The message gets the text of whatever errno holds when this runs.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

PseudoTerminal::PseudoTerminal()
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        fail("posix_openpt");
    // The slave cannot be opened until grantpt and unlockpt succeed. Each failure path closes the
    // master by hand, because the destructor does not run when the constructor throws.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        ::close(master_);
        fail("grantpt/unlockpt");
    }
    const char* name = ::ptsname(master_);
    if (!name) {
        ::close(master_);
        fail("ptsname");
    }
    path_ = name;
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0) {
        ::close(master_);
        fail("open " + path_);
    }
    // If tcgetattr fails, the slave keeps its default line settings and no error is raised.
    termios raw{};
    if (::tcgetattr(slave_, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::cfsetspeed(&raw, B9600);
        ::tcsetattr(slave_, TCSANOW, &raw);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The stale interval is measured from construction, so a send within the first 2500 ms never
    // flushes.
    lastSend_ = std::chrono::steady_clock::now();
}

PseudoTerminal::~PseudoTerminal()
{
    // After vanish both descriptors are -1, so they are never closed twice.
    if (!vanished()) {
        ::close(slave_);
        ::close(master_);
    }
}

void PseudoTerminal::vanish()
{
    if (vanished())
        return;
    ::close(slave_);
    ::close(master_);
    // vanished() turns true before onVanished runs, so the callback already sees the closed state.
    slave_ = master_ = -1;
    if (onVanished)
        onVanished();
}

platform::Bytes PseudoTerminal::readFromComputer()
{
    platform::Bytes bytes;
    if (vanished())
        return bytes;
    std::uint8_t chunk[4096];
    for (;;) {
        // With a non-blocking master, an empty line gives -1 with EAGAIN and ends the loop, while
        // larger backlogs arrive over several 4096-byte reads.
        ssize_t n = ::read(master_, chunk, sizeof chunk);
        if (n > 0) {
            bytes.insert(bytes.end(), chunk, chunk + n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return bytes;  // nothing more for now (EAGAIN), or an error
    }
}

void PseudoTerminal::sendToComputer(const platform::Bytes& bytes)
{
    if (vanished())
        return;
    auto now = std::chrono::steady_clock::now();
    int unread = 0;
    // Example: a send 3000 ms after the previous one, with 10 bytes still unread on the slave,
    // discards those 10 bytes first. A gap of 2500 ms or less never flushes.
    if (now - lastSend_ > StaleAfter && ::ioctl(slave_, FIONREAD, &unread) == 0 && unread > 0)
        ::tcflush(slave_, TCIFLUSH);
    lastSend_ = now;

    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the buffer, so done advances by what it accepted.
        ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return;  // the line is full: nobody reads, the rest is lost as on a real line
        }
    }
}

}  // namespace sim

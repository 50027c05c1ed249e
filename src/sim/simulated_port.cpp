/*
 * Gives a serial port that talks to an in-process Device, with each line direction modelled as the
 * microsecond at which that line becomes free. Program writes and device replies both pass through
 * scheduleOnLine. It cuts the bytes into per-millisecond batches and posts them to the event loop.
 * Outgoing batches reach device_.receiveFromComputer and lower outQueued_. Incoming batches
 * collect in received_, raise a Receive event and wait for readAll. Every posted callback holds
 * alive_, which the destructor clears, so arrivals still pending after destruction do nothing.
 */
#include "sim/simulated_port.h"

#include <memory>

#include "platform/error.h"

namespace sim {
namespace {

// A byte on the line: start bit, eight data bits, stop bit.
constexpr long BitsPerByte = 10;
// The event loop counts milliseconds, while line times are kept in microseconds.
constexpr long MicrosPerMilli = 1000;

long nowMicros(const platform::EventLoop& loop) { return static_cast<long>(loop.now().count()) * MicrosPerMilli; }

// The first whole millisecond at or after a moment on the line.
long millisReached(long micros) { return (micros + MicrosPerMilli - 1) / MicrosPerMilli; }

}  // namespace

SimulatedPort::SimulatedPort(platform::EventLoop& loop, Device& device)
    : loop_(loop), device_(device), alive_(std::make_shared<bool>(true))
{
}

// Pending callbacks hold their own copy of the shared flag, so it outlives the port and can be
// read after destruction.
SimulatedPort::~SimulatedPort() { *alive_ = false; }

void SimulatedPort::setPortNumber(int number)
{
    portNumber_ = number;
    // Choosing a port by number drops any path, so deviceName then returns empty.
    devicePath_.clear();
}

void SimulatedPort::setDevicePath(const std::string& path) { devicePath_ = path; }

void SimulatedPort::setSettings(const std::string& settings) { settings_ = platform::PortSettings::parse(settings); }

void SimulatedPort::setHandshaking(int mode)
{
    if (mode < 0 || mode > 3)
        throw platform::Error(platform::errc::InvalidPropertyValue);
    handshaking_ = mode;
}

void SimulatedPort::open()
{
    // The injected failure is cleared before it is thrown, so only the next open fails. It takes
    // priority over the already-open check.
    if (openFailure_) {
        auto [number, description] = *openFailure_;
        openFailure_.reset();
        throw platform::Error(number, description);
    }
    if (open_)
        throw platform::Error(platform::errc::PortAlreadyOpen);
    open_ = true;
    // The device is attached again on every open.
    outQueued_ = 0;  // a port opened again starts with nothing to send
    device_.attach(*this);
}

void SimulatedPort::close() { open_ = false; }

void SimulatedPort::vanishNow()
{
    // Gone is reported at most once per open, and never for a port that is closed.
    if (!open_)
        return;
    open_ = false;
    if (onEvent)
        onEvent(platform::PortEvent::Gone);
}

void SimulatedPort::vanish()
{
    // Example: the incoming line is busy until 12,345 µs and the loop is at 10 ms, so
    // millisReached gives 13 and Gone is posted 3 ms later. This is no earlier than the last
    // byte's arrival. An idle line gives 0.
    const long after = millisReached(inLineFreeMicros_) - loop_.now().count();
    loop_.callLater(static_cast<int>(after > 0 ? after : 0), [this, alive = alive_] {
        if (*alive)
            vanishNow();
    });
}

void SimulatedPort::failOpen(int number, const std::string& description)
{
    openFailure_ = std::make_pair(number, description);
}

void SimulatedPort::injectLineError(platform::PortEvent event)
{
    if (onEvent)
        onEvent(event);
}

// Example: at 9600 baud, 10,000,000 / 9600 gives 1041 µs per byte after integer division.
long SimulatedPort::byteMicros() const { return BitsPerByte * 1'000'000L / settings_.baud; }

int SimulatedPort::outBufferCount() const { return static_cast<int>(outQueued_); }

void SimulatedPort::write(const platform::Bytes& bytes)
{
    if (!open_)
        throw platform::Error(platform::errc::PortNotOpen);
    written_.insert(written_.end(), bytes.begin(), bytes.end());
    writes_.push_back({loop_.now(), bytes});
    // outQueued_ counts bytes written but not yet delivered, which is what outBufferCount reports.
    outQueued_ += static_cast<long>(bytes.size());
    scheduleOnLine(bytes, outLineFreeMicros_, [this](const platform::Bytes& arrived) {
        if (!open_)
            return;  // the line is cut: the bytes never leave
        // Each batch lowers the count by its own size as it reaches the device.
        outQueued_ -= static_cast<long>(arrived.size());
        device_.receiveFromComputer(arrived);
    });
}

void SimulatedPort::sendToComputer(const platform::Bytes& bytes)
{
    // The device-to-computer direction keeps its own free time, so both directions run
    // independently.
    scheduleOnLine(bytes, inLineFreeMicros_, [this](const platform::Bytes& arrived) {
        if (!open_)
            return;
        received_.insert(received_.end(), arrived.begin(), arrived.end());
        if (onEvent)
            onEvent(platform::PortEvent::Receive);
    });
}

platform::Bytes SimulatedPort::readAll()
{
    platform::Bytes all;
    // swap hands over the buffer and leaves received_ empty.
    all.swap(received_);
    return all;
}

void SimulatedPort::scheduleOnLine(const platform::Bytes& bytes, long& lineFreeMicros,
                                   std::function<void(const platform::Bytes&)> arrive)
{
    // An empty write posts nothing and leaves the line's free time unchanged.
    if (bytes.empty())
        return;
    const long now = nowMicros(loop_);
    // New bytes follow whatever is still on the line, or start now if the line is idle.
    const long start = lineFreeMicros > now ? lineFreeMicros : now;
    // Each finishing time is computed from the start of the write, so the
    // rounding of one byte's line time never adds up over a long write.
    auto finishOf = [&](std::size_t index) {
        return start + static_cast<long>(index + 1) * BitsPerByte * 1'000'000L / settings_.baud;
    };
    // The callable is shared, so every batch uses one copy instead of copying it for each batch.
    auto shared = std::make_shared<std::function<void(const platform::Bytes&)>>(std::move(arrive));
    std::size_t first = 0;
    while (first < bytes.size()) {
        // Example at 115200 baud from start 0: byte 10 finishes at 954 µs, which is ms 1, and byte
        // 11 finishes at 1041 µs, which is ms 2. The first batch therefore holds 11 bytes.
        const long dueMillis = millisReached(finishOf(first));
        std::size_t last = first + 1;
        while (last < bytes.size() && millisReached(finishOf(last)) == dueMillis)
            ++last;
        platform::Bytes batch(bytes.begin() + static_cast<long>(first), bytes.begin() + static_cast<long>(last));
        // Every finish lies after start, which is at least now in µs, so the delay is at least 1
        // ms.
        const int delay = static_cast<int>(dueMillis - loop_.now().count());
        loop_.callLater(delay, [alive = alive_, shared, batch = std::move(batch)] {
            if (*alive)
                (*shared)(batch);
        });
        first = last;
    }
    // The next write on this direction starts where the last byte of this one finishes.
    lineFreeMicros = finishOf(bytes.size() - 1);
}

}  // namespace sim

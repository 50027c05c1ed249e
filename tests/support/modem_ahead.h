#pragma once
#include "platform/event_loop.h"
#include "sim/device.h"
#include "sim/modem.h"
#include "sim/panel.h"

namespace support {

// A GSM modem on the port, the panel behind it.
struct ModemAhead : sim::Device {
    explicit ModemAhead(platform::EventLoop& loop) : panel(loop), modem(loop, panel) {}
    void attach(sim::LineEnd& line) override { modem.attach(line); }
    void receiveFromComputer(const platform::Bytes& bytes) override { modem.receiveFromComputer(bytes); }
    sim::Panel panel;
    sim::Modem modem;
};

}  // namespace support

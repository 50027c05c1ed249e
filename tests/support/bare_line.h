#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "link/line.h"
#include "platform/virtual_event_loop.h"
#include "sim/simulated_port.h"
#include "ui/timer.h"

namespace support {

// A port line with no window: a device behind a simulated port, a lone
// pause timer and the program's PortLine on them, in virtual time. What the
// device sends is collected raw in `received`.
template <class DeviceT>
struct BareLineOf {
    explicit BareLineOf(int baud = 9600)
    {
        loop.setWaitLimit(std::chrono::minutes(10));
        port.setSettings(std::to_string(baud) + ",n,8,1");
        port.open();
        portLine.onReceive([this](const platform::Bytes& bytes) { received += platform::textOf(bytes); });
    }

    devlink::Line line() { return portLine.line(); }

    static ui::ControlRow timerDesign()
    {
        ui::ControlRow design;
        design.kind = ui::Kind::Timer;
        design.name = "Timer_pause";
        return design;
    }

    // The program's writes joined into commands: a new command starts after
    // a silence of more than `gapMs` on the line.
    struct Command {
        std::chrono::milliseconds at;  // when its first byte was handed over
        std::string bytes;
    };
    std::vector<Command> commands(int gapMs = 50) const
    {
        std::vector<Command> out;
        std::chrono::milliseconds last{-1000000};
        for (const auto& w : port.writes()) {
            if (out.empty() || w.at - last > std::chrono::milliseconds(gapMs))
                out.push_back({w.at, ""});
            out.back().bytes += platform::textOf(w.bytes);
            last = w.at;
        }
        return out;
    }

    platform::VirtualEventLoop loop;
    DeviceT device{loop};
    sim::SimulatedPort port{loop, device};
    ui::Timer pauseTimer{timerDesign(), loop};
    devlink::PortLine portLine{port, loop, pauseTimer};
    std::string received;
};

}  // namespace support

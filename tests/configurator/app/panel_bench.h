#pragma once
#include <algorithm>
#include <memory>

#include "platform/virtual_event_loop.h"
#include "sim/panel.h"
#include "sim/simulated_port.h"

namespace files_test {

// A simulated panel on its line, in virtual time.
struct Bench {
    platform::VirtualEventLoop loop;
    sim::Panel panel{loop};
    sim::SimulatedPort port{loop, panel};
};

// The same panel as just switched on, its port closed: only the stored
// configuration carries over.
inline std::unique_ptr<Bench> replugged(const Bench& before)
{
    auto after = std::make_unique<Bench>();
    after->panel.image = before.panel.image;
    return after;
}

}  // namespace files_test

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "sim/panel.h"

// Changes of what the simulated panel reports, told in words, one change a
// line, so that a monitor can be tried by hand and tested:
//
//   input N alarm|normal      input N (1 to 8) trips or comes back
//   temperature DEGREES|none  the external sensor reads that (-55 to 125),
//                             or is unplugged ("no sensor")
//   input6 VOLTS              the level at input 6 (0 to 25.5, tenths of a volt)
//   input8 VOLTS              the level at input 8 (0 to 28, units of 0.11 V)
//   armed on|off              the guard state
//   output N on|off           output N (1 to 3)
//   silent on|off             the panel stops sending, or starts again
//
// A scenario gives each change the seconds after the start at which it
// happens ("12.5 input 3 alarm"); lines that are empty or begin with # say
// nothing. Commands on standard input are changes without a time, applied
// as they come.
namespace sim {

// Applies one change; the reason when it is not one, nothing when applied.
std::optional<std::string> applyPanelChange(Panel& panel, const std::string& change);

struct TimedChange {
    int atMs;
    std::string change;
};
// The changes of a scenario's text, checked; a wrong line raises
// std::invalid_argument naming the line and what is wrong with it.
std::vector<TimedChange> parseScenario(const std::string& text);

// Each change happens at its time after now.
void playScenario(platform::EventLoop& loop, Panel& panel, const std::vector<TimedChange>& changes);

}  // namespace sim

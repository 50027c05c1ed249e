/*
 * Turns one-line text changes into edits of a Panel's reported fields, checks a scenario of timed
 * changes, and schedules them on an event loop. applyPanelChange both checks and applies,
 * returning a message and changing nothing when a line is wrong. parseScenario runs each line
 * through it on a throwaway panel, so errors show before anything is played.
 */
#include "sim/panel_changes.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/virtual_event_loop.h"

namespace sim {

namespace {

// A word is a number only when stod consumes all of it and the result is finite: "12.5" and "1e1"
// pass, "12x", "" and "inf" do not.
std::optional<double> numberOf(const std::string& word)
{
    try {
        std::size_t used = 0;
        const double value = std::stod(word, &used);
        if (used == word.size() && std::isfinite(value))
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<bool> onOff(const std::string& word, const char* on, const char* off)
{
    if (word == on)
        return true;
    if (word == off)
        return false;
    return std::nullopt;
}

// Sets or clears one bit: bit 2 on turns 0x01 into 0x05.
void setBit(std::uint8_t& byte, int bit, bool on) { byte = on ? byte | (1u << bit) : byte & ~(1u << bit); }

}  // namespace

std::optional<std::string> applyPanelChange(Panel& panel, const std::string& change)
{
    std::istringstream in(change);
    std::string what, first, second, rest;
    in >> what >> first >> second >> rest;
    // A fourth word after the kind and its two arguments makes the line wrong.
    if (!rest.empty())
        return "too many words";
    if (what == "input" || what == "output") {
        const bool input = what == "input";
        const int count = input ? 8 : 3;
        const std::optional<double> n = numberOf(first);
        // N must be whole and in range: "input 3 alarm" sets bit 2 of inputs, while "input 3.5" or
        // "output 4" is refused.
        if (!n || *n != std::floor(*n) || *n < 1 || *n > count)
            return what + " N: N from 1 to " + std::to_string(count);
        const std::optional<bool> on = input ? onOff(second, "alarm", "normal") : onOff(second, "on", "off");
        if (!on)
            return input ? "input N alarm|normal" : "output N on|off";
        setBit(input ? panel.inputs : panel.outputs, int(*n) - 1, *on);
        return std::nullopt;
    }
    // Every other kind takes a single word.
    if (!second.empty())
        return "too many words";
    if (what == "temperature") {
        if (first == "none") {
            panel.temperature = 0x80;
            return std::nullopt;
        }
        const std::optional<double> t = numberOf(first);
        if (!t || *t != std::floor(*t) || *t < -55 || *t > 125)
            return "temperature DEGREES (-55 to 125) or none";
        // Stored as a two's-complement byte: -5 becomes 0xFB, 25 becomes 0x19; -128, which would
        // be 0x80, is out of range.
        panel.temperature = std::uint8_t(int(*t) & 0xFF);
        return std::nullopt;
    }
    if (what == "input6" || what == "input8") {
        const bool six = what == "input6";
        const double unit = six ? 0.1 : 0.11;
        const std::optional<double> volts = numberOf(first);
        // The level is volts divided by the unit and rounded: input8 13.2 gives 120, input6 12.34
        // gives 123.
        if (!volts || *volts < 0 || *volts > 255 * unit)
            return what + " VOLTS (0 to " + (six ? "25.5" : "28") + ")";
        (six ? panel.input6Level : panel.input8Level) = std::uint8_t(std::lround(*volts / unit));
        return std::nullopt;
    }
    if (what == "armed" || what == "silent") {
        const std::optional<bool> on = onOff(first, "on", "off");
        if (!on)
            return what + " on|off";
        (what == "armed" ? panel.guard : panel.silent) = *on;
        return std::nullopt;
    }
    return "unknown change \"" + what + "\" (input, output, temperature, input6, input8, armed, silent)";
}

std::vector<TimedChange> parseScenario(const std::string& text)
{
    std::vector<TimedChange> changes;
    std::istringstream lines(text);
    // Each change is tried on a panel of its own, never attached to a line.
    platform::VirtualEventLoop probeLoop;
    Panel probe(probeLoop);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Every line is counted, blank and comment lines included, so errors name the line as it
        // stands in the text.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        std::istringstream in(line);
        std::string seconds;
        in >> seconds;
        const std::optional<double> at = numberOf(seconds);
        std::string change;
        std::getline(in >> std::ws, change);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (!at || *at < 0 || *at > 7 * 24 * 3600)
            throw std::invalid_argument(where + "SECONDS CHANGE, seconds from 0 to 604800");
        if (auto wrong = applyPanelChange(probe, change))
            throw std::invalid_argument(where + *wrong);
        // Seconds become whole milliseconds: 12.5 gives 12500.
        changes.push_back({int(std::lround(*at * 1000)), change});
    }
    return changes;
}

void playScenario(platform::EventLoop& loop, Panel& panel, const std::vector<TimedChange>& changes)
{
    // Times count from this call; panel is held by reference and must outlive every scheduled
    // change, and the result of applyPanelChange is dropped.
    for (const TimedChange& c : changes)
        loop.callLater(c.atMs, [&panel, change = c.change] { applyPanelChange(panel, change); });
}

}  // namespace sim

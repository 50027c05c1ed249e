/*
 * Turns a Report into text for a person. Each finding gives its sentence, then its facts indented
 * two spaces, then its remedies as dashed points under a heading, then a blank line. After all
 * findings come the serial devices, one per indented line, or a single line saying there are none.
 */
#include "configurator/doctor/report_text.h"

#include "platform/say.h"

namespace configurator::doctor {
namespace {

// Continuation lines of a point keep under its first line.
std::string indented(const std::string& text, const std::string& first, const std::string& rest)
{
    // Example: text "a\nb" with first "  - " and rest "    " gives "  - a\n    b\n", so the second
    // line keeps under the first.
    std::string out = first;
    for (char c : text) {
        out += c;
        if (c == '\n')
            out += rest;
    }
    return out + "\n";
}

}  // namespace

std::string reportText(const Report& report)
{
    using platform::say;
    std::string text;
    for (const Finding& f : report.findings) {
        text += f.what + "\n";
        for (const std::string& fact : f.facts)
            text += indented(fact, "  ", "  ");
        // The heading appears only when a finding has at least one remedy to list.
        if (!f.remedies.empty()) {
            text += say("configurator", "Что делать:").str() + "\n";
            for (const std::string& remedy : f.remedies)
                text += indented(remedy, "  - ", "    ");
        }
        text += "\n";
    }
    if (report.devices.empty())
        text += say("configurator", "Последовательных устройств в системе нет.").str() + "\n";
    else {
        text += say("configurator", "Последовательные устройства:").str() + "\n";
        for (const platform::SerialDeviceFacts& d : report.devices)
            text += "  " + deviceLine(d) + "\n";
    }
    return text;
}

}  // namespace configurator::doctor

/*
 * Builds the table of every command-line option the simulator takes, and prints it as help text.
 * Each entry gives a name, a value placeholder and a description. Some entries also carry a
 * validity check and a message, or are wrapped by platform::wholeNumber with a range or
 * platform::oneOf with allowed words. The table is a function-local static, built on the first
 * call and shared by the command-line parser and printSimulatorUsage. The usage printer walks the
 * table in order, aligns the descriptions in one column, and appends the --help line and the exit
 * statuses by hand.
 */
#include "sim/simulator_options.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace sim {

const std::vector<platform::OptionSpec>& simulatorOptions()
{
    using platform::OptionSpec;
    // Built once on first use; every later call returns the same vector, so references to it stay
    // valid. The version check accepts an empty value or exactly five characters: five characters
    // pass, three are refused.
    static const std::vector<OptionSpec> options{
        // Five characters fill the status frame's version field; any other
        // length would shift every field after it.
        {"version", "TEXT", "firmware version the panel reports, five characters (empty: the old short status frame)",
         false, [](const std::string& text) { return text.empty() || text.size() == 5; },
         [] { return platform::say("sim", "ровно пять символов (или ни одного)").str(); }},
        {"silent", "", "the panel sends nothing"},
        {"scenario", "FILE",
         "changes what the panel reports over time, one change a line: SECONDS after the start, then input N "
         "alarm|normal, temperature DEGREES|none, input6 VOLTS, input8 VOLTS, armed on|off, output N on|off or "
         "silent on|off"},
        {"commands", "",
         "takes the same changes without SECONDS on standard input, one a line, applied as they come"},
        platform::wholeNumber({"chunk", "N", "frames leave in pieces of N bytes"}, 1, 100000,
                              platform::phrase("sim", "целое число байт от %1 до %2")),
        {"garbage", "", "noise bytes before every frame"},
        platform::oneOf({"damage", "FRAME",
                         "one frame arrives damaged: clock (noise where the date and time belong, sent ahead of "
                         "the first status frame) or status (its fields lost, the end marker right behind the "
                         "start); may be given for both"},
                        {"clock", "status"}),
        platform::wholeNumber({"misstore", "OFFSET",
                               "the byte at OFFSET (0 to 1023) of a written configuration is stored one higher"},
                              0, 1023, platform::phrase("sim", "целое число от %1 до %2")),
        {"modem", "", "a GSM modem on the terminal; the panel answers a call to +380671234567"},
        {"csd-forbidden", "",
         "the panel starts with CSD calls forbidden and no modem registered: the SMS commands Shhrtd9f and "
         "Ptolfi0b open it for calls"},
        platform::oneOf({"modem-fault", "NAME",
                         "busy, no-answer (the call fails so), silent (no answer at all), no-prompt (no SMS "
                         "prompt), no-final-ok (no OK after an SMS), drop (every call drops 30 s after it "
                         "connected)"},
                        {"busy", "no-answer", "silent", "no-prompt", "no-final-ok", "drop"}),
        platform::oneOf({"bootloader", "FAMILY", "the panel's boot loader of family RZ or RJ instead of its firmware"},
                        {"RZ", "RJ"}),
        {"flash-out", "FILE", "saves the boot loader's flash memory to FILE at the end (with --bootloader)"},
        platform::wholeNumber({"think", "MS", "the boot loader's time from a block to its answer (default 5)"}, 0,
                              60000, platform::phrase("sim", "целое число миллисекунд от %1 до %2")),
    };
    // Entries keep the order written here, which is also the order they appear in the help text.
    return options;
}

void printSimulatorUsage(std::ostream& out)
{
    // The heading precedes the option list.
    out << "Usage: panelsim [OPTION]...\n"
           "Runs a simulated GSM alarm panel on a pseudo-terminal and prints the terminal's device path.\n\n";
    // Options with an empty valueName print only their name.
    for (const platform::OptionSpec& o : simulatorOptions()) {
        std::string head = "  --" + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
        // Pads the head to at least 24 columns, keeping at least two spaces before the
        // description. Example: "  --chunk N" has 11 characters and is padded to 24, while a
        // 23-character head would be padded to 25.
        head.resize(std::max<std::size_t>(head.size() + 2, 24), ' ');
        // Descriptions are printed as they stand, without wrapping, so long ones run onto one long
        // line.
        out << head << o.description << "\n";
    }
    // --help is not in the table. Its line is written by hand with the same 24-column alignment,
    // since "  --help" plus 16 spaces is 24 columns.
    out << "  --help                shows this text\n"
           "\nExit status: 0 when ended by SIGINT or SIGTERM, 1 when the pseudo-terminal cannot be made or the\n"
           "flash memory not saved, 64 when the command line is refused.\n";
}

}  // namespace sim

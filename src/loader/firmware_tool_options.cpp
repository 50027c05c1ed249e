/*
 * Holds the tool's option table once and prints the help text from it. Each option listed under
 * --help is therefore a row of the same table the parser checks.
 */
#include "loader/firmware_tool_options.h"

#include <ostream>

namespace loader {

const std::vector<platform::OptionSpec>& firmwareToolOptions()
{
    static const std::vector<platform::OptionSpec> options{
        platform::oneOf({"family", "RZ|RJ", "pack: the boot loader family the file is made for (default RZ)"},
                        {"RZ", "RJ"}),
    };
    return options;
}

void printFirmwareToolUsage(std::ostream& out)
{
    out << "Usage: vyqtool pack [--family RZ|RJ] BODY.bin OUT.vyq\n"
           "  or:  vyqtool info FILE.vyq\n"
           "Makes (pack) and checks (info) firmware files.\n\n";
    for (const platform::OptionSpec& o : firmwareToolOptions())
        out << "  --" << o.name << " " << o.valueName << "  " << o.description << "\n";
    out << "  --help          shows this text\n"
           "\nExit status: 0 the file is sound (info: its whole blocks agree with its header for both\n"
           "families), 2 a file cannot be read or written or the body is refused, 3 (info) they agree\n"
           "for one family only, 4 (info) for neither, 64 the command line is refused.\n";
}

}  // namespace loader

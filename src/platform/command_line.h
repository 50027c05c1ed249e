#pragma once
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/say.h"

// A program's command line, checked against the options the program knows:
// long options only, "--name", "--name VALUE" or "--name=VALUE". The same
// table of options gives the program's --help, so that whatever the parser
// takes, --help (and the manual page made from it) tells.
namespace platform {

struct OptionSpec {
    std::string name;        // without the leading "--"
    std::string valueName;   // what --help calls the value; empty: the option takes none
    // The sentence --help shows: for the programs that speak several
    // languages written in Russian as platform::phrase("program", "…").russian
    // and said in the user's language when --help prints.
    std::string description;
    // The option takes a second value when the argument after its first is
    // no option ("--diff A.cfq B.cfq").
    bool mayTakeSecondValue = false;
    // Checks each value, the empty one included; unset: any value that is
    // not empty. `rule` says in words what a value must be, in the language
    // spoken when the value is refused.
    std::function<bool(const std::string&)> accepts = {};
    std::function<std::string()> rule = {};
    // The value may be left out: "--summary" alone, followed by another
    // option or nothing, is given with no value.
    bool valueMayBeLeftOut = false;
};

// A value rule: a whole number from min to max, written in decimal digits.
// `rule` says it with min and max in its places %1 and %2: platform::phrase(
// "program", "целое число секунд от %1 до %2").
OptionSpec wholeNumber(OptionSpec spec, long min, long max, Phrase rule);
// A value rule: a number from min to max, fractions allowed ("0.5").
OptionSpec decimalNumber(OptionSpec spec, double min, double max, Phrase rule);
// A value rule: one of the given words.
OptionSpec oneOf(OptionSpec spec, const std::vector<std::string>& words);

struct CommandLine {
    struct Given {
        std::string name;
        std::vector<std::string> values;
    };
    std::vector<Given> given;           // in the order of the command line
    std::vector<std::string> operands;  // the arguments that are no options
    std::string error;                  // empty when every argument fits

    bool has(const std::string& name) const { return last(name) != nullptr; }
    // The option's last occurrence; null when it is not given.
    const Given* last(const std::string& name) const;
    // The first value of the option's last occurrence; empty when not given.
    std::string value(const std::string& name) const;
};

// Reads the arguments (without the program's name). An unknown option, a
// missing or refused value, a value given to an option that takes none, and
// more than `maxOperands` arguments that are no options are errors, said
// in the language spoken (platform/say.h). A value
// never starts with "--": "--log --connect" misses the log's file.
CommandLine parseCommandLine(const std::vector<OptionSpec>& options, const std::vector<std::string>& args,
                             std::size_t maxOperands = 0);

// Tells a usage error on `err` as "program: error" with a pointer to --help,
// in the language spoken. The developer tools, which have no translations,
// tell it in Russian.
void tellUsageError(std::ostream& err, const std::string& program, const std::string& error);

}  // namespace platform

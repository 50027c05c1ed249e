#include "platform/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <sstream>

namespace platform {

namespace {

bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }
// A value may start with one dash (a file "-old.cfq"), never with two.
bool canBeValue(const std::string& arg) { return !arg.starts_with("--"); }

const OptionSpec* find(const std::vector<OptionSpec>& options, const std::string& name)
{
    auto it = std::find_if(options.begin(), options.end(), [&](const OptionSpec& o) { return o.name == name; });
    return it == options.end() ? nullptr : &*it;
}

std::string checkValue(const OptionSpec& spec, const std::optional<std::string>& value)
{
    if (!value || (value->empty() && !spec.accepts))
        return "--" + spec.name + " needs a value";
    if (spec.accepts && !spec.accepts(*value))
        return "--" + spec.name + " needs " + spec.rule + ", not \"" + *value + "\"";
    return {};
}

}  // namespace

OptionSpec wholeNumber(OptionSpec spec, long min, long max, const std::string& unit)
{
    spec.accepts = [min, max](const std::string& text) {
        long n = 0;
        auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), n);
        return fault == std::errc() && end == text.data() + text.size() && n >= min && n <= max;
    };
    spec.rule = "whole " + unit + " from " + std::to_string(min) + " to " + std::to_string(max);
    return spec;
}

OptionSpec decimalNumber(OptionSpec spec, double min, double max, const std::string& unit)
{
    spec.accepts = [min, max](const std::string& text) {
        double n = 0;
        auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), n, std::chars_format::fixed);
        return fault == std::errc() && end == text.data() + text.size() && n >= min && n <= max;
    };
    std::ostringstream rule;
    rule << unit << " from " << min << " to " << max;
    spec.rule = rule.str();
    return spec;
}

OptionSpec oneOf(OptionSpec spec, const std::vector<std::string>& words)
{
    spec.accepts = [words](const std::string& text) {
        return std::find(words.begin(), words.end(), text) != words.end();
    };
    for (std::size_t i = 0; i < words.size(); ++i)
        spec.rule += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return spec;
}

const CommandLine::Given* CommandLine::last(const std::string& name) const
{
    auto it = std::find_if(given.rbegin(), given.rend(), [&](const Given& g) { return g.name == name; });
    return it == given.rend() ? nullptr : &*it;
}

std::string CommandLine::value(const std::string& name) const
{
    const Given* g = last(name);
    return g && !g->values.empty() ? g->values.front() : std::string();
}

CommandLine parseCommandLine(const std::vector<OptionSpec>& options, const std::vector<std::string>& args,
                             std::size_t maxOperands)
{
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!isOption(arg)) {
            if (line.operands.size() >= maxOperands) {
                line.error = "unexpected argument \"" + arg + "\"";
                return line;
            }
            line.operands.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.starts_with("--") ? arg.substr(2, equals == std::string::npos ? std::string::npos
                                                                                                    : equals - 2)
                                                       : std::string();
        const OptionSpec* spec = name.empty() ? nullptr : find(options, name);
        if (!spec) {
            line.error = "unknown option " + arg.substr(0, equals);
            return line;
        }
        CommandLine::Given given{spec->name, {}};
        if (spec->valueName.empty()) {
            if (equals != std::string::npos) {
                line.error = "--" + spec->name + " takes no value";
                return line;
            }
        } else {
            std::optional<std::string> value;
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size() && canBeValue(args[i + 1]))
                value = args[++i];
            else if (spec->valueMayBeLeftOut) {
                line.given.push_back(std::move(given));
                continue;
            }
            line.error = checkValue(*spec, value);
            if (!line.error.empty())
                return line;
            given.values.push_back(*value);
            if (spec->mayTakeSecondValue && i + 1 < args.size() && canBeValue(args[i + 1])) {
                line.error = checkValue(*spec, args[i + 1]);
                if (!line.error.empty())
                    return line;
                given.values.push_back(args[++i]);
            }
        }
        line.given.push_back(std::move(given));
    }
    return line;
}

void tellUsageError(std::ostream& err, const std::string& program, const std::string& error)
{
    err << program << ": " << error << "\n"
        << "Try \"" << program << " --help\" for the options.\n";
}

}  // namespace platform

/*
 * Parses argument lists against OptionSpec entries. parseCommandLine walks args once, sorting each
 * into operands or a Given with its values, and stops at the first error, leaving its message in
 * error along with what was parsed so far. wholeNumber, decimalNumber and oneOf fill a spec's
 * accepts check and its rule text, which checkValue uses to word a refused value.
 * CommandLine::last and value read the result, with a later repeat of an option taking precedence.
 */
#include "platform/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <sstream>

namespace platform {

namespace {

// A lone "-" is an operand. "-x" counts as an option, but its name comes out empty, so it is
// reported as unknown.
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
    // A value is missing when there is none, or when it is empty and the spec has no accepts
    // check.
    if (!value || (value->empty() && !spec.accepts))
        return say("platform", "--%1: не указано значение").arg(spec.name);
    if (spec.accepts && !spec.accepts(*value))
        return say("platform", "--%1: ожидается %2, а не «%3»")
            .arg(spec.name)
            .arg(spec.rule ? spec.rule() : std::string())
            .arg(*value);
    // An empty string means the value was accepted.
    return {};
}

}  // namespace

OptionSpec wholeNumber(OptionSpec spec, long min, long max, Phrase rule)
{
    spec.accepts = [min, max](const std::string& text) {
        long n = 0;
        auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text must parse and fall within min..max inclusive. "12a", " 5" and "+5" are
        // refused, since from_chars takes no leading space or plus.
        return fault == std::errc() && end == text.data() + text.size() && n >= min && n <= max;
    };
    spec.rule = [rule, min, max] { return say(rule).arg(min).arg(max).str(); };
    return spec;
}

OptionSpec decimalNumber(OptionSpec spec, double min, double max, Phrase rule)
{
    spec.accepts = [min, max](const std::string& text) {
        double n = 0;
        // Fixed format stops "1e3" after the "1", so the end check refuses it.
        auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), n, std::chars_format::fixed);
        return fault == std::errc() && end == text.data() + text.size() && n >= min && n <= max;
    };
    // The bounds are printed with the stream's default formatting, for example 0.5 as "0.5".
    std::ostringstream from, to;
    from << min;
    to << max;
    spec.rule = [rule, from = from.str(), to = to.str()] { return say(rule).arg(from).arg(to).str(); };
    return spec;
}

OptionSpec oneOf(OptionSpec spec, const std::vector<std::string>& words)
{
    spec.accepts = [words](const std::string& text) {
        return std::find(words.begin(), words.end(), text) != words.end();
    };
    spec.rule = [words] {
        if (words.size() < 2)
            return words.empty() ? std::string() : words.front();
        std::string but;
        // For {"a","b","c"} this builds "a, b" and then "a, b или c". A single word is returned as
        // it is, and no words give an empty rule.
        for (std::size_t i = 0; i + 1 < words.size(); ++i)
            but += (i == 0 ? "" : ", ") + words[i];
        return say("platform", "%1 или %2").arg(but).arg(words.back()).str();
    };
    return spec;
}

const CommandLine::Given* CommandLine::last(const std::string& name) const
{
    // The search runs backwards, so the last occurrence of a repeated option is found.
    auto it = std::find_if(given.rbegin(), given.rend(), [&](const Given& g) { return g.name == name; });
    return it == given.rend() ? nullptr : &*it;
}

std::string CommandLine::value(const std::string& name) const
{
    const Given* g = last(name);
    // Gives the first value of the last occurrence; it is empty when the option is absent or was
    // given without a value.
    return g && !g->values.empty() ? g->values.front() : std::string();
}

CommandLine parseCommandLine(const std::vector<OptionSpec>& options, const std::vector<std::string>& args,
                             std::size_t maxOperands)
{
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!isOption(arg)) {
            // Operands past maxOperands end parsing with an error.
            if (line.operands.size() >= maxOperands) {
                line.error = say("platform", "лишний аргумент «%1»").arg(arg);
                return line;
            }
            line.operands.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        // The name is the text between "--" and the first '=': "--speed=9600" gives "speed".
        const std::string name = arg.starts_with("--") ? arg.substr(2, equals == std::string::npos ? std::string::npos
                                                                                                    : equals - 2)
                                                       : std::string();
        const OptionSpec* spec = name.empty() ? nullptr : find(options, name);
        if (!spec) {
            // The error shows the argument only up to '=', without its value.
            line.error = say("platform", "неизвестный параметр %1").arg(arg.substr(0, equals));
            return line;
        }
        CommandLine::Given given{spec->name, {}};
        if (spec->valueName.empty()) {
            if (equals != std::string::npos) {
                line.error = say("platform", "--%1 не принимает значения").arg(spec->name);
                return line;
            }
        } else {
            std::optional<std::string> value;
            // "--x=" yields an empty value, which checkValue refuses unless accepts takes "".
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size() && canBeValue(args[i + 1]))
                value = args[++i];
            else if (spec->valueMayBeLeftOut) {
                line.given.push_back(std::move(given));
                continue;
            }
            // With no value found, checkValue returns the missing-value message here.
            line.error = checkValue(*spec, value);
            if (!line.error.empty())
                return line;
            given.values.push_back(*value);
            // A second value is taken only when the next argument can be a value, and it is
            // checked by the same rule as the first.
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
    // Writes the error after the program name, then a line pointing to --help.
    err << program << ": " << error << "\n"
        << say("platform", "Список параметров: «%1 --help».").arg(program).str() << "\n";
}

}  // namespace platform

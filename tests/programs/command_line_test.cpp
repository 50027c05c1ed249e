/*
 * Tests the shared command-line parser on a sample option table, then each program's own argument
 * parser: known options are kept in order with their values, number and choice options are held to
 * their ranges, anything else gives a Russian error, and a command line with no batch request
 * starts the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configurator/app/batch_mode.h"
#include "loader/scripted_upload.h"
#include "platform/command_line.h"

namespace command_line_test {

using platform::CommandLine;
using platform::OptionSpec;
using Args = std::vector<std::string>;

// One option of each kind: a value, a flag, a value with a possible second value, a whole number 1
// to 60, a decimal 0 to 10, a fixed choice, and a value that may be left out; static, so it is
// built once and the returned reference stays valid.
const std::vector<OptionSpec>& sampleOptions()
{
    static const std::vector<OptionSpec> options{
        {"port", "PATH", "the port"},
        {"connect", "", "connects"},
        {"diff", "FILE", "compares", true},
        platform::wholeNumber({"wait", "SECONDS", "waits"}, 1, 60,
                              platform::phrase("program", "целое число секунд от %1 до %2")),
        platform::decimalNumber({"after", "SECONDS", "after"}, 0, 10,
                                platform::phrase("program", "число секунд от %1 до %2")),
        platform::oneOf({"family", "F", "family"}, {"RZ", "RJ"}),
        [] {
            // valueMayBeLeftOut lets --summary stand alone or take a file.
            OptionSpec summary{"summary", "FILE", "tells"};
            summary.valueMayBeLeftOut = true;
            return summary;
        }(),
    };
    return options;
}

TEST(CommandLine, TakesKnownOptionsWithTheirValuesInOrder)
{
    // --port is given twice and kept twice, so given holds 5 entries and value reads the last;
    // -odd name starts with one dash, yet it is taken as --port's value.
    const CommandLine line = platform::parseCommandLine(
        sampleOptions(), {"--port", "/dev/ttyUSB0", "--connect", "--wait=30", "--port", "-odd name", "--after", "0.5"});
    ASSERT_EQ(line.error, "");
    ASSERT_EQ(line.given.size(), 5u);
    EXPECT_EQ(line.given[0].name, "port");
    EXPECT_EQ(line.value("port"), "-odd name") << "the last occurrence counts; one dash may start a value";
    EXPECT_TRUE(line.has("connect"));
    EXPECT_FALSE(line.has("diff"));
    EXPECT_EQ(line.value("wait"), "30");
    EXPECT_EQ(line.value("after"), "0.5");
    // An option not given reads as an empty value.
    EXPECT_EQ(line.value("diff"), "");
}

TEST(CommandLine, ASecondValueOnlyWhereTheOptionTakesOne)
{
    const struct {
        Args args;
        std::vector<std::string> diffValues;
        const char* error;
    } cases[] = {
        {{"--diff", "a.cfq", "b.cfq"}, {"a.cfq", "b.cfq"}, ""},
        {{"--diff", "a.cfq", "--port", "p"}, {"a.cfq"}, ""},
        {{"--diff", "a.cfq", "b.cfq", "c.cfq"}, {}, "лишний аргумент «c.cfq»"},
        {{"--port", "p", "stray"}, {}, "лишний аргумент «stray»"},
    };
    for (const auto& c : cases) {
        const CommandLine line = platform::parseCommandLine(sampleOptions(), c.args);
        EXPECT_EQ(line.error, c.error) << c.args.back();
        if (line.error.empty()) {
            EXPECT_EQ(line.last("diff")->values, c.diffValues);
        }
    }
    // A value that may be left out.
    const struct {
        Args args;
        std::vector<std::string> values;
    } optional[] = {
        {{"--summary"}, {}},
        {{"--summary", "--port", "p"}, {}},
        {{"--summary", "a.cfq", "--port", "p"}, {"a.cfq"}},
        {{"--summary=a.cfq"}, {"a.cfq"}},
    };
    for (const auto& c : optional) {
        const CommandLine line = platform::parseCommandLine(sampleOptions(), c.args);
        ASSERT_EQ(line.error, "") << c.args.size();
        ASSERT_TRUE(line.has("summary"));
        EXPECT_EQ(line.last("summary")->values, c.values) << c.args.size();
    }
    EXPECT_EQ(platform::parseCommandLine(sampleOptions(), {"--summary="}).error, "--summary: не указано значение");
    // A command that takes operands gets them, up to its count.
    const CommandLine two = platform::parseCommandLine(sampleOptions(), {"a", "--family", "RJ", "b"}, 2);
    EXPECT_EQ(two.error, "");
    EXPECT_EQ(two.operands, (std::vector<std::string>{"a", "b"}));
}

TEST(CommandLine, RefusesWhatNoOptionMeans)
{
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "неизвестный параметр --bogus"},
        {{"--port", "p", "--bogus=1"}, "неизвестный параметр --bogus"},
        {{"-x"}, "неизвестный параметр -x"},
        {{"-port", "p"}, "неизвестный параметр -port"},
        {{"--Port", "p"}, "неизвестный параметр --Port"},
        {{"--"}, "неизвестный параметр --"},
        {{"--port"}, "--port: не указано значение"},
        {{"--port", ""}, "--port: не указано значение"},
        {{"--port="}, "--port: не указано значение"},
        {{"--port", "--connect"}, "--port: не указано значение"},
        {{"--connect=yes"}, "--connect не принимает значения"},
        {{"--wait", "0"}, "--wait: ожидается целое число секунд от 1 до 60, а не «0»"},
        {{"--wait", "61"}, "--wait: ожидается целое число секунд от 1 до 60"},
        {{"--wait", "5s"}, "--wait: ожидается целое число секунд"},
        {{"--wait", "-5"}, "--wait: ожидается целое число секунд от 1 до 60, а не «-5»"},
        {{"--wait", "99999999999999999999"}, "--wait: ожидается целое число секунд"},
        {{"--after", "1,5"}, "--after: ожидается число секунд от 0 до 10"},
        {{"--after", "nan"}, "--after: ожидается число секунд"},
        {{"--family", "rz"}, "--family: ожидается RZ или RJ, а не «rz»"},
        {{"--diff", "a.cfq", ""}, "--diff: не указано значение"},
    };
    // Errors are matched as substrings, so a case may check only the start of a message, as the 61
    // and overflow cases do; options are case-sensitive, a lone -- is unknown, and an option word
    // right after --port is never taken as its value.
    for (const auto& c : cases) {
        const CommandLine line = platform::parseCommandLine(sampleOptions(), c.args);
        EXPECT_NE(line.error.find(c.error), std::string::npos) << "got \"" << line.error << "\" for " << c.args[0];
    }
}

// What each program's parser refuses: an unknown option or a missing value
// is an error with or without a request, so the program ends before it
// opens a window or touches a port.
TEST(CommandLine, BothProgramsRefuseUnknownOptionsAndMissingValues)
{
    // Each program knows only its own options: --upload is unknown to the configurator and
    // --read-to to the loader, and --tab takes only 0 to 6.
    const struct {
        Args args;
        const char* error;
    } configurator[] = {
        {{"--port", "/dev/ttyUSB0", "--read-to", "a.cfq", "--bogus"}, "неизвестный параметр --bogus"},
        {{"--bogus", "--port", "/dev/ttyUSB0", "--write-from", "a.cfq"}, "неизвестный параметр --bogus"},
        {{"--port", "/dev/ttyUSB0", "--connect", "--bogus"}, "неизвестный параметр --bogus"},
        {{"--port", "/dev/ttyUSB0", "--read-to", "a.cfq", "--upload", "fw.vyq"}, "неизвестный параметр --upload"},
        {{"--port", "/dev/ttyUSB0", "--read-to"}, "--read-to: не указано значение"},
        {{"--port", "--read-to", "a.cfq"}, "--port: не указано значение"},
        {{"--log", "--read-to", "a.cfq", "--port", "p"}, "--log: не указано значение"},
        {{"--port", "p", "--write-from", "a.cfq", "--verify=yes"}, "--verify не принимает значения"},
        {{"--tab", "7"}, "--tab: ожидается номер вкладки от 0 до 6"},
        {{"--screenshot", "s.png", "--after", "soon"}, "--after: ожидается число секунд"},
        {{"backup.cfq"}, "лишний аргумент «backup.cfq»"},
        {{"--port", "p", "--verify"}, "--no-backup, --verify и --strict используются только с --write-from"},
        {{"--port", "p", "--connect", "--strict"}, "--no-backup, --verify и --strict используются только с --write-from"},
    };
    // Every refusal still counts as wanted, so the window does not open, while request stays empty
    // so nothing runs.
    for (const auto& c : configurator) {
        const configurator::app::BatchArguments parsed = configurator::app::parseBatchArguments(c.args);
        EXPECT_TRUE(parsed.wanted());
        EXPECT_FALSE(parsed.request);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << "got \"" << parsed.error << "\"";
    }

    const struct {
        Args args;
        const char* error;
    } loader[] = {
        {{"--port", "/dev/ttyUSB0", "--upload", "fw.vyq", "--bogus"}, "неизвестный параметр --bogus"},
        {{"--port", "/dev/ttyUSB0", "--connect", "--bogus"}, "неизвестный параметр --bogus"},
        {{"--port", "/dev/ttyUSB0", "--upload", "fw.vyq", "--read-to", "a.cfq"}, "неизвестный параметр --read-to"},
        {{"--port", "/dev/ttyUSB0", "--upload"}, "--upload: не указано значение"},
        {{"--port", "--upload", "fw.vyq"}, "--port: не указано значение"},
        {{"--port", "p", "--upload", "fw.vyq", "--wait"}, "--wait: не указано значение"},
        {{"--port", "p", "--upload", "fw.vyq", "--wait", "0"}, "--wait: ожидается целое число секунд от 1 до 86400"},
        {{"--port", "p", "--upload", "fw.vyq", "--csd", "--dial"}, "--dial: не указано значение"},
        {{"--port", "p", "fw.vyq"}, "лишний аргумент «fw.vyq»"},
        {{"--port", "p", "--connect", "--force"}, "--wait и --force используются только с --upload"},
        {{"--port", "p", "--wait", "20"}, "--wait и --force используются только с --upload"},
    };
    // --wait here allows 1 to 86400 seconds, and both --wait and --force need --upload.
    for (const auto& c : loader) {
        const loader::ScriptedArguments parsed = loader::parseScriptedArguments(c.args);
        EXPECT_TRUE(parsed.wanted());
        EXPECT_FALSE(parsed.request);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << "got \"" << parsed.error << "\"";
    }
}

TEST(CommandLine, WindowCommandLinesStartTheWindow)
{
    // Window options such as --connect, --log, --tab, --screenshot and --user-folder ask for no
    // batch mode, so wanted is false; the error is printed only to explain a failure.
    for (const Args& args : {Args{}, Args{"--port", "/dev/pts/3", "--connect", "--log", "s.log", "--tab", "6"},
                             Args{"--user-folder"}, Args{"--screenshot", "w.png", "--after", "1.5", "--show-help"}})
        EXPECT_FALSE(configurator::app::parseBatchArguments(args).wanted()) << configurator::app::parseBatchArguments(args).error;
    for (const Args& args : {Args{}, Args{"--port", "/dev/pts/3", "--connect", "--send", "fw.vyq"},
                             Args{"--csd", "--dial", "+380671234567", "--user-folder"}})
        EXPECT_FALSE(loader::parseScriptedArguments(args).wanted()) << loader::parseScriptedArguments(args).error;

    // --upload makes a request, and --wait is carried into it as the number 20.
    const auto upload = loader::parseScriptedArguments({"--port", "p", "--upload", "fw.vyq", "--wait", "20", "--log", "l"});
    ASSERT_TRUE(upload.request) << upload.error;
    EXPECT_EQ(upload.request->waitSeconds, 20);
    EXPECT_EQ(upload.request->file, "fw.vyq");
}

}  // namespace command_line_test

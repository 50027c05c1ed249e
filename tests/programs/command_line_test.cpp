#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configurator/app/batch_mode.h"
#include "loader/scripted_upload.h"
#include "platform/command_line.h"

namespace {

using platform::CommandLine;
using platform::OptionSpec;
using Args = std::vector<std::string>;

const std::vector<OptionSpec>& sampleOptions()
{
    static const std::vector<OptionSpec> options{
        {"port", "PATH", "the port"},
        {"connect", "", "connects"},
        {"diff", "FILE", "compares", true},
        platform::wholeNumber({"wait", "SECONDS", "waits"}, 1, 60, "seconds"),
        platform::decimalNumber({"after", "SECONDS", "after"}, 0, 10, "seconds"),
        platform::oneOf({"family", "F", "family"}, {"RZ", "RJ"}),
        [] {
            OptionSpec summary{"summary", "FILE", "tells"};
            summary.valueMayBeLeftOut = true;
            return summary;
        }(),
    };
    return options;
}

TEST(CommandLine, TakesKnownOptionsWithTheirValuesInOrder)
{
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
        {{"--diff", "a.cfq", "b.cfq", "c.cfq"}, {}, "unexpected argument \"c.cfq\""},
        {{"--port", "p", "stray"}, {}, "unexpected argument \"stray\""},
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
    EXPECT_EQ(platform::parseCommandLine(sampleOptions(), {"--summary="}).error, "--summary needs a value");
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
        {{"--bogus"}, "unknown option --bogus"},
        {{"--port", "p", "--bogus=1"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"-port", "p"}, "unknown option -port"},
        {{"--Port", "p"}, "unknown option --Port"},
        {{"--"}, "unknown option --"},
        {{"--port"}, "--port needs a value"},
        {{"--port", ""}, "--port needs a value"},
        {{"--port="}, "--port needs a value"},
        {{"--port", "--connect"}, "--port needs a value"},
        {{"--connect=yes"}, "--connect takes no value"},
        {{"--wait", "0"}, "--wait needs whole seconds from 1 to 60, not \"0\""},
        {{"--wait", "61"}, "--wait needs whole seconds from 1 to 60"},
        {{"--wait", "5s"}, "--wait needs whole seconds"},
        {{"--wait", "-5"}, "--wait needs whole seconds from 1 to 60, not \"-5\""},
        {{"--wait", "99999999999999999999"}, "--wait needs whole seconds"},
        {{"--after", "1,5"}, "--after needs seconds from 0 to 10"},
        {{"--after", "nan"}, "--after needs seconds"},
        {{"--family", "rz"}, "--family needs RZ or RJ, not \"rz\""},
        {{"--diff", "a.cfq", ""}, "--diff needs a value"},
    };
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
    const struct {
        Args args;
        const char* error;
    } configurator[] = {
        {{"--port", "/dev/ttyUSB0", "--read-to", "a.cfq", "--bogus"}, "unknown option --bogus"},
        {{"--bogus", "--port", "/dev/ttyUSB0", "--write-from", "a.cfq"}, "unknown option --bogus"},
        {{"--port", "/dev/ttyUSB0", "--connect", "--bogus"}, "unknown option --bogus"},
        {{"--port", "/dev/ttyUSB0", "--read-to", "a.cfq", "--upload", "fw.vyq"}, "unknown option --upload"},
        {{"--port", "/dev/ttyUSB0", "--read-to"}, "--read-to needs a value"},
        {{"--port", "--read-to", "a.cfq"}, "--port needs a value"},
        {{"--log", "--read-to", "a.cfq", "--port", "p"}, "--log needs a value"},
        {{"--port", "p", "--write-from", "a.cfq", "--verify=yes"}, "--verify takes no value"},
        {{"--tab", "7"}, "--tab needs whole tab number from 0 to 6"},
        {{"--screenshot", "s.png", "--after", "soon"}, "--after needs seconds"},
        {{"backup.cfq"}, "unexpected argument \"backup.cfq\""},
        {{"--port", "p", "--verify"}, "--no-backup, --verify and --strict go with --write-from"},
        {{"--port", "p", "--connect", "--strict"}, "--no-backup, --verify and --strict go with --write-from"},
    };
    for (const auto& c : configurator) {
        const app::BatchArguments parsed = app::parseBatchArguments(c.args);
        EXPECT_TRUE(parsed.wanted());
        EXPECT_FALSE(parsed.request);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << "got \"" << parsed.error << "\"";
    }

    const struct {
        Args args;
        const char* error;
    } loader[] = {
        {{"--port", "/dev/ttyUSB0", "--upload", "fw.vyq", "--bogus"}, "unknown option --bogus"},
        {{"--port", "/dev/ttyUSB0", "--connect", "--bogus"}, "unknown option --bogus"},
        {{"--port", "/dev/ttyUSB0", "--upload", "fw.vyq", "--read-to", "a.cfq"}, "unknown option --read-to"},
        {{"--port", "/dev/ttyUSB0", "--upload"}, "--upload needs a value"},
        {{"--port", "--upload", "fw.vyq"}, "--port needs a value"},
        {{"--port", "p", "--upload", "fw.vyq", "--wait"}, "--wait needs a value"},
        {{"--port", "p", "--upload", "fw.vyq", "--wait", "0"}, "--wait needs whole seconds from 1 to 86400"},
        {{"--port", "p", "--upload", "fw.vyq", "--csd", "--dial"}, "--dial needs a value"},
        {{"--port", "p", "fw.vyq"}, "unexpected argument \"fw.vyq\""},
        {{"--port", "p", "--connect", "--force"}, "--wait and --force go with --upload"},
        {{"--port", "p", "--wait", "20"}, "--wait and --force go with --upload"},
    };
    for (const auto& c : loader) {
        const loader::ScriptedArguments parsed = loader::parseScriptedArguments(c.args);
        EXPECT_TRUE(parsed.wanted());
        EXPECT_FALSE(parsed.request);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << "got \"" << parsed.error << "\"";
    }
}

TEST(CommandLine, WindowCommandLinesStartTheWindow)
{
    for (const Args& args : {Args{}, Args{"--port", "/dev/pts/3", "--connect", "--log", "s.log", "--tab", "6"},
                             Args{"--user-folder"}, Args{"--screenshot", "w.png", "--after", "1.5", "--show-help"}})
        EXPECT_FALSE(app::parseBatchArguments(args).wanted()) << app::parseBatchArguments(args).error;
    for (const Args& args : {Args{}, Args{"--port", "/dev/pts/3", "--connect", "--send", "fw.vyq"},
                             Args{"--csd", "--dial", "+380671234567", "--user-folder"}})
        EXPECT_FALSE(loader::parseScriptedArguments(args).wanted()) << loader::parseScriptedArguments(args).error;

    const auto upload = loader::parseScriptedArguments({"--port", "p", "--upload", "fw.vyq", "--wait", "20", "--log", "l"});
    ASSERT_TRUE(upload.request) << upload.error;
    EXPECT_EQ(upload.request->waitSeconds, 20);
    EXPECT_EQ(upload.request->file, "fw.vyq");
}

}  // namespace

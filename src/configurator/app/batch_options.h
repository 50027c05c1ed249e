#pragma once
#include <optional>
#include <string>
#include <vector>

// The batch requests as the command line gives them: which one, on which
// port, with which files and options, checked for the options that go
// together (configurator/app/batch_mode.h tells what each request does).
namespace configurator::app {

// Every member has its initializer: a request names only what it needs,
// as {.action = ..., .file = ...}.
struct BatchRequest {
    enum class Action { ReadTo, WriteFrom, SaveDefaults, WriteCaptions, Diff, Info, Summary, Monitor };
    Action action = Action::SaveDefaults;
    std::string file{};  // none for WriteCaptions and Info
    std::string port{};
    std::string logFile{};  // --log: kept by the program around its port
    bool noBackup = false;  // write without saving the panel's configuration first
    bool verify = false;    // read back after a write and compare
    bool strict = false;    // refuse a file whose values the fields would replace
    bool dryRun = false;    // list what a write would change, write nothing
    std::string otherFile{};  // --diff: the second file, none to compare with the panel
    std::string htmlFile{};   // --summary: write it as a page here
    std::string pdfFile{};    // --summary: write it as a PDF document here
    int monitorSeconds = 0;   // --monitor: how long to record the panel's states
    std::string csvFile{};    // --monitor: write every status frame here
};

// What the arguments ask for: no batch run (the window starts), a batch
// run, or a usage error with its text. The whole command line is checked
// against the program's options (configurator/app/configurator_options.h), so an unknown
// option or a missing value is a usage error whether or not a batch request
// is among the arguments.
struct BatchArguments {
    std::optional<BatchRequest> request;
    std::string error;
    bool wanted() const { return request.has_value() || !error.empty(); }
};
BatchArguments parseBatchArguments(const std::vector<std::string>& args);

}  // namespace configurator::app

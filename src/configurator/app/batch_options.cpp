/*
 * Turns the command-line arguments into one batch request, or into a usage error with its text.
 * parseBatchArguments first checks every argument against the program's full option set, then
 * takes the action option and its files, reads the port and flag options, and checks combinations
 * in a fixed order; only the first broken rule is reported. With no action and no batch-only
 * option the result is empty, and the window starts.
 */
#include "configurator/app/batch_options.h"

#include <utility>

#include "configurator/app/configurator_options.h"
#include "platform/command_line.h"
#include "platform/say.h"

namespace configurator::app {
namespace {

// The options that ask for a batch request; their value is the request's file.
std::optional<BatchRequest::Action> actionOption(const std::string& name)
{
    using Action = BatchRequest::Action;
    // Each action option's first value becomes the request's file; --diff may carry a second
    // value.
    static const std::pair<const char*, Action> actions[] = {
        {"read-to", Action::ReadTo}, {"write-from", Action::WriteFrom},         {"save-defaults", Action::SaveDefaults},
        {"diff", Action::Diff},      {"write-captions", Action::WriteCaptions}, {"info", Action::Info},
        {"summary", Action::Summary}, {"monitor", Action::Monitor},
    };
    for (const auto& [option, action] : actions)
        if (name == option)
            return action;
    // Options that are not actions give nothing and are skipped by the caller.
    return std::nullopt;
}

}  // namespace

BatchArguments parseBatchArguments(const std::vector<std::string>& args)
{
    BatchArguments result;
    const platform::CommandLine line = platform::parseCommandLine(configuratorOptions(), args);
    // A parse error wins before any batch check, so an unknown option is refused even without a
    // batch request.
    if (!line.error.empty()) {
        result.error = line.error;
        return result;
    }
    BatchRequest request;
    // Each action option overwrites the request's action and files, so with two of them the last
    // one is kept, but the count makes that a usage error below.
    int actions = 0;
    for (const platform::CommandLine::Given& given : line.given) {
        auto action = actionOption(given.name);
        if (!action)
            continue;
        request.action = *action;
        request.file = given.values.empty() ? std::string() : given.values[0];
        request.otherFile = given.values.size() > 1 ? given.values[1] : std::string();
        ++actions;
    }
    request.port = line.value("port");
    request.logFile = line.value("log");
    request.noBackup = line.has("no-backup");
    request.verify = line.has("verify");
    request.strict = line.has("strict");
    request.dryRun = line.has("dry-run");
    request.htmlFile = line.value("html");
    request.pdfFile = line.value("pdf");
    request.csvFile = line.value("csv");
    if (request.action == BatchRequest::Action::Monitor && actions == 1)
        request.monitorSeconds = std::stoi(request.file);
    const bool summaryFiles = line.has("html") || line.has("pdf");
    // For example, "--port P" alone has neither a request nor an error, so wanted() is false and
    // the window starts.
    if (actions == 0 && !(request.noBackup || request.verify || request.strict || request.dryRun || summaryFiles ||
                          line.has("csv")))
        return result;
    // A batch-only flag without an action falls through here with the default action SaveDefaults.
    // For example, "--verify" alone is refused by the rule that it needs --write-from.
    if (actions > 1)
        result.error = platform::say("configurator",
                                     "укажите только одно из --read-to, --write-from, --save-defaults, "
                                     "--write-captions, --diff, --info, --summary, --monitor");
    else if ((request.action == BatchRequest::Action::ReadTo || request.action == BatchRequest::Action::WriteFrom ||
              request.action == BatchRequest::Action::Info) &&
             request.port.empty())
        result.error = platform::say("configurator", "--read-to, --write-from и --info требуют --port PATH");
    else if ((request.noBackup || request.verify || request.strict) &&
             request.action != BatchRequest::Action::WriteFrom)
        result.error =
            platform::say("configurator", "--no-backup, --verify и --strict используются только с --write-from");
    else if (line.has("csd") || line.has("dial"))
        result.error = platform::say("configurator",
                                     "--csd и --dial действуют только в окне: запросы без окна работают по кабелю");
    else if (request.dryRun && request.action != BatchRequest::Action::WriteFrom)
        result.error = platform::say("configurator", "--dry-run используется только с --write-from");
    else if (request.dryRun && request.verify)
        result.error = platform::say("configurator", "--dry-run ничего не записывает, проверять нечего");
    else if (request.action == BatchRequest::Action::Diff && request.otherFile.empty() == request.port.empty())
        result.error =
            platform::say("configurator", "--diff сравнивает два файла или один файл с прибором на --port PATH");
    else if (summaryFiles && (actions == 0 || request.action != BatchRequest::Action::Summary))
        result.error = platform::say("configurator", "--html и --pdf используются только с --summary");
    else if (line.has("csv") && (actions == 0 || request.action != BatchRequest::Action::Monitor))
        result.error = platform::say("configurator", "--csv используется только с --monitor");
    else if (request.action == BatchRequest::Action::Monitor && request.port.empty())
        result.error = platform::say("configurator", "--monitor требует --port PATH");
    else if (request.action == BatchRequest::Action::Summary && request.file.empty() == request.port.empty())
        result.error = platform::say("configurator", "--summary описывает один файл или прибор на --port PATH");
    else
        result.request = request;
    return result;
}

}  // namespace configurator::app

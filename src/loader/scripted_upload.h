#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/exit_status.h"
#include "platform/serial_port.h"

// A firmware upload without a window on screen: the loader's window model
// runs unseen and the steps a user would click are taken in order, one line
// per stage and one progress line per block on standard output.
//
//   --port PATH --upload FILE.vyq [--wait SECONDS] [--force] [--csd --dial NUMBER] [--log FILE]
//
// The boot loader must announce itself within --wait seconds (default 60)
// and answer each block within 10 s. A file whose whole blocks disagree
// with its header's total is refused unless --force is given. With --csd
// the port opens at the modem's speed, --dial calls the panel first (a
// number that is not one is refused before the port is opened), and the
// call is hung up at the end. A call that does not connect ends the run at
// once with the modem's answer, and nothing is hung up.
namespace loader {

// Every member has its initializer: a request names only what it needs,
// as {.port = ..., .file = ...}.
struct ScriptedUpload {
    std::string port{};
    std::string file{};
    int waitSeconds = 60;
    bool csd = false;
    std::string dial{};
    std::string logFile{};  // --log: kept by the program around its port
    bool force = false;  // send a file whose blocks disagree with its header
};

// What the arguments ask for: no scripted upload (the window starts), an
// upload, or a usage error with its text. The whole command line is checked
// against the program's options (loader/loader_options.h), so an unknown
// option or a missing value is a usage error with or without --upload.
struct ScriptedArguments {
    std::optional<ScriptedUpload> request;
    std::string error;
    bool wanted() const { return request.has_value() || !error.empty(); }
};
ScriptedArguments parseScriptedArguments(const std::vector<std::string>& args);

// Exit codes of a scripted upload.
namespace upload_exit {
constexpr int Uploaded = 0;        // the units sent reached the header's total (or the 248-unit end)
constexpr int Usage = platform::exit_status::Usage;
constexpr int FileEnded = 2;       // the file ended before the total
constexpr int PortProblem = platform::exit_status::PortProblem;  // the port could not be opened, or failed
constexpr int FileProblem = 4;     // the file cannot be read, or its blocks disagree with its header
constexpr int NoAnnouncement = 5;  // no boot loader announced itself within --wait
constexpr int NoAnswer = 6;        // a block (or the greeting, or a header half) went unanswered for 10 s
constexpr int ConnectionLost = 7;  // the modem reported the call lost
constexpr int CallFailed = 8;      // the call did not connect: busy, no answer, no carrier, no dial tone, error
constexpr int SessionLogProblem = platform::exit_status::SessionLogProblem;  // the file of --log cannot be opened
constexpr int SessionLogIncomplete = platform::exit_status::SessionLogIncomplete;  // uploaded, but --log not written to its end
}  // namespace upload_exit

inline constexpr int BlockAnswerMs = 10000;

// Runs the upload on a loader built on these services; messages the
// program would show go to `err`. Returns one of upload_exit.
int runScriptedUpload(const ScriptedUpload& request, platform::EventLoop& loop, platform::SerialPort& port,
                      std::ostream& out, std::ostream& err);

}  // namespace loader

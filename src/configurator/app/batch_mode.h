#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "configurator/app/batch_options.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/exit_status.h"
#include "platform/regional.h"
#include "platform/serial_port.h"

// Scripted backup and restore without a window on screen: the configurator's
// window model runs unseen and the steps a user would click are taken in
// order, one line per step on standard output. What a person reads is
// worded in the program's language; what a script reads is the same in
// every language: the step that begins each line ("read:", "diff:",
// "backup: FILE", "saved FILE"), file names, keys, values, the panel's own
// texts, the keys of --info and the exit codes.
//
//   --port PATH --read-to FILE.cfq     connect, read the configuration, save it
//   --port PATH --write-from FILE.cfq  check and load the file, connect, write it
//   --save-defaults FILE.cfq           save the factory configuration, no panel
//   --write-captions                   write the caption file with the window's
//                                      own captions into the current folder,
//                                      as a first start does, no panel
//
// Before a write the configuration read from the panel is saved to the
// backup folder (configurator/app/backups.h); --no-backup writes without that copy.
// --verify after --write-from reads the configuration back and lists every
// setting the panel holds otherwise than sent. --dry-run lists the settings
// the write would change in the panel, as the window's question before a
// write does, and writes nothing.
//
// Every file given is checked before the port is opened: a file to read
// must be a regular file of a configuration's size holding at least one
// setting, a file to save to must be one that can be written. The check of
// --write-from lists each value the fields' rules replace (a temperature of
// 999 is written as +80); --strict refuses such a file instead.
//
//   --diff A.cfq B.cfq                 the settings whose values differ, no panel
//   --port PATH --diff FILE.cfq        the same between the file and the panel
//   --port PATH --info                 the panel's facts: firmware, serial
//                                      number, clock, states, temperatures and
//                                      a checksum of its configuration
//
// --diff exits 0 for the same configuration, 1 when they differ, 2 on a file
// error. Settings are compared by the bytes the panel stores for them: a
// file as a write would send it, the panel as read.
//
//   --summary FILE.cfq                 the configuration in plain words, no panel
//   --port PATH --summary              the same for the configuration the panel holds,
//                                      with its serial number, firmware and the time read
//   ... --html OUT.html / --pdf OUT.pdf  writes the summary as a page or a PDF
//                                      document instead of printing it
//
//   --port PATH --monitor SECONDS [--csv FILE]
//                                      records the panel's states for that long,
//                                      prints their events as they happen and
//                                      writes every status frame to FILE
//                                      (configurator/app/monitor_run.h)
//
// --summary exits 0 when it has no warning, 1 when it warns of something,
// 2 on a file error (for the panel, the codes of a read).
//
// A run without a window works over the cable: --csd and --dial, which
// dial the panel through a modem in the window, are refused with a request.
//
// A clock or status frame damaged on the line is passed over with a line
// "skipped: SENTENCE" and the run goes on with the next whole frames; a
// damaged dump fails the read (exit code 5).
//
// Time limits: the panel must answer within 20 s of opening the port (it
// announces itself about every 3 s), and a read or a write must finish
// within 30 s (a read takes about 3 s at 9600 baud, a write about 6 s).
//
// The command line becomes a request in batch_options.h; the requests that
// need no panel run in batch_file_requests.h, those of the panel in
// batch_panel_requests.h, both on the run of batch_run.h.
namespace configurator::app {

// Exit codes of a batch run.
namespace batch_exit {
constexpr int Ok = 0;
constexpr int Usage = platform::exit_status::Usage;
constexpr int FileProblem = 2;    // file unreadable, refused by the reader, or not writable
constexpr int PortProblem = platform::exit_status::PortProblem;  // the port could not be opened, or its device went away
constexpr int NoAnswer = 4;       // the panel did not answer within the time limit
constexpr int BadChecksum = 5;    // the configuration read had a checksum mismatch ("L    :- ("), or came damaged
constexpr int WriteRefused = 6;   // the panel refused the write ("S    :- (")
constexpr int ProgramError = 7;   // the program reported another error
constexpr int SessionLogProblem = platform::exit_status::SessionLogProblem;  // the file of --log cannot be opened
constexpr int SessionLogIncomplete = platform::exit_status::SessionLogIncomplete;  // done, but --log not written to its end
constexpr int BackupFailed = 20;  // the panel's configuration could not be saved before a write; nothing written
constexpr int VerifyMismatch = 21; // --verify: the panel holds a configuration other than the one written
constexpr int Differs = 1;        // --diff: the configurations differ
constexpr int Warns = 1;          // --summary: the summary warns of something
}  // namespace batch_exit

struct BatchLimits {
    int linkMs = 20000;
    int transferMs = 30000;
};

// A page (HTML) as the bytes of a PDF document, saved then as every file
// the program writes is. The program gives one that draws with its toolkit.
using PdfMaker = std::function<std::string(const std::string& html)>;

class Configurator;

// Whatever follows a run that works on the panel (the book of panels),
// made on the run's configurator; it lives as long as the run. What it has
// to say goes to the run's error stream.
using RunFollower = std::function<std::shared_ptr<void>(Configurator& run, std::ostream& err)>;

// Runs the request on a configurator built on these services; messages the
// program would show go to `err`. Returns one of batch_exit. Without a PDF
// writer --pdf is a program error.
int runBatch(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
             platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
             BatchLimits limits = {}, const PdfMaker& pdf = {}, const RunFollower& follow = {});

}  // namespace configurator::app

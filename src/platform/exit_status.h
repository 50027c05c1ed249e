#pragma once

// Exit statuses that mean the same failure in both programs, whether they
// run with a window or without one. Each program's own statuses are told
// beside its runs without a window and keep clear of these.
namespace platform::exit_status {

// The command line is refused: nothing was opened or touched. 64 as
// sysexits.h names it (EX_USAGE), clear of every status a run ends with.
constexpr int Usage = 64;
constexpr int PortProblem = 3;        // the port cannot be opened, fails, or its device goes away
constexpr int SessionLogProblem = 9;  // the session log file of --log cannot be opened for appending
// A run without a window did its task, but its session log could not be
// written to the end (a full disk): the log is incomplete. A failed task
// keeps its own status.
constexpr int SessionLogIncomplete = 10;

}  // namespace platform::exit_status

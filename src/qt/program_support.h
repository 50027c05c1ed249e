#pragma once
#include <QIcon>
#include <QString>
#include <string>
#include <vector>

#include <memory>

#include "platform/command_line.h"
#include "platform/session_log.h"

class QWidget;

// What the programs' mains share besides the window view.
namespace qt {

// Saves a picture of the window as a PNG file (making its folder) and
// prints the file's path; on failure tells why on standard error, naming
// the program.
bool saveGrab(QWidget& window, const QString& file, const char* program);

// The program's icon at every size its menu entry has, built into the
// program; empty when the program has none.
QIcon programIcon(const char* program);

// The session log in front of the port when --log gave a file, none when
// it did not. A log that cannot be kept ends the program with
// `failureStatus`, naming the program.
std::unique_ptr<platform::SessionLog> sessionLog(platform::SerialPort& port, const std::string& path,
                                                 const char* program, int failureStatus);

// Whether the arguments ask for --help (-h) or --version (-v); both are
// answered without a display.
bool asksForHelpOrVersion(int argc, char** argv);

// Prints the program's --help, made from its options and description, or
// its version, and ends the program.
[[noreturn]] void answerHelpOrVersion(int argc, char** argv, const char* program, const char* version,
                                      const std::vector<platform::OptionSpec>& options,
                                      const std::string& description);

}  // namespace qt

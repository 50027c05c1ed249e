#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/event_loop.h"
#include "platform/language.h"
#include "platform/remembered_language.h"
#include "platform/serial_port.h"
#include "platform/translation.h"

class QCoreApplication;
class QWidget;

namespace platform {
class SessionLog;
}
namespace qt {
class QtEventLoop;
class SerialDevicesAhead;
class QtSerialPort;
}  // namespace qt
namespace ui {
class List;
}
namespace devlink {
class PortChoices;
}

// The start-up both programs share, from the command line to the window's
// event loop: --help and --version, the check of the command line against
// the program's option table, the application with its style, font,
// language and icon, the user folder, the port behind the session log,
// the screenshot and the port list. Each program brings its option table
// and what happens in between.
namespace program {

// What sets one program apart at start-up.
struct ProgramFacts {
    const char* name;                                  // "panelsetup"
    const char* version;                               // "1.0.0"
    const std::vector<platform::OptionSpec>& options;  // every option its command line may hold
    std::string description;                           // what --help tells before the options
    const char* installedLogo;                         // the logo a new user folder is given
};

class Start {
public:
    // Answers --help (-h) and --version (-v), without a display, and ends
    // the program. A command line with an unknown option, a missing or a
    // refused value ends it with the usage status before anything is opened.
    Start(int& argc, char** argv, ProgramFacts facts);
    ~Start();
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    // The arguments without the program's name, and what the parser made
    // of them.
    const std::vector<std::string>& arguments() const { return arguments_; }
    const platform::CommandLine& line() const { return line_; }

    // Tells a refusal of the program's own rules ("--wait goes with
    // --upload") as the parser's refusals are told; returns the usage status.
    int refuse(const std::string& error) const;

    // A run without a window: the application's core and the port.
    void withoutWindow();
    // The same for a request that draws pages (a PDF document): the
    // toolkit's drawing runs, on no screen.
    void withoutWindowDrawing();
    // A run with a window: the application with the programs' look and
    // language (Qt's dialogs included), the port, then the user folder when --user-folder asks
    // for it (a relative --log names a file of the folder the program was
    // started in). With --port the system's serial devices are then
    // looked up ahead for the port list.
    void withWindow();

    // The language of --lang, else the one the user last chose in a
    // window, else the one the system's locale asks for.
    platform::Language language() const;
    // The same before the command line is checked: --help and the
    // refusals of the command line speak it.
    platform::Language languageBeforeStart() const;
    // Where the user's choice of language is kept.
    platform::RememberedLanguage rememberedLanguage() const;
    // The user's choice of the language, to be put beside the main window:
    // it starts at the language spoken, and a choice takes effect at once
    // and is kept for the next start.
    QWidget* languageSelector() const;
    // Answers --write-ts FILE without a window: brings FILE up to date with
    // the texts and tells on standard output what it holds now. The exit
    // status: 0, or 2 when the file cannot be read or written.
    int writeTranslationFile(const std::vector<platform::TextsToTranslate>& texts) const;

    platform::EventLoop& loop();
    // The system's port, behind the session log when --log gives a file. A
    // log that cannot be opened has ended the program with its status; one
    // that can no longer be written is told once: in a message box with a
    // window, on standard error without one.
    platform::SerialPort& port();

    // What --screenshot saves beside the main window when it is on show:
    // FILE + suffix + ".png".
    struct ScreenshotExtra {
        QWidget* window;
        QString suffix;
    };
    // With --screenshot FILE: once --after seconds (5 unless given) have
    // passed, saves `window` as FILE.png, each extra on show, and an open
    // message box as FILE-message.png, prints each path and calls `end`.
    // The program's status then tells whether every picture was saved.
    void screenshotLater(QWidget& window, std::vector<ScreenshotExtra> extras, std::function<void()> end);

    // Keeps the port list up to date with the system whenever it is opened,
    // and first once the event loop runs; the device of --port is offered
    // and chosen at once.
    void keepPortList(ui::List& list);

    // The exit status of a run without a window that ended with `code`: a
    // task done whose session log could not be written to its end ends
    // with the log's status. The failure itself was told on standard error
    // when it happened.
    int withLogStatus(int code) const;

    // Runs the window's event loop to its end; the program's exit status.
    int run();
    // The status the program ends with when it ends before run().
    int status() const { return status_; }

private:
    int& argc_;
    char** argv_;
    ProgramFacts facts_;
    std::vector<std::string> arguments_;
    platform::CommandLine line_;
    std::unique_ptr<QCoreApplication> application_;
    std::unique_ptr<qt::QtEventLoop> loop_;
    std::unique_ptr<qt::QtSerialPort> systemPort_;
    std::unique_ptr<platform::SessionLog> log_;
    std::unique_ptr<qt::SerialDevicesAhead> systemDevices_;
    std::unique_ptr<devlink::PortChoices> portChoices_;
    int status_ = 0;

    void openPort();
    void tellBrokenLogOnStandardError();
    // Speaks the language of language(): the program's texts, the
    // sentences it says and the toolkit's dialogs.
    void speak() const;
};

}  // namespace program

// fwflasher: the firmware loader of the alarm panel.
//
//   fwflasher [--port PATH] [--csd] [--connect] [--dial NUMBER] [--send FILE.vyq]
//             [--screenshot FILE --after SECONDS] [--log FILE] [--user-folder]
//
// --port adds any serial device (a pseudo-terminal included) to the port
// list and selects it; --csd ticks the modem box; --connect presses the
// open button at start, and with --dial the dial button after it; --send
// presses the upload button and chooses the file; --screenshot saves a
// picture of the window after the given time, prints its path and ends the
// program.
//
//   fwflasher --port PATH --upload FILE.vyq [--wait SECONDS] [--csd --dial NUMBER] [--log FILE]
//
// Scripted upload without a window: one line per stage and per block on
// standard output, exit code 0 when the upload reached the file's total
// (see loader/scripted_upload.h).
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/port_buttons.h"
#include "link/port_choices.h"
#include "loader/flasher.h"
#include "loader/scripted_upload.h"
#include "qt/program_support.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_host.h"
#include "qt/qt_serial_devices.h"
#include "qt/qt_serial_port.h"
#include "qt/unhandled.h"
#include "qt/user_folder.h"
#include "platform/session_log.h"
#include "qt/window_view.h"

namespace {

const char* const kProgram = "fwflasher";
const char* const kVersion = PANEL_VERSION;

struct OptionTable {
    QCommandLineOption port{"port", "Adds the serial device PATH to the port list and selects it.", "PATH"};
    QCommandLineOption connect{"connect", "Presses the open button at start."};
    QCommandLineOption csd{"csd", "Ticks the modem box: the port opens at the modem's speed."};
    QCommandLineOption dial{"dial", "Puts NUMBER in the number field; with --connect it is dialled.", "NUMBER"};
    QCommandLineOption send{"send", "Presses the upload button and chooses FILE.", "FILE"};
    QCommandLineOption screenshot{"screenshot", "Saves a picture of the window as FILE and ends.", "FILE"};
    QCommandLineOption after{"after", "Seconds before the picture is taken (default 5).", "SECONDS"};
    QCommandLineOption upload{"upload",
                              "Without a window: uploads FILE to the boot loader on --port (with --csd --dial "
                              "through a modem call, hung up at the end).",
                              "FILE"};
    QCommandLineOption log{"log",
                           "Appends a session log to FILE, in the window and with --upload: every byte sent and "
                           "received with the time in milliseconds (a command sent byte by byte as one entry, "
                           "long deliveries in rows of 32 bytes with their offsets), what the port did (open, "
                           "close, line errors, the device gone) and what was asked for (upload, dial, SMS).",
                           "FILE"};
    QCommandLineOption userFolder{"user-folder",
                                  "Works in the folder ~/.local/share/fwflasher ($XDG_DATA_HOME/fwflasher), "
                                  "made with the logo on first use, instead of the current folder. The menu "
                                  "entry starts the program so."};
    QCommandLineOption wait{"wait", "Seconds the scripted upload waits for the boot loader (default 60).",
                            "SECONDS"};

    void addTo(QCommandLineParser& parser) const
    {
        parser.setApplicationDescription(
            "Firmware loader of the GSM alarm panel: sends a firmware file (*.vyq) to the panel's boot loader "
            "over a serial port or a CSD modem call.\n\nThe program works in the current folder: the logo "
            "logo.jpg and the caption file q_l_config.txt are found there. A scripted upload (--upload) prints "
            "one line per stage and per block and ends with exit status 0 when the file's total was sent, 1 for "
            "wrong arguments, 2 when the file ended before its total, 3 when the port cannot be opened or "
            "fails, 4 when the file cannot be read or cannot complete its upload, 5 when no boot loader "
            "announced itself in time, 6 when a block went unanswered for 10 s, 7 when the call was lost.");
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({port, connect, csd, dial, send, screenshot, after, log, userFolder, upload, wait});
    }
};

void nameTheProgram()
{
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(kVersion);
}

bool asksForHelpOrVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h" || a == "--help-all" || a == "--version" || a == "-v")
            return true;
    }
    return false;
}

// The file dialog answers once with the file of --send.
class StartHost : public qt::QtHost {
public:
    std::optional<std::string> fileDialog(const platform::FileDialogRequest& request) override
    {
        if (preset) {
            auto chosen = preset;
            preset.reset();
            return chosen;
        }
        return QtHost::fileDialog(request);
    }
    std::optional<std::string> preset;
};

// The session log in front of the port, when --log asks for one. Ends the
// program when the log cannot be kept.
std::unique_ptr<platform::SessionLog> sessionLog(platform::SerialPort& port, const std::string& path)
{
    if (path.empty())
        return nullptr;
    try {
        return std::make_unique<platform::SessionLog>(port, path, kProgram);
    } catch (const platform::Error& e) {
        std::fprintf(stderr, "fwflasher: %s\n", e.description().c_str());
        std::exit(loader::upload_exit::FileProblem);
    }
}

int runScripted(int argc, char** argv, const loader::ScriptedArguments& scripted)
{
    QCoreApplication core(argc, argv);
    nameTheProgram();
    if (!scripted.request) {
        std::fprintf(stderr, "fwflasher: %s\n", scripted.error.c_str());
        return loader::upload_exit::Usage;
    }
    qt::QtEventLoop loop;
    qt::QtSerialPort qtPort;
    auto log = sessionLog(qtPort, scripted.request->logFile);
    platform::SerialPort& port = log ? log->port() : qtPort;
    return loader::runScriptedUpload(*scripted.request, loop, port, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv)
{
    if (asksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        nameTheProgram();
        QCommandLineParser parser;
        OptionTable().addTo(parser);
        parser.process(core);  // prints and ends the program
        return 0;
    }
    loader::ScriptedArguments scripted = loader::parseScriptedArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (scripted.wanted())
        return runScripted(argc, argv, scripted);

    QApplication app(argc, argv);
    nameTheProgram();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(qt::WindowView::designFont());
    QTranslator toolkitTexts;
    if (toolkitTexts.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);
    OptionTable table;
    QCommandLineParser parser;
    table.addTo(parser);
    parser.process(app);

    if (parser.isSet(table.userFolder)) {
        QString problem = qt::enterUserFolder(kProgram);
        if (!problem.isEmpty())
            std::fprintf(stderr, "fwflasher: %s; working in the current folder\n", qPrintable(problem));
    }

    qt::QtEventLoop loop;
    qt::QtSerialPort qtPort;
    auto log = sessionLog(qtPort, parser.value(table.log).toStdString());
    platform::SerialPort& port = log ? log->port() : qtPort;
    StartHost host;
    loader::Flasher flasher({loop, port, host});
    loader::LoaderWindow& window = flasher.window();

    qt::WindowView view(window.form1);
    bool ending = false;
    auto end = [&] {
        if (ending)
            return;
        ending = true;
        loop.endWaits();
        view.close();
        QCoreApplication::exit(0);
    };
    host.onQuit = end;
    QObject::connect(&view, &qt::WindowView::closedByUser, end);

    int exitCode = 0;
    if (parser.isSet(table.screenshot)) {
        const double after = parser.isSet(table.after) ? parser.value(table.after).toDouble() : 5;
        QTimer::singleShot(static_cast<int>(after * 1000), &view, [&] {
            QString stem = parser.value(table.screenshot);
            stem.replace(QRegularExpression("\\.png$"), "");
            bool saved = qt::saveGrab(view, stem + ".png", kProgram);
            if (QWidget* box = QApplication::activeModalWidget())
                saved = qt::saveGrab(*box, stem + "-message.png", kProgram) && saved;
            exitCode = saved ? 0 : 1;
            end();
        });
    }

    qt::guarded([&] { flasher.start(); });
    qt::QtSerialDevices systemPorts;
    devlink::PortChoices portChoices(window.list("cmbPort"), devlink::NumberedPorts, systemPorts);
    if (parser.isSet(table.port))
        portChoices.addGiven(parser.value(table.port).toStdString(), true);
    else
        portChoices.refresh();
    if (parser.isSet(table.csd))
        window.check("Check_csd_mode").userClick();
    if (parser.isSet(table.dial))
        window.text("Text_vyr_phone").setText(parser.value(table.dial).toStdString());
    window.form1.show();

    const bool connect = parser.isSet(table.connect);
    const bool dial = parser.isSet(table.dial) && parser.isSet(table.csd);
    if (parser.isSet(table.send))
        host.preset = parser.value(table.send).toStdString();
    if (connect)
        QTimer::singleShot(0, &view, [&] {
            qt::guarded([&] {
                window.button("Cmd(0)").userClick();
                if (dial && window.button("Cmd_atd").enabled())
                    window.button("Cmd_atd").userClick();
                if (host.preset && window.uploadButton().enabled())
                    window.uploadButton().userClick();
            });
        });

    int code = QApplication::exec();
    return exitCode != 0 ? exitCode : code;
}

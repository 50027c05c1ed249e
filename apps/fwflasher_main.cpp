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
//   fwflasher --port PATH --upload FILE.vyq [--wait SECONDS] [--force] [--csd --dial NUMBER] [--log FILE]
//
// Scripted upload without a window: one line per stage and per block on
// standard output, exit code 0 when the upload reached the file's total
// (see loader/scripted_upload.h).
//
// The options and their --help texts are in loader/loader_options.cpp; an
// unknown option or a missing value ends the program with the usage status
// before any window opens or any port is touched.
#include <QApplication>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/port_buttons.h"
#include "link/port_choices.h"
#include "loader/flasher.h"
#include "loader/loader_options.h"
#include "loader/scripted_upload.h"
#include "qt/program_support.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_host.h"
#include "qt/qt_serial_devices.h"
#include "qt/qt_serial_port.h"
#include "qt/russian_toolkit.h"
#include "qt/unhandled.h"
#include "qt/user_folder.h"
#include "platform/session_log.h"
#include "qt/window_view.h"
#include "platform/command_line.h"

namespace {

const char* const kProgram = "fwflasher";
const char* const kVersion = PANEL_VERSION;
// The loader's own logo, installed beside the configurator's.
const char* const kLogo = "fwflasher-logo.jpg";

void nameTheProgram()
{
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(kVersion);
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

// The session log in front of the port, when --log asks for one.
std::unique_ptr<platform::SessionLog> sessionLog(platform::SerialPort& port, const std::string& path)
{
    return qt::sessionLog(port, path, kProgram, loader::upload_exit::FileProblem);
}

int runScripted(int argc, char** argv, const loader::ScriptedArguments& scripted)
{
    QCoreApplication core(argc, argv);
    nameTheProgram();
    if (!scripted.request) {
        platform::tellUsageError(std::cerr, kProgram, scripted.error);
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
    if (qt::asksForHelpOrVersion(argc, argv))
        qt::answerHelpOrVersion(argc, argv, kProgram, kVersion, loader::loaderOptions(), loader::loaderDescription());
    // The whole command line is checked here, before any window or port.
    const std::vector<std::string> args(argv + 1, argv + argc);
    loader::ScriptedArguments scripted = loader::parseScriptedArguments(args);
    if (scripted.wanted())
        return runScripted(argc, argv, scripted);
    const platform::CommandLine options = platform::parseCommandLine(loader::loaderOptions(), args);
    auto text = [&](const char* name) { return QString::fromStdString(options.value(name)); };

    QApplication app(argc, argv);
    nameTheProgram();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(qt::WindowView::designFont());
    qt::speakRussian();
    QApplication::setWindowIcon(qt::programIcon(kProgram));

    if (options.has("user-folder")) {
        QString problem = qt::enterUserFolder(kProgram, kLogo);
        if (!problem.isEmpty())
            std::fprintf(stderr, "fwflasher: %s; working in the current folder\n", qPrintable(problem));
    }

    qt::QtEventLoop loop;
    qt::QtSerialPort qtPort;
    auto log = sessionLog(qtPort, options.value("log"));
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
    if (options.has("screenshot")) {
        const double after = options.has("after") ? text("after").toDouble() : 5;
        QTimer::singleShot(static_cast<int>(after * 1000), &view, [&] {
            QString stem = text("screenshot");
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
    if (options.has("port"))
        portChoices.addGiven(options.value("port"), true);
    else
        portChoices.refresh();
    if (options.has("csd"))
        window.check("Check_csd_mode").userClick();
    if (options.has("dial"))
        window.text("Text_vyr_phone").setText(options.value("dial"));
    window.form1.show();

    const bool connect = options.has("connect");
    const bool dial = options.has("dial") && options.has("csd");
    if (options.has("send"))
        host.preset = options.value("send");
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

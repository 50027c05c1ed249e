// panelsetup: the configurator of the alarm panel.
//
//   panelsetup [--port PATH] [--csd] [--connect] [--dial NUMBER] [--tab N]
//              [--show-help] [--screenshot FILE --after SECONDS] [--log FILE]
//              [--user-folder]
//
// --port adds any serial device (a pseudo-terminal included) to the port
// list and selects it; --csd ticks the CSD box (a modem on the port);
// --connect presses the connect button at start; --dial puts NUMBER into the
// panel's number and presses the dial button once the modem start-up after
// the connect is over;
// --tab shows that tab; --screenshot saves a picture of the main window
// after the given time (the help window too, as FILE-help.png, when it is
// shown), prints the path and ends the program; --log keeps a session log
// of every byte on the port; --user-folder works in the user's own folder
// instead of the current one (the menu entry starts the program so).
//
//   panelsetup --port PATH --read-to FILE.cfq
//   panelsetup --port PATH --write-from FILE.cfq [--verify] [--no-backup] [--strict]
//   panelsetup --diff A.cfq B.cfq
//   panelsetup --port PATH --diff FILE.cfq
//   panelsetup --port PATH --info
//   panelsetup --save-defaults FILE.cfq
//   panelsetup --write-captions
//
// Scripted backup and restore without a window: one line per step on
// standard output, exit code 0 on success (see app/batch_mode.h).
//
// The options and their --help texts are in app/configurator_options.cpp;
// an unknown option or a missing value ends the program with the usage
// status before any window opens or any port is touched.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/batch_mode.h"
#include "app/configurator.h"
#include "app/first_start.h"
#include "files/caption_file.h"
#include "app/configurator_options.h"
#include "link/port_choices.h"
#include "link/port_buttons.h"
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/error.h"
#include "platform/session_log.h"
#include "qt/diagram_drawings.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_host.h"
#include "qt/qt_regional.h"
#include "qt/program_support.h"
#include "qt/qt_serial_devices.h"
#include "qt/qt_serial_port.h"
#include "qt/russian_toolkit.h"
#include "qt/unhandled.h"
#include "qt/user_folder.h"
#include "qt/window_view.h"

namespace {

const char* const kProgram = "panelsetup";
const char* const kVersion = PANEL_VERSION;  // the project's version, set by the build

struct Options {
    QString port;
    bool connect = false;
    bool csd = false;
    QString dial;
    int tab = -1;
    QString screenshot;
    double after = 5;
    bool showHelp = false;
    QString log;
    bool userFolder = false;
};

void nameTheProgram()
{
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(kVersion);
}

// The window's options from a command line that the batch parser has
// already found sound.
Options windowOptions(const std::vector<std::string>& args)
{
    const platform::CommandLine line = platform::parseCommandLine(app::configuratorOptions(), args);
    auto text = [&](const char* name) { return QString::fromStdString(line.value(name)); };
    Options o;
    o.port = text("port");
    o.connect = line.has("connect");
    o.csd = line.has("csd");
    o.dial = text("dial");
    if (line.has("tab"))
        o.tab = text("tab").toInt();
    o.screenshot = text("screenshot");
    o.showHelp = line.has("show-help");
    if (line.has("after"))
        o.after = text("after").toDouble();
    o.log = text("log");
    o.userFolder = line.has("user-folder");
    return o;
}

// The session log in front of the port, when --log asks for one.
std::unique_ptr<platform::SessionLog> sessionLog(platform::SerialPort& port, const std::string& path)
{
    return qt::sessionLog(port, path, kProgram, app::batch_exit::FileProblem);
}

bool saveGrab(QWidget& window, const QString& file) { return qt::saveGrab(window, file, kProgram); }

// Runs a batch request headless; the window is never shown.
int runBatch(int argc, char** argv, const app::BatchArguments& batch)
{
    QCoreApplication core(argc, argv);
    nameTheProgram();
    if (!batch.request) {
        platform::tellUsageError(std::cerr, kProgram, batch.error);
        return app::batch_exit::Usage;
    }
    qt::QtEventLoop loop;
    qt::QtSerialPort qtPort;
    auto log = sessionLog(qtPort, batch.request->logFile);
    platform::SerialPort& port = log ? log->port() : qtPort;
    platform::SystemClock clock;
    qt::QtRegional regional;
    return app::runBatch(*batch.request, loop, port, clock, regional, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qt::asksForHelpOrVersion(argc, argv))
        qt::answerHelpOrVersion(argc, argv, kProgram, kVersion, app::configuratorOptions(),
                                app::configuratorDescription());
    // The whole command line is checked here, before any window or port.
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::BatchArguments batch = app::parseBatchArguments(args);
    if (batch.wanted())
        return runBatch(argc, argv, batch);

    QApplication app(argc, argv);
    nameTheProgram();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(qt::WindowView::designFont());
    qt::speakRussian();
    QApplication::setWindowIcon(qt::programIcon(kProgram));
    const Options options = windowOptions(args);

    qt::QtEventLoop loop;
    qt::QtSerialPort qtPort;
    auto log = sessionLog(qtPort, options.log.toStdString());
    platform::SerialPort& port = log ? log->port() : qtPort;
    qt::QtHost host;
    platform::SystemClock clock;
    qt::QtRegional regional;
    if (options.userFolder) {
        // The program's own folder is ready before the start-up: the logo
        // and the caption file are there.
        QString problem = qt::enterUserFolder(kProgram);
        if (!problem.isEmpty())
            std::fprintf(stderr, "panelsetup: %s; working in the current folder\n", qPrintable(problem));
        try {
            app::writeMissingCaptionFile(loop, clock, regional);
        } catch (const platform::Error& e) {
            // The start-up says so in the window.
            std::fprintf(stderr, "panelsetup: %s: %s\n", files::kCaptionFileName, e.description().c_str());
        }
    }
    app::Configurator configurator(editor::Services{loop, port, host, clock, regional});
    editor::MainWindow& window = configurator.window();

    // The views exist before start-up runs, so that a message box of the
    // start-up already has the window behind it and the help window
    // appears whenever the model shows it.
    qt::addDiagramDrawings(qt::Drawings::shared());
    qt::WindowView mainView(window.form1);
    qt::WindowView helpView(window.help);
    bool ending = false;
    auto end = [&] {
        if (ending)
            return;
        ending = true;
        helpView.close();
        mainView.close();
        QCoreApplication::exit(0);
    };
    host.onQuit = end;
    // The title bar's close button leaves as "ВЫХОД" does, asking first.
    mainView.mayClose = [&] {
        if (!ending)
            qt::guarded([&] { window.button("Cmd(1)").userClick(); });
        return ending;
    };
    QObject::connect(&mainView, &qt::WindowView::closedByUser, end);

    // The picture is taken whatever state the program is in by then, a
    // message box of the start-up included.
    int exitCode = 0;
    if (!options.screenshot.isEmpty()) {
        QTimer::singleShot(static_cast<int>(options.after * 1000), &mainView, [&] {
            QString stem = options.screenshot;
            stem.replace(QRegularExpression("\\.png$"), "");
            bool saved = saveGrab(mainView, stem + ".png");
            if (helpView.isVisible())
                saved = saveGrab(helpView, stem + "-help.png") && saved;
            if (QWidget* box = QApplication::activeModalWidget())
                saved = saveGrab(*box, stem + "-message.png") && saved;
            exitCode = saved ? 0 : 1;
            end();
        });
    }

    qt::guarded([&] { configurator.start(); });
    if (ending)
        return exitCode;
    // The port list follows the system's adapters every time it is opened.
    qt::QtSerialDevices systemPorts;
    devlink::PortChoices portChoices(window.list("cmbPort"), devlink::NumberedPorts, systemPorts);
    if (!options.port.isEmpty())
        portChoices.addGiven(options.port.toStdString(), true);
    else
        portChoices.refresh();
    if (options.tab >= 0)
        window.tabs().setCurrent(options.tab);
    window.form1.show();
    if (options.showHelp)
        window.help.show();

    if (options.csd)
        qt::guarded([&] { window.check("Check_csd_mode").setValue(1); });
    platform::Subscription dialAfterModemStart;
    if (!options.dial.isEmpty()) {
        // The dial follows the modem start-up, once its click has returned.
        const std::string number = options.dial.toStdString();
        dialAfterModemStart = configurator.events().modemStarted.subscribe([&window, &mainView, number] {
            QTimer::singleShot(0, &mainView, [&window, number] {
                qt::guarded([&] {
                    window.text("Text_vyr_phone").setText(number);
                    window.button("Cmd_atd").userClick();
                });
            });
        });
    }
    if (options.connect)
        QTimer::singleShot(0, &mainView, [&] { qt::guarded([&] { window.button("Cmd(0)").userClick(); }); });

    int code = QApplication::exec();
    return exitCode != 0 ? exitCode : code;
}

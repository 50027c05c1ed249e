// panelsetup: the configurator of the alarm panel.
//
//   panelsetup [--port PATH] [--csd] [--connect] [--dial NUMBER] [--tab N]
//              [--show-help] [--screenshot FILE --after SECONDS] [--log FILE]
//              [--user-folder] [--lang ru|uk|en]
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
//   panelsetup --port PATH --write-from FILE.cfq [--verify | --dry-run] [--no-backup] [--strict]
//   panelsetup --diff A.cfq B.cfq
//   panelsetup --port PATH --diff FILE.cfq
//   panelsetup --port PATH --info
//   panelsetup --summary FILE.cfq [--html OUT.html] [--pdf OUT.pdf]
//   panelsetup --port PATH --summary [--html OUT.html] [--pdf OUT.pdf]
//   panelsetup --save-defaults FILE.cfq
//   panelsetup --write-captions
//   panelsetup --write-ts translations/panelsetup_uk.ts
//
// Scripted backup and restore without a window: one line per step on
// standard output, exit code 0 on success (see configurator/app/batch_mode.h).
//
// The options and their --help texts are in configurator/app/configurator_options.cpp;
// an unknown option or a missing value ends the program with the usage
// status before any window opens or any port is touched.
#include <QApplication>
#include <QLibrary>
#include <QStringList>

#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

#include "configurator/app/backups_window.h"
#include "configurator/app/batch_mode.h"
#include "configurator/app/change_marks.h"
#include "configurator/app/configurator.h"
#include "configurator/app/configurator_options.h"
#include "configurator/app/first_start.h"
#include "configurator/app/monitor_window.h"
#include "configurator/app/summary_window.h"
#include "configurator/app/texts_to_translate.h"
#include "configurator/editor/form1_controls.h"
#include "configurator/files/caption_file.h"
#include "link/port_controls.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/say.h"
#include "program/start.h"
#include "qt/diagram_drawings.h"
#include "qt/page_output.h"
#include "qt/qt_host.h"
#include "qt/qt_regional.h"
#include "qt/status_line.h"
#include "qt/summary_dialog.h"
#include "qt/unhandled.h"
#include "qt/window_view.h"

int main(int argc, char** argv)
{
    program::Start start(argc, argv,
                         {"panelsetup", PANEL_VERSION, configurator::app::configuratorOptions(), configurator::app::configuratorDescription(),
                          "logo.jpg"});
    const platform::CommandLine& options = start.line();
    const configurator::app::BatchArguments batch = configurator::app::parseBatchArguments(start.arguments());
    if (!batch.error.empty())
        return start.refuse(batch.error);
    platform::SystemClock clock;
    if (options.has("write-ts")) {
        start.withoutWindow();
        qt::QtRegional regional;
        return start.writeTranslationFile(configurator::app::textsToTranslate(start.loop(), clock, regional));
    }
    if (batch.request) {
        // A batch request runs headless; the window is never shown.
        if (batch.request->pdfFile.empty())
            start.withoutWindow();
        else
            start.withoutWindowDrawing();
        qt::QtRegional regional;
        return start.withLogStatus(configurator::app::runBatch(*batch.request, start.loop(), start.port(), clock, regional,
                                                 std::cout, std::cerr, {}, qt::pdfDocument));
    }

    start.withWindow();
    qt::QtHost host;
    qt::QtRegional regional;
    if (options.has("user-folder")) {
        // The program's own folder is ready before the start-up: the logo
        // and the caption file are there.
        try {
            configurator::app::writeMissingCaptionFile(start.loop(), clock, regional);
        } catch (const platform::Error& e) {
            // The start-up says so in the window.
            std::fprintf(stderr, "panelsetup: %s: %s\n", configurator::files::kCaptionFileName, e.description().c_str());
        }
    }
    configurator::app::Configurator configurator(configurator::editor::Services{start.loop(), start.port(), host, clock, regional});
    configurator::editor::MainWindow& window = configurator.window();

    // The views exist before start-up runs, so that a message box of the
    // start-up already has the window behind it and the help window
    // appears whenever the model shows it. The help and backup windows are
    // seldom opened: their widgets are made when they first are.
    qt::addDiagramDrawings(qt::Drawings::shared());
    qt::WindowView mainView(window.form1);
    qt::WindowView helpView(window.help, qt::WindowView::Made::WhenNeeded);
    // Under the designed window: how many settings differ from the
    // configuration last read, loaded or reset, and the list of them.
    configurator::app::ChangeMarks& marks = configurator.changeMarks();
    auto* statusLine = new qt::StatusLine;
    statusLine->addButton(platform::phrase("program", "&Список изменений"), [&marks] { marks.showList(); });
    // The configurations kept in the backup folder, in a window of their own.
    qt::WindowView backupsView(configurator.backupsWindow().window(), qt::WindowView::Made::WhenNeeded);
    statusLine->addButton(platform::phrase("program", "&Резервные копии…"),
                          [&configurator] { configurator.backupsWindow().open(); });
    // The panel live, in a window whose module (with Qt Charts) is loaded
    // when it is first opened.
    statusLine->addButton(platform::phrase("program", "&Монитор…"), [&configurator, &mainView, &host] {
        using Open = void (*)(configurator::app::MonitorWindow*, QWidget*);
        static Open open = nullptr;
        if (!open) {
            QStringList tried;
            for (const QString& folder : {QCoreApplication::applicationDirPath(), QString(PANELSETUP_MODULE_DIR)}) {
                QLibrary module(folder + "/panelsetup_monitor");
                open = reinterpret_cast<Open>(module.resolve("panelsetupOpenMonitor"));
                if (open)
                    break;
                tried << module.errorString();
            }
            if (!open) {
                host.messageBox(platform::say("program", "Окно монитора не открывается: %1")
                                    .arg(tried.join("; ").toStdString()),
                                "panelsetup", platform::MessageIcon::Critical, platform::MessageButtons::Ok);
                return;
            }
        }
        open(&configurator.monitorWindow(), &mainView);
    });
    platform::Subscription statusFollowsMarks = marks.changed.subscribe([statusLine] { statusLine->sayAgain(); });
    statusLine->showSaid([&marks] { return marks.statusText(); });
    // The language of the windows, chosen by the user and kept for the next start.
    statusLine->addWidget(start.languageSelector());
    mainView.addBelow(statusLine);
    bool ending = false;
    auto end = [&] {
        if (ending)
            return;
        ending = true;
        helpView.close();
        backupsView.close();
        mainView.close();
        QCoreApplication::exit(0);
    };
    host.onQuit = end;
    // The title bar's close button leaves as "ВЫХОД" does, asking first.
    mainView.mayClose = [&] {
        if (!ending)
            qt::guarded([&] { window[port_controls::CmdN(1)].userClick(); });
        return ending;
    };
    QObject::connect(&mainView, &qt::WindowView::closedByUser, end);

    // "Сводка…" shows the summary of what the window holds, read-only.
    configurator::app::SummaryWindow& summaries = configurator.summaryWindow();
    summaries.show = [&](const summary::Document& told) {
        qt::SummaryDialog dialog(&mainView, summary::toHtml(told),
                                 [&summaries, &told] { summaries.savePdf(told, qt::pdfDocument); });
        dialog.exec();
    };

    // The picture is taken whatever state the program is in by then, a
    // message box of the start-up included.
    start.screenshotLater(mainView, {{&helpView, "-help"}}, end);

    qt::guarded([&] { configurator.start(); });
    if (ending)
        return start.status();
    start.keepPortList(window[form1::cmbPort]);
    if (options.has("tab"))
        window.tabs().setCurrent(std::stoi(options.value("tab")));
    window.form1.show();
    if (options.has("show-help"))
        window.help.show();

    if (options.has("csd"))
        qt::guarded([&] { window[form1::Check_csd_mode].setValue(1); });
    platform::Subscription dialAfterModemStart;
    if (options.has("dial")) {
        // The dial follows the modem start-up, once its click has returned.
        const std::string number = options.value("dial");
        dialAfterModemStart = configurator.events().modemStarted.subscribe([&window, &mainView, number] {
            QTimer::singleShot(0, &mainView, [&window, number] {
                qt::guarded([&] {
                    window[form1::Text_vyr_phone].setText(number);
                    window[form1::Cmd_atd].userClick();
                });
            });
        });
    }
    if (options.has("connect"))
        QTimer::singleShot(0, &mainView, [&] { qt::guarded([&] { window[port_controls::CmdN(0)].userClick(); }); });

    return start.run();
}

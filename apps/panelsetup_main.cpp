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
//   panelsetup --book-search TEXT | --book-export FILE.csv | --book-import FOLDER
//   panelsetup --write-ts translations/panelsetup_uk.ts
//   panelsetup --doctor [--port PATH]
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

#include <QPushButton>
#include <QTimer>
#include <unistd.h>
#include <cstdio>
#include <iostream>
#include <memory>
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
#include "configurator/doctor/doctor_command.h"
#include "configurator/doctor/report_text.h"
#include "configurator/doctor/window_check.h"
#include "configurator/book/book_keeper.h"
#include "configurator/book/book_requests.h"
#include "configurator/book/book_window.h"
#include "configurator/editor/form1_controls.h"
#include "configurator/files/caption_file.h"
#include "link/port_controls.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/linux_port_system.h"
#include "platform/say.h"
#include "program/start.h"
#include "qt/diagram_drawings.h"
#include "qt/page_output.h"
#include "qt/qt_host.h"
#include "qt/qt_regional.h"
#include "qt/report_window.h"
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
    if (options.has("doctor")) {
        if (batch.request)
            return start.refuse(platform::say("configurator", "--doctor проверяет подключение и не сочетается с "
                                                              "другими запросами без окна"));
        start.withoutWindow();
        platform::LinuxPortSystem system;
        return configurator::doctor::runDoctorCommand(start.loop(), start.port(), system, options.value("port"),
                                                      std::cout, ::isatty(0) == 1);
    }
    const configurator::book::BookArguments bookRequest = configurator::book::parseBookArguments(start.arguments());
    if (!bookRequest.error.empty())
        return start.refuse(bookRequest.error);
    if (bookRequest.request) {
        if (batch.request)
            return start.refuse(platform::say("configurator", "запросы книги объектов не сочетаются с другими запросами"));
        start.withoutWindow();
        const std::filesystem::path backups = configurator::app::defaultBackupFolder();
        return configurator::book::runBookRequest(*bookRequest.request, configurator::book::bookFileBeside(backups),
                                                  configurator::app::BackupFolder(backups), clock.now(), std::cout,
                                                  std::cerr);
    }
    if (batch.request) {
        // The book of panels keeps the reads and writes of a run without a
        // window too; what it has to say goes to the error stream.
        const configurator::app::RunFollower keepInTheBook = [](configurator::app::Configurator& run,
                                                               std::ostream& err) -> std::shared_ptr<void> {
            auto keeper = std::make_shared<configurator::book::BookKeeper>(
                run, configurator::book::bookFileBeside(configurator::app::defaultBackupFolder()));
            keeper->tellBy([&err](const std::string& text) { err << "panelsetup: " << text << "\n"; });
            return keeper;
        };
        // A batch request runs headless; the window is never shown.
        if (batch.request->pdfFile.empty())
            start.withoutWindow();
        else
            start.withoutWindowDrawing();
        qt::QtRegional regional;
        return start.withLogStatus(configurator::app::runBatch(*batch.request, start.loop(), start.port(), clock, regional,
                                                 std::cout, std::cerr, {}, qt::pdfDocument, keepInTheBook));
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
    // The book of panels: kept from what the window does, opened when first
    // needed; its window and widgets are made when it is first opened.
    configurator::book::BookKeeper bookKeeper(configurator,
                                              configurator::book::bookFileBeside(configurator::app::defaultBackupFolder()));
    std::unique_ptr<configurator::book::BookWindow> bookWindow;
    std::unique_ptr<qt::WindowView> bookView;
    statusLine->addButton(platform::phrase("program", "&Объекты…"), [&] {
        if (!bookWindow) {
            bookWindow = std::make_unique<configurator::book::BookWindow>(window, bookKeeper, marks);
            bookView = std::make_unique<qt::WindowView>(bookWindow->window(), qt::WindowView::Made::WhenNeeded);
        }
        bookWindow->open();
    });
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
        if (bookView)
            bookView->close();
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

    // "Проверка подключения": why the chosen port does not lead to a panel
    // and what to do, in a window of its own; offered under the help window
    // and by the messages about a port that cannot be opened or has gone.
    platform::LinuxPortSystem portSystem;
    configurator::doctor::WindowCheck windowCheck(window, configurator.session(), portSystem);
    const platform::Phrase checkTitle = platform::phrase("configurator", "Проверка подключения");
    const platform::Phrase checkAgain = platform::phrase("configurator", "Проверить &снова");
    const platform::Phrase plugNow = platform::phrase("configurator", "&Подключить кабель сейчас");
    const platform::Phrase closeCheck = platform::phrase("configurator", "&Закрыть");
    auto checkConnection = [&] {
        QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : &mainView;
        qt::ReportWindow report(over, checkTitle);
        auto run = [&](const std::string& waiting, const std::function<std::optional<configurator::doctor::Report>()>& check) {
            report.setBusy(true);
            report.setText(waiting);
            QCoreApplication::processEvents();
            const std::optional<configurator::doctor::Report> found = check();
            report.setText(found ? configurator::doctor::reportText(*found)
                                 : report.text() + "\n" + platform::say("configurator", "Новый порт не появился.").str());
            report.setBusy(false);
            report.action(plugNow)->setVisible(windowCheck.missing());
        };
        auto checkChosen = [&] {
            run(platform::say("configurator", "Проверяю порт %1…").arg(windowCheck.chosenPort()),
                [&] { return std::optional(windowCheck.check()); });
        };
        report.addAction(checkAgain, checkChosen);
        report.addAction(plugNow, [&] {
            run(report.text() + "\n" + platform::say("configurator", "Подключите кабель сейчас: жду новый порт %1 с…").arg(30).str(),
                [&] { return windowCheck.checkCablePluggedInNow(30000); });
        });
        report.addAction(closeCheck, [&report] { report.accept(); });
        report.show();
        qt::guarded(checkChosen);
        if (report.isVisible())
            report.exec();
    };
    // A message may come from inside a handler of the port or of the poll
    // cycle: the check runs once that handler has returned.
    host.checkConnection = [&mainView, checkConnection] {
        QTimer::singleShot(0, &mainView, [checkConnection] { qt::guarded(checkConnection); });
    };
    // The help window's line is made when the window is first shown.
    window.help.observe([&helpView, &window, checkConnection, added = false]() mutable {
        if (window.help.shown() && !added) {
            added = true;
            auto* helpLine = new qt::StatusLine;
            helpLine->addButton(platform::phrase("configurator", "&Проверка подключения"), checkConnection);
            helpView.addBelow(helpLine);
        }
    });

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

// fwflasher: the firmware loader of the alarm panel.
//
//   fwflasher [--port PATH] [--csd] [--connect] [--dial NUMBER] [--send FILE.vyq]
//             [--screenshot FILE --after SECONDS] [--log FILE] [--user-folder] [--lang ru|uk|en]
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
//   fwflasher --write-ts translations/fwflasher_uk.ts
//
// Scripted upload without a window: one line per stage and per block on
// standard output, exit code 0 when the upload reached the file's total
// (see loader/scripted_upload.h).
//
// The options and their --help texts are in loader/loader_options.cpp; an
// unknown option or a missing value ends the program with the usage status
// before any window opens or any port is touched.
#include <QApplication>
#include <QTimer>
#include <iostream>
#include <optional>
#include <string>

#include "link/port_controls.h"
#include "loader/flasher.h"
#include "loader/loader_controls.h"
#include "loader/loader_options.h"
#include "loader/scripted_upload.h"
#include "loader/texts_to_translate.h"
#include "program/start.h"
#include "qt/qt_host.h"
#include "qt/status_line.h"
#include "qt/unhandled.h"
#include "qt/window_view.h"

namespace {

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

}  // namespace

int main(int argc, char** argv)
{
    // The loader's own logo is installed beside the configurator's.
    program::Start start(argc, argv,
                         {"fwflasher", PANEL_VERSION, loader::loaderOptions(), loader::loaderDescription(),
                          "fwflasher-logo.jpg"});
    const platform::CommandLine& options = start.line();
    const loader::ScriptedArguments scripted = loader::parseScriptedArguments(start.arguments());
    if (!scripted.error.empty())
        return start.refuse(scripted.error);
    if (options.has("write-ts")) {
        start.withoutWindow();
        return start.writeTranslationFile({loader::textsToTranslate(start.loop())});
    }
    if (scripted.request) {
        start.withoutWindow();
        return start.withLogStatus(
            loader::runScriptedUpload(*scripted.request, start.loop(), start.port(), std::cout, std::cerr));
    }

    start.withWindow();
    StartHost host;
    loader::Flasher flasher({start.loop(), start.port(), host});
    loader::LoaderWindow& window = flasher.window();

    qt::WindowView view(window.form1);
    // Under the designed window: the language of the window, chosen by the
    // user and kept for the next start.
    auto* languageLine = new qt::StatusLine;
    languageLine->addWidget(start.languageSelector());
    view.addBelow(languageLine);
    bool ending = false;
    auto end = [&] {
        if (ending)
            return;
        ending = true;
        start.loop().endWaits();
        view.close();
        QCoreApplication::exit(0);
    };
    host.onQuit = end;
    QObject::connect(&view, &qt::WindowView::closedByUser, end);
    start.screenshotLater(view, {}, end);

    qt::guarded([&] { flasher.start(); });
    start.keepPortList(window[loader::form1::cmbPort]);
    if (options.has("csd"))
        window[loader::form1::Check_csd_mode].userClick();
    if (options.has("dial"))
        window[loader::form1::Text_vyr_phone].setText(options.value("dial"));
    window.form1.show();

    const bool connect = options.has("connect");
    const bool dial = options.has("dial") && options.has("csd");
    if (options.has("send"))
        host.preset = options.value("send");
    if (connect)
        QTimer::singleShot(0, &view, [&] {
            qt::guarded([&] {
                window[port_controls::CmdN(0)].userClick();
                if (dial && window[loader::form1::Cmd_atd].enabled())
                    window[loader::form1::Cmd_atd].userClick();
                if (host.preset && window.uploadButton().enabled())
                    window.uploadButton().userClick();
            });
        });

    return start.run();
}

/*
 * Turns the command line into a scripted upload request and runs that upload on the loader's
 * window model, which stays unseen. Run in order: the file is checked, the port is opened by
 * clicking its button, the modem dials, the upload runs, and the call is hung up. Message boxes
 * collect in an UnseenHost and are written to err. Each UploadEnd is mapped to an upload_exit
 * code.
 */
#include "loader/scripted_upload.h"

#include <ostream>

#include "link/port_buttons.h"
#include "link/port_controls.h"
#include "loader/captions.h"
#include "loader/flasher.h"
#include "loader/loader_controls.h"
#include "loader/loader_options.h"
#include "modem/dial_input.h"
#include "platform/error.h"
#include "platform/regular_file.h"
#include "platform/say.h"
#include "platform/unseen_host.h"

namespace loader {
namespace {

// Refused and FileError both become 4, because the file is at fault in both cases.
int exitCodeOf(UploadEnd end)
{
    switch (end) {
    case UploadEnd::Completed: return upload_exit::Uploaded;
    case UploadEnd::FileEnded: return upload_exit::FileEnded;
    case UploadEnd::Refused:
    case UploadEnd::FileError: return upload_exit::FileProblem;
    case UploadEnd::ConnectionLost: return upload_exit::ConnectionLost;
    case UploadEnd::CallFailed: return upload_exit::CallFailed;
    case UploadEnd::PortError:
    case UploadEnd::Stopped: return upload_exit::PortProblem;  // a stop closes the port
    case UploadEnd::NoAnnouncement: return upload_exit::NoAnnouncement;
    case UploadEnd::NoAnswer: return upload_exit::NoAnswer;
    }
    // Reached only for a value outside the enumerators; such a value counts as a file problem.
    return upload_exit::FileProblem;
}

// Writes every message box collected so far to err, one per line, then empties the list so no
// message is told twice.
void tellMessages(platform::UnseenHost& host, std::ostream& err)
{
    for (const std::string& message : host.messages)
        err << message << "\n";
    host.messages.clear();
}

}  // namespace

// A parse error from the option table wins over everything else. Without --upload the result asks
// for no scripted run, except that --wait or --force alone is an error.
ScriptedArguments parseScriptedArguments(const std::vector<std::string>& args)
{
    ScriptedArguments parsed;
    const platform::CommandLine line = platform::parseCommandLine(loaderOptions(), args);
    if (!line.error.empty()) {
        parsed.error = line.error;
        return parsed;
    }
    if (!line.has("upload")) {
        // The window has no use for them: a forgotten --upload is said.
        if (line.has("wait") || line.has("force"))
            parsed.error = platform::say("loader", "--wait и --force используются только с --upload");
        return parsed;
    }
    ScriptedUpload request;
    request.file = line.value("upload");
    request.port = line.value("port");
    request.dial = line.value("dial");
    request.csd = line.has("csd");
    request.logFile = line.value("log");
    request.force = line.has("force");
    // The option table declares --wait a whole number from 1 to 86400, and the parse above has
    // already returned on a bad value.
    if (line.has("wait"))
        request.waitSeconds = std::stoi(line.value("wait"));
    // The number is checked only when one was given, so an empty --dial raises no number problem.
    const std::optional<std::string> dialProblem =
        request.dial.empty() ? std::nullopt : modem::dialNumberProblem(request.dial);
    // Checks run in order and only the first failure is reported: for example, --upload f.vyq
    // --port p --dial 123 without --csd reports that --dial needs --csd, whatever the number is.
    if (request.port.empty())
        parsed.error = platform::say("loader", "--upload требует --port PATH");
    else if (!request.dial.empty() && !request.csd)
        parsed.error = platform::say("loader", "--dial требует --csd");
    else if (dialProblem)
        // The number itself is not repeated: it may hold anything.
        parsed.error = platform::say("loader", "--dial: %1").arg(*dialProblem);
    else
        parsed.request = request;
    return parsed;
}

// Returns one exit code and writes stage and progress lines to out and failures to err. The file
// check comes first, so a missing or oversized file gives 4 before the port is touched.
int runScriptedUpload(const ScriptedUpload& request, platform::EventLoop& loop, platform::SerialPort& port,
                      std::ostream& out, std::ostream& err)
{
    // The file is checked before the port is opened.
    try {
        platform::checkRegularFile(request.file, MaxFileBytes);
    } catch (const platform::Error& e) {
        err << e.description() << "\n";
        return upload_exit::FileProblem;
    }
    platform::UnseenHost host;
    // The Flasher builds the window on an UnseenHost, so every message box is collected in
    // host.messages instead of being shown.
    Flasher flasher({loop, port, host});
    LoaderWindow& w = flasher.window();
    // The window's lists, and the user's texts when a caption file is
    // there; a scripted run writes no caption file.
    devlink::fillPortLists(w.form1);
    // A missing or unusable caption file is ignored: the built-in texts stay in place and no
    // message is given.
    try {
        readCaptions(w);
    } catch (const platform::Error&) {
    }
    w.uploadButton().setCaption(w.texts.upload[0]);
    // Makes the requested path one of the port choices, as --port does in the window.
    flasher.addPortChoice(request.port, true);
    // Clicking the check box, as a user would, makes the port open at the modem's speed.
    if (request.csd)
        w[form1::Check_csd_mode].userClick();

    out << (request.csd ? platform::say("loader", "Открываю порт %1 (модем)") : platform::say("loader", "Открываю порт %1"))
               .arg(request.port)
               .str()
        << std::endl;
    // The open button stays enabled when the port did not open, and this run takes that as the
    // failure; the messages gathered so far explain it.
    w[port_controls::CmdN(0)].userClick();
    if (w[port_controls::CmdN(0)].enabled()) {
        tellMessages(host, err);
        return upload_exit::PortProblem;
    }
    if (!request.dial.empty()) {
        // Nobody presses the dial button of a scripted run: what the modem
        // says of the call then ends in "call again", not in a button.
        w[form1::Cmd_atd].setCaption("");
        out << platform::say("loader", "Звоню %1").arg(request.dial).str() << std::endl;
        w[form1::Text_vyr_phone].setText(request.dial);
        w[form1::Cmd_atd].userClick();
    }
    // A dial failure ends the run before any upload begins, so nothing is hung up afterwards.
    if (!flasher.dialFailure().empty()) {
        err << flasher.dialFailure() << "\n";
        return upload_exit::CallFailed;
    }

    Upload& upload = flasher.upload();
    // std::endl flushes each stage and progress line, so a reader of the pipe sees them as they
    // happen.
    upload.onStage = [&out](const std::string& stage) { out << stage << std::endl; };
    upload.onProgress = [&out](const std::string& line) { out << line << std::endl; };
    UploadLimits limits;
    // The limit is given in milliseconds: the default of 60 s becomes 60000, and the largest
    // allowed value, 86400 s, becomes 86400000, which still fits in an int.
    limits.announcementMs = request.waitSeconds * 1000;
    limits.answerMs = BlockAnswerMs;
    // Messages from opening the port and from dialling are written out before the upload starts;
    // the upload's own messages are dropped after the run.
    tellMessages(host, err);
    int code;
    try {
        UploadReport report =
            upload.run(request.file, limits, request.force ? WrongFilePolicy::Send : WrongFilePolicy::Refuse);
        // The result line says all that the upload's message boxes said.
        host.messages.clear();
        code = exitCodeOf(report.end);
        // Reports the two unit counts that disagreed, so a forced send leaves a record of what was
        // sent anyway.
        if (report.wrongFile && request.force)
            out << platform::say("loader", "Файл отправлен по --force, хотя его целые блоки не сходятся с заголовком "
                                           "(единиц по 130 байт в файле %1, по заголовку %2)")
                       .arg(report.wrongFile->fit.fileUnits)
                       .arg(report.wrongFile->fit.total)
                       .str()
                << std::endl;
        // Only a completed upload writes its result line to out; every other end writes it to err,
        // and a refusal of a file that disagreed with its header also gives the --force hint.
        if (report.end == UploadEnd::Completed) {
            out << report.result << std::endl;
        } else {
            err << report.result << "\n";
            if (report.end == UploadEnd::Refused && report.wrongFile)
                err << platform::say("loader", "Чтобы отправить его всё же, добавьте --force.").str() << "\n";
        }
    } catch (const platform::Error& e) {
        // An error that escapes upload.run gives 3 without hanging up the call.
        err << "Error#" << e.number() << ": " << e.description() << "\n";
        return upload_exit::PortProblem;
    }
    // A call that the modem said did not connect, or has dropped, needs no hang-up.
    if (request.csd && !request.dial.empty() && !flasher.callDown()) {
        out << platform::say("loader", "Кладу трубку").str() << std::endl;
        w[form1::Cmd_ath].userClick();
    }
    return code;
}

}  // namespace loader

/*
 * Drives one firmware upload over the loader's port. Upload::run clears the call and stop flags,
 * builds a Run and catches how it ends. The Run waits in the receive buffer for the boot loader to
 * announce itself as RJ or RZ, checks the file against its header, then sends a greeting byte, the
 * two header halves and each whole block, waiting for the boot loader's answer after each. The
 * buffer is cleared before every wait, so only fresh bytes answer. The stop, lost-call and
 * call-failure flags are read during every wait. When a Run ends early it throws Stopped, which
 * carries the end; after that run sets the result line, the progress bar, a message box and the
 * upload button.
 */
#include "loader/upload.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>

#include "link/port_buttons.h"
#include "loader/announcement_notice.h"
#include "loader/loader_controls.h"
#include "loader/upload_texts.h"
#include "platform/error.h"
#include "platform/regular_file.h"

namespace loader {
namespace {

// Sent once, paced, after the file check, and answered by a reply containing KO.
constexpr char Greeting = 0x65;

// Uses std::search with a toupper comparison, casting to unsigned char so cp1251 bytes above 127
// never reach toupper as negative values; "xrjy" therefore contains "RJ".
bool containsIgnoringCase(const std::string& text, const char* letters)
{
    const std::string wanted(letters);
    auto it = std::search(text.begin(), text.end(), wanted.begin(), wanted.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// Ends a run early; caught at the top of the run.
struct Stopped {
    // The UploadEnd that Upload::run stores in the report when it catches this.
    UploadEnd end;
};

// How an upload ended, for the session log.
const char* endName(UploadEnd end)
{
    // Gives an English phrase per end, used only in the session log's closing remark.
    switch (end) {
    case UploadEnd::Completed: return "completed";
    case UploadEnd::FileEnded: return "the file ended before its total";
    case UploadEnd::Refused: return "the file was refused";
    case UploadEnd::FileError: return "the file could not be read";
    case UploadEnd::PortError: return "the port failed";
    case UploadEnd::ConnectionLost: return "the connection was lost";
    case UploadEnd::CallFailed: return "the call did not connect";
    case UploadEnd::NoAnnouncement: return "no boot loader announced itself";
    case UploadEnd::NoAnswer: return "a block went unanswered";
    case UploadEnd::Stopped: return "stopped by the user";
    }
    // Reached only for a value outside the enumerators.
    return "unknown end";
}

// Produces, for example, "completed, 120 of 120 units, connection errors 2, memory write errors
// 0".
std::string summaryOf(const UploadReport& r)
{
    return std::string(endName(r.end)) + ", " + std::to_string(r.units) + " of " + std::to_string(r.total) +
           " units, connection errors " + std::to_string(r.connectionErrors) + ", memory write errors " +
           std::to_string(r.writeErrors);
}

}  // namespace

// One upload from its first wait to its end.
struct Upload::Run {
    Upload& upload;
    LoaderWindow& w;
    const UploadLimits& limits;
    // Decides what checkFile does with a file that disagrees with its header: send it, refuse it,
    // or, for any other value, ask the user.
    const WrongFilePolicy wrongFile;
    UploadReport report;
    // Filled by checkFile and sliced into the header halves and blocks by run.
    platform::Bytes file;
    // Whether the running time limit has run out. Each limit has its own
    // flag, so a limit that was replaced, or outlives the run, changes nothing.
    std::shared_ptr<bool> timedOut = std::make_shared<bool>(false);

    // ReceiveText trims this buffer to its newest 1024 bytes once it passes 4096, so the tests
    // below only ever see a recent tail.
    std::string& buffer() { return w.received.buffer; }
    void events() { w.services.loop.processEvents(); }
    // Sets the upload button's caption and hands onStage the same caption as the window shows it.
    void stage(const std::string& caption)
    {
        w.uploadButton().setCaption(caption);
        if (upload.onStage)
            upload.onStage(platform::shownInWindow(w.form1.design().name, caption));
    }

    // Starts a time limit for the next wait; 0 sets none.
    void limit(int milliseconds)
    {
        // Each limit gets a fresh flag. A timer started by an earlier limit still holds the old
        // flag, so when it fires late it cannot end the current wait. A value of 0 or less starts
        // no timer.
        timedOut = std::make_shared<bool>(false);
        if (milliseconds > 0)
            w.services.loop.callLater(milliseconds, [flag = timedOut] { *flag = true; });
    }
    // The call was hung up, or the modem reported it dropped.
    bool lost() const { return upload.lost_; }
    // The call dialled for the upload did not connect.
    bool callFailed() const { return !upload.callFailure_.empty(); }
    bool stopped() const { return upload.stopped_; }

    // Waits until the condition holds; ends the run when the user stops it,
    // the call failed, the connection is lost or the time limit runs out.
    void waitFor(const std::function<bool()>& condition, UploadEnd onTimeOut)
    {
        auto portGone = [&] { return !w.services.port.isOpen(); };
        // Every reason to stop waiting is tested together, so the loop wakes on whichever comes
        // first.
        w.services.loop.waitUntil(
            [&] { return condition() || stopped() || callFailed() || lost() || portGone() || *timedOut; });
        // A stop is checked first, so it wins even when the answer arrived at the same moment. The
        // condition is checked next, so an answer that came together with a timeout still counts.
        // Then come a failed call, a lost call and a closed port; the closed port throws
        // PortClosed, which run turns into PortError. Only after all of these does the timeout's
        // own end apply.
        if (stopped())
            throw Stopped{UploadEnd::Stopped};
        if (condition())
            return;
        if (callFailed())
            throw Stopped{UploadEnd::CallFailed};
        if (lost())
            throw Stopped{UploadEnd::ConnectionLost};
        if (portGone())
            throw devlink::PortClosed();
        throw Stopped{onTimeOut};
    }
    void waitForExactly(const char* answer)
    {
        // The buffer must equal the answer exactly: "KO" passes, while "KOx" does not, and the
        // wait then goes on until the time limit.
        waitFor([&] { return buffer() == answer; }, UploadEnd::NoAnswer);
    }

    // Each time the condition is tested it looks for only one family and then switches to the
    // other. For example, with "..rz.." in the buffer the RJ test fails and the next test finds
    // RZ. Once a family is found it stays found, so waitFor's second test of the condition also
    // returns true, and *found is always set when waitFor returns.
    Family announcement()
    {
        limit(limits.announcementMs);
        // Kept alive for the whole wait and released when announcement returns or throws.
        const AnnouncementNotice notice(w);
        // The two families are looked for in turn, RJ first.
        bool lookForRj = true;
        std::optional<Family> found;
        waitFor(
            [&] {
                if (found)
                    return true;
                const char* letters = lookForRj ? "RJ" : "RZ";
                if (containsIgnoringCase(buffer(), letters))
                    found = familyNamed(letters);
                lookForRj = !lookForRj;
                return found.has_value();
            },
            UploadEnd::NoAnnouncement);
        return *found;
    }

    // Before anything is sent: the format has no signature, so a file whose
    // whole blocks disagree with the total its header announces is the only
    // sign of a file that is no firmware at all.
    void checkFile(const std::string& path, Family family)
    {
        // A file that cannot be read, or that is larger than MaxFileBytes, ends the run as
        // FileError with the error's description; nothing has been sent by then.
        try {
            file = platform::bytesOf(platform::readRegularFile(path, MaxFileBytes));
        } catch (const platform::Error& e) {
            report.message = e.description();
            throw Stopped{UploadEnd::FileError};
        }
        // Messages name only the file, not its folder.
        const std::string name = std::filesystem::path(path).filename().string();
        auto header = headerOf(file);
        if (!header) {
            report.message =
                platform::say("loader", "Файл «%1» короче заголовка прошивки (%2 из 4 байт). Ничего не отправлено.")
                    .arg(name)
                    .arg(file.size());
            throw Stopped{UploadEnd::Refused};
        }
        // A file that agrees with its header passes without a question, whatever the policy.
        const FileFit fit = fileFit(file.size(), *header, family);
        if (fit.agrees)
            return;
        // Kept in the report so that the caller can show the disagreeing counts and the plan.
        report.wrongFile = WrongFile{name, file.size(), family, fit, planUpload(file.size(), *header, family)};
        if (wrongFile == WrongFilePolicy::Send)
            return;
        // For any policy other than Send and Refuse the user is asked, with No as the default;
        // every answer except Yes refuses the file.
        if (wrongFile == WrongFilePolicy::Refuse ||
            w.services.host.messageBox(wrongFileQuestion(*report.wrongFile), w.form1.caption(),
                                       platform::MessageIcon::Question,
                                       platform::MessageButtons::YesNoDefaultNo) != platform::MessageAnswer::Yes)
            throw Stopped{UploadEnd::Refused};
        // Checked again once the question is answered, so a stop, failed call or lost call that
        // happened while it was open ends the run before anything is sent.
        if (stopped())
            throw Stopped{UploadEnd::Stopped};
        if (callFailed())
            throw Stopped{UploadEnd::CallFailed};
        if (lost())
            throw Stopped{UploadEnd::ConnectionLost};
        // The boot loader went on announcing itself while the user read.
        w.received.clearBuffer();
        events();
    }

    void showProgress()
    {
        // The caption uses the fourth held text as its prefix, which the caption file may have
        // replaced.
        std::string caption = progressCaption(w.texts.upload[3], report.units, report.total);
        w.uploadButton().setCaption(caption);
        w.progressBar().setProgress(report.units, report.total);
        // The counter labels were hidden by clearResult and appear from the first block onwards.
        w[form1::Label5].setVisible(true);
        w[form1::Label6].setVisible(true);
        w[form1::Label_flash_error].setCaption(std::to_string(report.writeErrors));
        w[form1::Label_data_cable_error].setCaption(std::to_string(report.connectionErrors));
        // Lets the window repaint before the block is sent or waited for.
        events();
        // Builds a line from the caption, "(units из total)", and each counter label's caption
        // followed by its count.
        if (upload.onProgress)
            upload.onProgress(platform::say("loader", "%1 (%2 из %3), %4%5, %6%7")
                                  .arg(caption)
                                  .arg(report.units)
                                  .arg(report.total)
                                  .arg(platform::shownInWindow(w.form1.design().name, w[form1::Label6].caption()))
                                  .arg(report.connectionErrors)
                                  .arg(platform::shownInWindow(w.form1.design().name, w[form1::Label5].caption()))
                                  .arg(report.writeErrors));
    }

    // Sends one block until it is taken; false when it went out as the
    // last one the boot loader's memory holds, which is not waited for.
    bool sendBlock(const std::string& block)
    {
        // The outer loop sends the block, and an RE answer brings it back here to send the same
        // block again. The inner loop waits for an answer, and an FA answer makes it wait again
        // with a fresh limit, without resending.
        for (;;) {
            w.received.clearBuffer();
            showProgress();
            limit(limits.answerMs);
            upload.line_.sendWhole(block);
            for (;;) {
                // report.units already includes this block, so once it reaches LastUnit the block
                // is sent and no answer is awaited.
                if (report.units >= LastUnit)
                    return false;
                waitFor([&] { return buffer() == "KO" || buffer() == "RE" || buffer() == "FA"; },
                        UploadEnd::NoAnswer);
                if (buffer() == "KO")
                    return true;
                if (buffer() == "RE") {
                    // RE counts as a connection error, and the same block is sent again.
                    ++report.connectionErrors;
                    break;  // the same block again
                }
                // FA counts as a memory write error. The block is not sent again; only the buffer
                // and the time limit start afresh.
                w.received.clearBuffer();
                ++report.writeErrors;
                showProgress();
                limit(limits.answerMs);
            }
        }
    }

    // What the previous upload left on show goes.
    void clearResult()
    {
        w.resultLine().setCaption("");
        for (const char* counter : {"Label5", "Label6"})
            w.label(counter).setVisible(false);
        for (const char* count : {"Label_flash_error", "Label_data_cable_error"})
            w.label(count).setCaption("");
        // The busy bar keeps a maximum of 0 until the header gives the total; run's end relies on
        // this to hide a bar for a run that never got that far.
        w.progressBar().setBusy();
        w.progressBar().setVisible(true);
        // The stop button is enabled and shown only while the upload runs; Upload::run hides it
        // again at the end.
        w.stopButton().setEnabled(true);
        w.stopButton().setVisible(true);
    }

    void run(const std::string& path)
    {
        // Disabled so that the upload cannot start twice; re-enabled at the end only if the port
        // is still open.
        w.uploadButton().setEnabled(false);
        clearResult();
        events();
        stage(w.texts.upload[1]);
        // Bytes that came before the wait must not count as an announcement.
        w.received.clearBuffer();
        events();

        const Family family = announcement();
        // Cleared so that the announcement's letters do not meet the greeting's KO test.
        w.received.clearBuffer();
        events();
        checkFile(path, family);

        upload.line_.sendPaced(std::string(1, Greeting));
        limit(limits.answerMs);
        // The greeting's reply may contain KO anywhere and in any case, whereas the two header
        // halves need a buffer of exactly "KO".
        waitFor([&] { return containsIgnoringCase(buffer(), "KO"); }, UploadEnd::NoAnswer);
        w.received.clearBuffer();
        events();

        // checkFile has found a header, so offsets 0 and 2 give its two halves, two bytes each.
        auto text = [&](std::size_t from) { return std::string(file.begin() + static_cast<long>(from), file.begin() + static_cast<long>(from + 2)); };
        upload.line_.sendPaced(text(0));
        limit(limits.answerMs);
        waitForExactly("KO");
        w.received.clearBuffer();
        events();
        // Once the first header half is answered, the button shows the connected caption.
        stage(w.texts.upload[2]);
        events();

        upload.line_.sendPaced(text(2));
        limit(limits.answerMs);
        waitForExactly("KO");
        w.received.clearBuffer();
        events();
        // The bar gets its real maximum only here, and the check at the end of run depends on
        // that.
        report.total = totalUnits(*headerOf(file));
        w.progressBar().setProgress(0, report.total);

        // Blocks start after the header, and a trailing piece shorter than a block is never sent.
        // Units are added before each send, so the progress shown counts the block that is in
        // flight.
        const std::size_t size = static_cast<std::size_t>(blockBytes(family));
        for (std::size_t at = HeaderBytes; at + size <= file.size(); at += size) {
            report.units += unitsPerBlock(family);
            const std::string block(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + size));
            // The loop stops when the count exactly equals the total. For example, with 2 units
            // per block and a total of 6, the third block ends the loop.
            if (!sendBlock(block) || report.units == report.total)
                break;
        }
        // With the same figures, a file holding only two whole blocks stops at 4 of 6 and ends as
        // FileEnded. Reaching LastUnit counts as complete whatever the header said.
        report.end = report.units >= report.total || report.units >= LastUnit ? UploadEnd::Completed
                                                                               : UploadEnd::FileEnded;
    }
};

Upload::Upload(LoaderWindow& window, const devlink::Line& line) : w_(window), line_(line) {}

// The built-in prefix goes through say so that it appears in the user's language. A prefix from
// the caption file is used as it stands, followed by the percentage and " %".
std::string Upload::progressCaption(const std::string& prefix, int units, int total)
{
    if (prefix == BuiltInProgressPrefix)
        return platform::say("loader", "Загружено: %1 %").arg(percentText(units, total));
    return prefix + percentText(units, total) + " %";
}

UploadReport Upload::run(const std::string& path, const UploadLimits& limits, WrongFilePolicy wrongFile)
{
    // Every flag starts afresh, so nothing left over from the previous upload ends this one.
    running_ = true;
    lost_ = false;
    stopped_ = false;
    line_.remark("upload of " + path);
    callFailure_.clear();
    // The report and the file start empty, and the Run reads its limits by reference for the
    // length of this call.
    Run run{*this, w_, limits, wrongFile, {}, {}};
    // Stopped keeps its end. PortClosed and platform::Error become PortError, each with a message.
    // Any other exception resets running_ and passes on, which leaves the window as the failure
    // left it.
    try {
        run.run(path);
    } catch (const Stopped& stopped) {
        run.report.end = stopped.end;
    } catch (const devlink::PortClosed&) {
        run.report.end = UploadEnd::PortError;
        run.report.message = platform::say(PortGone);
    } catch (const platform::Error& e) {
        run.report.end = UploadEnd::PortError;
        run.report.message = e.description();
    } catch (...) {
        running_ = false;
        throw;
    }
    running_ = false;
    w_.stopButton().setVisible(false);

    UploadReport& report = run.report;
    // The port's name is taken before the port is closed, so the result line can still name it.
    if (report.end == UploadEnd::Stopped) {
        report.port = devlink::shownPortName(w_.form1, w_.services.port);
        w_.services.port.close();
    }
    // Written to the session log, where it closes the remark made at the start of run.
    line_.remark("upload ended: " + summaryOf(report));
    if (report.end == UploadEnd::ConnectionLost)
        report.message = platform::say("loader", "Связь с устройством потеряна: загрузка прервана.");
    if (report.end == UploadEnd::CallFailed)
        report.message = callFailure_;
    // The result is built only after every end-specific message is set, since the caption may
    // include them.
    report.result = resultLine(report, limits);
    w_.resultLine().setCaption(report.result);
    // A bar still busy stood for a wait that is over: nothing was sent.
    if (w_.progressBar().maximum() == 0)
        w_.progressBar().setVisible(false);
    // A message box appears only when an end left a message: file and port errors, a lost or
    // failed call, or a refusal.
    if (!report.message.empty())
        w_.services.host.messageBox(report.message, w_.form1.design().caption, platform::MessageIcon::None,
                                    platform::MessageButtons::Ok);
    w_.uploadButton().setCaption(w_.texts.upload[0]);
    // A port that closed under the upload has nothing to upload to.
    w_.uploadButton().setEnabled(w_.services.port.isOpen());
    // Lets the final captions show before the report goes back to the caller.
    w_.services.loop.processEvents();
    return report;
}

}  // namespace loader

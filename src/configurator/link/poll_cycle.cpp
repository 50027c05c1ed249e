/*
 * Runs the link's poll cycle on each Timer_period tick. Each cycle first checks whether the cable
 * link has fallen silent, then lets the panel protocol work through what has arrived, answering
 * each event on the window and to the editor's listeners. A command goes out only after a whole
 * status frame, and dispatch chooses it: a pending read, write, clock or outputs request, or else
 * the keep-alive. An error thrown during a cycle ends that cycle: a lost link shows the link down,
 * and any other error unlocks the controls and is shown in a message. The state shared with the
 * port and the request buttons lives in Session.
 */
#include "configurator/link/poll_cycle.h"

#include <variant>

#include "configurator/editor/form1_controls.h"
#include "configurator/link/link_down.h"
#include "link/commands.h"
#include "link/frames.h"
#include "image/received_dump.h"
#include "image/setting_decoder.h"
#include "link/port_buttons.h"
#include "link/port_controls.h"
#include "platform/error.h"
#include "platform/say.h"

namespace configurator::link {

using namespace ::devlink;

PollCycle::PollCycle(editor::MainWindow& window, Session& session, editor::Events& events,
                     editor::ImageTransfer& image, const Line& line, StatusDisplay& display, PortStatusLine& status,
                     RequestButtons& requests)
    : w_(window), session_(session), events_(events), image_(image), line_(line), display_(display), status_(status),
      requests_(requests)
{
    w_[form1::Timer_period].onTick.listen([this] { view_buffer(); });
}

void PollCycle::view_buffer()
{
    if (running_)
        return;
    running_ = true;
    // Done clears running_ in its destructor, so the flag is reset on every way out, a rethrown
    // Deadlock included; without it, every later tick would return at once.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    try {
        // When the silence check ends the link, this tick runs no pass over the received bytes.
        if (!fellSilent())
            runCycle();
    } catch (const platform::Deadlock&) {
        throw;  // a test's wait that can never end is not the panel's fault
    } catch (const LinkLost&) {
        // The link went away under a send; whoever noticed it has said so.
        showLinkDown(w_, session_);
    } catch (const platform::Error& e) {
        // The error becomes a message, and recover also unlocks the controls so that the user can
        // ask again.
        recover(e.description());
    } catch (const std::exception& e) {
        recover(e.what());
    }
}

bool PollCycle::fellSilent()
{
    // Over a modem the call's own end says when the link is lost.
    if (!session_.link_up || w_[form1::Check_csd_mode].value() == 1)
        return false;
    // line_active_at is set by each delivery of the port and after each command sent. For example,
    // last activity 12.7 s ago gives 12700 ms, which is past the 10000 ms limit, and the message
    // says 12 s because duration_cast to seconds truncates.
    const auto silent = w_.services.loop.now() - session_.line_active_at;
    if (silent < std::chrono::milliseconds(SilentLinkMs))
        return false;
    const std::string port = shownPortName(w_.form1, w_.services.port);
    const std::string dropped = unansweredRequestText(session_);
    showLinkDown(w_, session_);
    unlockPortControls(w_.form1);
    // The status text is a lambda with the port captured by value, so PortStatusLine can say it
    // again in another language.
    status_.show([port] { return platform::say("configurator", "Нет связи: прибор не отвечает на %1").arg(port).str(); });
    w_.services.host.portMessage(
        platform::say("configurator", "Прибор не отвечает на %1 уже %2 с (кабель отключён или прибор выключен?).%3"
                                      " Связь восстановится сама, как только прибор ответит; можно и выбрать другой "
                                      "порт и нажать \"%4\".")
            .arg(port)
            .arg(std::chrono::duration_cast<std::chrono::seconds>(silent).count())
            .arg(dropped)
            .arg(platform::shownInWindow("Form1", w_[port_controls::CmdN(0)].caption())),
        platform::shownInWindow("Form1", w_.form1.design().caption), platform::MessageIcon::Exclamation);
    // True stops view_buffer from running the protocol pass on this tick.
    return true;
}

void PollCycle::skipDamaged(const std::string& description, const std::string& frame)
{
    // skipped_frames counts from the last opening of the port, where PortLink::opened resets both
    // counters; damaged_in_a_row is reset by each whole status frame.
    ++session_.skipped_frames;
    line_.remark("damaged frame skipped: " + description);
    status_.skipped(session_.skipped_frames, frame);
    // The run test below uses ==, not >=, so a run of damage gives one message, at its third
    // frame; the fourth and later frames stay quiet until a status frame resets the run to 0 and
    // three more come.
    events_.frameSkipped.notify(description);
    // Damage that goes on (a noisy line, a firmware whose frames are
    // shorter) is told once in a message, until a whole frame comes.
    if (++session_.damaged_in_a_row == DamagedInARowTold)
        w_.services.host.messageBox(description, platform::shownInWindow("Form1", w_.form1.design().caption),
                                    platform::MessageIcon::None, platform::MessageButtons::Ok);
}

void PollCycle::recover(const std::string& description)
{
    // The controls are unlocked before the modal message, so the window works again once the
    // message is closed; events are processed on both sides of it.
    requests_.unlock();
    w_.services.loop.processEvents();
    w_.services.host.messageBox(description, platform::shownInWindow("Form1", w_.form1.design().caption),
                                platform::MessageIcon::None, platform::MessageButtons::Ok);
    session_.panel.forgetReceived();
    w_.services.loop.processEvents();
}

void PollCycle::runCycle()
{
    PanelProtocol& panel = session_.panel;
    // beginPass comes first. next() is then called until it returns no event, and std::visit hands
    // each event to the answer overload for its kind. Dump is passed non-const because applyDump
    // takes its bytes by move.
    panel.beginPass();
    while (std::optional<PanelEvent> event = panel.next())
        std::visit([this](auto& e) { answer(e); }, *event);
}

void PollCycle::answer(const panel_event::Clock& clock)
{
    display_.showClock(clock.time);
    events_.clockSeen.notify(clock.time);
}

void PollCycle::answer(const panel_event::Damaged& damaged)
{
    // A damaged clock part is only skipped. Any other damaged frame is a status frame, and its
    // version, if any, is still checked unless the window works with a file.
    if (damaged.what == panel_event::Damaged::Part::Clock) {
        skipDamaged(damaged.description, platform::say("configurator", "время устройства"));
        return;
    }
    // A frame too short for a version is an old firmware's: say so.
    if (!w_.work_with_file)
        display_.checkVersion(damaged.version);
    skipDamaged(damaged.description, platform::say("configurator", "кадр состояния"));
}

void PollCycle::answer(const panel_event::DumpProgress& progress)
{
    // For example, 45 shows "45%"; processing events lets the label repaint during the transfer.
    w_[form1::Label_ok].setCaption(std::to_string(progress.percent) + "%");
    w_.services.loop.processEvents();
}

void PollCycle::answer(panel_event::Dump& dump)
{
    w_.services.loop.processEvents();
    // The read counts as answered, so nothing is awaited any more, even if the dump then fails to
    // apply.
    session_.awaiting.reset();
    applyDump(std::move(dump.bytes));
}

void PollCycle::answer(const panel_event::WriteAck&) { answerWrite(true, "S    OK"); }

void PollCycle::answer(const panel_event::WriteNak&) { answerWrite(false, "S    :- ("); }

// The dump goes to the image; whoever follows the reads hears how it went,
// a dump that failed to apply included, before its error is shown.
void PollCycle::applyDump(std::string bytes)
{
    // The result starts as Failed, and the cause is the one readRequest stored, so a listener can
    // tell a user's read from an automatic read or a read-back.
    editor::ReadApplied read{editor::ReadResult::Failed, requests_.readCause()};
    std::optional<image::ReceivedDump> dump;
    try {
        // Building the ReceivedDump from the bytes can throw platform::Error. That marks the read
        // Damaged, is told to the listeners and is turned into a DamagedFrame.
        dump.emplace(std::move(bytes));
    } catch (const platform::Error&) {
        // Cut short, so that the image, the information block or the
        // checksum is missing: a damaged answer, like a failed checksum.
        w_[form1::Label_ok].setCaption("L    :- (");
        read.result = editor::ReadResult::Damaged;
        events_.readApplied.notify(read);
        throw DamagedFrame(platform::say("configurator", "настройки пришли неполными или искажёнными и не "
                                                         "применены. Считайте их ещё раз."));
    }
    try {
        // Any exception from decode_image is told to the listeners with the result still Failed,
        // and is then passed on.
        read.result = image_.decode_image(*dump);
    } catch (...) {
        events_.readApplied.notify(read);
        throw;
    }
    // Configuration and facts are filled in only for an applied read. The facts pair the serial
    // from the dump with firmware_ from the last status frame that named a version and with the
    // host clock time.
    if (read.result == editor::ReadResult::Applied) {
        read.configuration = dump->image();
        read.facts = {image::deviceInfo(*dump).serial, firmware_, w_.services.clock.now()};
    }
    events_.readApplied.notify(read);
}

// Whoever follows the writes hears the answer; a read-back that one of
// them asks for is requested once all have heard.
void PollCycle::answerWrite(bool accepted, const char* caption)
{
    session_.awaiting.reset();
    w_[form1::Label_ok].setCaption(caption);
    w_.enableWorkingControls();
    editor::WriteAnswer answer{accepted};
    events_.writeAnswered.notify(answer);
    // A listener asks for a read-back by setting readBack on the shared answer. The read-back is
    // requested only after notify returns, and only for an accepted write.
    if (accepted && answer.readBack) {
        line_.remark("read back after the acknowledged write");
        requests_.readRequest(editor::ReadCause::ReadBack);
    }
    w_.services.loop.processEvents();
}

void PollCycle::answer(const panel_event::Status& status)
{
    // The first status frame after a connect starts the automatic read, once per connect, because
    // PortLink::gone clears autoload_done. A listener of beforeAutomaticRead can hold that read
    // back.
    if (!session_.autoload_done) {
        session_.autoload_done = true;
        editor::Go go;
        events_.beforeAutomaticRead.notify(go);
        if (!go.heldBack) {
            line_.remark("automatic read after the panel's first answer");
            // forgotten is compared before and after readRequest, whose processEvents can let the
            // link go down. For example, 4 before and 5 after means the rest of this frame's
            // answer is abandoned.
            const unsigned forgotten = session_.panel.forgotten();
            requests_.readRequest(editor::ReadCause::Automatic);
            w_.services.loop.processEvents();
            // The link may have gone down meanwhile, and the frame with it.
            if (session_.panel.forgotten() != forgotten)
                return;
        }
    }
    // A whole status frame ends the damage run. Setting link_ok stops timeOutExpired from
    // unlocking, and setting est_shnur stops helpExpired from showing the help.
    session_.damaged_in_a_row = 0;
    session_.link_ok = true;
    session_.est_shnur = true;
    w_[form1::Label_clock].setCaption("");
    // A frame without a version keeps the firmware that was named earlier.
    if (status.version)
        firmware_ = *status.version;
    if (!w_.work_with_file)
        display_.checkVersion(status.version);
    display_.showStatus(status.fields);
    events_.statusSeen.notify({status.fields, status.version, w_.services.clock.now(), w_.services.loop.now()});
    // The first readable status frame after the wait stops the status line's count of seconds.
    if (!session_.link_up) {  // a status frame that reads: the panel answers
        session_.link_up = true;
        status_.answered(shownPortName(w_.form1, w_.services.port));
    }
    w_[form1::Label_link].setVisible(true);
    // While the modem hangs up, nothing is sent and the activity time stays as it was.
    if (!session_.modem_hanging_up) {
        dispatch();
        session_.line_active_at = w_.services.loop.now();  // the panel answers what went out
    }
}

void PollCycle::dispatch()
{
    // At most one command goes out per status frame: the protocol's nextRequest picks it, and with
    // nothing pending the keep-alive goes out.
    PanelProtocol& panel = session_.panel;
    const std::optional<Request> next = panel.nextRequest();
    if (!next) {
        keepAlive();
        return;
    }
    switch (*next) {
    case Request::Read:
        line_.sendPaced(readCommand());
        // Read and SetClock are withdrawn only after their command has been sent.
        panel.withdraw(Request::Read);
        break;
    case Request::Write: sendWrite(); break;
    case Request::SetClock:
        line_.sendPaced(setClockCommand(w_.services.clock.now()));
        panel.withdraw(Request::SetClock);
        break;
    case Request::SetOutputs: {
        // SetOutputs is withdrawn before the grid is read, so a click in the control column after
        // this point requests it again for a later frame.
        panel.withdraw(Request::SetOutputs);
        std::uint8_t state = takeOutputState(w_[form1::MSFlexGrid_csd_input]);
        line_.sendPaced(setOutputsCommand(state));
        break;
    }
    }
}

void PollCycle::sendWrite()
{
    // write_under_way is true only while send_all_parameters runs. Each catch clears it and tells
    // writeSent(false) before rethrowing. The Write request is withdrawn only when the send
    // returns, whether anything was sent or not, so a write that throws is not withdrawn here.
    session_.write_under_way = true;
    bool sent = false;
    try {
        sent = image_.send_all_parameters();
    } catch (const LinkLost& e) {
        // The progress shown is of a transfer that will not end.
        session_.write_under_way = false;
        // A LinkLost also empties Label_ok, where the write's progress was shown.
        w_[form1::Label_ok].setCaption("");
        line_.remark(std::string("write interrupted: ") + e.what());
        events_.writeSent.notify(false);
        throw;
    } catch (const std::exception& e) {
        session_.write_under_way = false;
        line_.remark(std::string("write interrupted: ") + e.what());
        events_.writeSent.notify(false);
        throw;
    } catch (...) {
        session_.write_under_way = false;
        line_.remark("write interrupted");
        events_.writeSent.notify(false);
        throw;
    }
    session_.write_under_way = false;
    line_.remark(sent ? "write ended: all of it sent, waiting for the answer" : "write ended: nothing sent");
    events_.writeSent.notify(sent);
    session_.panel.withdraw(Request::Write);
}

void PollCycle::keepAlive()
{
    // The keep-alive is sent whole, not paced like the requests.
    line_.sendWhole(pollCommand());
    session_.awaiting.reset();
    ui::Label& indicator = w_[form1::Label_link];
    // The link indicator swaps between Highlight and ButtonFace on each keep-alive, so it blinks
    // once per idle cycle.
    indicator.setBackColor(indicator.backColor() != ui::color::Highlight ? ui::color::Highlight
                                                                         : ui::color::ButtonFace);
    ui::Button& receive = w_[form1::Command_receiv];
    ui::Button& send = w_[form1::Command_send];
    // With no request pending, the controls that the requests locked are enabled again, and the
    // buttons' captions and colour are restored.
    receive.setEnabled(true);
    send.setEnabled(true);
    receive.setCaption("Считать настройки");
    send.setCaption("Записать настройки");
    send.setBackColor(ui::color::ButtonFace);
    for (ui::Handle<ui::Button> control : {form1::Command_set_time, form1::Command_flat, form1::Command_open_file,
                                           form1::Command_save_file})
        w_[control].setEnabled(true);
    w_.tabs().setEnabled(true);
    w_.services.loop.processEvents();
}

}  // namespace configurator::link

#include "configurator/app/batch_panel_requests.h"

#include <memory>
#include <ostream>
#include <sstream>

#include "configurator/app/change_marks.h"
#include "configurator/app/safety_net.h"
#include "configurator/app/settings_diff.h"
#include "configurator/app/window_summary.h"
#include "configurator/app/write_preview.h"
#include "configurator/editor/form1_controls.h"
#include "configurator/image/encoder.h"
#include "configurator/link/poll_cycle.h"
#include "configurator/link/request_buttons.h"
#include "link/port_controls.h"
#include "platform/error.h"
#include "platform/say.h"

namespace configurator::app {

using platform::say;

PanelRequests::PanelRequests(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
                             platform::Clock& clock, platform::Regional& regional, std::ostream& out,
                             std::ostream& err, BatchLimits limits, const PdfMaker& pdf, const RunFollower& follow)
    : FileRequests(request, loop, port, clock, regional, out, err, limits, pdf), session_(configurator_.session()),
      follower_(follow ? follow(configurator_, err) : nullptr)
{
    editor::Events& events = configurator_.events();
    followed_.push_back(
        events.readApplied.subscribe([this](const editor::ReadApplied& r) { lastRead_ = r; }));
    followed_.push_back(events.writeAnswered.subscribe(
        [this](const editor::WriteAnswer& answer) { writeAccepted_ = answer.accepted; }));
    followed_.push_back(events.clockSeen.subscribe([this](const std::string& time) {
        panelClock_ = ClockReading{time, w_.services.clock.now()};
    }));
    // A damaged clock or status frame is passed over; the run goes on.
    followed_.push_back(events.frameSkipped.subscribe(
        [this](const std::string& damage) { out_ << "skipped: " << damage << "\n"; }));
}

int PanelRequests::runWithPanel()
{
    start();
    switch (request_.action) {
    case BatchRequest::Action::ReadTo: {
        if (int code = checkTarget("save", target_))
            return code;
        if (int code = connectAndRead())
            return code;
        return save();
    }
    case BatchRequest::Action::WriteFrom: return writeFrom();
    case BatchRequest::Action::Diff: return diffWithPanel();
    case BatchRequest::Action::Info: return info();
    case BatchRequest::Action::Summary: return summaryOfPanel();
    case BatchRequest::Action::SaveDefaults:
    case BatchRequest::Action::WriteCaptions:
    case BatchRequest::Action::Monitor: break;  // runs on its own (monitor_run.h)
    }
    return batch_exit::Usage;
}

// Keeps the window's events running until the condition holds, a message
// appears, or the time is up; true when the condition holds.
// The port going away ends the wait too. When the time is up the port
// is closed, which also ends every wait on it deeper down (a write
// waiting for its transmit queue).
bool PanelRequests::waitFor(const std::function<bool()>& condition, int limitMs)
{
    auto timedOut = std::make_shared<bool>(false);
    auto waiting = std::make_shared<bool>(true);
    loop_.callLater(limitMs, [this, timedOut, waiting] {
        if (!*waiting)
            return;
        *timedOut = true;
        port_.close();
    });
    loop_.waitUntil(
        [&] { return condition() || *timedOut || !port_.isOpen() || !host_.messages.empty(); });
    *waiting = false;
    timedOut_ = *timedOut;
    return condition();
}

// Why the last wait ended without its condition: the time ran out, the
// port went away, the panel fell silent or sent a damaged answer, or the
// program showed another message.
int PanelRequests::failedWait(const std::string& step, const std::string& timeoutText)
{
    if (timedOut_)
        return fail(batch_exit::NoAnswer, step + ": " + timeoutText);
    if (!port_.isOpen())
        return host_.messages.empty()
                   ? fail(batch_exit::PortProblem, step + ": " + say("configurator", "порт закрыт"))
                   : failOnMessage(batch_exit::PortProblem, step);
    if (damagedAnswer())
        return failOnMessage(batch_exit::BadChecksum, step);
    if (session_.est_shnur && !session_.link_up)  // the panel fell silent
        return failOnMessage(batch_exit::NoAnswer, step);
    return failOnMessage(batch_exit::ProgramError, step);
}

// Opens the port and waits for the automatic first read, which must
// pass its checksum.
int PanelRequests::connectAndRead()
{
    configurator_.addPortChoice(request_.port, true);
    lastRead_.reset();
    w_[port_controls::CmdN(0)].userClick();
    if (!host_.messages.empty() || !port_.isOpen())
        return host_.messages.empty() ? fail(batch_exit::PortProblem, "connect " + request_.port + ": " +
                                                                         say("configurator", "порт не открыт"))
                                      : failOnMessage(batch_exit::PortProblem, "connect " + request_.port);
    out_ << "connect " << request_.port << "\n";

    if (!waitFor([&] { return session_.est_shnur; }, limits_.linkMs))
        return failedWait("link", noAnswerWithin(limits_.linkMs));
    out_ << "link: " << say("configurator", "прибор ответил").str() << "\n";
    return awaitRead(request_.action == BatchRequest::Action::ReadTo ? say("configurator", "ничего не сохранено")
                     : request_.action == BatchRequest::Action::WriteFrom
                         ? say("configurator", "ничего не записано")
                         : std::string());
}

// Waits for the read the window has asked for, which must pass its
// checksum and be applied whole; `consequence` tells what a failed read
// stops.
int PanelRequests::awaitRead(const std::string& consequence)
{
    const std::string step = consequence.empty() ? std::string("read") : "read, " + consequence;
    const auto withConsequence = [&](const std::string& what) {
        return consequence.empty() ? what : what + ", " + consequence;
    };
    if (!waitFor([&] { return lastRead_.has_value(); }, limits_.transferMs))
        return failedWait("read", say("configurator", "настройки от прибора не пришли за %1 с")
                                      .arg(limits_.transferMs / 1000));
    out_ << "read: " << w_[form1::Label_ok].caption() << "\n";
    switch (lastRead_->result) {
    case editor::ReadResult::Applied: return batch_exit::Ok;
    case editor::ReadResult::ChecksumFailed:
        return fail(batch_exit::BadChecksum,
                    "read: " + withConsequence(say("configurator", "контрольная сумма не совпала")));
    case editor::ReadResult::Damaged:
        // A dump that did not even read says so in a message.
        if (!host_.messages.empty())
            return failOnMessage(batch_exit::BadChecksum, step);
        return fail(batch_exit::BadChecksum,
                    "read: " + withConsequence(say("configurator", "контрольная сумма не совпала")));
    case editor::ReadResult::Failed:
        // A value the window refused ended the read half applied.
        if (!host_.messages.empty())
            return failOnMessage(batch_exit::ProgramError, step);
        return fail(batch_exit::ProgramError,
                    "read: " + withConsequence(say("configurator", "настройки не приняты окном")));
    }
    return batch_exit::ProgramError;
}

// Refuses a file that the write would not send as it stands: no regular
// file of a configuration's size, no setting at all, a value its field
// refuses, or a value without a byte form in the image, found by
// building the image exactly as the write does. Lists the values that
// the fields' rules replace; --strict refuses the file for them.
// The window is free to be used: the first read overwrites it.
int PanelRequests::checkFile()
{
    const std::string step = "check " + request_.file;
    Loaded loaded = loadForWrite(step);
    if (loaded.code)
        return loaded.code;
    replacedAtCheck_ = loaded.replaced;
    listReplaced(step, loaded.replaced);
    if (int code = refuseIfStrict(step, loaded.replaced))
        return code;
    out_ << step << ": " << say("configurator", "строк: %1").arg(loaded.lines).str() << "\n";
    return batch_exit::Ok;
}

// Loads the file over the configuration read from the panel. What the
// write replaces may depend on what the panel held (a low-battery
// threshold above the panel's supply threshold): when it differs from
// what the check listed, the list is given again.
int PanelRequests::loadOverPanel()
{
    const std::string step = "load " + request_.file;
    Loaded loaded = loadForWrite(step);
    if (loaded.code)
        return loaded.code;
    out_ << step << "\n";
    if (loaded.replaced == replacedAtCheck_)
        return batch_exit::Ok;
    out_ << step << ": "
         << say("configurator", "поверх настроек прибора будут заменены значения файла: %1")
                .arg(loaded.replaced.size()).str()
         << "\n";
    listReplaced(step, loaded.replaced);
    return refuseIfStrict(step, loaded.replaced);
}

// Reads, checks and loads the file into the window, then prepares the
// window as the write does: the values the file holds otherwise than
// the write will send them are those the fields' rules and the write's
// own preparations replaced.
PanelRequests::Loaded PanelRequests::loadForWrite(const std::string& step)
{
    Loaded loaded;
    try {
        auto lines = files::readConfiguration(w_, request_.file);
        loaded.lines = lines.size();
        files::applyConfiguration(w_, lines);
        files::refreshAfterLoad(w_);
        link::clampLowBatteryBeforeWrite(w_);
        try {
            image::imageForWrite(w_);
        } catch (const ::image::UnwritableValue& e) {
            int line = 0;
            for (const files::ConfigLine& l : lines)
                if (l.hasTab && l.key == e.key())
                    line = l.number;
            loaded.code = failOnLine(step, line, e.key(), e.description());
            return loaded;
        }
        loaded.replaced = files::replacedValues(w_, lines);
    } catch (const files::RefusedConfiguration& e) {
        loaded.code = failOnRefusal(step, e);
    } catch (const platform::Error& e) {
        loaded.code = fail(batch_exit::FileProblem, step + ": " + e.description());
    }
    if (!loaded.code && !host_.messages.empty())
        loaded.code = failOnMessage(batch_exit::FileProblem, step);
    return loaded;
}

void PanelRequests::listReplaced(const std::string& step, const std::vector<files::ReplacedValue>& replaced)
{
    for (const files::ReplacedValue& r : replaced)
        out_ << step << ": "
             << say("configurator", "строка %1 (%2) [%3]: в файле \"%4\", будет записано \"%5\"")
                    .arg(r.line)
                    .arg(r.key)
                    .arg(r.label)
                    .arg(r.inFile)
                    .arg(r.held).str()
             << "\n";
}

int PanelRequests::refuseIfStrict(const std::string& step, const std::vector<files::ReplacedValue>& replaced)
{
    if (!request_.strict || replaced.empty())
        return batch_exit::Ok;
    return fail(batch_exit::FileProblem,
                step + ": " +
                    say("configurator",
                                  "значения файла были бы заменены: %1; ничего не записано (--strict)")
                        .arg(replaced.size()));
}

int PanelRequests::writeFrom()
{
    // The file is checked before the panel is touched.
    if (int code = checkFile())
        return code;

    // The automatic first read fills the editor; the file is loaded after
    // it. A failed read leaves the editor without a whole configuration,
    // so nothing is written then.
    if (int code = connectAndRead())
        return code;
    // A dry run writes nothing, so it needs no backup either.
    if (!request_.dryRun)
        if (int code = backUp())
            return code;

    if (int code = loadOverPanel())
        return code;
    if (request_.dryRun)
        return listChangesToPanel();

    ui::Button& send = w_[form1::Command_send];
    if (!waitFor([&] { return send.enabled(); }, limits_.transferMs))
        return failedWait("write", say("configurator", "прибор перестал отвечать"));
    writeAccepted_.reset();
    send.userClick();
    if (!waitFor([&] { return writeAccepted_.has_value(); }, limits_.transferMs))
        return failedWait("write", noAnswerWithin(limits_.transferMs));
    out_ << "write: " << w_[form1::Label_ok].caption() << "\n";
    if (!*writeAccepted_)
        return fail(batch_exit::WriteRefused,
                    "write: " + say("configurator", "прибор отказался принять настройки"));
    return request_.verify ? verify() : batch_exit::Ok;
}

// What a write of the window would change in the panel, as the window's
// question before a write lists it.
int PanelRequests::listChangesToPanel()
{
    const std::vector<SettingDifference> changes = configurator_.changeMarks().changesToPanel();
    std::istringstream lines(writeChangeLines(changes, changes.size()));
    for (std::string line; std::getline(lines, line);)
        out_ << "dry-run: " << line << "\n";
    out_ << "dry-run: "
         << say("configurator", "изменились бы настройки: %1; ничего не записано").arg(changes.size()).str()
         << "\n";
    return batch_exit::Ok;
}

// Reads the configuration back and compares what the panel stores for
// each setting with what was sent.
int PanelRequests::verify()
{
    const WrittenConfiguration sent = writtenConfiguration(w_);
    lastRead_.reset();
    w_[form1::Command_receiv].userClick();
    if (int code = awaitRead())
        return code;
    auto differences = storedOtherwise(w_, sent, *lastRead_->configuration);
    for (const SettingDifference& d : differences)
        out_ << "verify: " << describeDifference(d, "sent", "read") << "\n";
    if (differences.empty()) {
        out_ << "verify: " << say("configurator", "прибор хранит записанные настройки").str() << "\n";
        return batch_exit::Ok;
    }
    return fail(batch_exit::VerifyMismatch,
                "verify: " + say("configurator", "прибор хранит не так, как записано, настройки: %1")
                                 .arg(differences.size()));
}

// Reads the panel and prints its facts. Its clock counts only when it
// reports it unasked, during the read or the next two poll periods.
int PanelRequests::info()
{
    if (int code = connectAndRead())
        return code;
    waitFor([&] { return panelClock_.has_value(); }, ClockWaitMs);
    for (const std::string& line :
         panelInfoLines(w_, lastRead_->facts, *lastRead_->configuration, panelClock_))
        out_ << line << "\n";
    return batch_exit::Ok;
}

// What a write of the file would change in the panel: the file loaded
// over the configuration read, as --write-from loads it, so that a
// setting the file does not carry keeps the panel's value, against what
// the panel stores. The file is checked before the port is opened.
int PanelRequests::diffWithPanel()
{
    auto file = loadAside(request_.file);
    if (!file)
        return batch_exit::FileProblem;
    if (!storedImage(*file, request_.file))
        return batch_exit::FileProblem;
    if (int code = connectAndRead())
        return code;
    const ::image::Image stored = *lastRead_->configuration;
    const SettingValues panelValues = settingValues(w_);
    if (int code = loadForWrite("diff " + request_.file).code)
        return code;
    const auto sent = storedImage(w_, request_.file);
    if (!sent)
        return batch_exit::FileProblem;
    return reportDifferences(
        differingStoredSettings(w_, *sent, settingValues(w_), stored, panelValues, true), request_.file,
        "panel");
}

// The configuration the panel holds in plain words, read first, with its
// serial number, firmware and the time read.
int PanelRequests::summaryOfPanel()
{
    if (int code = checkSummaryTargets(false))
        return code;
    if (int code = connectAndRead())
        return code;
    return tellSummary(windowSummary(w_, w_.services.clock.now()));
}

// Saves the configuration read from the panel before it is overwritten.
int PanelRequests::backUp()
{
    if (request_.noBackup) {
        out_ << "backup: " << say("configurator", "без копии (--no-backup)").str() << "\n";
        return batch_exit::Ok;
    }
    SafetyNet::Backup b = configurator_.safetyNet().backupBeforeWrite();
    switch (b.result) {
    case SafetyNet::Backup::Result::Saved: out_ << "backup: " << b.file.string() << "\n"; break;
    case SafetyNet::Backup::Result::NothingRead:
        out_ << "backup: " << say("configurator", "из прибора ничего не считано, копии нет").str() << "\n";
        break;
    case SafetyNet::Backup::Result::Failed:
        return fail(batch_exit::BackupFailed,
                    "backup: " + say("configurator",
                                               "%1; ничего не записано (--no-backup пишет без копии)")
                                     .arg(b.reason));
    }
    return batch_exit::Ok;
}

std::string PanelRequests::noAnswerWithin(int limitMs)
{
    return say("configurator", "прибор не ответил за %1 с").arg(limitMs / 1000);
}

// The panel's answer came damaged: a dump that did not read, or clock
// or status frames damaged often enough to be told.
bool PanelRequests::damagedAnswer() const
{
    return (lastRead_ && lastRead_->result == editor::ReadResult::Damaged) ||
           session_.damaged_in_a_row >= link::PollCycle::DamagedInARowTold;
}

}  // namespace configurator::app

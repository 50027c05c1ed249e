#include "configurator/app/batch_mode.h"

#include "configurator/app/write_preview.h"

#include <deque>
#include <memory>
#include <ostream>
#include <sstream>

#include "configurator/app/change_marks.h"
#include "configurator/app/configurator.h"
#include "configurator/app/configurator_options.h"
#include "configurator/app/monitor_run.h"
#include "configurator/app/file_window.h"
#include "configurator/app/panel_info.h"
#include "configurator/app/safety_net.h"
#include "configurator/app/unwritten_edits.h"
#include "configurator/app/settings_diff.h"
#include "configurator/app/window_summary.h"
#include "configurator/app/write_check.h"
#include "configurator/app/write_preview.h"
#include "configurator/editor/form1_controls.h"
#include "image/received_dump.h"
#include "configurator/image/encoder.h"
#include "configurator/link/status_display.h"
#include "configurator/files/config_commands.h"
#include "configurator/files/caption_file.h"
#include "configurator/files/config_reader.h"
#include "files/file_io.h"
#include "configurator/files/file_commands.h"
#include "configurator/image/encoder.h"
#include "link/frames.h"
#include "configurator/link/poll_cycle.h"
#include "link/port_controls.h"
#include "platform/error.h"
#include "platform/host.h"
#include "platform/say.h"
#include "platform/unseen_host.h"

namespace configurator::app {
namespace {

using platform::say;

using BatchHost = platform::UnseenHost;

class Run {
public:
    Run(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port, platform::Clock& clock,
        platform::Regional& regional, std::ostream& out, std::ostream& err, BatchLimits limits, const PdfMaker& pdf)
        : request_(request), loop_(loop), port_(port), out_(out), err_(err), limits_(limits), pdf_(pdf),
          configurator_(editor::Services{loop, port, host_, clock, regional}, defaultBackupFolder(),
                        {.captions = &noCaptionFile_}),
          w_(configurator_.window()), session_(configurator_.session())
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

    int run()
    {
        // The run takes its backup itself, and the files it is given stay
        // where they are.
        SafetyNet& net = configurator_.safetyNet();
        net.backUpOnWriteRequest = false;
        net.keepUnsentBeforeReads = false;
        configurator_.unwrittenEdits().askBeforeReplacing = false;
        configurator_.writePreview().askBeforeWrite = false;
        // A write is read back only with --verify, and then by the run itself.
        configurator_.writeCheck().readBackAfterWrite = false;
        configurator_.start();
        // What the start-up had to say is no result: standard output
        // carries only what the request produces.
        for (const std::string& m : takeMessages())
            err_ << "start-up: " << say("configurator", "%1 (пропущено)").arg(m).str() << "\n";

        switch (request_.action) {
        case BatchRequest::Action::SaveDefaults:
            out_ << "defaults: " << say("configurator", "заводские настройки").str() << "\n";
            return save();
        case BatchRequest::Action::ReadTo: {
            if (int code = checkTarget("save", target_))
                return code;
            if (int code = connectAndRead())
                return code;
            return save();
        }
        case BatchRequest::Action::WriteFrom: return writeFrom();
        case BatchRequest::Action::WriteCaptions: return writeCaptions();
        case BatchRequest::Action::Diff: return request_.otherFile.empty() ? diffWithPanel() : diffFiles();
        case BatchRequest::Action::Info: return info();
        case BatchRequest::Action::Summary: return tellSummary();
        case BatchRequest::Action::Monitor: return batch_exit::ProgramError;  // runs on its own (monitor_run.h)
        }
        return batch_exit::Usage;
    }

private:
    std::vector<std::string> takeMessages()
    {
        std::vector<std::string> m;
        m.swap(host_.messages);
        return m;
    }

    int fail(int code, const std::string& text)
    {
        err_ << "panelsetup: " << text << "\n";
        return code;
    }

    // The first message the program showed since the last look, as a failure.
    int failOnMessage(int code, const std::string& step)
    {
        auto m = takeMessages();
        return fail(code, step + ": " + m.front());
    }

    // Keeps the window's events running until the condition holds, a message
    // appears, or the time is up; true when the condition holds.
    // The port going away ends the wait too. When the time is up the port
    // is closed, which also ends every wait on it deeper down (a write
    // waiting for its transmit queue).
    bool waitFor(const std::function<bool()>& condition, int limitMs)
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
    int failedWait(const std::string& step, const std::string& timeoutText)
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

    int save()
    {
        // What happened after the configuration was read (the panel went
        // away once it had answered) does not keep it from being saved.
        for (const std::string& m : takeMessages())
            out_ << "after the read: " << m << "\n";
        host_.paths.push_back(target_);
        files::saveConfigurationFile(w_, configurator_.events().configurationSaved);
        if (!host_.messages.empty())
            return failOnMessage(batch_exit::FileProblem, "save " + target_);
        out_ << "saved " << target_ << "\n";
        return batch_exit::Ok;
    }

    // A read takes seconds: the file its result is saved to is checked
    // before the port is opened.
    int checkTarget(const std::string& step, const std::string& file, bool withoutPanel = false)
    {
        try {
            ::files::checkCanReplace(file);
        } catch (const platform::Error& e) {
            return fail(batch_exit::FileProblem,
                        step + " " + file + ": " +
                            (withoutPanel ? e.description()
                                          : say("configurator", "%1; прибор не считан").arg(e.description()).str()));
        }
        return batch_exit::Ok;
    }

    int writeCaptions()
    {
        try {
            files::save_c_file(w_);
        } catch (const platform::Error& e) {
            return fail(batch_exit::FileProblem, std::string("captions ") + files::kCaptionFileName + ": " +
                                                     e.description());
        }
        out_ << "captions: " << say("configurator", "записан %1").arg(files::kCaptionFileName).str() << "\n";
        return batch_exit::Ok;
    }

    // Opens the port and waits for the automatic first read, which must
    // pass its checksum.
    int connectAndRead()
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
    int awaitRead(const std::string& consequence = {})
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
    int checkFile()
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
    int loadOverPanel()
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

    struct Loaded {
        int code = batch_exit::Ok;
        std::size_t lines = 0;
        std::vector<files::ReplacedValue> replaced;
    };

    // Reads, checks and loads the file into the window, then prepares the
    // window as the write does: the values the file holds otherwise than
    // the write will send them are those the fields' rules and the write's
    // own preparations replaced.
    Loaded loadForWrite(const std::string& step)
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

    void listReplaced(const std::string& step, const std::vector<files::ReplacedValue>& replaced)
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

    int refuseIfStrict(const std::string& step, const std::vector<files::ReplacedValue>& replaced)
    {
        if (!request_.strict || replaced.empty())
            return batch_exit::Ok;
        return fail(batch_exit::FileProblem,
                    step + ": " +
                        say("configurator",
                                      "значения файла были бы заменены: %1; ничего не записано (--strict)")
                            .arg(replaced.size()));
    }

    int failOnLine(const std::string& step, int line, const std::string& key, const std::string& description)
    {
        return fail(batch_exit::FileProblem,
                    step + ": " + say("configurator", "строка %1 (%2): %3").arg(line).arg(key).arg(description));
    }

    int failOnRefusal(const std::string& step, const files::RefusedConfiguration& e)
    {
        if (e.line() > 0)
            return failOnLine(step, e.line(), e.key(), e.reason());
        return fail(batch_exit::FileProblem, step + ": " + e.reason());
    }

    int writeFrom()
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
    int listChangesToPanel()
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
    int verify()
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

    // A file loaded into a window of its own; nullptr after reporting a fault.
    std::unique_ptr<FileWindow> loadAside(const std::string& file, const std::string& action = "diff ")
    {
        auto window = std::make_unique<FileWindow>(loop_, w_.services.clock, w_.services.regional);
        const std::string step = action + file;
        try {
            window->load(file);
        } catch (const files::RefusedConfiguration& e) {
            failOnRefusal(step, e);
            return nullptr;
        } catch (const platform::Error& e) {
            fail(batch_exit::FileProblem, step + ": " + e.description());
            return nullptr;
        }
        return window;
    }

    // What the panel would store for a loaded file: the window prepared and
    // encoded exactly as a write does it. Nothing after reporting a value
    // that has no stored form: such a file was not read as a configuration.
    std::optional<::image::Image> storedImage(editor::MainWindow& window, const std::string& name)
    {
        try {
            link::clampLowBatteryBeforeWrite(window);
            return image::imageForWrite(window);
        } catch (const ::image::UnwritableValue& e) {
            fail(batch_exit::FileProblem,
                 "diff " + name + ": " + say("configurator", "файл не прочитан как конфигурация: %1").arg(e.reason()));
        } catch (const platform::Error& e) {
            fail(batch_exit::FileProblem, "diff " + name + ": " + e.description());
        }
        return std::nullopt;
    }
    std::optional<::image::Image> storedImage(FileWindow& file, const std::string& name)
    {
        return storedImage(file.window(), name);
    }

    int reportDifferences(const std::vector<SettingDifference>& differences, const std::string& first,
                          const std::string& second)
    {
        for (const SettingDifference& d : differences)
            out_ << "diff: " << describeDifference(d, first, second) << "\n";
        out_ << "diff: "
             << (differences.empty() ? say("configurator", "настройки одинаковы")
                                     : say("configurator", "различаются настройки: %1").arg(differences.size()))
                    .str()
             << "\n";
        return differences.empty() ? batch_exit::Ok : batch_exit::Differs;
    }

    // Two files compared by what the panel would store for each: "+5" and
    // "5" in a temperature are the same byte.
    int diffFiles()
    {
        auto first = loadAside(request_.file);
        auto second = first ? loadAside(request_.otherFile) : nullptr;
        if (!second)
            return batch_exit::FileProblem;
        auto firstImage = storedImage(*first, request_.file);
        auto secondImage = firstImage ? storedImage(*second, request_.otherFile) : std::nullopt;
        if (!secondImage)
            return batch_exit::FileProblem;
        return reportDifferences(differingStoredSettings(w_, *firstImage, settingValues(first->window()),
                                                         *secondImage, settingValues(second->window()), true),
                                 request_.file, request_.otherFile);
    }

    // Reads the panel and prints its facts. Its clock counts only when it
    // reports it unasked, during the read or the next two poll periods.
    int info()
    {
        if (int code = connectAndRead())
            return code;
        waitFor([&] { return panelClock_.has_value(); }, ClockWaitMs);
        for (const std::string& line :
             panelInfoLines(w_, *lastRead_->configuration, panelClock_))
            out_ << line << "\n";
        return batch_exit::Ok;
    }

    // What a write of the file would change in the panel: the file loaded
    // over the configuration read, as --write-from loads it, so that a
    // setting the file does not carry keeps the panel's value, against what
    // the panel stores. The file is checked before the port is opened.
    int diffWithPanel()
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

    // Saves a summary as a page or a PDF document, the owner's alone.
    int saveSummary(const std::string& file, const std::function<std::string()>& bytes)
    {
        try {
            ::files::replaceFile(file, bytes(), ::files::Readers::OwnerOnly);
        } catch (const platform::Error& e) {
            return fail(batch_exit::FileProblem, "summary " + file + ": " + e.description());
        }
        out_ << "summary: " << say("configurator", "записан %1").arg(file).str() << "\n";
        return batch_exit::Ok;
    }

    // The configuration in plain words: of the file, or of the panel read
    // first. Printed, or written as a page or a PDF document.
    int tellSummary()
    {
        for (const std::string* target : {&request_.htmlFile, &request_.pdfFile})
            if (!target->empty())
                if (int code = checkTarget("summary", *target, !request_.file.empty()))
                    return code;
        std::optional<summary::Document> told;
        if (!request_.file.empty()) {
            auto file = loadAside(request_.file, "summary ");
            if (!file)
                return batch_exit::FileProblem;
            told = windowSummary(file->window(), std::nullopt);
        } else {
            if (int code = connectAndRead())
                return code;
            told = windowSummary(w_, w_.services.clock.now());
        }
        if (request_.htmlFile.empty() && request_.pdfFile.empty())
            out_ << summary::toText(*told);
        const std::string page = summary::toHtml(*told);
        if (!request_.htmlFile.empty())
            if (int code = saveSummary(request_.htmlFile, [&] { return page; }))
                return code;
        if (!request_.pdfFile.empty()) {
            if (!pdf_)
                return fail(batch_exit::ProgramError,
                            "summary " + request_.pdfFile + ": " + say("configurator", "PDF писать нечем"));
            if (int code = saveSummary(request_.pdfFile, [&] { return pdf_(page); }))
                return code;
        }
        if (!request_.htmlFile.empty() || !request_.pdfFile.empty())
            out_ << "summary: " << say("configurator", "предупреждений: %1").arg(told->warnings.size()).str()
                 << "\n";
        return told->warnings.empty() ? batch_exit::Ok : batch_exit::Warns;
    }

    // Saves the configuration read from the panel before it is overwritten.
    int backUp()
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

    static std::string noAnswerWithin(int limitMs)
    {
        return say("configurator", "прибор не ответил за %1 с").arg(limitMs / 1000);
    }

    static constexpr int ClockWaitMs = 4000;
    std::vector<files::ReplacedValue> replacedAtCheck_;
    // What the window's events told: the last read's result, the panel's
    // answer to the write, the clock the panel reported.
    std::optional<editor::ReadApplied> lastRead_;

    // The panel's answer came damaged: a dump that did not read, or clock
    // or status frames damaged often enough to be told.
    bool damagedAnswer() const
    {
        return (lastRead_ && lastRead_->result == editor::ReadResult::Damaged) ||
               session_.damaged_in_a_row >= link::PollCycle::DamagedInARowTold;
    }
    std::optional<bool> writeAccepted_;
    std::optional<ClockReading> panelClock_;

    const BatchRequest& request_;
    // The file a configuration is saved to: the name given, with ".cfq"
    // added as the window's save adds it.
    const std::string target_ = files::withConfigExtension(request_.file);
    platform::EventLoop& loop_;
    platform::SerialPort& port_;
    std::ostream& out_;
    std::ostream& err_;
    BatchLimits limits_;
    const PdfMaker& pdf_;
    bool timedOut_ = false;
    BatchHost host_;
    // A batch run leaves no caption file behind and ignores one that
    // exists: captions rename texts on screen only. Writing the file with
    // the window's own captions is a request of its own.
    files::NoCaptionFile noCaptionFile_;
    Configurator configurator_;
    editor::MainWindow& w_;
    link::Session& session_;
    std::vector<platform::Subscription> followed_;
};

// The options that ask for a batch request; their value is the request's file.
std::optional<BatchRequest::Action> actionOption(const std::string& name)
{
    using Action = BatchRequest::Action;
    static const std::pair<const char*, Action> actions[] = {
        {"read-to", Action::ReadTo}, {"write-from", Action::WriteFrom},         {"save-defaults", Action::SaveDefaults},
        {"diff", Action::Diff},      {"write-captions", Action::WriteCaptions}, {"info", Action::Info},
        {"summary", Action::Summary}, {"monitor", Action::Monitor},
    };
    for (const auto& [option, action] : actions)
        if (name == option)
            return action;
    return std::nullopt;
}

}  // namespace

BatchArguments parseBatchArguments(const std::vector<std::string>& args)
{
    BatchArguments result;
    const platform::CommandLine line = platform::parseCommandLine(configuratorOptions(), args);
    if (!line.error.empty()) {
        result.error = line.error;
        return result;
    }
    BatchRequest request;
    int actions = 0;
    for (const platform::CommandLine::Given& given : line.given) {
        auto action = actionOption(given.name);
        if (!action)
            continue;
        request.action = *action;
        request.file = given.values.empty() ? std::string() : given.values[0];
        request.otherFile = given.values.size() > 1 ? given.values[1] : std::string();
        ++actions;
    }
    request.port = line.value("port");
    request.logFile = line.value("log");
    request.noBackup = line.has("no-backup");
    request.verify = line.has("verify");
    request.strict = line.has("strict");
    request.dryRun = line.has("dry-run");
    request.htmlFile = line.value("html");
    request.pdfFile = line.value("pdf");
    request.csvFile = line.value("csv");
    if (request.action == BatchRequest::Action::Monitor && actions == 1)
        request.monitorSeconds = std::stoi(request.file);
    const bool summaryFiles = line.has("html") || line.has("pdf");
    if (actions == 0 && !(request.noBackup || request.verify || request.strict || request.dryRun || summaryFiles ||
                          line.has("csv")))
        return result;
    if (actions > 1)
        result.error = platform::say("configurator",
                                     "укажите только одно из --read-to, --write-from, --save-defaults, "
                                     "--write-captions, --diff, --info, --summary, --monitor");
    else if ((request.action == BatchRequest::Action::ReadTo || request.action == BatchRequest::Action::WriteFrom ||
              request.action == BatchRequest::Action::Info) &&
             request.port.empty())
        result.error = platform::say("configurator", "--read-to, --write-from и --info требуют --port PATH");
    else if ((request.noBackup || request.verify || request.strict) &&
             request.action != BatchRequest::Action::WriteFrom)
        result.error =
            platform::say("configurator", "--no-backup, --verify и --strict используются только с --write-from");
    else if (line.has("csd") || line.has("dial"))
        result.error = platform::say("configurator",
                                     "--csd и --dial действуют только в окне: запросы без окна работают по кабелю");
    else if (request.dryRun && request.action != BatchRequest::Action::WriteFrom)
        result.error = platform::say("configurator", "--dry-run используется только с --write-from");
    else if (request.dryRun && request.verify)
        result.error = platform::say("configurator", "--dry-run ничего не записывает, проверять нечего");
    else if (request.action == BatchRequest::Action::Diff && request.otherFile.empty() == request.port.empty())
        result.error =
            platform::say("configurator", "--diff сравнивает два файла или один файл с прибором на --port PATH");
    else if (summaryFiles && (actions == 0 || request.action != BatchRequest::Action::Summary))
        result.error = platform::say("configurator", "--html и --pdf используются только с --summary");
    else if (line.has("csv") && (actions == 0 || request.action != BatchRequest::Action::Monitor))
        result.error = platform::say("configurator", "--csv используется только с --monitor");
    else if (request.action == BatchRequest::Action::Monitor && request.port.empty())
        result.error = platform::say("configurator", "--monitor требует --port PATH");
    else if (request.action == BatchRequest::Action::Summary && request.file.empty() == request.port.empty())
        result.error = platform::say("configurator", "--summary описывает один файл или прибор на --port PATH");
    else
        result.request = request;
    return result;
}

int runBatch(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
             platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
             BatchLimits limits, const PdfMaker& pdf)
{
    try {
        if (request.action == BatchRequest::Action::Monitor)
            return runMonitor(request, loop, port, clock, regional, out, err, limits);
        Run run(request, loop, port, clock, regional, out, err, limits, pdf);
        int code = run.run();
        out.flush();
        return code;
    } catch (const std::exception& e) {
        err << "panelsetup: " << e.what() << "\n";
        return batch_exit::ProgramError;
    }
}

}  // namespace configurator::app

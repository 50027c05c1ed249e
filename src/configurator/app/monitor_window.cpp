/*
 * Connects the editor's events to the monitor window. The constructor subscribes to status frames
 * and applied reads. Each frame goes to the walk test when one has started, and then `changed`
 * fires. An output switch becomes a user click on the status grid's control column, so it takes
 * the same path as a tick in the grid. The walk test's record is written as an HTML page into the
 * backup folder, and the follower's event list can be saved to a file the user picks.
 */
#include "configurator/app/monitor_window.h"

#include "configurator/app/settings_diff.h"
#include "configurator/editor/form1_controls.h"
#include "files/file_io.h"
#include "link/commands.h"
#include "platform/error.h"
#include "platform/private_files.h"
#include "platform/say.h"

namespace configurator::app {

using platform::say;

MonitorWindow::MonitorWindow(editor::MainWindow& w, editor::Events& events, const BackupFolder& folder)
    : w_(w), folder_(folder), follower_(events, w.services.loop)
{
    // Taken after the follower's record has the frame.
    followed_.push_back(events.statusSeen.subscribe([this](const editor::StatusSeen& frame) { take(frame); }));
    // Only an Applied read changes serial_; any other result keeps the serial of the last good
    // read for file names.
    followed_.push_back(events.readApplied.subscribe([this](const editor::ReadApplied& read) {
        if (read.result == editor::ReadResult::Applied)
            serial_ = read.facts.serial;
    }));
}

std::string MonitorWindow::windowText(const std::string& name) const
{
    ui::Control* c = w_.form1.find(name);
    // A name the form does not find, or a control of another kind, reads as empty, so the callers
    // fall back to the bare number.
    if (c && c->kind() == ui::Kind::TextField)
        return static_cast<ui::TextField*>(c)->text();
    return "";
}

void MonitorWindow::take(const editor::StatusSeen& frame)
{
    if (walk_)
        walk_->take(frame.fields, frame.loopTime);
    changed.notify();
}

std::string MonitorWindow::inputName(int input) const
{
    // Input N reads the text field Text_z(N - 1): input 1 reads Text_z(0).
    const std::string name = windowText("Text_z(" + std::to_string(input - 1) + ")");
    return name.empty() ? say("configurator", "Вход %1").arg(input).str()
                        : say("configurator", "Вход %1 «%2»").arg(input).arg(name).str();
}

std::string MonitorWindow::outputName(int output) const
{
    // Output N reads Text_z(N + 7): output 2 reads Text_z(9).
    const std::string name = windowText("Text_z(" + std::to_string(output + 7) + ")");
    return name.empty() ? say("configurator", "Выход %1").arg(output).str()
                        : say("configurator", "Выход %1 «%2»").arg(output).arg(name).str();
}

void MonitorWindow::message(const std::string& text, platform::MessageIcon icon)
{
    w_.services.host.messageBox(text, platform::shownInWindow("Form1", w_.form1.design().caption), icon,
                                platform::MessageButtons::Ok);
}

void MonitorWindow::switchOutput(int output)
{
    // Checked first, so a panel that has gone silent since the view last refreshed already counts
    // as unlinked here.
    follower_.checkSilence();
    if (!record().linked()) {
        message(say("configurator", "Прибор не на связи: выход переключится, когда прибор ответит. Соединитесь "
                                    "с прибором и нажмите ещё раз."),
                platform::MessageIcon::Exclamation);
        return;
    }
    // The row of the output in the status grid; its click ticks the control cell and asks for the command.
    for (const devlink::OutputRow& row : devlink::OutputRows)
        if (row.bit == (1 << (output - 1))) {
            w_[form1::MSFlexGrid_csd_input].userClick(row.row, devlink::ControlColumn);
            if (walk_)
                walk_->switchAsked(output, w_.services.loop.now());
            changed.notify();
            return;
        }
}

void MonitorWindow::startWalkTest()
{
    walk_.emplace(settingValues(w_));
    changed.notify();
}

std::optional<summary::Section> MonitorWindow::walkTestSection() const
{
    if (!walk_)
        return std::nullopt;
    return walk_->section(serial_, follower_.record().clock());
}

std::optional<std::filesystem::path> MonitorWindow::keepWalkTestRecord()
{
    const std::optional<summary::Section> section = walkTestSection();
    if (!section)
        return std::nullopt;
    const summary::Document page{say("configurator", "Проверка входов"), {}, {*section}};
    // The folder is made before the file is written, so the first record in a new backup folder
    // can still be kept; errors from either step reach the caller.
    platform::makePrivateFolders(folder_.path().string());
    const std::filesystem::path file =
        folder_.path() / (serialForFileName(serial_) + "-" + timeStamp(w_.services.clock.now()) + "-walk-test.html");
    ::files::replaceFile(file.string(), summary::toHtml(page), ::files::Readers::OwnerOnly);
    return file;
}

bool MonitorWindow::saveEvents()
{
    platform::FileDialogRequest request;
    request.title = say("configurator", "Сохранить события");
    request.filter = say("configurator", "Таблица CSV (*.csv)") + "|*.csv|";
    // Without a serial from an applied read, the suggested name is just the translated word and
    // ".csv".
    request.initialName = (serial_.empty() ? std::string() : serialForFileName(serial_) + "-") +
                          say("configurator", "события").str() + ".csv";
    request.forSaving = true;
    const std::optional<std::string> path = w_.services.host.fileDialog(request);
    if (!path)
        return false;
    try {
        ::files::replaceFile(*path, record().eventsCsv(), ::files::Readers::AsUmaskAllows);
    } catch (const platform::Error& e) {
        message(e.description(), platform::MessageIcon::Critical);
        return false;
    }
    return true;
}

}  // namespace configurator::app

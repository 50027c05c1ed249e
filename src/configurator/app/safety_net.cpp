/*
 * Keeps two snapshots of the window's configuration entries. `settled_` is taken after each
 * applied read, accepted write, save or explicit settle, and unsent changes are judged against it.
 * The last applied read, with its serial, is what gets backed up before a write. The constructor
 * wires the read, write-answer, save and automatic-read events, while reads and writes the user
 * asks for arrive through keepUnsentBeforeRead and keepBackupBeforeWrite. Messages about kept
 * settings are deferred to the event loop and dropped if the object is gone by then.
 */
#include "configurator/app/safety_net.h"

#include "platform/error.h"
#include "platform/say.h"

namespace configurator::app {
namespace {

std::string reasonOf(const platform::Error& e, const BackupFolder& folder)
{
    // The folder is named in every reason, so the user sees where saving failed.
    return e.description() + " (" + folder.path().string() + ")";
}

}  // namespace

SafetyNet::SafetyNet(editor::MainWindow& w, editor::Events& events, BackupFolder folder)
    : w_(w), folder_(std::move(folder))
{
    followed_.push_back(events.readApplied.subscribe([this](const editor::ReadApplied& r) { afterRead(r); }));
    followed_.push_back(events.writeAnswered.subscribe([this](const editor::WriteAnswer& answer) {
        if (answer.accepted)
            settle();
    }));
    followed_.push_back(events.configurationSaved.subscribe([this] { settle(); }));
    followed_.push_back(events.beforeAutomaticRead.subscribe(
        [this](editor::Go& go) { keepUnsentBeforeRead(go, editor::ReadCause::Automatic); }));
}

// Deferred messages hold a copy of this flag; clearing it stops any still queued from using this
// object.
SafetyNet::~SafetyNet() { *alive_ = false; }

void SafetyNet::settle() { settled_ = files::configurationEntries(w_); }

// Compares whole entry lists, so an edit that was undone back to the snapshot counts as nothing
// unsent.
bool SafetyNet::hasUnsentSettings() const { return files::configurationEntries(w_) != settled_; }

void SafetyNet::afterRead(const editor::ReadApplied& read)
{
    if (read.result != editor::ReadResult::Applied)
        return;
    // Settled first, so the last-read entries are that same snapshot and a fresh read leaves
    // nothing unsent.
    settle();
    lastRead_ = LastRead{read.facts.serial, settled_};
}

SafetyNet::Backup SafetyNet::backupBeforeWrite()
{
    Backup b;
    // With no applied read yet, nothing is saved and the result stays NothingRead.
    if (!lastRead_)
        return b;
    try {
        b.file = folder_.savePanelCopy(lastRead_->serial, w_.services.clock.now(),
                                       files::encodeConfiguration(lastRead_->entries));
        b.result = Backup::Result::Saved;
        backupSaved.notify(b.file);
    } catch (const platform::Error& e) {
        b.result = Backup::Result::Failed;
        b.reason = reasonOf(e, folder_);
    }
    return b;
}

bool SafetyNet::keepBackupBeforeWrite()
{
    if (!backUpOnWriteRequest)
        return true;
    Backup b = backupBeforeWrite();
    // NothingRead lets the write go without asking; only a failed save asks the user.
    if (b.result != Backup::Result::Failed)
        return true;
    auto answer = w_.services.host.messageBox(
        platform::say("configurator", "Не удалось сохранить копию настроек прибора перед записью:\n%1\n\n"
                                      "Записать настройки в прибор без копии?")
            .arg(b.reason),
        platform::shownInWindow("Form1", w_.form1.design().caption), platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    return answer == platform::MessageAnswer::Yes;
}

void SafetyNet::keepUnsentBeforeRead(editor::Go& go, editor::ReadCause cause)
{
    // The remains of a read that did not end (emptied fields) are nobody's settings.
    if (!keepUnsentBeforeReads || go.heldBack || !w_.holds_configuration || !hasUnsentSettings())
        return;
    // Saved from the window as it is now, not from the last read.
    try {
        std::filesystem::path file = folder_.saveUnsent(
            w_.services.clock.now(), files::encodeConfiguration(files::configurationEntries(w_)));
        tellLater(platform::say("configurator", "Настройки, подготовленные в окне и не записанные в прибор, "
                                                "заменяются считанными из прибора. Они сохранены в файл\n%1\n"
                                                "Вернуть их в окно можно кнопкой \"%2\".")
                      .arg(file.string())
                      .arg(platform::shownInWindow("Form1", "открыть файл")));
    } catch (const platform::Error& e) {
        if (cause == editor::ReadCause::User) {
            // The user who asked for the read decides; Enter keeps the window.
            const auto answer = w_.services.host.messageBox(
                platform::say("configurator", "Не удалось сохранить настройки окна перед чтением:\n%1\n\n"
                                              "Считать настройки из прибора без копии? Настройки окна будут "
                                              "потеряны.")
                    .arg(reasonOf(e, folder_)),
                platform::shownInWindow("Form1", w_.form1.design().caption), platform::MessageIcon::Question,
                platform::MessageButtons::YesNoDefaultNo);
            // Anything but an explicit Yes holds the read back.
            if (answer != platform::MessageAnswer::Yes)
                go.holdBack();
            return;
        }
        // Nothing replaces settings that could not be kept.
        tellLater(platform::say("configurator", "Настройки, подготовленные в окне, не записаны в прибор, и сохранить "
                                                "их не удалось:\n%1\n\nНастройки из прибора не считаны. Сохраните "
                                                "подготовленные кнопкой \"%2\", затем нажмите \"%3\".")
                      .arg(reasonOf(e, folder_))
                      .arg(platform::shownInWindow("Form1", "сохранить файл"))
                      .arg(platform::shownInWindow("Form1", "Считать настройки")));
        // The automatic read never goes on over settings that could not be kept.
        go.holdBack();
    }
}

void SafetyNet::tellLater(std::string text)
{
    // Shown once the poll cycle has finished, so that the read goes on
    // while the message is open.
    w_.services.loop.callLater(0, [this, alive = alive_, text = std::move(text)] {
        if (*alive)
            w_.services.host.messageBox(text, platform::shownInWindow("Form1", w_.form1.design().caption),
                                        platform::MessageIcon::Information, platform::MessageButtons::Ok);
    });
}

}  // namespace configurator::app

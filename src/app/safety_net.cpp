/*
 * Guards the panel's settings around writes and reads by wrapping the window's handlers. A decode
 * that ends with "L    OK" records the panel's serial number and entries as the last read.
 * Pressing send first stores a copy of that last read, and asks the user before writing without
 * one. A write acknowledgement or a file save resets the baseline of settled entries. An automatic
 * read first saves any unsent window settings to a file, and is refused when that save fails.
 * Messages are queued on the event loop and dropped once the object is gone.
 */
#include "app/safety_net.h"

#include "platform/error.h"

namespace app {
namespace {

std::string reasonOf(const platform::Error& e, const BackupFolder& folder)
{
    return e.description() + " (" + folder.path().string() + ")";
}

}  // namespace

SafetyNet::SafetyNet(editor::MainWindow& w, BackupFolder folder) : w_(w), folder_(std::move(folder)) {}

// Deferred message lambdas hold their own copy of alive_, so they see this flag and skip using a
// destroyed this.
SafetyNet::~SafetyNet() { *alive_ = false; }

void SafetyNet::wire()
{
    auto decode = w_.decode_image;
    w_.decode_image = [this, decode] {
        if (decode)
            decode();
        afterRead();
    };
    ui::Button& send = w_.button("Command_send");
    auto request = send.onClick;
    send.onClick = [this, request] {
        // A write the request will refuse needs no copy.
        bool refused = !w_.holds_configuration;
        // Short-circuit order means mayWrite, and so the backup, runs only when the window holds a
        // configuration and backups on write are enabled.
        if ((refused || !backUpOnWriteRequest || mayWrite()) && request)
            request();
    };
    w_.write_acknowledged = [this] { settle(); };
    w_.configuration_saved = [this] { settle(); };
    w_.before_automatic_read = [this] { return beforeAutomaticRead(); };
}

// Snapshot of the window's entries; hasUnsentSettings compares the current entries against it.
void SafetyNet::settle() { settled_ = files::configurationEntries(w_); }

bool SafetyNet::hasUnsentSettings() const { return files::configurationEntries(w_) != settled_; }

void SafetyNet::afterRead()
{
    // Only a read that ended well becomes the last read and the new baseline.
    if (w_.label("Label_ok").caption() != "L    OK")
        return;
    settle();
    lastRead_ = LastRead{w_.label("Label_ID").caption(), settled_};
}

SafetyNet::Backup SafetyNet::backupBeforeWrite()
{
    Backup b;
    // Before any good read there is nothing to copy, and b is returned as constructed.
    if (!lastRead_)
        return b;
    try {
        b.file = folder_.savePanelCopy(lastRead_->serial, w_.services.clock.now(),
                                       files::encodeConfiguration(lastRead_->entries));
        b.result = Backup::Result::Saved;
    } catch (const platform::Error& e) {
        b.result = Backup::Result::Failed;
        b.reason = reasonOf(e, folder_);
    }
    return b;
}

bool SafetyNet::mayWrite()
{
    Backup b = backupBeforeWrite();
    // Any result but Failed lets the write go on; a failed copy asks the user, and only Yes
    // writes.
    if (b.result != Backup::Result::Failed)
        return true;
    auto answer = w_.services.host.messageBox(
        "Не удалось сохранить копию настроек прибора перед записью:\n" + b.reason +
            "\n\nЗаписать настройки в прибор без копии?",
        w_.form1.design().caption, platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    return answer == platform::MessageAnswer::Yes;
}

bool SafetyNet::beforeAutomaticRead()
{
    // Returning true lets the automatic read go ahead unchanged.
    if (!keepUnsentOnConnect || !hasUnsentSettings())
        return true;
    try {
        std::filesystem::path file = folder_.saveUnsent(
            w_.services.clock.now(), files::encodeConfiguration(files::configurationEntries(w_)));
        tellLater("Настройки, подготовленные в окне и не записанные в прибор, заменяются считанными из "
                  "прибора. Они сохранены в файл\n" +
                  file.string() + "\nВернуть их в окно можно кнопкой \"открыть файл\".");
        return true;
    } catch (const platform::Error& e) {
        // Nothing replaces settings that could not be kept.
        tellLater("Настройки, подготовленные в окне, не записаны в прибор, и сохранить их не удалось:\n" +
                  reasonOf(e, folder_) +
                  "\n\nНастройки из прибора не считаны. Сохраните подготовленные кнопкой \"сохранить файл\", "
                  "затем нажмите \"Считать настройки\".");
        // False keeps the read from replacing the window's settings, which could not be saved.
        return false;
    }
}

void SafetyNet::tellLater(std::string text)
{
    // Shown once the poll cycle has finished, so that the read goes on
    // while the message is open.
    w_.services.loop.callLater(0, [this, alive = alive_, text = std::move(text)] {
        if (*alive)
            w_.services.host.messageBox(text, w_.form1.design().caption, platform::MessageIcon::Information,
                                        platform::MessageButtons::Ok);
    });
}

}  // namespace app

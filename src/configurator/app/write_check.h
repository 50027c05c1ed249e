#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "configurator/app/settings_diff.h"
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/link/session.h"

namespace configurator::app {

// A write the panel acknowledged is read back at once and compared setting
// by setting with what went out, so that "S    OK" means that the panel
// holds the settings sent. The read-back is an ordinary read: it also
// brings back what the write request emptied (serial number, firmware
// version), which the save name and the backups go by.
class WriteCheck {
public:
    // Follows the writes sent, the panel's answers and the reads.
    WriteCheck(editor::MainWindow& w, const link::Session& session, editor::Events& events);
    ~WriteCheck();
    WriteCheck(const WriteCheck&) = delete;
    WriteCheck& operator=(const WriteCheck&) = delete;

    // The window reads back after every acknowledged write; batch mode
    // reads back itself when asked to.
    bool readBackAfterWrite = true;

    struct Outcome {
        enum class Result { Verified, StoredOtherwise, ReadFailed };
        Result result = Result::Verified;
        std::string serial;                           // the panel's, as read back
        std::vector<SettingDifference> differences;   // StoredOtherwise
    };
    // The check of a write has ended (the book of panels keeps it).
    platform::Signal<const Outcome&> checked;

private:
    // The outcome as the window tells it, in the program's language.
    static std::string outcomeText(const Outcome& outcome);

    void writeSent(bool complete);
    void afterRead(const editor::ReadApplied& read);
    void afterReadBack(const editor::ReadApplied& read);
    void keepWrittenSettings(const SettingValues& written);
    void tell(const Outcome& outcome);

    editor::MainWindow& w_;
    const link::Session& session_;
    std::optional<WrittenConfiguration> written_;
    std::string writtenFileName_;
    bool readBackAsked_ = false;  // the next read-back's dump is this check's
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> followed_;
};

}  // namespace configurator::app

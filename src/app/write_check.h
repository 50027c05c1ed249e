#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_diff.h"
#include "editor/main_window.h"

namespace app {

// A write the panel acknowledged is read back at once and compared setting
// by setting with what went out, so that "S    OK" means that the panel
// holds the settings sent. The read-back is an ordinary read: it also
// brings back what the write request emptied (serial number, firmware
// version), which the save name and the backups go by.
class WriteCheck {
public:
    explicit WriteCheck(editor::MainWindow& w);
    ~WriteCheck();
    WriteCheck(const WriteCheck&) = delete;
    WriteCheck& operator=(const WriteCheck&) = delete;

    // Follows the write transfer, the panel's acknowledgement and the reads.
    // Call once the image and the safety net are wired.
    void wire();

    // The window reads back after every acknowledged write; batch mode
    // reads back itself when asked to.
    bool readBackAfterWrite = true;

private:
    struct Outcome {
        enum class Result { Verified, StoredOtherwise, ReadFailed };
        Result result = Result::Verified;
        std::string serial;                           // the panel's, as read back
        std::vector<SettingDifference> differences;   // StoredOtherwise
    };
    // The outcome as the window tells it, in plain Russian.
    static std::string outcomeText(const Outcome& outcome);

    void readBack();
    void afterReadBack();
    void keepWrittenSettings();
    void tell(const Outcome& outcome);

    editor::MainWindow& w_;
    std::function<void()> readRequest_;
    std::optional<WrittenConfiguration> written_;
    std::string writtenFileName_;
    bool readingBack_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace app

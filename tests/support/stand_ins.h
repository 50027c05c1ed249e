#pragma once
#include <functional>
#include <optional>
#include <string>

#include "configurator/editor/commands.h"
#include "configurator/editor/main_window.h"

namespace support {

// The image's transfers with the parts a test replaces: each runs the
// image's own unless replaced.
struct ImageStandIn : configurator::editor::ImageTransfer {
    // Replaces the write transfer, which then counts as sent whole.
    std::function<void()> send;
    // The poll cycle alone: the dump is kept, not applied, and the controls
    // come back.
    bool keepDump = false;
    std::optional<image::ReceivedDump> kept;

    // `own` runs what is not replaced; none where everything is.
    void attach(configurator::editor::ImageTransfer* own, configurator::editor::MainWindow& window)
    {
        own_ = own;
        window_ = &window;
    }
    bool send_all_parameters() override
    {
        if (!send)
            return own_->send_all_parameters();
        send();
        return true;
    }
    configurator::editor::ReadResult decode_image(const ::image::ReceivedDump& Receive_EEPROM) override
    {
        if (!keepDump)
            return own_->decode_image(Receive_EEPROM);
        kept = Receive_EEPROM;
        window_->enableWorkingControls();
        return configurator::editor::ReadResult::Failed;  // nothing applied
    }

private:
    configurator::editor::ImageTransfer* own_ = nullptr;
    configurator::editor::MainWindow* window_ = nullptr;
};

// A modem start-up that only counts.
struct ModemStartCount : configurator::editor::ModemStart {
    int starts = 0;
    void modem_start() override { ++starts; }
};

// The exit question's save, answered without a dialog.
struct SaveAnswer : configurator::editor::ConfigurationSave {
    bool saved = false;
    int asked = 0;
    bool save_configuration() override
    {
        ++asked;
        return saved;
    }
};

// A caption file that only counts, and may fail.
struct CaptionFileCount : configurator::editor::CaptionFile {
    int reads = 0;
    int writes = 0;
    std::function<void()> onRead;
    void load_c_file() override
    {
        ++reads;
        if (onRead)
            onRead();
    }
    void save_c_file() override { ++writes; }
};

}  // namespace support

#pragma once
#include <memory>
#include <string>

#include "configurator/editor/main_window.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/regional.h"

namespace configurator::app {

// A configurator window of its own, never shown and never linked, that a
// configuration file is loaded into exactly as "открыть файл" loads it:
// over the factory settings, with every reaction and refresh.
class FileWindow {
public:
    FileWindow(platform::EventLoop& loop, platform::Clock& clock, platform::Regional& regional);
    ~FileWindow();

    // Raises what files::readConfiguration raises for a file it refuses;
    // nothing is loaded then.
    void load(const std::string& path);

    editor::MainWindow& window();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace configurator::app

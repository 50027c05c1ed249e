/*
 * Builds a main window over a scripted host, an unconnected port, a virtual event loop and a fixed
 * clock and regional setting, so fuzz targets can apply file contents to it without a screen or a
 * device. The constructor hooks the editor reactions first and then runs the start-up.
 */
#pragma once
#include <memory>

#include "configurator/editor/main_window.h"
#include "configurator/editor/procedures.h"
#include "configurator/editor/start_up.h"
#include "configurator/editor/validation.h"
#include "configurator/files/file_commands.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "platform/scripted_host.h"
#include "platform/unconnected_port.h"
#include "platform/virtual_event_loop.h"

namespace fuzz {

// The main window with every editor reaction hooked, after its start-up
// (which stops at the missing logo, after the factory settings).
struct StartedWindow {
    StartedWindow()
    {
        configurator::editor::wireGrids(w);
        configurator::editor::wireOutputModes(w);
        // The returned shared pointer is kept in remembered for as long as the window lives.
        remembered = configurator::editor::wireValidationRules(w);
        configurator::editor::wireCheckBoxes(w);
        // This runs in the constructor body, after every member is built, including captions,
        // which is declared after w.
        configurator::editor::start_up_with_failure_path(w, captions, true);
    }

    platform::VirtualEventLoop loop;
    platform::UnconnectedPort port;
    platform::ScriptedHost host;
    platform::FixedClock clock;
    platform::FixedRegional regional;
    // Declared after the services it is given, because members are built in declaration order.
    configurator::editor::MainWindow w{configurator::editor::Services{loop, port, host, clock, regional}};
    configurator::files::NoCaptionFile captions;
    std::shared_ptr<configurator::editor::RememberedTexts> remembered;
};

}  // namespace fuzz

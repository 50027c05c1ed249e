#pragma once
#include <string>

#include "configurator/editor/form1_controls.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/host.h"
#include "platform/regional.h"
#include "platform/serial_port.h"
#include "platform/signal.h"
#include "ui/main_form.h"
#include "ui/window.h"

namespace configurator::editor {

// What the configurator needs of the outside world.
struct Services {
    platform::EventLoop& loop;
    platform::SerialPort& port;
    platform::Host& host;
    platform::Clock& clock;
    platform::Regional& regional;
};

// The panel whose facts the window shows: the serial number its last read
// brought (`Label_ID`) and the firmware version its last status frame named
// (`Label_version`). A read or write request empties both until they come
// again; a configuration file loaded leaves them as they are.
struct ShownDevice {
    std::string serial;
    std::string firmware;
};

// The configurator's main window `Form1` and the help window `Form_help`,
// with the services they work through. The controls are the settings store;
// the session with the panel is kept apart (link/session.h).
class MainWindow : public ui::MainForm {
public:
    explicit MainWindow(Services services);
    MainWindow(Services services, const ui::WindowTable& form1, const ui::WindowTable& help);

    Services services;
    ui::Window help;

    // A configuration file is being saved or loaded.
    bool work_with_file = false;
    // The controls hold a whole configuration that may go to the panel: the
    // last read from the panel was applied without error, a complete
    // configuration file was loaded, or the factory values were set. A read
    // request empties fields, so it clears this until its dump is applied.
    bool holds_configuration = false;
    // The user gave the window a whole configuration of his own choice: a
    // complete configuration file loaded, or the factory values set.
    platform::Signal<> wholeConfigurationSet;
    // Told before a configuration file or the factory values replace the
    // window's settings: a follower puts into the text what the window
    // would lose, in the program's language; the command asks the user
    // before going on when the text is not empty.
    platform::Signal<std::string&> beforeReplacingSettings;
    // A configuration file was loaded into the window (its path).
    platform::Signal<const std::string&> configurationFileLoaded;

    // The panel whose facts the window shows, and the captions that show them.
    const ShownDevice& shownDevice() const { return shownDevice_; }
    void showSerial(const std::string& serial);
    void showFirmware(const std::string& firmware);

    // The seven working controls, unlocked together.
    void enableWorkingControls();
    // Without a link: factory reset, the file commands and the tabs
    // unlocked; reading, writing and setting the clock locked until the
    // panel answers again.
    void unlockWithoutLink();

    ui::TabControl& tabs() const { return form1[form1::SSTab1]; }

    // Says the window's run-time texts again when the program's language
    // changes (set by the validation rules, which make those texts).
    platform::Subscription saidAgain;

private:
    ShownDevice shownDevice_;
};

}  // namespace configurator::editor

#pragma once
#include <string>
#include <vector>

#include "platform/serial_devices.h"
#include "ui/list.h"

namespace devlink {

// The port list's entry for a device: its path, then what the system tells
// about it after a dash ("/dev/ttyUSB0 — FT232R USB UART").
std::string portChoiceText(const platform::SerialDevice& device);
// The entry of numbered port n with the device it opens ("COM1: — /dev/ttyS0").
std::string numberedPortEntry(int number);
// The device path an entry after the numbered ports names.
std::string devicePathOf(const std::string& entry);

// Keeps a port list up to date with the system. Every time the user opens
// the list, it is built anew: the numbered ports ("COM1:" to "COM16:")
// first as they are, then the devices given to the program, then the
// system's devices as they are now. The chosen entry stays chosen while
// its device is there; when it is gone, the first entry is chosen. A
// device path typed into the list is offered and chosen like a given one;
// a typed "COM3", "/dev/ttyS2" or a path already offered chooses that entry.
class PortChoices {
public:
    // `numbered` is how many entries at the head of the list name ports by
    // number; they are never touched.
    PortChoices(ui::List& ports, int numbered, const platform::SerialDevices& system);

    // A device the program was given (a pseudo-terminal, say), offered
    // whether the system lists it or not; chosen if asked.
    void addGiven(const std::string& path, bool select);
    void refresh();
    void chooseTyped(const std::string& typed);

private:
    ui::List& ports_;
    int numbered_;
    const platform::SerialDevices& system_;
    std::vector<std::string> given_;
};

}  // namespace devlink

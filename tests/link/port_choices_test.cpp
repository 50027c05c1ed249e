/*
 * Tests PortChoices, which keeps an editable port list of 16 numbered COM entries followed by
 * given or typed devices and then the system's serial devices. When the user opens the list, it
 * reads the devices from the platform again. It keeps the chosen entry while that entry's device
 * is still listed, and otherwise falls back to the first numbered entry. A disabled list, which
 * means an open port, is left alone. Typed text is trimmed and mapped onto a numbered entry or an
 * existing device entry where one matches. The session tests check that the port opened is the
 * path of the chosen or typed entry.
 */
#include <gtest/gtest.h>

#include "configurator/editor/layout/row_helpers.h"
#include "link/port_choices.h"
#include "support/panel_session.h"

namespace port_choices_test {

using platform::SerialDevice;

const SerialDevice kFtdi{"/dev/ttyUSB0", "FT232R USB UART"};
// This device's description is itself a path, so its entry contains two paths and only the first
// is the one to open.
const SerialDevice kFtdiStable{"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "/dev/ttyUSB0"};
const SerialDevice kCh340{"/dev/ttyUSB1", "USB Serial"};
// With an empty description, the entry is the path alone.
const SerialDevice kBare{"/dev/ttyACM0", ""};

// "COM1: — /dev/ttyS0" to "COM16: — /dev/ttyS15", as the windows fill their lists.
std::vector<std::string> numberedPorts()
{
    // The Nth entry names /dev/ttyS(N-1), matching the text the windows put in their lists.
    std::vector<std::string> entries;
    for (int i = 1; i <= 16; ++i)
        entries.push_back("COM" + std::to_string(i) + ": — /dev/ttyS" + std::to_string(i - 1));
    return entries;
}

ui::ControlRow editablePortList()
{
    // The list is editable so that userEnter() can type text into it.
    ui::ControlRow row = configurator::editor::layout::make(ui::Kind::List, "cmbPort", -1, {0, 0, 1500, 315});
    row.editable = true;
    return row;
}

// A port list as the window starts with it, and the system's devices.
class PortChoicesTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so `choices` is already attached to the empty list
    // when the 16 numbered entries are added.
    PortChoicesTest()
    {
        for (const std::string& e : numberedPorts())
            ports.addItem(e);
        ports.setListIndex(0);
    }

    // The entries after the numbered ports.
    std::vector<std::string> devices() const
    {
        // Entries 16 onward are the given, typed and system devices.
        return std::vector<std::string>(ports.items().begin() + 16, ports.items().end());
    }

    ui::List ports{editablePortList()};
    platform::FixedSerialDevices system;
    // Declared after `ports` and `system`, so both exist when it is built. The 16 is the count of
    // numbered entries it leaves untouched.
    devlink::PortChoices choices{ports, 16, system};
};

TEST_F(PortChoicesTest, OpeningTheListShowsTheSystemAsItIsNow)
{
    system.devices = {kFtdi, kFtdiStable};
    // The given path comes first among the devices, and the system's devices follow in the
    // system's order. Passing false leaves the selection at index 0. The system's devices appear
    // here without a refresh() call.
    choices.addGiven("/dev/pts/3", false);
    EXPECT_EQ(std::vector<std::string>(ports.items().begin(), ports.items().begin() + 16), numberedPorts());
    EXPECT_EQ(devices(), (std::vector<std::string>{
                             "/dev/pts/3",
                             "/dev/ttyUSB0 — FT232R USB UART",
                             "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 — /dev/ttyUSB0",
                         }));
    EXPECT_EQ(ports.listIndex(), 0);

    // Plugged in after start: there the next time the list opens.
    system.devices = {kBare, kFtdi, kFtdiStable, kCh340};
    ports.userDropDown();
    EXPECT_EQ(devices(), (std::vector<std::string>{
                             "/dev/pts/3",
                             "/dev/ttyACM0",
                             "/dev/ttyUSB0 — FT232R USB UART",
                             "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 — /dev/ttyUSB0",
                             "/dev/ttyUSB1 — USB Serial",
                         }));

    // Unplugged: gone; the given device stays whatever the system says.
    system.devices = {kCh340};
    ports.userDropDown();
    // The given path stays even though the system no longer lists it.
    EXPECT_EQ(devices(), (std::vector<std::string>{"/dev/pts/3", "/dev/ttyUSB1 — USB Serial"}));
}

TEST_F(PortChoicesTest, TheChosenEntryStaysChosenWhileItsDeviceIsThere)
{
    // The chosen entry is followed by its text, not its index. kFtdi stays chosen when kBare moves
    // it from 16 to 17, and kCh340 stays chosen when it moves from 17 to 16. When the chosen
    // device disappears, the choice falls back to index 0.
    struct Case {
        const char* name;
        std::vector<SerialDevice> before, after;
        int choose;             // index chosen before the list opens again
        std::string expected;   // the entry chosen afterwards
    } cases[] = {
        {"numbered port", {kFtdi}, {}, 4, "COM5: — /dev/ttyS4"},
        {"device still there, others come before it", {kFtdi}, {kBare, kFtdi}, 16, "/dev/ttyUSB0 — FT232R USB UART"},
        {"device unplugged", {kFtdi, kCh340}, {kCh340}, 16, "COM1: — /dev/ttyS0"},
        {"another device unplugged", {kFtdi, kCh340}, {kCh340}, 17, "/dev/ttyUSB1 — USB Serial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system.devices = c.before;
        choices.refresh();
        ports.userSelect(c.choose);
        system.devices = c.after;
        ports.userDropDown();
        EXPECT_EQ(ports.text(), c.expected);
    }
}

TEST_F(PortChoicesTest, AnOpenPortsListIsLeftAlone)
{
    system.devices = {kFtdi};
    choices.refresh();
    ports.userSelect(16);
    ports.setEnabled(false);  // the port is open
    system.devices = {};
    ports.userDropDown();
    // While the list is disabled, opening it does not re-read the system, so the unplugged device
    // and index 16 both stay.
    EXPECT_EQ(devices(), (std::vector<std::string>{"/dev/ttyUSB0 — FT232R USB UART"}));
    EXPECT_EQ(ports.listIndex(), 16);
}

TEST_F(PortChoicesTest, AGivenDeviceTheSystemAlsoListsIsOfferedOnceAndChosen)
{
    system.devices = {kFtdi, kCh340};
    // The given path matches kCh340's path, so that device is not offered a second time. Passing
    // true chooses the given entry.
    choices.addGiven("/dev/ttyUSB1", true);
    EXPECT_EQ(devices(), (std::vector<std::string>{"/dev/ttyUSB1", "/dev/ttyUSB0 — FT232R USB UART"}));
    EXPECT_EQ(ports.text(), "/dev/ttyUSB1");
}

TEST_F(PortChoicesTest, ATypedDeviceIsOfferedAndChosenANumberedOneChoosesItsEntry)
{
    // Typed text is trimmed. A bare name like "rfcomm1" gets "/dev/" in front of it. "com3",
    // "COM16:" and "/dev/ttyS4" choose their numbered entries without adding one, and a path
    // already listed chooses its entry. Blank text keeps the previous choice, index 1, which is
    // COM2.
    const struct {
        const char* typed;
        std::string chosen;                // the entry chosen afterwards
        std::vector<std::string> devices;  // the entries after the numbered ports
    } cases[] = {
        {"/dev/rfcomm0", "/dev/rfcomm0", {"/dev/rfcomm0", "/dev/ttyUSB0 — FT232R USB UART"}},
        {"  /dev/pts/5\t", "/dev/pts/5", {"/dev/pts/5", "/dev/ttyUSB0 — FT232R USB UART"}},
        {"rfcomm1", "/dev/rfcomm1", {"/dev/rfcomm1", "/dev/ttyUSB0 — FT232R USB UART"}},
        {"com3", "COM3: — /dev/ttyS2", {"/dev/ttyUSB0 — FT232R USB UART"}},
        {"COM16:", "COM16: — /dev/ttyS15", {"/dev/ttyUSB0 — FT232R USB UART"}},
        {"/dev/ttyS4", "COM5: — /dev/ttyS4", {"/dev/ttyUSB0 — FT232R USB UART"}},
        {"/dev/ttyUSB0", "/dev/ttyUSB0 — FT232R USB UART", {"/dev/ttyUSB0 — FT232R USB UART"}},
        {"   ", "COM2: — /dev/ttyS1", {"/dev/ttyUSB0 — FT232R USB UART"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh list per case starts at index 1, so the blank case shows that the previous
        // choice was kept.
        ui::List list{editablePortList()};
        for (const std::string& e : numberedPorts())
            list.addItem(e);
        list.setListIndex(1);
        system.devices = {kFtdi};
        devlink::PortChoices typedInto(list, 16, system);
        typedInto.refresh();
        list.userEnter(c.typed);
        EXPECT_EQ(list.text(), c.chosen);
        EXPECT_EQ(std::vector<std::string>(list.items().begin() + 16, list.items().end()), c.devices);
        // What was typed stays offered when the list opens again.
        list.userDropDown();
        EXPECT_EQ(list.text(), c.chosen);
    }
}

TEST_F(PortChoicesTest, NothingCanBeTypedIntoTheListOfAnOpenPort)
{
    // A disabled list means an open port, and typed text then neither adds an entry nor changes
    // the choice.
    ports.setEnabled(false);
    ports.userEnter("/dev/rfcomm0");
    EXPECT_TRUE(devices().empty());
    EXPECT_EQ(ports.listIndex(), 0);
}

TEST(PortChoiceText, NamesThePathFirst)
{
    // The path and the description are joined with " — ". devicePathOf takes the text before the
    // first separator, so a description containing " — " still gives back the path. An entry with
    // no separator is the path itself.
    struct Case {
        SerialDevice device;
        const char* entry;
    } cases[] = {
        {kFtdi, "/dev/ttyUSB0 — FT232R USB UART"},
        {kBare, "/dev/ttyACM0"},
        {{"/dev/ttyUSB2", "Адаптер — кабель"}, "/dev/ttyUSB2 — Адаптер — кабель"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(devlink::portChoiceText(c.device), c.entry);
        EXPECT_EQ(devlink::devicePathOf(c.entry), c.device.path);
    }
    EXPECT_EQ(devlink::devicePathOf("/dev/pts/3"), "/dev/pts/3");
}

// The configurator opens the device of a described entry by its path.
TEST(PortChoicesSession, ConnectingToADescribedEntryOpensItsDevice)
{
    support::PanelSession s;
    platform::FixedSerialDevices system;
    system.devices = {kFtdi, kFtdiStable};
    devlink::PortChoices choices(s.w.list("cmbPort"), 16, system);
    s.w.list("cmbPort").userDropDown();
    // Index 17 is the kFtdiStable entry, whose description is another path; the port must open the
    // path before the separator.
    s.w.list("cmbPort").userSelect(17);
    s.linkUpAndUnlocked();
    EXPECT_EQ(s.port.devicePath(), kFtdiStable.path);
    EXPECT_TRUE(s.host.messages.empty());
}

// Both windows' port lists take a typed path and open it.
TEST(PortChoicesSession, ATypedPathIsOpened)
{
    support::PanelSession s;
    platform::FixedSerialDevices system;
    devlink::PortChoices choices(s.w.list("cmbPort"), 16, system);
    // Before anything is typed, the list shows its first numbered entry.
    EXPECT_EQ(s.w.list("cmbPort").text(), "COM1: — /dev/ttyS0");
    s.w.list("cmbPort").userEnter("/dev/pts/9");
    s.linkUpAndUnlocked();
    EXPECT_EQ(s.port.devicePath(), "/dev/pts/9");
}

}  // namespace port_choices_test

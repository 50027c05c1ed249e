// The system as Linux tells it, read from a tree made like /sys, /proc,
// /run/udev and /etc: serial devices with their USB adapters, the
// processes holding a device, the device manager's properties and the
// distribution.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/linux_port_system.h"
#include "platform/usb_serial_chips.h"
#include "support/work_folder.h"

namespace linux_port_system_test {

namespace fs = std::filesystem;

// Builds a fake file system under root from relative paths, so the tree can stand in for / when
// its root is handed to LinuxPortSystem.
struct Tree {
    explicit Tree(const fs::path& root) : root(root) {}
    void file(const std::string& path, const std::string& content)
    {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << content;
    }
    // With inTree the target is placed under root, the way sysfs links point inside the tree;
    // without it the target is written as given, which is how /proc fd links name paths like
    // /dev/ttyUSB0.
    void link(const std::string& path, const std::string& target, bool inTree = true)
    {
        fs::create_directories((root / path).parent_path());
        fs::create_symlink(inTree ? (root / target).string() : target, root / path);
    }
    void dir(const std::string& path) { fs::create_directories(root / path); }
    fs::path root;
};

// A computer with an FTDI cable, a CH340 adapter without a port, a serial
// port chip, a numbered port without one, a console; ModemManager holding
// the cable, a simulator holding both ends of its pseudo-terminal and a
// terminal program holding that pseudo-terminal.
void makeComputer(Tree& t)
{
    // The USB device folder holds the IDs and names, but the tty sits two levels lower, under
    // interface 1-1:1.0; the expected facts for ttyUSB0 must still carry 0403, 6001 and both
    // names.
    const std::string usb = "sys/devices/pci0000:00/usb1/1-1";
    t.file(usb + "/idVendor", "0403\n");
    t.file(usb + "/idProduct", "6001\n");
    t.file(usb + "/manufacturer", "FTDI\n");
    t.file(usb + "/product", "FT232R USB UART\n");
    t.dir(usb + "/1-1:1.0/ttyUSB0");
    // The driver link's last part, ftdi_sio, is the driver name expected in the device's facts.
    t.link(usb + "/1-1:1.0/ttyUSB0/driver", "sys/bus/usb-serial/drivers/ftdi_sio");
    t.dir("sys/bus/usb-serial/drivers/ftdi_sio");
    t.link("sys/class/tty/ttyUSB0/device", usb + "/1-1:1.0/ttyUSB0");
    t.file("sys/class/tty/ttyUSB0/dev", "188:0\n");
    // A CH340 with IDs but no tty: it counts among usbDevices but not among serialDevices.
    t.file("sys/devices/pci0000:00/usb1/1-2/idVendor", "1a86\n");
    t.file("sys/devices/pci0000:00/usb1/1-2/idProduct", "7523\n");
    t.link("sys/bus/usb/devices/1-1", usb);
    t.link("sys/bus/usb/devices/1-2", "sys/devices/pci0000:00/usb1/1-2");
    // Listed under bus/usb/devices without idVendor, so it must be left out for usbDevices to
    // return exactly two.
    t.dir("sys/bus/usb/devices/1-1:1.0");  // an interface: no IDs of its own
    // Both legacy ports share one device folder and one driver, so only their type files set them
    // apart.
    for (const char* n : {"ttyS0", "ttyS1"}) {
        t.dir(std::string("sys/devices/platform/serial8250/tty/") + n);
        t.link(std::string("sys/class/tty/") + n + "/device", "sys/devices/platform/serial8250");
    }
    t.link("sys/devices/platform/serial8250/driver", "sys/bus/platform/drivers/serial8250");
    // The test expects ttyS0 listed and ttyS1 left out, so type 0 is taken as no port chip behind
    // the port.
    t.file("sys/class/tty/ttyS0/type", "4\n");
    t.file("sys/class/tty/ttyS1/type", "0\n");
    // The console has no device link, so it is not listed as a serial device.
    t.dir("sys/class/tty/console");
    // The udev entry is named after the character device number 188:0 from ttyUSB0's dev file; its
    // E: lines carry the properties that deviceProperties returns.
    t.file("run/udev/data/c188:0", "S:serial/by-id/usb-FTDI\nE:ID_MM_DEVICE_IGNORE=1\nE:ID_VENDOR_ID=0403\n");

    t.file("proc/100/comm", "ModemManager\n");
    // cmdline separates arguments with NUL bytes, so the length is given: 22 bytes of path, a NUL,
    // 7 of --debug and a NUL make 31; the expected text joins the arguments with a space.
    t.file("proc/100/cmdline", std::string("/usr/sbin/ModemManager\0--debug\0", 31));
    t.link("proc/100/fd/7", "/dev/ttyUSB0", false);
    t.file("proc/200/comm", "panelsim\n");
    // Process 200 opened /dev/ptmx, and fdinfo's tty-index 5 ties that to /dev/pts/5, which it
    // also holds; the test expects holders of /dev/pts/5 to leave it out.
    t.link("proc/200/fd/3", "/dev/ptmx", false);
    t.file("proc/200/fdinfo/3", "pos:\t0\nflags:\t02\ntty-index:\t5\n");
    t.link("proc/200/fd/4", "/dev/pts/5", false);
    t.file("proc/300/comm", "cat\n");
    // 3 bytes of cat, a NUL, 10 of /dev/pts/5 and a NUL make 15.
    t.file("proc/300/cmdline", std::string("cat\0/dev/pts/5\0", 15));
    t.link("proc/300/fd/0", "/dev/pts/5", false);
    // A folder under proc whose name is no number, so it must not be taken for a process.
    t.file("proc/self/comm", "not a process\n");

    t.file("dev/ttyUSB0", "");
    // The link points inside the tree, yet resolve must answer /dev/ttyUSB0 as a path on the real
    // machine, not under root.
    t.link("dev/serial/by-id/usb-FTDI", "dev/ttyUSB0");
    // ID comes first, then ID_LIKE; the expected list is ubuntu, debian, so the quotes are dropped
    // and Debian comes out in lower case.
    t.file("etc/os-release", "NAME=\"Ubuntu\"\nID=ubuntu\nID_LIKE=\"Debian\"\n");
}

TEST(LinuxPortSystem, ReadsTheDevicesTheirAdaptersAndTheirHolders)
{
    support::WorkFolder folder;
    Tree tree(folder.path() / "root");
    makeComputer(tree);
    // Paths given to the system below are written as on a real machine, and its answers come back
    // in the same terms.
    const platform::LinuxPortSystem system(tree.root.string());

    const std::vector<platform::SerialDeviceFacts> devices = system.serialDevices();
    // The expected order puts /dev/ttyS0 before /dev/ttyUSB0.
    ASSERT_EQ(devices.size(), 2u) << "no port chip behind ttyS1, the console no port";
    EXPECT_EQ(devices[0], (platform::SerialDeviceFacts{"/dev/ttyS0", "serial8250", std::nullopt}));
    EXPECT_EQ(devices[1], (platform::SerialDeviceFacts{"/dev/ttyUSB0", "ftdi_sio",
                                                       platform::UsbDevice{"0403", "6001", "FTDI", "FT232R USB UART"}}));

    const std::vector<platform::UsbDevice> usb = system.usbDevices();
    ASSERT_EQ(usb.size(), 2u);
    // Only the second entry is checked; with 1-1 first, it is the CH340.
    EXPECT_EQ(usb[1].vendorId + ":" + usb[1].productId, "1a86:7523");

    EXPECT_EQ(system.resolve("/dev/serial/by-id/usb-FTDI"), "/dev/ttyUSB0");
    // A path that is not a link comes back unchanged, even when nothing exists there.
    EXPECT_EQ(system.resolve("/dev/ttyUSB9"), "/dev/ttyUSB9");

    const std::vector<platform::ProcessFacts> cable = system.holders("/dev/ttyUSB0");
    ASSERT_EQ(cable.size(), 1u);
    EXPECT_EQ(cable[0], (platform::ProcessFacts{100, "ModemManager", "/usr/sbin/ModemManager --debug"}));
    const std::vector<platform::ProcessFacts> terminal = system.holders("/dev/pts/5");
    ASSERT_EQ(terminal.size(), 1u) << "the pseudo-terminal's maker is its far end, not a holder";
    EXPECT_EQ(terminal[0].name, "cat");
    EXPECT_TRUE(system.holders("/dev/ttyS0").empty());

    // Only names that are running count: ModemManager is running, brltty is not.
    EXPECT_EQ(system.running({"ModemManager", "brltty"}).size(), 1u);
    EXPECT_EQ(system.deviceProperties("/dev/ttyUSB0").at("ID_MM_DEVICE_IGNORE"), "1");
    // With no udev entry for ttyS0 the map is empty; no error is raised.
    EXPECT_TRUE(system.deviceProperties("/dev/ttyS0").empty());
    EXPECT_EQ(system.distribution(), (std::vector<std::string>{"ubuntu", "debian"}));
    EXPECT_TRUE(system.fileExists("/etc/os-release"));
    EXPECT_FALSE(system.fileExists("/usr/lib/udev/rules.d/85-brltty.rules"));
}

TEST(LinuxPortSystem, AnEmptySystemTellsNothingAndFailsNothing)
{
    support::WorkFolder folder;
    // The root folder does not exist at all; every question must answer empty instead of throwing.
    const platform::LinuxPortSystem system((folder.path() / "nothing").string());
    EXPECT_TRUE(system.serialDevices().empty());
    EXPECT_TRUE(system.usbDevices().empty());
    EXPECT_TRUE(system.holders("/dev/ttyUSB0").empty());
    EXPECT_TRUE(system.distribution().empty());
    EXPECT_FALSE(system.access("/dev/ttyUSB0").exists);
}

// The chip is known by vendor ID and named more closely by product ID where that is known, so 0403
// with an unknown product still gives FTDI; the text joins manufacturer and product, then the
// chip, then vendor:product, leaving out empty parts along with their separators.
TEST(UsbSerialChips, KnowsTheCommonAdaptersByTheirIds)
{
    struct Case {
        platform::UsbDevice device;
        const char* chip;
        const char* text;
    } cases[] = {
        {{"0403", "6001", "FTDI", "FT232R USB UART"}, "FTDI FT232R", "FTDI FT232R USB UART, FTDI FT232R, 0403:6001"},
        {{"0403", "abcd", "", ""}, "FTDI", "FTDI, 0403:abcd"},
        {{"1a86", "7523", "", "USB Serial"}, "CH340", "USB Serial, CH340, 1a86:7523"},
        {{"1a86", "5523", "", ""}, "CH341", "CH341, 1a86:5523"},
        {{"067b", "2303", "Prolific", "USB-Serial Controller"}, "PL2303",
         "Prolific USB-Serial Controller, PL2303, 067b:2303"},
        {{"10c4", "ea60", "Silicon Labs", "CP2102"}, "CP210x (CP2102/CP2104)",
         "Silicon Labs CP2102, CP210x (CP2102/CP2104), 10c4:ea60"},
        {{"046d", "c52b", "Logitech", "USB Receiver"}, "", "Logitech USB Receiver, 046d:c52b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::serialChipOf(c.device), c.chip);
        EXPECT_EQ(platform::usbDeviceText(c.device), c.text);
    }
}

}  // namespace linux_port_system_test

/*
 * Checks how a refused serial port is classified and reported: refusalOf turns a DeviceAccess
 * description into Denied, Busy or Gone, portRefusedError turns that into an error number and a
 * Russian message saying what to do, and probeDeviceAccess fills a DeviceAccess from the system.
 * The last two tests open real pseudo-terminals through QtSerialPort, so the same classification
 * and wording come out of an open() that throws platform::Error.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/port_refusal.h"
#include "qt/qt_serial_port.h"
#include "qt_app.h"

namespace port_refusal_test {

using platform::DeviceAccess;
using platform::PortRefusal;

TEST(PortRefusal, PermissionsTellADeniedPortFromABusyOne)
{
    // As these cases show, a device that exists without read-write access is Denied; otherwise an
    // openError of EBUSY gives Busy, while EIO, ENXIO or ENODEV give Gone, whatever the group.
    struct Case {
        DeviceAccess access;
        PortRefusal expected;
    } cases[] = {
        {{.exists = true, .readWrite = false, .group = "dialout", .user = "ivan"}, PortRefusal::Denied},
        {{.exists = true, .readWrite = true, .group = "dialout", .user = "ivan"}, PortRefusal::Busy},
        // The system refused a device it cannot describe: nothing to add the user to.
        {{.exists = false, .readWrite = false, .group = "", .user = "ivan"}, PortRefusal::Busy},
        // A trial opening tells a device held by another program from a
        // name whose device has gone.
        {{.exists = true, .readWrite = true, .group = "dialout", .user = "ivan", .openError = EBUSY},
         PortRefusal::Busy},
        {{.exists = true, .readWrite = true, .group = "tty", .user = "ivan", .openError = EIO}, PortRefusal::Gone},
        {{.exists = true, .readWrite = true, .group = "dialout", .user = "ivan", .openError = ENXIO},
         PortRefusal::Gone},
        {{.exists = true, .readWrite = true, .group = "dialout", .user = "ivan", .openError = ENODEV},
         PortRefusal::Gone},
    };
    // The failure line prints exists and readWrite as digits, then the open error, to show which
    // case went wrong.
    for (const Case& c : cases)
        EXPECT_EQ(platform::refusalOf(c.access), c.expected)
            << c.access.exists << c.access.readWrite << " " << c.access.openError;
}

TEST(PortRefusal, MessagesSayWhatToDo)
{
    // number is the code the error must carry; each string in says must appear somewhere in the
    // description.
    struct Case {
        const char* name;
        PortRefusal refusal;
        DeviceAccess access;
        int number;
        std::vector<std::string> says;
    } cases[] = {
        {"denied, dialout device",
         PortRefusal::Denied,
         {true, false, "dialout", "ivan"},
         platform::errc::PermissionDenied,
         {"Нет доступа к порту /dev/ttyUSB0", "sudo usermod -aG dialout ivan", "войдите в систему заново",
          "(Permission denied)"}},
        {"denied, the device's own group",
         PortRefusal::Denied,
         {true, false, "uucp", "ivan"},
         platform::errc::PermissionDenied,
         {"sudo usermod -aG uucp ivan"}},
        {"denied, group and user unknown",
         PortRefusal::Denied,
         {true, false, "", ""},
         platform::errc::PermissionDenied,
         {"sudo usermod -aG dialout $USER"}},
        {"denied, root's device",
         PortRefusal::Denied,
         {true, false, "root", "ivan"},
         platform::errc::PermissionDenied,
         {"sudo usermod -aG dialout ivan"}},
        {"busy",
         PortRefusal::Busy,
         {true, true, "dialout", "ivan"},
         platform::errc::PortAlreadyOpen,
         {"Порт /dev/ttyUSB0 занят другой программой", "соединитесь снова", "(Permission denied)"}},
        {"gone",
         PortRefusal::Gone,
         {true, true, "dialout", "ivan", 0, EIO},
         platform::errc::InvalidPortNumber,
         {"Устройство /dev/ttyUSB0 не найдено", "устройства за ним нет", "выберите другой порт из списка"}},
    };
    // Per the cases, the suggested group is the device's own unless it is empty or root, when
    // dialout is named instead; an empty user becomes $USER.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The system's own text is passed last: for Denied and Busy it shows in parentheses, while
        // for Gone neither it nor the word for busy may appear.
        platform::Error e = platform::portRefusedError(c.refusal, "/dev/ttyUSB0", c.access, "Permission denied");
        EXPECT_EQ(e.number(), c.number);
        for (const std::string& part : c.says)
            EXPECT_NE(e.description().find(part), std::string::npos) << e.description();
        if (c.refusal == PortRefusal::Gone) {
            EXPECT_EQ(e.description().find("Permission denied"), std::string::npos) << e.description();
            EXPECT_EQ(e.description().find("занят"), std::string::npos) << e.description();
        }
    }
}

TEST(PortRefusal, ProbeTellsWhatTheSystemKnows)
{
    // A device that does not exist is neither present nor read-write, yet the current user's name
    // is still filled in.
    DeviceAccess missing = platform::probeDeviceAccess("/dev/no-such-serial-device");
    EXPECT_FALSE(missing.exists);
    EXPECT_FALSE(missing.readWrite);
    EXPECT_FALSE(missing.user.empty());

    DeviceAccess null = platform::probeDeviceAccess("/dev/null");
    EXPECT_TRUE(null.exists);
    EXPECT_TRUE(null.readWrite);
    // /dev/null exists on Linux, is owned by root and is read-write for everyone, which these
    // three checks rely on.
    EXPECT_EQ(null.group, "root");
}

// A pseudo-terminal stands in for the adapter: while one port has it open,
// a second opening is refused as busy, with the designed error number.
TEST(PortRefusal, ASecondOpeningOfOnePortIsBusy)
{
    qtApp();
    // The master descriptor stays open for the whole test, so the slave device named by ptsname
    // exists while both ports try it.
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // ptsname returns a pointer into a static buffer, so the path is copied into a string at once.
    std::string path = ::ptsname(master);

    // Both ports get the same path and settings; only which one opens first tells them apart.
    qt::QtSerialPort first, second;
    for (qt::QtSerialPort* port : {&first, &second}) {
        port->setDevicePath(path);
        port->setSettings("9600,n,8,1");
    }
    first.open();
    ASSERT_TRUE(first.isOpen());
    // The second open() must throw; reaching ADD_FAILURE means it returned normally.
    try {
        second.open();
        ADD_FAILURE() << "the port opened twice";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::errc::PortAlreadyOpen);
        EXPECT_NE(e.description().find("Порт " + path + " занят другой программой"), std::string::npos)
            << e.description();
    }
    // After the refusal the second port must not count as open.
    EXPECT_FALSE(second.isOpen());
    ::close(master);
}

// A name with no device behind it (a serial port's name without its
// hardware answers the same): the device is not found, not busy, and said
// so without the toolkit's English. A pseudo-terminal not yet unlocked by
// its owner stands in for it.
TEST(PortRefusal, ANameWithoutItsDeviceIsNotFound)
{
    qtApp();
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    // unlockpt is left out, so opening the slave fails; that failure must be reported as
    // InvalidPortNumber, the same number the Gone message carries.
    std::string path = ::ptsname(master);

    qt::QtSerialPort port;
    port.setDevicePath(path);
    port.setSettings("9600,n,8,1");
    try {
        port.open();
        ADD_FAILURE() << "a port with no device behind it opened";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::errc::InvalidPortNumber) << e.description();
        EXPECT_NE(e.description().find("Устройство " + path + " не найдено"), std::string::npos) << e.description();
        EXPECT_EQ(e.description().find("занят"), std::string::npos) << e.description();
        // The English word error from the toolkit's own message must not leak into the
        // description.
        EXPECT_EQ(e.description().find("error"), std::string::npos) << e.description();
    }
    EXPECT_FALSE(port.isOpen());
    ::close(master);
}

}  // namespace port_refusal_test

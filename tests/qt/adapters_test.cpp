/*
 * Exercises the Qt adapters of the platform layer: the host's turning of pipe-separated file
 * filters into Qt filters and its picture check, the event loop's timers, nested waits and delayed
 * calls, the serial port's refusals and error texts, the regional date format, and a real byte
 * exchange with the port over a pseudo-terminal. Tests that use the toolkit call qtApp() first,
 * and the event-loop tests share one fixture that holds a fresh QtEventLoop for each test.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QImage>

#include "platform/error.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_host.h"
#include "qt/qt_regional.h"
#include "qt/qt_serial_port.h"
#include "qt_app.h"
#include "support/work_folder.h"

namespace adapters_test {

TEST(QtHostFilter, TurnsThePipeFormIntoQtFilters)
{
    struct Case {
        const char* given;
        const char* expected;
    };
    // Each "name|pattern" pair becomes "name (pattern)", pairs join with ";;", patterns split at
    // ";" join with spaces, a trailing "|" or missing one changes nothing, and a name already
    // carrying its pattern is not given it again; for example "Config|*.cfq|All files|*.*|" gives
    // "Config (*.cfq);;All files (*.*)".
    const Case cases[] = {
        {" Files (*.cfq)|*.cfq|", "Files (*.cfq)"},
        {"Файлы конфигурации|*.cfq|", "Файлы конфигурации (*.cfq)"},
        {"Config|*.cfq|All files|*.*|", "Config (*.cfq);;All files (*.*)"},
        {"Config|*.cfq", "Config (*.cfq)"},
        {"Pictures|*.jpg;*.png|", "Pictures (*.jpg *.png)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qt::QtHost::qtFilter(c.given), QString(c.expected)) << c.given;
}

// A picture is one the window can show only when it decodes whole.
TEST(QtHostPicture, IsShownOnlyWhenItDecodes)
{
    qtApp();
    support::WorkFolder folder;
    // good.jpg and good.png decode; bad.jpg has the picture extension but holds text, and
    // missing.jpg does not exist, so both must be refused.
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save("good.jpg", "JPEG"));
    ASSERT_TRUE(picture.save("good.png", "PNG"));
    {
        std::ofstream garbage("bad.jpg", std::ios::binary);
        garbage << "not a picture at all";
    }
    struct Case {
        const char* file;
        bool shown;
    };
    const Case cases[] = {{"good.jpg", true}, {"good.png", true}, {"bad.jpg", false}, {"missing.jpg", false}};
    qt::QtHost host;
    for (int round = 0; round < 2; ++round)  // the second time from the toolkit's picture cache
        for (const Case& c : cases)
            EXPECT_EQ(host.canShowPicture(c.file), c.shown) << c.file << " round " << round;
}

class QtEventLoopTest : public ::testing::Test {
protected:
    QtEventLoopTest() { qtApp(); }
    qt::QtEventLoop loop;
};

TEST_F(QtEventLoopTest, NestedWaitsEndInTurn)
{
    // ticks counts callbacks across both waits; the flags record which of the two delayed calls
    // ended first.
    bool inner = false, outer = false, innerEndedFirst = false;
    int ticks = 0;
    auto timer = loop.createTimer([&] {
        ++ticks;
        if (ticks == 1) {
            // A wait inside a tick: the same timer keeps ticking meanwhile.
            // Both ends are set from here, so a late first tick on a busy
            // machine cannot let the outer end come first.
            loop.callLater(5, [&] { inner = true; });
            loop.callLater(200, [&] { outer = true; });
            // The nested wait needs only the 5 ms call, while the 200 ms one is still pending, so
            // innerEndedFirst is true only when the inner wait returns before outer is set.
            loop.waitUntil([&] { return inner; });
            innerEndedFirst = !outer;
        }
    });
    loop.setTimerInterval(timer, 1);
    // Requiring a second tick shows the timer kept firing once its first callback was inside a
    // nested wait.
    loop.waitUntil([&] { return outer && ticks >= 2; });
    EXPECT_TRUE(innerEndedFirst);
    // After interval 0 the 5 ms wait gives a 1 ms timer time to tick several more times, so an
    // unchanged count shows it stopped.
    loop.setTimerInterval(timer, 0);
    int stoppedAt = ticks;
    bool later = false;
    loop.callLater(5, [&] { later = true; });
    loop.waitUntil([&] { return later; });
    EXPECT_EQ(ticks, stoppedAt) << "an interval of 0 stops the timer";
    loop.destroyTimer(timer);
}

TEST_F(QtEventLoopTest, ATimerMayDestroyItselfInItsTick)
{
    int ticks = 0;
    // Declared before createTimer so the lambda, capturing by reference, sees the id assigned when
    // createTimer returns.
    platform::EventLoop::TimerId timer = 0;
    timer = loop.createTimer([&] {
        ++ticks;
        loop.destroyTimer(timer);
    });
    loop.setTimerInterval(timer, 1);
    bool done = false;
    // The 10 ms wait would let a 1 ms timer tick several times; one tick shows destroying it
    // inside its own callback stops it.
    loop.callLater(10, [&] { done = true; });
    loop.waitUntil([&] { return done; });
    EXPECT_EQ(ticks, 1);
}

TEST(QtSerialPortErrors, RefusesWhatCannotBeOpened)
{
    qtApp();
    qt::QtSerialPort port;
    // Handshaking 4, a parity letter "x" and port number 0 are refused with platform::Error.
    EXPECT_THROW(port.setHandshaking(4), platform::Error);
    EXPECT_THROW(port.setSettings("9600,x,8,1"), platform::Error);
    EXPECT_THROW(port.setPortNumber(0), platform::Error);
    // Port numbers count from 1 while ttyS names count from 0: 16 gives /dev/ttyS15.
    EXPECT_EQ(qt::QtSerialPort::pathOfPortNumber(16), "/dev/ttyS15");

    EXPECT_FALSE(port.isOpen());
    // Writing on a closed port must throw PortNotOpen with its Russian text; if write returns
    // instead, FAIL() marks the test failed.
    try {
        port.write({1});
        FAIL() << "a closed port wrote";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::errc::PortNotOpen);
        EXPECT_EQ(e.description(), "Операция допустима только при открытом порте");
    }
}

// A port path that leads to no device says so in words of the device.
TEST(QtSerialPortErrors, APathWithoutADeviceIsSaidPlainly)
{
    qtApp();
    support::WorkFolder folder;
    const std::string here = std::filesystem::current_path().string();
    // loop-a and loop-b point at each other, so resolving either never ends; dangling points at a
    // name that never exists, so it fails like a missing device.
    std::filesystem::create_symlink(here + "/loop-b", "loop-a");
    std::filesystem::create_symlink(here + "/loop-a", "loop-b");
    std::filesystem::create_symlink(here + "/unplugged", "dangling");
    struct Case {
        std::string path;
        int number;
        std::string says;
    } cases[] = {
        {"/dev/no-such-serial-device", platform::errc::InvalidPortNumber,
         "Устройство /dev/no-such-serial-device не существует: такого порта сейчас нет в системе."},
        {here + "/dangling", platform::errc::InvalidPortNumber, "Устройство " + here + "/dangling не существует"},
        {here + "/loop-a", platform::errc::PortOpenFailed,
         "Путь " + here + "/loop-a не ведёт к устройству: символические ссылки в нём указывают друг на друга по кругу."},
    };
    // A fresh port for each path; open must throw, and the description must start with the
    // device-worded sentence and carry neither errno text nor the generic invalid-number text.
    for (const Case& c : cases) {
        qt::QtSerialPort port;
        port.setDevicePath(c.path);
        try {
            port.open();
            ADD_FAILURE() << c.path << " opened";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.path;
            EXPECT_TRUE(e.description().starts_with(c.says)) << e.description();
            EXPECT_EQ(e.description().find("errno"), std::string::npos) << e.description();
            EXPECT_EQ(e.description().find("Неверный номер порта"), std::string::npos) << e.description();
        }
        EXPECT_FALSE(port.isOpen());
    }
}

TEST(QtRegionalDates, TheShortDateIsWrittenInDigits)
{
    struct Case {
        QLocale locale;
        const char* expected;
    };
    const Case cases[] = {
        // The C locale spells the month: the Russian short date stands in.
        {QLocale::c(), "12.12.2026 14:35:20"},
        {QLocale(QLocale::Russian, QLocale::Russia), "12.12.2026 14:35:20"},
        {QLocale(QLocale::German, QLocale::Germany), "12.12.26 14:35:20"},
    };
    // The same moment in each locale; the German short date gives the year in two digits, "26".
    for (const Case& c : cases)
        EXPECT_EQ(qt::QtRegional(c.locale).dateTimeText({2026, 12, 12, 14, 35, 20}), c.expected)
            << c.locale.name().toStdString();
}

// A pseudo-terminal stands in for a serial line: the test plays the device
// on its master side.
TEST(QtSerialPortLine, CarriesBytesBothWays)
{
    qtApp();
    // The master is opened, granted and unlocked before ptsname gives the slave path that the port
    // opens.
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    std::string path = ::ptsname(master);

    qt::QtEventLoop loop;
    qt::QtSerialPort port;
    platform::Bytes received;
    // Each Receive appends what readAll returns, so bytes that arrive in several pieces still add
    // up to the whole.
    port.onEvent = [&](platform::PortEvent event) {
        if (event == platform::PortEvent::Receive) {
            auto bytes = port.readAll();
            received.insert(received.end(), bytes.begin(), bytes.end());
        }
    };
    port.setDevicePath(path);
    port.setSettings("9600,n,8,1");
    port.setHandshaking(0);
    port.open();
    ASSERT_TRUE(port.isOpen());
    // Opening a port that is already open throws.
    EXPECT_THROW(port.open(), platform::Error);

    // The bytes include 0x00, 0xFF and a newline, so the check covers them arriving unchanged.
    const unsigned char fromDevice[] = {0x4C, 0x49, 0x00, 0xFF, 0x0A};
    ASSERT_EQ(::write(master, fromDevice, sizeof fromDevice), static_cast<ssize_t>(sizeof fromDevice));
    bool late = false;
    // late bounds both waits to about two seconds from here; it is never reset, so the second wait
    // shares this deadline.
    loop.callLater(2000, [&] { late = true; });
    loop.waitUntil([&] { return received.size() >= sizeof fromDevice || late; });
    EXPECT_EQ(received, platform::Bytes(fromDevice, fromDevice + sizeof fromDevice));

    port.write({0x50, 0x00, 0x81});
    // Once the out buffer is empty the three bytes have left the port; reading into 8 bytes and
    // expecting 3 shows nothing else followed.
    loop.waitUntil([&] { return port.outBufferCount() == 0 || late; });
    unsigned char heard[8] = {};
    ssize_t n = ::read(master, heard, sizeof heard);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(heard[0], 0x50);
    EXPECT_EQ(heard[1], 0x00);
    EXPECT_EQ(heard[2], 0x81);
    ::close(master);
}

}  // namespace adapters_test

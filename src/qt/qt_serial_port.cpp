#include "qt/qt_serial_port.h"

#include <QFileInfo>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

#include "platform/error.h"
#include "platform/port_refusal.h"
#include "platform/serial_devices.h"

namespace qt {
namespace {

QSerialPort::Parity parityOf(char letter)
{
    switch (letter) {
    case 'e': return QSerialPort::EvenParity;
    case 'o': return QSerialPort::OddParity;
    case 'm': return QSerialPort::MarkParity;
    case 's': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits stopBitsOf(double bits)
{
    if (bits >= 2)
        return QSerialPort::TwoStop;
    if (bits > 1)
        return QSerialPort::OneAndHalfStop;
    return QSerialPort::OneStop;
}

QSerialPort::FlowControl flowOf(int handshaking)
{
    switch (static_cast<platform::Handshaking>(handshaking)) {
    case platform::Handshaking::XonXoff: return QSerialPort::SoftwareControl;
    // QSerialPort cannot combine both kinds; RTS/CTS is the one that
    // protects the receiver, so "both" runs as hardware flow control.
    case platform::Handshaking::RtsCts:
    case platform::Handshaking::RtsXonXoff: return QSerialPort::HardwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

}  // namespace

QtSerialPort::QtSerialPort()
{
    QObject::connect(&port_, &QSerialPort::readyRead, [this] {
        if (closing_)
            return;
        lastError_ = QSerialPort::NoError;
        if (onEvent)
            onEvent(platform::PortEvent::Receive);
    });
    QObject::connect(&port_, &QSerialPort::errorOccurred,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

std::string QtSerialPort::pathOfPortNumber(int number) { return platform::numberedPortPath(number); }

void QtSerialPort::setPortNumber(int number)
{
    if (number < 1)
        throw platform::Error(platform::errc::InvalidPortNumber);
    if (port_.isOpen())
        throw platform::Error(platform::errc::PortAlreadyOpen);
    path_ = pathOfPortNumber(number);
}

void QtSerialPort::setDevicePath(const std::string& path)
{
    if (port_.isOpen())
        throw platform::Error(platform::errc::PortAlreadyOpen);
    path_ = path;
}

void QtSerialPort::setSettings(const std::string& settings) { settings_ = platform::PortSettings::parse(settings); }

void QtSerialPort::setHandshaking(int mode)
{
    if (mode < 0 || mode > 3)
        throw platform::Error(platform::errc::InvalidPropertyValue);
    handshaking_ = mode;
}

void QtSerialPort::open()
{
    if (port_.isOpen())
        throw platform::Error(platform::errc::PortAlreadyOpen);
    if (path_.empty())
        throw platform::Error(platform::errc::InvalidPortNumber);
    port_.setPortName(QString::fromStdString(path_));
    port_.setBaudRate(settings_.baud);
    port_.setParity(parityOf(settings_.parity));
    port_.setDataBits(static_cast<QSerialPort::DataBits>(settings_.dataBits));
    port_.setStopBits(stopBitsOf(settings_.stopBits));
    port_.setFlowControl(flowOf(handshaking_));
    port_.clearError();
    closing_ = false;
    lastError_ = QSerialPort::NoError;
    ++opening_;
    if (port_.open(QIODevice::ReadWrite))
        return;

    QSerialPort::SerialPortError error = port_.error();
    std::string detail = path_ + ": " + port_.errorString().toStdString();
    port_.clearError();
    // The toolkit's own explanation is English: the user is told in words
    // of the device itself, and a refused opening keeps the toolkit's
    // words as a detail for whoever helps the user.
    platform::DeviceAccess access = platform::probeDeviceAccess(path_, true);
    if (!access.exists)
        throw platform::missingDeviceError(path_, access);
    // A name whose device has gone is said as such, whatever the toolkit
    // made of the system's error.
    if (platform::refusalOf(access) == platform::PortRefusal::Gone)
        throw platform::portRefusedError(platform::PortRefusal::Gone, path_, access, detail);
    switch (error) {
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
        // The system says the same for a device this user may not open and
        // for one another program holds; the device's permissions tell
        // which it is, and so what the user has to do.
        throw platform::portRefusedError(platform::refusalOf(access), path_, access, detail);
    default:
        throw platform::Error(platform::errc::PortOpenFailed,
                              platform::describe(platform::errc::PortOpenFailed) + " (" + path_ + ")");
    }
}

void QtSerialPort::close()
{
    // What the closing itself reports (a device that is gone refuses to
    // take its settings back) is no news.
    closing_ = true;
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

int QtSerialPort::outBufferCount() const { return static_cast<int>(port_.bytesToWrite()); }

void QtSerialPort::write(const platform::Bytes& bytes)
{
    if (!isOpen())
        throw platform::Error(platform::errc::PortNotOpen);
    if (bytes.empty() || closing_)
        return;  // a device that is gone takes nothing; its port closes at once
    if (port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) < 0)
        throw platform::Error(platform::errc::DeviceIo, platform::describe(platform::errc::DeviceIo) + " (" + path_ + ")");
}

platform::Bytes QtSerialPort::readAll()
{
    QByteArray data = port_.readAll();
    return platform::Bytes(data.begin(), data.end());
}

void QtSerialPort::onError(QSerialPort::SerialPortError error)
{
    // Errors of open() are reported by open() itself.
    if (error == QSerialPort::NoError || !port_.isOpen() || closing_)
        return;
    port_.clearError();
    // A read that finds the end of the file (the far end of a
    // pseudo-terminal closed, a serial server's peer dropped) or a device
    // that has gone leaves the port unusable, and the toolkit would report
    // it again on every pass of the event loop: the port closes.
    const bool repeated = error == lastError_;
    if (error == QSerialPort::ResourceError || repeated || hungUp()) {
        goneForGood();
        return;
    }
    lastError_ = error;
    platform::PortEvent event;
    switch (error) {
    case QSerialPort::ReadError: event = platform::PortEvent::ReadFailed; break;
    case QSerialPort::WriteError: event = platform::PortEvent::TransmitOverflow; break;
    default: return;
    }
    if (onEvent)
        onEvent(event);
}

void QtSerialPort::goneForGood()
{
    closing_ = true;
    // Closing from inside the toolkit's notification would delete the
    // notifier that is calling; a queued call closes right after it.
    QTimer::singleShot(0, &port_, [this, opening = opening_] {
        if (opening != opening_)
            return;  // the program has opened the port again meanwhile
        close();
        if (onEvent)
            onEvent(platform::PortEvent::Gone);
    });
}

bool QtSerialPort::hungUp() const
{
#ifdef Q_OS_UNIX
    pollfd watched{static_cast<int>(port_.handle()), POLLIN, 0};
    if (watched.fd < 0)
        return true;
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    return false;
#endif
}

}  // namespace qt

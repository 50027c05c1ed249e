/*
 * Lists the serial devices QSerialPortInfo finds, leaving out the numbered ports, sorted by path.
 * After each device come the links in the by-id folder whose canonical target is that device's
 * path, sorted, each with the device's path as its description.
 */
#include "qt/qt_serial_devices.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <filesystem>
#include <map>

namespace qt {
namespace {

// A prefix test: '/dev/ttyS0' and 'COM3' are numbered ports, while '/dev/ttyUSB0' is not.
bool isNumberedPort(const std::string& path) { return path.rfind("/dev/ttyS", 0) == 0 || path.rfind("COM", 0) == 0; }

// The stable names of each device: link target to the links' paths.
std::multimap<std::string, std::string> stableNames(const std::string& folder)
{
    std::multimap<std::string, std::string> names;
    // With ec, a missing folder yields no entries and a link that fails to resolve is skipped,
    // instead of an exception being thrown.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::filesystem::path target = std::filesystem::canonical(entry.path(), ec);
        if (!ec)
            names.emplace(target.string(), entry.path().string());
    }
    return names;
}

}  // namespace

std::vector<platform::SerialDevice> QtSerialDevices::list() const
{
    std::vector<platform::SerialDevice> adapters;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        std::string path = info.systemLocation().toStdString();
        if (isNumberedPort(path))
            continue;
        // The manufacturer stands in when the driver gives no description.
        QString description = info.description().isEmpty() ? info.manufacturer() : info.description();
        adapters.push_back({path, description.toStdString()});
    }
    std::sort(adapters.begin(), adapters.end(),
              [](const platform::SerialDevice& a, const platform::SerialDevice& b) { return a.path < b.path; });

    std::multimap<std::string, std::string> stable = stableNames(byIdFolder_);
    std::vector<platform::SerialDevice> devices;
    for (const platform::SerialDevice& adapter : adapters) {
        devices.push_back(adapter);
        // The match is exact: a device whose system location is not the links' canonical target
        // gets no stable names listed.
        auto [first, last] = stable.equal_range(adapter.path);
        std::vector<std::string> links;
        for (auto it = first; it != last; ++it)
            links.push_back(it->second);
        std::sort(links.begin(), links.end());
        for (const std::string& link : links)
            devices.push_back({link, adapter.path});  // the stable name says which device it stands for
    }
    return devices;
}

}  // namespace qt

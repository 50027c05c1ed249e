/*
 * Each query of the platform's port system is answered from a public member that a test fills in
 * first, and nothing reaches the real machine. A lookup keyed by path or device falls back to a
 * neutral answer when the key is missing: the path itself, an empty list or map, or open
 * read-write access. Only the serial device list can change from one call to the next, through
 * devicesNow. Every other answer stays as set until the test assigns the member again.
 */
#pragma once
// A system told by a test: the serial devices, USB devices, processes,
// groups and device properties it should report, as plain members.

#include <algorithm>
#include <functional>

#include "platform/port_system.h"

namespace support {

struct FixedPortSystem : platform::PortSystem {
    std::vector<platform::SerialDeviceFacts> serialDevices() const override
    {
        // A set devicesNow wins over devices, so successive calls can see different lists, for
        // example a device that shows up only on a later call.
        return devicesNow ? devicesNow() : devices;
    }
    std::vector<platform::UsbDevice> usbDevices() const override { return usb; }
    std::string resolve(const std::string& path) const override
    {
        auto link = links.find(path);
        // A path with no entry in links resolves to itself, so only the paths a test lists as
        // links are redirected.
        return link == links.end() ? path : link->second;
    }
    platform::DeviceAccess access(const std::string& path) const override
    {
        auto found = accesses.find(path);
        if (found != accesses.end())
            return found->second;
        // A path with no entry in accesses exists and is readable and writable in group dialout,
        // with its user taken from groups. A test only lists the devices it wants to be missing or
        // locked.
        platform::DeviceAccess open;
        open.exists = open.readWrite = true;
        open.group = "dialout";
        open.user = groups.user;
        return open;
    }
    std::vector<platform::ProcessFacts> holders(const std::string& device) const override
    {
        auto found = holding.find(device);
        return found == holding.end() ? std::vector<platform::ProcessFacts>{} : found->second;
    }
    std::vector<platform::ProcessFacts> running(const std::vector<std::string>& names) const override
    {
        std::vector<platform::ProcessFacts> found;
        // Only processes whose name is among names come back, in the order of processes. An empty
        // names list finds none, and a name that is not running adds nothing.
        for (const platform::ProcessFacts& p : processes)
            if (std::find(names.begin(), names.end(), p.name) != names.end())
                found.push_back(p);
        return found;
    }
    platform::UserGroups userGroups() const override { return groups; }
    std::map<std::string, std::string> deviceProperties(const std::string& device) const override
    {
        auto found = properties.find(device);
        return found == properties.end() ? std::map<std::string, std::string>{} : found->second;
    }
    std::vector<std::string> distribution() const override { return distributionNames; }
    bool fileExists(const std::string& path) const override
    {
        return std::find(files.begin(), files.end(), path) != files.end();
    }

    std::vector<platform::SerialDeviceFacts> devices;
    std::function<std::vector<platform::SerialDeviceFacts>()> devicesNow;  // set: asked instead of `devices`
    std::vector<platform::UsbDevice> usb;
    std::map<std::string, std::string> links;
    std::map<std::string, platform::DeviceAccess> accesses;
    std::map<std::string, std::vector<platform::ProcessFacts>> holding;
    std::vector<platform::ProcessFacts> processes;
    // The access default above copies its user from here, so changing groups.user also changes the
    // user every unlisted device reports.
    platform::UserGroups groups{"ivan", {"ivan"}, {"ivan"}};
    std::map<std::string, std::map<std::string, std::string>> properties;
    std::vector<std::string> distributionNames{"debian"};
    std::vector<std::string> files;
};

}  // namespace support

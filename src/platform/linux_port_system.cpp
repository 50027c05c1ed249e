/*
 * Gathers facts about the machine's serial ports and the processes using them from /sys, /proc,
 * udev's run data, os-release and the group database. Most reads swallow their failure: an
 * unopenable file reads as an empty line, an unlistable folder yields nothing, and an unresolvable
 * path comes back unchanged, so a missing entry shrinks a result instead of raising. Lists are
 * sorted (serial devices by path, USB folders by name, processes by number), so repeated calls on
 * an unchanged system give the same order.
 */
#include "platform/linux_port_system.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string firstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string linkName(const fs::path& link)
{
    std::error_code ec;
    fs::path target = fs::read_symlink(link, ec);
    return ec ? std::string() : target.filename().string();
}

// The USB device a device folder of /sys lies in: the nearest folder above
// it that names a vendor and a product.
std::optional<UsbDevice> usbAbove(fs::path folder)
{
    // The climb goes at most eight levels and stops at "/". An empty path, as a failed canonical
    // leaves, has no relative part and yields nothing at once. Only idVendor decides the match;
    // the other three files read as empty when missing.
    for (int up = 0; up < 8 && folder.has_relative_path(); ++up, folder = folder.parent_path()) {
        if (!fs::exists(folder / "idVendor"))
            continue;
        return UsbDevice{firstLine(folder / "idVendor"), firstLine(folder / "idProduct"),
                         firstLine(folder / "manufacturer"), firstLine(folder / "product")};
    }
    return std::nullopt;
}

std::vector<int> processIds(const fs::path& proc)
{
    std::vector<int> pids;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(proc, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            pids.push_back(std::stoi(name));
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

ProcessFacts processAt(const fs::path& folder, int pid)
{
    ProcessFacts p{pid, firstLine(folder / "comm"), {}};
    std::ifstream in(folder / "cmdline", std::ios::binary);
    std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // cmdline holds NUL-terminated arguments: "ls\0-l\0" loses its final NUL and becomes "ls -l",
    // so arguments that contain spaces can no longer be told apart.
    while (!args.empty() && args.back() == '\0')
        args.pop_back();
    std::replace(args.begin(), args.end(), '\0', ' ');
    p.commandLine = args;
    return p;
}

// The number of the pseudo-terminal whose master an open file of a
// process is; none for any other file.
std::optional<int> masterIndex(const fs::path& proc, const fs::path& fd)
{
    std::ifstream in(proc / "fdinfo" / fd.filename());
    std::string line;
    while (std::getline(in, line)) {
        // The field name is ten characters long, and stoi skips the whitespace after it:
        // "tty-index:\t3" gives 3.
        if (line.rfind("tty-index:", 0) == 0)
            return std::stoi(line.substr(10));
    }
    return std::nullopt;
}

}  // namespace

std::vector<SerialDeviceFacts> LinuxPortSystem::serialDevices() const
{
    std::vector<SerialDeviceFacts> devices;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(at("/sys/class/tty"), ec)) {
        const fs::path device = entry.path() / "device";
        if (!fs::exists(device))
            continue;  // a terminal of the system's own, not a port
        SerialDeviceFacts facts{"/dev/" + entry.path().filename().string(), linkName(device / "driver"), {}};
        // A numbered port without a port chip behind it has type 0.
        if (fs::exists(entry.path() / "type") && firstLine(entry.path() / "type") == "0")
            continue;
        // When canonical fails, usbAbove gets an empty path and returns nothing, so the port is
        // still listed, without USB facts.
        facts.usb = usbAbove(fs::canonical(device, ec));
        devices.push_back(facts);
    }
    std::sort(devices.begin(), devices.end(),
              [](const SerialDeviceFacts& a, const SerialDeviceFacts& b) { return a.path < b.path; });
    return devices;
}

std::vector<UsbDevice> LinuxPortSystem::usbDevices() const
{
    std::vector<UsbDevice> devices;
    std::error_code ec;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(at("/sys/bus/usb/devices"), ec))
        folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        // Only folders with idVendor are kept. For those, usbAbove matches at its first level, so
        // the dereference always finds a value.
        if (fs::exists(folder / "idVendor"))
            devices.push_back(*usbAbove(folder));
    }
    return devices;
}

std::string LinuxPortSystem::resolve(const std::string& path) const
{
    std::error_code ec;
    fs::path real = fs::canonical(at(path), ec);
    if (ec)
        return path;
    std::string s = real.string();
    // With a root set, the length of the root's canonical path is cut off the front: root "/tmp/r"
    // and real path "/tmp/r/dev/x" give "/dev/x".
    return root_.empty() ? s : s.substr(fs::canonical(root_, ec).string().size());
}

DeviceAccess LinuxPortSystem::access(const std::string& path) const { return probeDeviceAccess(at(path), true); }

std::vector<ProcessFacts> LinuxPortSystem::holders(const std::string& device) const
{
    const fs::path proc = at("/proc");
    // /dev/pts/N: the process that holds its master is the far end.
    std::optional<int> pseudoTerminal;
    if (device.rfind("/dev/pts/", 0) == 0)
        pseudoTerminal = std::stoi(device.substr(9));
    std::vector<ProcessFacts> found;
    for (int pid : processIds(proc)) {
        // With no root set, the program's own process is skipped, so a port it has open itself is
        // not reported as held.
        if (root_.empty() && pid == ::getpid())
            continue;
        const fs::path folder = proc / std::to_string(pid);
        std::error_code ec;
        bool holds = false, farEnd = false;
        for (const auto& fd : fs::directory_iterator(folder / "fd", ec)) {
            std::error_code linkError;
            const std::string target = fs::read_symlink(fd.path(), linkError).string();
            if (linkError)
                continue;
            holds = holds || target == device;
            farEnd = farEnd || (pseudoTerminal && target == "/dev/ptmx" && masterIndex(folder, fd.path()) == pseudoTerminal);
        }
        // A process holding the master of that same pseudo-terminal is its far end and is left out
        // even when it also opens the device. For /dev/pts/4, that is one holding /dev/ptmx whose
        // fdinfo names tty-index 4.
        if (holds && !farEnd)
            found.push_back(processAt(folder, pid));
    }
    return found;
}

std::vector<ProcessFacts> LinuxPortSystem::running(const std::vector<std::string>& names) const
{
    const fs::path proc = at("/proc");
    std::vector<ProcessFacts> found;
    for (int pid : processIds(proc)) {
        const fs::path folder = proc / std::to_string(pid);
        // The name must equal the comm line exactly, and unlike holders this does not skip the
        // program's own process.
        if (std::find(names.begin(), names.end(), firstLine(folder / "comm")) != names.end())
            found.push_back(processAt(folder, pid));
    }
    return found;
}

UserGroups LinuxPortSystem::userGroups() const
{
    UserGroups groups;
    auto nameOf = [](gid_t gid) {
        const struct group* g = ::getgrgid(gid);
        return g ? std::string(g->gr_name) : std::to_string(gid);
    };
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> ids(count > 0 ? count : 0);
    // Asked with 0, getgroups returns the count. If the second call returns another count, the
    // supplementary groups are left out, but the effective group is still added.
    if (count > 0 && ::getgroups(count, ids.data()) == count)
        for (gid_t gid : ids)
            groups.session.push_back(nameOf(gid));
    groups.session.push_back(nameOf(::getegid()));
    if (const struct passwd* p = ::getpwuid(::geteuid())) {
        groups.user = p->pw_name;
        int n = 64;
        std::vector<gid_t> listed(n);
        // getgrouplist returns -1 when 64 entries are too few and sets n to the count needed, so
        // one resize and a retry fill the list: a user in 70 groups gets 70.
        if (::getgrouplist(p->pw_name, p->pw_gid, listed.data(), &n) < 0) {
            listed.resize(n);
            ::getgrouplist(p->pw_name, p->pw_gid, listed.data(), &n);
        }
        listed.resize(n);
        for (gid_t gid : listed)
            groups.database.push_back(nameOf(gid));
    }
    return groups;
}

std::map<std::string, std::string> LinuxPortSystem::deviceProperties(const std::string& device) const
{
    std::map<std::string, std::string> properties;
    const std::string name = fs::path(device).filename().string();
    // The tty's dev file holds the device numbers that name udev's data file after a "c". Without
    // them there is no file to read, and the map stays empty.
    const std::string numbers = firstLine(at("/sys/class/tty/" + name + "/dev"));
    if (numbers.empty())
        return properties;
    std::ifstream in(at("/run/udev/data/c" + numbers));
    std::string line;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        // Only "E:" lines are properties: "E:KEY=VALUE" stores VALUE under KEY, and a later line
        // with the same key wins.
        if (line.rfind("E:", 0) == 0 && equals != std::string::npos)
            properties[line.substr(2, equals - 2)] = line.substr(equals + 1);
    }
    return properties;
}

std::vector<std::string> LinuxPortSystem::distribution() const
{
    std::ifstream in(at("/etc/os-release"));
    if (!in)
        in.open(at("/usr/lib/os-release"));
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // Only ID and ID_LIKE lines count. Their words come in file order with quotes removed and
        // lowercased: ID_LIKE="Foo bar" adds "foo" and "bar".
        if (line.rfind("ID=", 0) != 0 && line.rfind("ID_LIKE=", 0) != 0)
            continue;
        std::string value = line.substr(line.find('=') + 1);
        std::erase(value, '"');
        std::erase(value, '\'');
        std::istringstream words(value);
        for (std::string word; words >> word;) {
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
            names.push_back(word);
        }
    }
    return names;
}

bool LinuxPortSystem::fileExists(const std::string& path) const
{
    std::error_code ec;
    return fs::exists(at(path), ec);
}

}  // namespace platform

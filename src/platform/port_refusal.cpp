#include "platform/port_refusal.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

DeviceAccess probeDeviceAccess(const std::string& path)
{
    DeviceAccess access;
    struct stat info {};
    access.exists = ::stat(path.c_str(), &info) == 0;
    access.readWrite = access.exists && ::access(path.c_str(), R_OK | W_OK) == 0;
    if (access.exists) {
        if (const struct group* g = ::getgrgid(info.st_gid))
            access.group = g->gr_name;
    }
    if (const struct passwd* p = ::getpwuid(::geteuid()))
        access.user = p->pw_name;
    return access;
}

PortRefusal refusalOf(const DeviceAccess& access)
{
    return access.exists && !access.readWrite ? PortRefusal::Denied : PortRefusal::Busy;
}

Error portRefusedError(PortRefusal refusal, const std::string& path, const DeviceAccess& access,
                       const std::string& detail)
{
    if (refusal == PortRefusal::Denied) {
        // The device's group is the one that gives access; "dialout" is the
        // usual one when the system does not tell.
        std::string group = access.group.empty() || access.group == "root" ? "dialout" : access.group;
        std::string user = access.user.empty() ? "$USER" : access.user;
        return Error(errc::PermissionDenied,
                     "Нет доступа к порту " + path + ": работать с ним могут только участники группы " + group +
                         ".\nДобавьте пользователя в эту группу командой\n    sudo usermod -aG " + group + " " +
                         user + "\nи войдите в систему заново (выйдите из сеанса или перезагрузите компьютер): "
                         "новая группа действует только после нового входа.\n(" + detail + ")");
    }
    return Error(errc::PortAlreadyOpen,
                 "Порт " + path + " занят другой программой.\nЗакройте программу, которая работает с этим "
                 "портом (терминал, другой конфигуратор или загрузчик), и соединитесь снова.\n(" + detail + ")");
}

}  // namespace platform

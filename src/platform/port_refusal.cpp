#include "platform/port_refusal.h"

#include <cerrno>
#include <cstring>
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
    access.missing = access.exists ? 0 : errno;
    access.readWrite = access.exists && ::access(path.c_str(), R_OK | W_OK) == 0;
    if (access.exists) {
        if (const struct group* g = ::getgrgid(info.st_gid))
            access.group = g->gr_name;
    }
    if (const struct passwd* p = ::getpwuid(::geteuid()))
        access.user = p->pw_name;
    return access;
}

Error missingDeviceError(const std::string& path, const DeviceAccess& access)
{
    switch (access.missing) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return Error(errc::InvalidPortNumber,
                     "Устройство " + path + " не существует: такого порта сейчас нет в системе. Проверьте, "
                     "подключён ли кабель или адаптер, и выберите порт из списка.");
    case ELOOP:
        return Error(errc::PortOpenFailed,
                     "Путь " + path + " не ведёт к устройству: символические ссылки в нём указывают друг на "
                     "друга по кругу. Укажите сам порт (например, /dev/ttyUSB0).");
    case ENOTDIR:
    case ENAMETOOLONG:
        return Error(errc::InvalidPortNumber, "Путь " + path + " не может быть портом: такого пути нет в системе.");
    default:
        return Error(errc::PortOpenFailed, "Не удается открыть порт " + path + ": " + std::strerror(access.missing));
    }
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

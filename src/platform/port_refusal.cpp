/*
 * Finds out why a serial device could not be opened and turns that into a message telling the user
 * what to do. probeDeviceAccess gathers the facts into a DeviceAccess, running as this process's
 * effective user. missingDeviceError handles a path that stat could not find. refusalOf sorts an
 * existing device into Denied, Gone or Busy, and portRefusedError words the message for each of
 * these.
 */
#include "platform/port_refusal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/say.h"

namespace platform {

namespace {

int trialOpeningError(const std::string& path)
{
    // Non-blocking, so a device that waits for a carrier returns at once; without O_NOCTTY it
    // could become the controlling terminal. The descriptor is closed right away, and the result
    // is errno or 0.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

}  // namespace

DeviceAccess probeDeviceAccess(const std::string& path, bool tryOpening)
{
    DeviceAccess access;
    struct stat info {};
    access.exists = ::stat(path.c_str(), &info) == 0;
    // errno is read straight after the failed stat, before any other call can change it.
    access.missing = access.exists ? 0 : errno;
    access.readWrite = access.exists && ::access(path.c_str(), R_OK | W_OK) == 0;
    if (access.exists) {
        // The group name is filled in only when the group database knows the device's group id;
        // otherwise it stays empty.
        if (const struct group* g = ::getgrgid(info.st_gid))
            access.group = g->gr_name;
    }
    // The user is left empty when the effective user id has no passwd entry.
    if (const struct passwd* p = ::getpwuid(::geteuid()))
        access.user = p->pw_name;
    // The trial runs only for a readable and writable device, so openError stays 0 for a denied or
    // missing one.
    if (tryOpening && access.readWrite)
        access.openError = trialOpeningError(path);
    return access;
}

Error missingDeviceError(const std::string& path, const DeviceAccess& access)
{
    // A name with nothing behind it gets InvalidPortNumber, a circle of links gets its own
    // message, and any other errno is shown through strerror.
    switch (access.missing) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return Error(errc::InvalidPortNumber,
                     say("platform", "Устройство %1 не существует: такого порта сейчас нет в системе. Проверьте, "
                         "подключён ли кабель или адаптер, и выберите порт из списка.")
                         .arg(path));
    case ELOOP:
        return Error(errc::PortOpenFailed,
                     say("platform", "Путь %1 не ведёт к устройству: символические ссылки в нём указывают друг на "
                         "друга по кругу. Укажите сам порт (например, /dev/ttyUSB0).")
                         .arg(path));
    case ENOTDIR:
    case ENAMETOOLONG:
        return Error(errc::InvalidPortNumber, say("platform", "Путь %1 не может быть портом: такого пути нет в системе.").arg(path));
    default:
        return Error(errc::PortOpenFailed, say("platform", "Не удается открыть порт %1: %2").arg(path).arg(std::strerror(access.missing)));
    }
}

PortRefusal refusalOf(const DeviceAccess& access)
{
    // Denied is checked before openError. A device that does not exist falls through to the
    // switch, and with openError 0 it comes out as Busy.
    if (access.exists && !access.readWrite)
        return PortRefusal::Denied;
    switch (access.openError) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOENT: return PortRefusal::Gone;
    default: return PortRefusal::Busy;
    }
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
                     say("platform", "Нет доступа к порту %1: работать с ним могут только участники группы %2.\n"
                         "Добавьте пользователя в эту группу командой\n    sudo usermod -aG %2 %3\n"
                         "и войдите в систему заново (выйдите из сеанса или перезагрузите компьютер): "
                         "новая группа действует только после нового входа.\n(%4)")
                         .arg(path)
                         .arg(group)
                         .arg(user)
                         .arg(detail));
    }
    if (refusal == PortRefusal::Gone)
        return Error(errc::InvalidPortNumber,
                     say("platform", "Устройство %1 не найдено: имя порта есть в системе, но устройства за ним нет "
                         "(адаптер отключён, такого порта нет на этом компьютере или программа на другом конце "
                         "закрылась). Подключите устройство или выберите другой порт из списка.")
                         .arg(path));
    // Busy is the result for every other refusal, with the system's own wording appended.
    return Error(errc::PortAlreadyOpen,
                 say("platform", "Порт %1 занят другой программой.\nЗакройте программу, которая работает с этим "
                     "портом (терминал, другой конфигуратор или загрузчик), и соединитесь снова.\n(%2)")
                     .arg(path)
                     .arg(detail));
}

}  // namespace platform

#include "platform/session_log.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/error.h"
#include "platform/say.h"

namespace platform {
namespace {

std::ofstream openForAppending(const std::string& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file)
        throw Error(errc::PathNotFound,
                    say("platform", "Нельзя открыть журнал обмена %1: %2").arg(path).arg(std::strerror(errno)));
    return file;
}

std::tm localNow(std::chrono::system_clock::time_point now)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

SessionLog::SessionLog(SerialPort& port, const std::string& path, const std::string& program)
    : file_(openForAppending(path)), logged_(port, file_, localTimeOfDay)
{
    std::tm local = localNow(std::chrono::system_clock::now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    file_ << "# " << program << " session log, " << stamp << '\n';
    file_.flush();
}

std::chrono::milliseconds localTimeOfDay()
{
    auto now = std::chrono::system_clock::now();
    std::tm local = localNow(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return std::chrono::milliseconds(((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

}  // namespace platform

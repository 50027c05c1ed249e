/*
 * Opens the session log file and writes its header. The CappedLogFile is the buffer under stream_,
 * and stream_ feeds the logged port. localTimeOfDay gives the time stamps of the entries.
 */
#include "platform/session_log.h"

#include <ctime>

#include "platform/error.h"
#include "platform/private_files.h"
#include "platform/say.h"

namespace platform {
namespace {

int openLog(const std::string& path)
{
    try {
        // The error keeps its number, but its description, which already names the file, is
        // wrapped in the program's own sentence.
        return openPrivateForAppending(path);
    } catch (const Error& e) {
        // The description names the file.
        throw Error(e.number(), say("platform", "Нельзя открыть журнал обмена: %1").arg(e.description()));
    }
}

std::tm localNow(std::chrono::system_clock::time_point now)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

SessionLog::SessionLog(SerialPort& port, const std::string& path, const std::string& program, std::uintmax_t cap)
    : file_(openLog(path), path, cap,
            [cap] {
                // The cut line is built only when the cap is reached, so its time is the moment of
                // the cut.
                return timeOfDayText(localTimeOfDay()) + " ## log cut: this session's log reached " +
                       std::to_string(cap) + " bytes; nothing more is written\n";
            }),
      stream_(&file_), logged_(port, stream_, localTimeOfDay)
{
    std::tm local = localNow(std::chrono::system_clock::now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    stream_ << "# " << program << " session log, " << stamp << '\n';
    // Flushed so the header reaches the file at once, before any traffic is logged.
    stream_.flush();
}

std::chrono::milliseconds localTimeOfDay()
{
    auto now = std::chrono::system_clock::now();
    std::tm local = localNow(now);
    // The broken-down time holds whole seconds, so the milliseconds come from the epoch count.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // Example: 13:05:07.250 gives ((13·60+5)·60+7)·1000+250 = 47107250.
    return std::chrono::milliseconds(((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

}  // namespace platform

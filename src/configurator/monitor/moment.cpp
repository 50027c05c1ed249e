/*
 * Keeps a session clock by pairing the computer's local date and time with the event loop's time
 * at begin(). Elapsed loop milliseconds are then added to give the local time of any later loop
 * moment. Local fields are counted on the plain calendar as if they were UTC, so no time zone or
 * daylight-saving shift enters. The formatters turn that count back into fields.
 */
#include "configurator/monitor/moment.h"

#include <chrono>
#include <cstdio>

namespace configurator::monitor {

namespace {

using namespace std::chrono;

long long millisOf(const platform::LocalDateTime& t)
{
    // year_month_day converts to days since 1970-01-01; adding the time of day gives milliseconds,
    // so 1970-01-02 00:00:01 gives 86401000.
    const sys_days day = year_month_day{year{t.year}, month{unsigned(t.month)}, std::chrono::day{unsigned(t.day)}};
    const auto time = day + hours{t.hour} + minutes{t.minute} + seconds{t.second};
    return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

void SessionClock::begin(const platform::LocalDateTime& wall, platform::EventLoop::Millis loop)
{
    begun_ = true;
    wallAtBegin_ = millisOf(wall);
    loopAtBegin_ = loop;
}

long long SessionClock::localMillis(platform::EventLoop::Millis loop) const
{
    // Before begin() both starting values are zero, so the loop time itself is read as
    // milliseconds since 1970.
    return wallAtBegin_ + (loop - loopAtBegin_).count();
}

platform::LocalDateTime SessionClock::wallTime(platform::EventLoop::Millis loop) const
{
    const sys_time<milliseconds> t{milliseconds{localMillis(loop)}};
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    // Flooring to whole days and seconds keeps a moment before 1970 on the earlier day and second,
    // matching the millisecond part in isoTime.
    const hh_mm_ss time{floor<seconds>(t - day)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(time.hours().count()),
            int(time.minutes().count()), int(time.seconds().count())};
}

std::string SessionClock::isoTime(platform::EventLoop::Millis loop) const
{
    const platform::LocalDateTime t = wallTime(loop);
    // Adding 1000 before the second modulo keeps the milliseconds in 0 to 999 when the count is
    // negative: a remainder of -250 becomes 750.
    const long long ms = ((localMillis(loop) % 1000) + 1000) % 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03lld", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, ms);
    return text;
}

std::string SessionClock::dateTime(platform::EventLoop::Millis loop) const
{
    const platform::LocalDateTime t = wallTime(loop);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return text;
}

std::string SessionClock::timeOfDay(platform::EventLoop::Millis loop) const
{
    const platform::LocalDateTime t = wallTime(loop);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

}  // namespace configurator::monitor

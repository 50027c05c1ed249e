#include "configurator/link/port_status.h"

#include "platform/say.h"

namespace devlink {
namespace {

constexpr const char* Line = "Label_port_state";
constexpr const char* Counter = "Timer_wait";
constexpr int Second = 1000;

}  // namespace

PortStatusLine::PortStatusLine(editor::MainWindow& window)
    : w_(window), languageFollowed_(platform::sayingChanged().subscribe([this] { sayAgain(); }))
{
    w_.timer(Counter).onTick = [this] { tick(); };
}

std::string PortStatusLine::waitingText(const std::string& port, int seconds)
{
    return platform::say("configurator", "Ожидание ответа прибора на %1… %2 с").arg(port).arg(seconds);
}

void PortStatusLine::waiting(const std::string& port)
{
    port_ = port;
    seconds_ = 0;
    say_ = [this] { return waitingText(port_, seconds_); };
    sayAgain();
    w_.timer(Counter).setInterval(Second);
}

void PortStatusLine::tick()
{
    ++seconds_;
    sayAgain();
}

void PortStatusLine::answered(const std::string& port)
{
    show([port] { return platform::say("configurator", "Прибор на связи: %1").arg(port).str(); });
}

void PortStatusLine::show(std::function<std::string()> say)
{
    w_.timer(Counter).setInterval(0);
    say_ = std::move(say);
    sayAgain();
}

void PortStatusLine::clear()
{
    show([] { return std::string(); });
}

void PortStatusLine::sayAgain()
{
    if (say_)
        w_.label(Line).setCaption(say_());
}

}  // namespace devlink

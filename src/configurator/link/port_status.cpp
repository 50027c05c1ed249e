#include "configurator/link/port_status.h"

#include "platform/say.h"

namespace devlink {
namespace {

constexpr const char* Line = "Label_port_state";
constexpr const char* Counter = "Timer_wait";
constexpr int Second = 1000;

}  // namespace

PortStatusLine::PortStatusLine(editor::MainWindow& window) : w_(window)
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
    w_.label(Line).setCaption(waitingText(port_, seconds_));
    w_.timer(Counter).setInterval(Second);
}

void PortStatusLine::tick()
{
    ++seconds_;
    w_.label(Line).setCaption(waitingText(port_, seconds_));
}

void PortStatusLine::answered(const std::string& port)
{
    show(platform::say("configurator", "Прибор на связи: %1").arg(port));
}

void PortStatusLine::show(const std::string& text)
{
    w_.timer(Counter).setInterval(0);
    w_.label(Line).setCaption(text);
}

}  // namespace devlink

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
    skipped_.clear();
    showState(waitingText(port_, seconds_));
    w_.timer(Counter).setInterval(Second);
}

void PortStatusLine::tick()
{
    ++seconds_;
    showState(waitingText(port_, seconds_));
}

void PortStatusLine::answered(const std::string& port)
{
    w_.timer(Counter).setInterval(0);
    showState(platform::say("configurator", "Прибор на связи: %1").arg(port));
}

void PortStatusLine::show(const std::string& text)
{
    w_.timer(Counter).setInterval(0);
    skipped_.clear();
    showState(text);
}

void PortStatusLine::skipped(int count, const std::string& lastFrame)
{
    skipped_ = platform::say("configurator", "пропущено повреждённых кадров: %1 (последний — %2)")
                   .arg(count)
                   .arg(lastFrame);
    showState(state_);
}

void PortStatusLine::showState(const std::string& state)
{
    state_ = state;
    w_.label(Line).setCaption(skipped_.empty() || state_.empty() ? state_ + skipped_ : state_ + "; " + skipped_);
}

}  // namespace devlink

/*
 * Builds the status line from two lambdas, one for the link's state and one for the skipped
 * frames. sayAgain rebuilds the caption of Label_port_state from both on every change, on each
 * Timer_wait tick and on each language change.
 */
#include "configurator/link/port_status.h"

#include "platform/say.h"

namespace configurator::link {
namespace {

constexpr const char* Line = "Label_port_state";
constexpr const char* Counter = "Timer_wait";
constexpr int Second = 1000;

}  // namespace

PortStatusLine::PortStatusLine(editor::MainWindow& window)
    : w_(window), languageFollowed_(platform::sayingChanged().subscribe([this] { sayAgain(); }))
{
    w_.timer(Counter).onTick.listen([this] { tick(); });
}

std::string PortStatusLine::waitingText(const std::string& port, int seconds)
{
    return platform::say("configurator", "Ожидание ответа прибора на %1… %2 с").arg(port).arg(seconds);
}

void PortStatusLine::waiting(const std::string& port)
{
    port_ = port;
    seconds_ = 0;
    skipped_ = nullptr;
    // The lambda reads port_ and seconds_ when it is called, so each tick's sayAgain shows the new
    // count.
    say_ = [this] { return waitingText(port_, seconds_); };
    sayAgain();
    // An interval of 1000 ms starts the count; the other states set 0 to stop it.
    w_.timer(Counter).setInterval(Second);
}

void PortStatusLine::tick()
{
    ++seconds_;
    sayAgain();
}

void PortStatusLine::answered(const std::string& port)
{
    // Frames skipped so far stay told behind it.
    w_.timer(Counter).setInterval(0);
    say_ = [port] { return platform::say("configurator", "Прибор на связи: %1").arg(port).str(); };
    sayAgain();
}

void PortStatusLine::show(std::function<std::string()> say)
{
    w_.timer(Counter).setInterval(0);
    skipped_ = nullptr;
    say_ = std::move(say);
    sayAgain();
}

void PortStatusLine::clear()
{
    show([] { return std::string(); });
}

void PortStatusLine::skipped(int count, const std::string& lastFrame)
{
    skipped_ = [count, lastFrame] {
        return platform::say("configurator", "пропущено повреждённых кадров: %1 (последний — %2)")
            .arg(count)
            .arg(lastFrame)
            .str();
    };
    sayAgain();
}

void PortStatusLine::sayAgain()
{
    const std::string state = say_ ? say_() : std::string();
    const std::string skipped = skipped_ ? skipped_() : std::string();
    // The two parts are joined by "; " only when both have text: state "A" with no skips gives
    // "A", and state "A" with skips "B" gives "A; B".
    w_.label(Line).setCaption(skipped.empty() || state.empty() ? state + skipped : state + "; " + skipped);
}

}  // namespace configurator::link

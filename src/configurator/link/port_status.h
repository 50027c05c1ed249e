#pragma once
#include <functional>
#include <string>

#include "configurator/editor/main_window.h"
#include "platform/signal.h"

namespace configurator::link {

// The status line under the tabs, `Label_port_state`: what the link is
// doing, in a line of its own beside the designed controls. While the
// program waits for the panel's first answer it counts the seconds, so
// that a wrong port is recognised long before the help window comes. What
// it says is said anew, in the new language, as soon as the program's
// language changes.
class PortStatusLine {
public:
    // Hooks `Timer_wait`, which counts the seconds of waiting.
    explicit PortStatusLine(editor::MainWindow& window);

    // "Ожидание ответа прибора на /dev/ttyS0… 7 с", counting from 0.
    void waiting(const std::string& port);
    // "Прибор на связи: /dev/ttyS0"; the count stops.
    void answered(const std::string& port);
    // Any other state, as `say` says it now and whenever the language
    // changes; the count stops.
    void show(std::function<std::string()> say);
    // Says nothing; the count stops.
    void clear();
    // Frames passed over as damaged: their count and which kind the last
    // one was, after the state ("Прибор на связи: COM1; пропущено
    // повреждённых кадров: 2 (последний — время устройства)"), until the
    // link is waited for again or another state is shown.
    void skipped(int count, const std::string& lastFrame);

    static std::string waitingText(const std::string& port, int seconds);

private:
    void tick();
    void sayAgain();

    editor::MainWindow& w_;
    std::string port_;
    int seconds_ = 0;
    std::function<std::string()> say_;
    std::function<std::string()> skipped_;
    platform::Subscription languageFollowed_;
};

}  // namespace configurator::link

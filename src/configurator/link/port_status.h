#pragma once
#include <string>

#include "configurator/editor/main_window.h"

namespace devlink {

// The status line under the tabs, `Label_port_state`: what the link is
// doing, in a line of its own beside the designed controls. While the
// program waits for the panel's first answer it counts the seconds, so
// that a wrong port is recognised long before the help window comes.
class PortStatusLine {
public:
    // Hooks `Timer_wait`, which counts the seconds of waiting.
    explicit PortStatusLine(editor::MainWindow& window);

    // "Ожидание ответа прибора на /dev/ttyS0… 7 с", counting from 0.
    void waiting(const std::string& port);
    // "Прибор на связи: /dev/ttyS0"; the count stops.
    void answered(const std::string& port);
    // Any other state, said as it is; the count stops.
    void show(const std::string& text);
    // Frames passed over as damaged: their count and which kind the last
    // one was, after the state ("Прибор на связи: COM1; пропущено
    // повреждённых кадров: 2 (последний — время устройства)"), until the
    // link is waited for again or another state is shown.
    void skipped(int count, const std::string& lastFrame);

    static std::string waitingText(const std::string& port, int seconds);

private:
    void tick();
    // Shows the state, the count of skipped frames after it.
    void showState(const std::string& state);

    editor::MainWindow& w_;
    std::string state_;
    std::string skipped_;
    std::string port_;
    int seconds_ = 0;
};

}  // namespace devlink

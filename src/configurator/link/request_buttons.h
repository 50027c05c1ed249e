#pragma once
#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "configurator/link/session.h"
#include "link/line.h"

namespace configurator::link {

// What a write request does to the window before the write is queued: the
// low-battery threshold never goes out above the supply threshold.
void clampLowBatteryBeforeWrite(editor::MainWindow& w);

// The request buttons ("Считать настройки", "Записать настройки",
// "Установить время") and the timers that end their waits. A request empties
// what its answer will fill, locks the working controls and is queued in the
// panel protocol for the next whole status frame; the answer, or the
// time-out, unlocks them. The help window comes up when no cable answer
// came in time.
class RequestButtons {
public:
    // Hooks the three buttons, Timer_time_out, Timer_help and the help
    // window's close button. Asks `events` before a read or a write the
    // user asks for.
    RequestButtons(editor::MainWindow& window, Session& session, editor::Events& events, const devlink::Line& line);

    void readRequest(editor::ReadCause cause = editor::ReadCause::User);
    // Who asked for the read under way.
    editor::ReadCause readCause() const { return readCause_; }
    // Refused with a message, and nothing locked or sent, while the window
    // holds no whole configuration.
    void writeRequest();
    static const char* const IncompleteConfiguration;
    void setClockRequest();
    void timeOutExpired();
    void helpExpired();
    // The request has ended without its answer: the working controls are
    // unlocked, those that need the panel only while it answers.
    void unlock();

private:
    editor::MainWindow& w_;
    Session& session_;
    editor::Events& events_;
    devlink::Line line_;
    editor::ReadCause readCause_ = editor::ReadCause::User;
};

}  // namespace configurator::link

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "configurator/editor/events.h"
#include "configurator/editor/main_window.h"
#include "platform/signal.h"

namespace configurator::app {

class ChangeMarks;
class SafetyNet;

// Settings in the window that a write would still bring to the panel (the
// marked ones) are not replaced without asking: before a read the user
// asked for, the user chooses between reading and keeping the window as it
// is, and a read that goes ahead keeps the window's settings as an unsent
// copy first; a configuration file or the factory values ask before they
// replace them too (the commands ask, told what would be lost).
class UnwrittenEdits {
public:
    UnwrittenEdits(editor::MainWindow& w, editor::Events& events, ChangeMarks& marks, SafetyNet& net);

    // A batch run replaces the window's settings as its request says.
    bool askBeforeReplacing = true;

    // What replacing the window's settings now would lose, in the program's
    // language; empty when a write would change nothing in the panel.
    std::string lostByReplacing() const;

private:
    void beforeUserRead(editor::Go& go);

    editor::MainWindow& w_;
    ChangeMarks& marks_;
    SafetyNet& net_;
    std::vector<platform::Subscription> followed_;
};

}  // namespace configurator::app

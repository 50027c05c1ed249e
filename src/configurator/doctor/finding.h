#pragma once
#include <string>
#include <vector>

// What the connection doctor found on one port: the cause that keeps the
// port from leading to a panel (or that a panel answered), the facts that
// show it and what to do about it, in the program's language.
namespace configurator::doctor {

enum class Cause {
    Panel,       // a panel answered: all is well
    Missing,     // the device does not exist
    Denied,      // this user may not open it
    Held,        // another process holds it open
    OpenFailed,  // it cannot be opened for another reason
    Modem,       // a GSM modem answers
    BootLoader,  // the panel's boot loader answers
    Garbage,     // bytes come that make no frame
    Silent,      // nothing comes at all
};

// The exit status of `panelsetup --doctor` that names the cause; 0 only
// for a panel.
int exitStatusOf(Cause cause);

struct Finding {
    Cause cause = Cause::Silent;
    std::string port;
    std::string what;                // one sentence: what was found
    std::vector<std::string> facts;  // what shows it
    std::vector<std::string> remedies;  // what to do, each a sentence or a command
};

}  // namespace configurator::doctor

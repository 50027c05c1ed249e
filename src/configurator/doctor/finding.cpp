/*
 * Maps each cause to the exit status of `panelsetup --doctor`: 0 for a panel, then 30 to 37 in the
 * enum's order. A value outside the enum gets 37, the status of Silent.
 */
#include "configurator/doctor/finding.h"

namespace configurator::doctor {

int exitStatusOf(Cause cause)
{
    switch (cause) {
    case Cause::Panel: return 0;
    case Cause::Missing: return 30;
    case Cause::Denied: return 31;
    case Cause::Held: return 32;
    case Cause::OpenFailed: return 33;
    case Cause::Modem: return 34;
    case Cause::BootLoader: return 35;
    case Cause::Garbage: return 36;
    case Cause::Silent: return 37;
    }
    return 37;
}

}  // namespace configurator::doctor

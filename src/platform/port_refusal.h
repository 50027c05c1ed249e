#pragma once
#include <string>

#include "platform/error.h"

namespace platform {

// What the system tells about a serial device this program could not open.
struct DeviceAccess {
    bool exists = false;
    bool readWrite = false;  // this user may open it for reading and writing
    std::string group;       // the group that owns the device ("dialout")
    std::string user;        // this user's login name
    int missing = 0;         // why it does not exist: the errno of looking it up (ENOENT, ELOOP, ...)
    // What a trial opening of an existing device met: 0 when it opened,
    // else its errno (EBUSY held by another program, EIO or ENXIO no
    // device behind the name any more).
    int openError = 0;
};
// Looks the device up; with `tryOpening` an existing device this user may
// open is also opened for a moment (without becoming the controlling
// terminal, without waiting for a carrier) to learn why the toolkit could not.
DeviceAccess probeDeviceAccess(const std::string& path, bool tryOpening = false);

// The error for a port path that names no device: one that is not there
// (a USB adapter not plugged in, a mistyped path), a symbolic link that
// leads in a circle, or a path the system cannot follow otherwise.
Error missingDeviceError(const std::string& path, const DeviceAccess& access);

// Why an opening failed when the system named no other cause: a device this
// user may not open is denied; a name with no device behind it (a serial
// port name without its hardware, an adapter gone while its name stays, a
// pseudo-terminal not yet handed out) is not found; one that it may open
// is held by another program.
enum class PortRefusal { Denied, Gone, Busy };
PortRefusal refusalOf(const DeviceAccess& access);

// The error the user is shown for a refused opening: what happened and
// what to do about it. `detail` is the system's own wording.
Error portRefusedError(PortRefusal refusal, const std::string& path, const DeviceAccess& access,
                       const std::string& detail);

}  // namespace platform

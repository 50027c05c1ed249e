#pragma once
#include <string>
#include <vector>

#include "image/received_dump.h"
#include "image/setting_values.h"

// The bytes of a received configuration image into setting values.
namespace image {

// Every setting the image holds, as a read assigns them: in the read order
// (decodeOrder), each as its control shows it. A byte that a setting keeps
// no value for (a short siren signal other than 1 to 3) gives no
// assignment; an owner's number is first emptied and then, for a voice or
// data record, given its number; an output's power-up switch is taken only
// while its control is enabled, since an output mode without a power-up
// state has cleared and disabled it.
std::vector<Assignment> decodeSettings(const ReceivedDump& dump);

// The device information block of a dump: the serial number and the
// password for the web server, all their characters as they are.
struct DeviceInfo {
    std::string serial, password;
};
DeviceInfo deviceInfo(const ReceivedDump& dump);

}  // namespace image

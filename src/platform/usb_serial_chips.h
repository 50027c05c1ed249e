#pragma once
#include <string>

#include "platform/port_system.h"

namespace platform {

// The serial chip a USB adapter is built on, known by its vendor and
// product IDs ("FTDI FT232R", "CH340", "PL2303", "CP210x"); empty for a
// device that is not a known serial adapter.
std::string serialChipOf(const UsbDevice& device);

// How the system names a USB device to the user: its maker and product
// as it tells them, its chip and its IDs ("QinHeng Electronics USB Serial,
// CH340, 1a86:7523").
std::string usbDeviceText(const UsbDevice& device);

}  // namespace platform

/*
 * Names the USB serial chip of a device from its vendor and product ids, and builds the line that
 * describes a USB device. Each id is compared as written against the table's lower-case hex text.
 */
#include "platform/usb_serial_chips.h"

#include <array>

namespace platform {
namespace {

struct Chip {
    const char* vendorId;
    // A vendor-wide entry must follow that vendor's exact entries, because the first match wins.
    const char* productId;  // empty: every product of the vendor
    const char* name;
};

// The adapters a programming cable is commonly built on.
constexpr std::array<Chip, 19> Chips{{
    {"0403", "6001", "FTDI FT232R"},
    {"0403", "6010", "FTDI FT2232"},
    {"0403", "6011", "FTDI FT4232"},
    {"0403", "6014", "FTDI FT232H"},
    {"0403", "6015", "FTDI FT-X"},
    {"0403", "", "FTDI"},
    {"1a86", "7523", "CH340"},
    {"1a86", "5523", "CH341"},
    {"1a86", "7522", "CH340K"},
    {"1a86", "55d4", "CH9102"},
    {"1a86", "", "CH34x"},
    {"067b", "2303", "PL2303"},
    {"067b", "23a3", "PL2303GC"},
    {"067b", "23c3", "PL2303GT"},
    {"067b", "23d3", "PL2303GE"},
    {"067b", "", "PL2303"},
    {"10c4", "ea60", "CP210x (CP2102/CP2104)"},
    {"10c4", "ea70", "CP2105"},
    {"10c4", "ea71", "CP2108"},
}};

}  // namespace

std::string serialChipOf(const UsbDevice& device)
{
    // Example: 0403:6001 gives "FTDI FT232R" and 0403:6020 gives "FTDI". The vendor 10c4 has no
    // vendor-wide entry, so 10c4:ea61 gives nothing.
    for (const Chip& chip : Chips) {
        if (device.vendorId != chip.vendorId)
            continue;
        // An empty product id matches any product of the vendor.
        if (*chip.productId == '\0' || device.productId == chip.productId)
            return chip.name;
    }
    return {};
}

std::string usbDeviceText(const UsbDevice& device)
{
    // Separators go in only after something is already written. Maker "FTDI", product "FT232R USB
    // UART" and ids 0403:6001 give "FTDI FT232R USB UART, FTDI FT232R, 0403:6001". With no maker
    // or product, 1a86:7523 gives "CH340, 1a86:7523".
    std::string text = device.maker;
    if (!device.product.empty())
        text += (text.empty() ? "" : " ") + device.product;
    const std::string chip = serialChipOf(device);
    if (!chip.empty())
        text += (text.empty() ? "" : ", ") + chip;
    text += (text.empty() ? "" : ", ") + device.vendorId + ":" + device.productId;
    return text;
}

}  // namespace platform

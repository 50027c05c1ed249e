/*
 * Parses port settings such as "9600,n,8,1" into a PortSettings. Anything else is refused with an
 * InvalidPropertyValue error that quotes the text and gives the reason. bitsPerByte works out how
 * many bits one byte takes on the line.
 */
#include "platform/port_settings.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "platform/error.h"
#include "platform/say.h"

namespace platform {
namespace {

// getline drops an empty last field, so a trailing comma adds it back. "9600,n,8," gives four
// parts and then fails on the stop bits rather than on the count, while "" gives zero parts.
std::vector<std::string> splitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        parts.push_back(part);
    if (!text.empty() && text.back() == ',')
        parts.emplace_back();
    return parts;
}

bool allDigits(const std::string& s)
{
    // At most seven digits keeps stoi within int, so the speed is capped at 9,999,999. Signs and
    // spaces are refused.
    if (s.empty() || s.size() > 7)
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

[[noreturn]] void refuse(const std::string& text, const std::string& why)
{
    throw Error(errc::InvalidPropertyValue,
                say("platform", "Неверные параметры порта \"%1\": %2 (нужны скорость, четность, биты данных и "
                                "стоповые биты, например 9600,n,8,1)")
                    .arg(text)
                    .arg(why));
}

}  // namespace

PortSettings PortSettings::parse(const std::string& text)
{
    auto parts = splitCommas(text);
    if (parts.size() != 4)
        refuse(text, say("platform", "нужны четыре значения через запятую"));
    PortSettings s;
    if (!allDigits(parts[0]) || std::stoi(parts[0]) <= 0)
        refuse(text, say("platform", "скорость не целое положительное число"));
    s.baud = std::stoi(parts[0]);
    // Parity must be exactly one letter, matched case-insensitively and stored in lower case.
    if (parts[1].size() != 1 || std::string("neoms").find(static_cast<char>(
                                    std::tolower(static_cast<unsigned char>(parts[1][0])))) == std::string::npos)
        refuse(text, say("platform", "четность не одна из n, e, o, m, s"));
    s.parity = static_cast<char>(std::tolower(static_cast<unsigned char>(parts[1][0])));
    if (!allDigits(parts[2]) || std::stoi(parts[2]) < 5 || std::stoi(parts[2]) > 8)
        refuse(text, say("platform", "битов данных не от 5 до 8"));
    s.dataBits = std::stoi(parts[2]);
    // Stop bits must match these exact strings, so "1.0" or " 1" is refused.
    if (parts[3] == "1")
        s.stopBits = 1;
    else if (parts[3] == "1.5")
        s.stopBits = 1.5;
    else if (parts[3] == "2")
        s.stopBits = 2;
    else
        refuse(text, say("platform", "стоповых битов не 1, 1.5 или 2"));
    return s;
}

int PortSettings::bitsPerByte() const
{
    // One start bit, the data bits, and a parity bit unless the parity is 'n'. Then 1.5 stop bits
    // count as one: 9600,n,8,1 gives 10 bits and 9600,e,8,2 gives 12.
    int bits = 1 + dataBits + (parity == 'n' ? 0 : 1);
    return bits + (stopBits >= 2 ? 2 : 1);
}

}  // namespace platform

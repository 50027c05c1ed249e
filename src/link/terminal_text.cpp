#include "link/terminal_text.h"

#include "platform/cp1251.h"
#include "platform/utf8.h"

namespace devlink {

namespace {

bool isText(std::uint8_t b)
{
    // Below the space only the tab is text; DEL, the code page's undefined
    // 0x98 and the invisible soft hyphen 0xAD show nothing either.
    return (b >= 0x20 || b == '\t') && b != 0x7F && b != 0x98 && b != 0xAD;
}

}  // namespace

std::string terminalText(const platform::Bytes& bytes)
{
    std::string shown;
    std::string run;  // text bytes not yet converted
    auto flush = [&] {
        shown += platform::cp1251::toUtf8(run);
        run.clear();
    };
    for (std::uint8_t b : bytes) {
        if (isText(b)) {
            run += static_cast<char>(b);
            continue;
        }
        flush();
        if (b == '\n')
            shown += "\r\n";
        else if (b != '\r')
            shown += NoTextByte;
    }
    flush();
    return shown;
}

std::string withSecretMasked(const std::string& text, const std::string& secret)
{
    const std::string shown = secret.substr(0, secret.find('\0'));
    if (shown.empty())
        return text;
    const std::string stars(platform::utf8::length(shown), '*');
    std::string masked = text;
    for (auto at = masked.find(shown); at != std::string::npos; at = masked.find(shown, at + stars.size()))
        masked.replace(at, shown.size(), stars);
    return masked;
}

}  // namespace devlink

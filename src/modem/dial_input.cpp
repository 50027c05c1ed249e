/*
 * Checks user input before it is placed into modem commands. A refused input yields a message from
 * platform::say; an accepted one yields nullopt.
 */
#include "modem/dial_input.h"

#include "platform/say.h"

namespace modem {

std::optional<std::string> dialNumberProblem(const std::string& number)
{
    // One leading '+' is skipped. Requiring size > first then refuses both an empty number and a
    // lone "+".
    std::size_t first = !number.empty() && number[0] == '+' ? 1 : 0;
    bool valid = number.size() > first;
    for (std::size_t i = first; i < number.size() && valid; ++i) {
        char c = number[i];
        // The loop stops at the first character outside 0-9, '*' and '#'; for example, "+38 067"
        // fails at the space.
        valid = (c >= '0' && c <= '9') || c == '*' || c == '#';
    }
    if (valid)
        return std::nullopt;
    return platform::say("modem", "Введите номер телефона GSM-сигнализации: только цифры (допустимы * и #), в "
                                  "начале можно +, например +380671234567.")
        .str();
}

std::optional<std::string> smsTextProblem(const std::string& text)
{
    // Only the bytes 0x1A and 0x1B are looked for; CR, LF and every other byte pass.
    if (text.find('\x1A') == std::string::npos && text.find('\x1B') == std::string::npos)
        return std::nullopt;
    return platform::say("modem", "Текст СМС не должен содержать символы Ctrl-Z и Esc: они обрывают сообщение. "
                                  "Исправьте текст СМС.")
        .str();
}

}  // namespace modem

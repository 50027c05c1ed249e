#pragma once
#include <optional>
#include <string>

// What the user enters for the modem: the panel's number and an SMS text.
// Both go into modem commands as they are, so anything that would end a
// command early and start another is refused before anything is sent.
namespace modem {

// A number to dial or to text: an optional leading "+", then at least one
// of the characters of a dial string (digits, "*", "#"). The message to show
// when the number is not one, or nothing when it is.
std::optional<std::string> dialNumberProblem(const std::string& number);

// An SMS text may hold anything but Ctrl-Z and ESC, which would end or
// cancel the message at that point. The message to show, or nothing.
std::optional<std::string> smsTextProblem(const std::string& text);

}  // namespace modem

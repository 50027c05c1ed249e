#pragma once
#include <string>

#include "platform/bytes.h"

namespace devlink {

// Shown in place of a received byte that is no text (a control byte of the
// panel's frames, say), so that it is seen as one byte and not as an empty box.
inline constexpr const char* NoTextByte = "·";

// Received bytes as the terminal view shows them: Windows-1251 text as it
// is, a line break for LF, nothing for CR (the modem ends its lines with
// CR LF, and echoes a command with its CR), and NoTextByte for every other
// byte that is no text.
std::string terminalText(const platform::Bytes& bytes);

// The text with every whole occurrence of a secret the panel sends (its web
// password) put as stars, one a character. The secret as read ends where
// its unused bytes (NUL) begin; a secret of no characters masks nothing.
std::string withSecretMasked(const std::string& text, const std::string& secret);

}  // namespace devlink

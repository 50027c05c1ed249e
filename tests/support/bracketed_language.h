#pragma once
#include <string>
#include <string_view>

#include "platform/say.h"
#include "platform/translation.h"

namespace support {

// Another language for as long as it lives: every sentence and every
// window text in brackets, so that a text said before it stands out.
struct BracketedLanguage : platform::Translation {
    BracketedLanguage() { platform::sayThrough(*this); }
    ~BracketedLanguage() override { platform::sayInRussian(); }
    std::string shown(std::string_view, const std::string& russian) const override { return "[" + russian + "]"; }
};

}  // namespace support

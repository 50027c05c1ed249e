#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the user reads in place of one of the programs' own Russian texts.
// `context` names where the text stands (a window's name); a text the
// translation does not know is shown as it stands, so the user's own
// texts and the panel's pass through unchanged.
class Translation {
public:
    virtual ~Translation() = default;
    virtual std::string shown(std::string_view context, const std::string& russian) const = 0;
};

// The programs' texts as they are written: Russian.
class RussianTexts : public Translation {
public:
    std::string shown(std::string_view, const std::string& russian) const override { return russian; }
};

// The texts of one context that a translation is to cover, each once, in
// the order they were met.
struct TextsToTranslate {
    std::string context;
    std::vector<std::string> texts;

    // Adds a text not yet listed.
    void add(const std::string& text);
};

}  // namespace platform

#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/signal.h"
#include "platform/translation.h"

// The programs' own sentences at run time: messages, status lines, the
// lines a run without a window prints. Each is written once, in Russian,
// where it is said:
//
//     platform::say("link", "Порт %1 закрыт").arg(port)
//
// and reaches the user in the language the program speaks. %1 … %99 stand
// for what changes; a translation may put them in another order. The first
// argument, the area, is the part of the system that says the sentence
// (its folder under src/, "program" for the programs' start); the
// translations of an area are kept in translations/phrases/AREA_LANG.ts,
// gathered from the sources by Qt's lupdate (cmake --build build --target
// update_phrases), which finds every say() and phrase() whose two
// arguments are written out as literals.
namespace platform {

// A sentence kept in a table to be said later; it is translated when said.
struct Phrase {
    const char* area;
    const char* russian;
};
constexpr Phrase phrase(const char* area, const char* russian) { return {area, russian}; }

// A sentence in the user's language, its places filled in the order the
// values are given: the first .arg() fills the lowest-numbered place, the
// next one the next, as a translation may have moved them.
class Said {
public:
    explicit Said(std::string pattern) : pattern_(std::move(pattern)) {}

    Said& arg(std::string_view value) &;
    Said&& arg(std::string_view value) &&;
    Said& arg(const std::string& value) & { return arg(std::string_view(value)); }
    Said&& arg(const std::string& value) && { return std::move(arg(std::string_view(value))); }
    Said& arg(const char* value) & { return arg(std::string_view(value)); }
    Said&& arg(const char* value) && { return std::move(arg(std::string_view(value))); }
    template <std::integral Number>
        requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
    Said& arg(Number value) &
    {
        return arg(std::string_view(std::to_string(value)));
    }
    template <std::integral Number>
        requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
    Said&& arg(Number value) &&
    {
        return std::move(arg(std::string_view(std::to_string(value))));
    }

    // The sentence with its places filled; a place no value was given for
    // stays as it is written.
    std::string str() const;
    operator std::string() const { return str(); }

private:
    std::string pattern_;
    std::vector<std::string> values_;
};

Said say(const char* area, const char* russian);
Said say(const Phrase& phrase);

inline std::string operator+(const Said& said, const std::string& more) { return said.str() + more; }
inline std::string operator+(const std::string& before, const Said& said) { return before + said.str(); }
inline std::string operator+(const Said& said, const char* more) { return said.str() + more; }
inline std::string operator+(const char* before, const Said& said) { return before + said.str(); }

// A text of a window's table (a control's caption, a list entry) as the
// user reads it, for a sentence that names a control: `window` is the
// window's name ("Form1"). The window's own texts are translated where
// they are shown; this is for a caption quoted in a message.
std::string shownInWindow(std::string_view window, const std::string& russian);

// The translation the sentences are said through from now on; Russian
// (the sentences as written) until a program chooses another. The
// translation must outlive its use.
void sayThrough(const Translation& translation);
// Back to the sentences as they are written.
void sayInRussian();
// Told after each change of the translation: a text said before that
// still shows (a list entry, a tooltip) can be said again.
Signal<>& sayingChanged();

}  // namespace platform

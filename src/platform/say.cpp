/*
 * Fills in the places of a sentence, and chooses the translation that sentences are said through.
 * One file-wide pointer decides what say and shownInWindow return: sayThrough sets it and
 * sayInRussian clears it, and each of them then notifies sayingChanged. Said::str gathers the
 * distinct place numbers, sorts them and pairs them with the values in the order given. It then
 * copies the pattern in a single pass, putting a value in each place that got one.
 */
#include "platform/say.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

const Translation* current = nullptr;

// The place number written at `at` ("%12" is 12), 0 when there is none.
int placeAt(const std::string& text, std::size_t at, std::size_t& length)
{
    // Only one or two digits after '%' are read, so "%123" is place 12 with length 3. A '%' at the
    // very end, or "%0", is no place.
    length = 0;
    if (at + 1 >= text.size() || text[at] != '%')
        return 0;
    int number = 0;
    std::size_t end = at + 1;
    while (end < text.size() && end < at + 3 && text[end] >= '0' && text[end] <= '9') {
        number = number * 10 + (text[end] - '0');
        ++end;
    }
    if (number == 0)
        return 0;
    length = end - at;
    return number;
}

}  // namespace

Said& Said::arg(std::string_view value) &
{
    values_.emplace_back(value);
    return *this;
}

Said&& Said::arg(std::string_view value) &&
{
    values_.emplace_back(value);
    return std::move(*this);
}

std::string Said::str() const
{
    if (values_.empty())
        return pattern_;
    // The places in the order of their numbers, each taking the next value.
    std::vector<int> numbers;
    // Example: the pattern "%2 из %1" with values "a" and "b" gives the numbers {1, 2}. Place 1
    // takes "a" and place 2 takes "b", so the result is "b из a".
    for (std::size_t at = 0, length = 0; at < pattern_.size(); ++at)
        if (const int number = placeAt(pattern_, at, length))
            numbers.push_back(number);
    std::sort(numbers.begin(), numbers.end());
    // A repeated place such as "%1 … %1" counts once, so both copies take the same value.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::map<int, const std::string*> valueOf;
    for (std::size_t i = 0; i < numbers.size() && i < values_.size(); ++i)
        valueOf[numbers[i]] = &values_[i];
    // One pass, so that a value holding "%2" is never taken for a place.
    std::string filled;
    filled.reserve(pattern_.size());
    for (std::size_t at = 0; at < pattern_.size();) {
        std::size_t length = 0;
        const int number = placeAt(pattern_, at, length);
        // Number 0 never enters valueOf, so text that is not a place is copied one character at a
        // time.
        const auto value = valueOf.find(number);
        if (number != 0 && value != valueOf.end()) {
            filled += *value->second;
            at += length;
        } else {
            filled += pattern_[at++];
        }
    }
    return filled;
}

Said say(const char* area, const char* russian)
{
    // With no translation chosen, the Russian text is used as written.
    return Said(current ? current->shown(area, russian) : std::string(russian));
}

Said say(const Phrase& phrase) { return say(phrase.area, phrase.russian); }

std::string shownInWindow(std::string_view window, const std::string& russian)
{
    return current ? current->shown(window, russian) : russian;
}

Signal<>& sayingChanged()
{
    static Signal<> changed;
    return changed;
}

void sayThrough(const Translation& translation)
{
    current = &translation;
    sayingChanged().notify();
}

void sayInRussian()
{
    current = nullptr;
    sayingChanged().notify();
}

}  // namespace platform

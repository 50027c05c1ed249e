/*
 * Parses a number written as text into a double and builds the whole-number and truth conversions
 * on that double. Blanks and tabs around the number are trimmed and one optional sign is taken
 * off. A digit or "." must come next, and std::from_chars reads the rest. A text that is no number
 * throws platform::Error with TypeMismatch, and a number out of range throws Overflow.
 */
#include "ui/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/error.h"

namespace ui::number_text {
namespace {

[[noreturn]] void typeMismatch() { throw platform::Error(platform::errc::TypeMismatch); }
[[noreturn]] void overflow() { throw platform::Error(platform::errc::Overflow); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Round half to even, as the toolkit's whole-number conversions do.
double roundEven(double v)
{
    // std::round sends halves away from zero; for an exact half, 2 * round(v / 2) picks the even
    // neighbour instead: 2.5 gives round(1.25) = 1, so 2; -3.5 gives round(-1.75) = -2, so -4.
    double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5)
        r = 2.0 * std::round(v / 2.0);
    return r;
}

template <class T>
T toWhole(double v)
{
    double r = roundEven(v);
    // Written as a negated range test so that NaN, which fails every comparison, also overflows;
    // for int16, 32767.5 rounds to 32768 and overflows.
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max())))
        overflow();
    return static_cast<T>(r);
}

}  // namespace

double toDouble(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    // The sign is taken here because from_chars rejects a leading '+', and the digit check below
    // then rejects a second sign such as "+-1".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only plain decimal notation: no "inf", "nan", hexadecimal or a second sign.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        typeMismatch();
    double value = 0;
    // General format takes fixed and scientific forms alike, e.g. "1.5e3" gives 1500.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        overflow();
    // A blank inside the number, as in "1 2", stops from_chars early, so end falls short and the
    // text is a mismatch.
    if (ec != std::errc() || end != text.data() + text.size())
        typeMismatch();
    return negative ? -value : value;
}

std::int16_t toInt16(std::string_view text) { return toWhole<std::int16_t>(toDouble(text)); }
std::int32_t toInt32(std::string_view text) { return toWhole<std::int32_t>(toDouble(text)); }
std::int32_t toInt32(double value) { return toWhole<std::int32_t>(value); }
// "0.0" and "-0" are false; an empty text throws instead of giving false.
bool toTruth(std::string_view text) { return toDouble(text) != 0.0; }

}  // namespace ui::number_text

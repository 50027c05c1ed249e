/*
 * Implements SettingsView's reading of the stored settings map, together with key builders and
 * phrase pieces. Every typed reader goes through text(), so a missing key acts like an empty
 * value. number() parses that text, marked(), ownersIn() and inputsIn() test bits of a parsed
 * mask, and ticked() is number() == 1. The key builders only format strings in the Form1.*
 * patterns used throughout.
 */
#include "summary/settings_view.h"

#include <cstdio>

#include "platform/say.h"

namespace summary {

std::string SettingsView::text(const std::string& key) const
{
    auto it = values_.find(key);
    // A missing key yields an empty string, so callers cannot tell absence from an empty value.
    return it == values_.end() ? std::string() : it->second;
}

long SettingsView::number(const std::string& key, long otherwise) const
{
    const std::string t = text(key);
    std::size_t i = 0;
    bool negative = false;
    // One optional sign is accepted. An empty string, a lone sign or more than 9 digits return
    // otherwise; the digit limit keeps n at most 999999999, which fits even a 32-bit long.
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    if (i == t.size() || t.size() - i > 9)
        return otherwise;
    long n = 0;
    // Any non-digit, such as a space or a decimal point, makes the whole value unreadable. "12"
    // gives 12, "-7" gives -7 and "1.5" gives otherwise.
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return otherwise;
        n = n * 10 + (t[i] - '0');
    }
    return negative ? -n : n;
}

bool SettingsView::marked(const std::string& key, int bit) const
{
    // Zero, negative and unreadable masks mark nothing. Bits count from 0, so mask 5 marks bits 0
    // and 2.
    const long mask = number(key);
    return mask > 0 && (mask >> bit & 1) != 0;
}

const std::vector<int>& SettingsView::inputs()
{
    // These are input numbers, not indices; inputs 5 to 7 are never offered, so every list built
    // from this skips them.
    static const std::vector<int> offered{1, 2, 3, 4, 8};
    return offered;
}

bool SettingsView::inputHas(int input, const std::string& column) const
{
    // All input properties live in one grid with one key per column, and input n is bit n-1 of
    // that column's mask.
    return marked(inputPropertyKey(column), input - 1);
}

std::string SettingsView::inputName(int input) const
{
    // Input names use index input-1, so input 8 reads Text_z(7). Output names use output+7, so
    // output 1 reads Text_z(8).
    const std::string name = text("Form1.Text_z(" + std::to_string(input - 1) + ").Text");
    if (name.empty())
        return platform::say("summary", "Вход %1").arg(input);
    return platform::say("summary", "Вход %1 %2").arg(input).arg(quoted(name));
}

std::string SettingsView::outputName(int output) const
{
    const std::string name = text("Form1.Text_z(" + std::to_string(output + 7) + ").Text");
    if (name.empty())
        return platform::say("summary", "Выход %1").arg(output);
    return platform::say("summary", "Выход %1 %2").arg(output).arg(quoted(name));
}

std::string SettingsView::ownerNumber(int owner) const { return text(phoneKey(owner)); }

std::vector<int> SettingsView::ownersIn(const std::string& key) const
{
    std::vector<int> owners;
    // Tests bit owner-1 for owners 1 to kOwnerCount, in ascending order.
    for (int owner = 1; owner <= kOwnerCount; ++owner)
        if (marked(key, owner - 1))
            owners.push_back(owner);
    return owners;
}

std::vector<int> SettingsView::inputsIn(const std::string& key) const
{
    std::vector<int> in;
    for (int input : inputs())
        if (marked(key, input - 1))
            in.push_back(input);
    return in;
}

std::string phoneKey(int index) { return "Form1.phone(" + std::to_string(index) + ").Text"; }

std::string inputPropertyKey(const std::string& column)
{
    return "Form1.MSFlexGrid_inputs_properties.Col = " + column;
}

std::string rowKey(const std::string& grid, int row) { return "Form1." + grid + ".Row = " + std::to_string(row); }

std::string colKey(const std::string& grid, int col) { return "Form1." + grid + ".Col = " + std::to_string(col); }

std::string numbered(const std::string& stem, int n, const std::string& property)
{
    return "Form1." + stem + std::to_string(n) + "." + property;
}

std::string ownerName(int owner) { return platform::say("summary", "Хозяин-%1").arg(owner); }

std::string ownerList(const std::vector<int>& owners)
{
    // Names are joined with ", " in the given order, and duplicates are kept.
    if (owners.empty())
        return platform::say("summary", "никто");
    std::string list;
    for (int owner : owners)
        list += (list.empty() ? "" : ", ") + ownerName(owner);
    return list;
}

std::string ownerListWithNumbers(const SettingsView& s, const std::vector<int>& owners)
{
    if (owners.empty())
        return platform::say("summary", "никто");
    std::string list;
    // Same joining as ownerList, but each name carries its number or the "номер не задан" phrase.
    for (int owner : owners) {
        const std::string number = s.ownerNumber(owner);
        list += (list.empty() ? "" : ", ") +
                platform::say("summary", "%1 (%2)")
                    .arg(ownerName(owner))
                    .arg(number.empty() ? platform::say("summary", "номер не задан").str() : number);
    }
    return list;
}

std::string numberList(const std::vector<int>& numbers)
{
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // At the last element of a list of two or more, the text built so far goes into "%1 и %2".
        // {1, 2, 8} builds "1, 2" and then returns "1, 2 и 8"; {1} gives "1" and an empty list "".
        if (i + 1 == numbers.size() && i > 0)
            return platform::say("summary", "%1 и %2").arg(list).arg(numbers[i]);
        list += (i > 0 ? ", " : "") + std::to_string(numbers[i]);
    }
    return list;
}

std::string inputList(const std::vector<int>& inputs)
{
    // A single input takes the singular word. Every other count, zero included, goes through
    // numberList, so an empty list gives the plural word with nothing after it.
    if (inputs.size() == 1)
        return platform::say("summary", "вход %1").arg(inputs[0]);
    return platform::say("summary", "входы %1").arg(numberList(inputs));
}

std::string volts(long tenths)
{
    char number[32];
    // The sign is printed separately and both parts come from the absolute value, so -5 prints
    // "-0.5 В" and 135 prints "13.5 В".
    std::snprintf(number, sizeof number, "%s%ld.%ld", tenths < 0 ? "-" : "", (tenths < 0 ? -tenths : tenths) / 10,
                  (tenths < 0 ? -tenths : tenths) % 10);
    return platform::say("summary", "%1 В").arg(number);
}

std::string duration(long amount, long unitIndex)
{
    // Any unit index other than 1, out-of-range ones included, prints seconds.
    if (unitIndex == 1)
        return platform::say("summary", "%1 мин").arg(amount);
    return platform::say("summary", "%1 с").arg(amount);
}

std::string quoted(const std::string& text) { return platform::say("summary", "«%1»").arg(text); }

bool isDialString(const std::string& number)
{
    // One leading "+" is skipped, and the rest must be one or more digits only. "" and "+" are
    // false, and "+12345" is true.
    std::size_t i = !number.empty() && number[0] == '+' ? 1 : 0;
    if (i == number.size())
        return false;
    for (; i < number.size(); ++i)
        if (number[i] < '0' || number[i] > '9')
            return false;
    return true;
}

}  // namespace summary

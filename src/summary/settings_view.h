#pragma once
#include <string>
#include <vector>

#include "image/setting_values.h"

// Reading setting values by what they mean: numbers, ticks, marks of a grid
// row or column, names of inputs, outputs and owners.
namespace summary {

inline constexpr int kOwnerCount = 8;
inline constexpr int kOutputCount = 3;

class SettingsView {
public:
    explicit SettingsView(const image::SettingValues& values) : values_(values) {}

    // The value as written; empty for a key that is not there.
    std::string text(const std::string& key) const;
    // A whole number; `otherwise` for an empty or unreadable value.
    long number(const std::string& key, long otherwise = 0) const;
    bool ticked(const std::string& key) const { return number(key) == 1; }
    // Bit `bit` of a mark mask.
    bool marked(const std::string& key, int bit) const;

    // The inputs the editor offers: 1 to 4 and the supply input 8.
    static const std::vector<int>& inputs();
    // Whether input n (1 to 8) has its mark in a column of the input properties.
    bool inputHas(int input, const std::string& column) const;
    std::string inputName(int input) const;    // "Вход 1 «Dver»"
    std::string outputName(int output) const;  // "Выход 1 «Out1»"
    std::string ownerNumber(int owner) const;
    // Owners 1 to 8 whose bit (first bit 0) is set in the mask.
    std::vector<int> ownersIn(const std::string& key) const;
    // Inputs offered whose bit (input n is bit n-1) is set in the mask.
    std::vector<int> inputsIn(const std::string& key) const;

private:
    const image::SettingValues& values_;
};

// Keys by their number.
std::string phoneKey(int index);                  // Form1.phone(N).Text
std::string inputPropertyKey(const std::string& column);
std::string rowKey(const std::string& grid, int row);  // Form1.GRID.Row = N
std::string colKey(const std::string& grid, int col);  // Form1.GRID.Col = N
std::string numbered(const std::string& stem, int n, const std::string& property);  // Form1.Check_ring3.Value

// "Хозяин-1".
std::string ownerName(int owner);
// "Хозяин-1, Хозяин-3"; "никто" for none.
std::string ownerList(const std::vector<int>& owners);
// "Хозяин-1 (+380…), Хозяин-2 (номер не задан)".
std::string ownerListWithNumbers(const SettingsView& s, const std::vector<int>& owners);
// "1, 2 и 8".
std::string numberList(const std::vector<int>& numbers);
// "вход 2"; "входы 1, 2 и 8".
std::string inputList(const std::vector<int>& inputs);
// A tenth-volt value as "13.0 В".
std::string volts(long tenths);
// A delay with its unit list (0 seconds, 1 minutes): "30 с", "5 мин".
// These and the other pieces below are in the program's language.
std::string duration(long amount, long unitIndex);
// «text»
std::string quoted(const std::string& text);

// Digits, optionally led by one "+": what the panel can dial.
bool isDialString(const std::string& number);

}  // namespace summary

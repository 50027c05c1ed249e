/*
 * Describes the panel's outputs 1 to kOutputCount, each from the list index of its mode combo. The
 * mode becomes one sentence, followed by a sentence on inversion and, for the two user-controlled
 * modes, one on the power-on state. Helpers read the input-to-output grid and the owner-call grid
 * to name which inputs drive an output and which owners switch it by calling.
 */
#include "platform/say.h"
#include "summary/parts.h"

namespace summary {
namespace {

using platform::say;

std::string inputsDriving(const SettingsView& s, int output)
{
    // Input n is bit n-1 in that output's row of the grid, and only the offered inputs 1 to 4 and
    // 8 are tested. An empty result gets its own phrase, so the sentence never shows an empty
    // input list.
    const std::vector<int> inputs = s.inputsIn(rowKey("MSFlexGrid_inputs_to_out", output));
    if (inputs.empty())
        return say("summary", "ни один вход не отмечен");
    return inputList(inputs);
}

std::string switchingOwners(const SettingsView& s)
{
    // Column 3 of the owner-call grid holds the owners whose call switches outputs. The owners
    // section reads the same column for its "переключает" clause.
    return ownerList(s.ownersIn(colKey("MSFlexGrid_owner_call", 3)));
}

// What the output does in its mode, in words.
std::string modeSentence(const SettingsView& s, int output, long mode)
{
    // The pulse length is read for every mode from a key numbered per output, for example
    // Form1.Text_pusle_out2.Text. Only the pulse modes print it.
    const long pulse = s.number(numbered("Text_pusle_out", output, "Text"));
    switch (mode) {
    case 0: return say("summary", "Работает как Сирена.");
    case 1: return say("summary", "Пользовательский: включается и выключается SMS- и DTMF-командами.");
    case 2:
        return say("summary", "Пользовательский: включается и выключается SMS- и DTMF-командами и звонком Хозяина "
                              "(звонком переключают: %1).")
            .arg(switchingOwners(s));
    case 3: return say("summary", "Выдаёт импульс %1 с по SMS- или DTMF-команде.").arg(pulse);
    case 4:
        return say("summary", "Выдаёт импульс %1 с по SMS- или DTMF-команде и по звонку Хозяина (звонком: %2).")
            .arg(pulse)
            .arg(switchingOwners(s));
    case 5: return say("summary", "Внешний светодиод: повторяет светодиод прибора.");
    case 6: return say("summary", "Включён, пока прибор на охране; без охраны выключен.");
    case 7:
        return say("summary", "Включён, пока нарушен любой из отмеченных входов (%1).").arg(inputsDriving(s, output));
    case 8: return say("summary", "Выдаёт импульс %1 с при постановке на охрану и при снятии с охраны.").arg(pulse);
    case 9:
        return say("summary", "Выдаёт импульс %1 с при нарушении любого из отмеченных входов (%2).")
            .arg(pulse)
            .arg(inputsDriving(s, output));
    case 10: return say("summary", "Выдаёт импульс %1 с при снятии с охраны.").arg(pulse);
    case 11: return say("summary", "Выдаёт импульс %1 с при постановке на охрану.").arg(pulse);
    case 12:
        return say("summary", "Термостат по внутренней температуре: включается ниже %1 °C, выключается выше %2 °C.")
            .arg(s.text("Form1.Text_Tmin.Text"))
            .arg(s.text("Form1.Text_Tmax.Text"));
    case 13: return say("summary", "Включён, пока прибор не зарегистрирован в GSM-сети.");
    case 14: {
        const std::string setPoint = s.text("Form1.Text_Tds.Text");
        if (setPoint.empty())
            return say("summary", "Термостат по внешней температуре; уставка не задана.");
        return say("summary", "Термостат по внешней температуре: включается ниже %1 °C, выключается выше %1 °C.")
            .arg(setPoint);
    }
    case 15:
        return say("summary", "Включён во время голосового соединения с Хозяевами: %1.")
            .arg(ownerList(s.ownersIn("Form1.MSFlexGrid_active_unch")));
    // An index of -1 from an empty or unreadable combo, and any index above 15, end up here.
    default: return say("summary", "Режим не задан.");
    }
}

Item outputItem(const SettingsView& s, int output)
{
    Item item{s.outputName(output), {}};
    // The -1 fallback sends a missing combo to the default case rather than to mode 0, which would
    // describe the output as a siren.
    const long mode = s.number(numbered("Combo_out", output, "ListIndex"), -1);
    item.sentences.push_back(modeSentence(s, output, mode));
    const bool inverted = s.ticked(numbered("Check_invert_out", output, "Value"));
    item.sentences.push_back(inverted ? say("summary", "Сигнал инвертирован.")
                                      : say("summary", "Сигнал не инвертирован: активный уровень — «минус»."));
    // The power-on tick is read only for user modes 1 and 2, the only modes that print it.
    if (mode == 1 || mode == 2)
        item.sentences.push_back(s.ticked(numbered("Check_state_out", output, "Value"))
                                     ? say("summary", "При включении прибора выход сразу включается.")
                                     : say("summary", "При включении прибора выход выключен."));
    return item;
}

}  // namespace

Section outputsSection(const SettingsView& s)
{
    Section section{say("summary", "Выходы"), {}};
    for (int output = 1; output <= kOutputCount; ++output)
        section.items.push_back(outputItem(s, output));
    return section;
}

}  // namespace summary

#include "summary/parts.h"

namespace summary {
namespace {

std::string inputsDriving(const SettingsView& s, int output)
{
    const std::vector<int> inputs = s.inputsIn(rowKey("MSFlexGrid_inputs_to_out", output));
    if (inputs.empty())
        return "ни один вход не отмечен";
    return (inputs.size() == 1 ? "вход " : "входы ") + numberList(inputs);
}

std::string switchingOwners(const SettingsView& s)
{
    return ownerList(s.ownersIn(colKey("MSFlexGrid_owner_call", 3)));
}

// What the output does in its mode, in words.
std::string modeSentence(const SettingsView& s, int output, long mode)
{
    const std::string pulse =
        "импульс " + std::to_string(s.number(numbered("Text_pusle_out", output, "Text"))) + " с";
    switch (mode) {
    case 0: return "Работает как Сирена.";
    case 1: return "Пользовательский: включается и выключается SMS- и DTMF-командами.";
    case 2:
        return "Пользовательский: включается и выключается SMS- и DTMF-командами и звонком Хозяина (звонком "
               "переключают: " + switchingOwners(s) + ").";
    case 3: return "Выдаёт " + pulse + " по SMS- или DTMF-команде.";
    case 4:
        return "Выдаёт " + pulse + " по SMS- или DTMF-команде и по звонку Хозяина (звонком: " + switchingOwners(s) +
               ").";
    case 5: return "Внешний светодиод: повторяет светодиод прибора.";
    case 6: return "Включён, пока прибор на охране; без охраны выключен.";
    case 7: return "Включён, пока нарушен любой из отмеченных входов (" + inputsDriving(s, output) + ").";
    case 8: return "Выдаёт " + pulse + " при постановке на охрану и при снятии с охраны.";
    case 9: return "Выдаёт " + pulse + " при нарушении любого из отмеченных входов (" + inputsDriving(s, output) + ").";
    case 10: return "Выдаёт " + pulse + " при снятии с охраны.";
    case 11: return "Выдаёт " + pulse + " при постановке на охрану.";
    case 12:
        return "Термостат по внутренней температуре: включается ниже " + s.text("Form1.Text_Tmin.Text") +
               " °C, выключается выше " + s.text("Form1.Text_Tmax.Text") + " °C.";
    case 13: return "Включён, пока прибор не зарегистрирован в GSM-сети.";
    case 14: {
        const std::string setPoint = s.text("Form1.Text_Tds.Text");
        if (setPoint.empty())
            return "Термостат по внешней температуре; уставка не задана.";
        return "Термостат по внешней температуре: включается ниже " + setPoint + " °C, выключается выше " +
               setPoint + " °C.";
    }
    case 15:
        return "Включён во время голосового соединения с Хозяевами: " +
               ownerList(s.ownersIn("Form1.MSFlexGrid_active_unch")) + ".";
    default: return "Режим не задан.";
    }
}

Item outputItem(const SettingsView& s, int output)
{
    Item item{s.outputName(output), {}};
    const long mode = s.number(numbered("Combo_out", output, "ListIndex"), -1);
    item.sentences.push_back(modeSentence(s, output, mode));
    const bool inverted = s.ticked(numbered("Check_invert_out", output, "Value"));
    item.sentences.push_back(inverted ? "Сигнал инвертирован."
                                      : "Сигнал не инвертирован: активный уровень — «минус».");
    if (mode == 1 || mode == 2)
        item.sentences.push_back(s.ticked(numbered("Check_state_out", output, "Value"))
                                     ? "При включении прибора выход сразу включается."
                                     : "При включении прибора выход выключен.");
    return item;
}

}  // namespace

Section outputsSection(const SettingsView& s)
{
    Section section{"Выходы", {}};
    for (int output = 1; output <= kOutputCount; ++output)
        section.items.push_back(outputItem(s, output));
    return section;
}

}  // namespace summary

#include "summary/parts.h"

namespace summary {
namespace {

// Inputs in use that are reported to the owner and have that kind of alarm.
std::vector<int> reportedInputs(const SettingsView& s, int owner, bool calls)
{
    std::vector<int> inputs;
    const int arming = armingInput(s);
    for (int input : SettingsView::inputs()) {
        if (input == arming || !s.inputHas(input, column::inUse) ||
            !s.marked(rowKey("MSFlexGrid_z_o", owner), input - 1))
            continue;
        const bool has = calls ? s.inputHas(input, column::shortCall) || s.inputHas(input, column::longCall)
                               : s.inputHas(input, column::sms);
        if (has)
            inputs.push_back(input);
    }
    return inputs;
}

std::string inputsText(const std::vector<int>& inputs)
{
    return (inputs.size() == 1 ? "вход " : "входы ") + numberList(inputs);
}

Item ownerItem(const SettingsView& s, int owner)
{
    Item item{"Хозяин-" + std::to_string(owner), {}};
    auto& out = item.sentences;
    const std::string number = s.ownerNumber(owner);
    out.push_back("Номер " + number + ".");
    if (s.ticked(numbered("Check_ring", owner, "Value"))) {
        const auto inputs = reportedInputs(s, owner, true);
        out.push_back(inputs.empty() ? std::string("Звонок о тревоге отмечен, но ни один вход не звонит ему.")
                                     : "Звонок о тревоге: " + inputsText(inputs) + ".");
    } else {
        out.push_back("Звонков о тревоге не получает.");
    }
    if (s.ticked(numbered("Check_sms", owner, "Value"))) {
        const auto inputs = reportedInputs(s, owner, false);
        const char* kind = s.number(numbered("Combo_sms", owner, "ListIndex")) == 0 ? "полная" : "краткая";
        out.push_back(inputs.empty() ? std::string("SMS о тревоге отмечена, но ни один вход не пишет ему.")
                                     : std::string("SMS о тревоге (") + kind + "): " + inputsText(inputs) + ".");
    } else {
        out.push_back("SMS о тревоге не получает.");
    }
    const long commandMask = s.number("Form1.MSFlexGrid_sms_command");
    if (commandMask == 0 || s.marked("Form1.MSFlexGrid_sms_command", owner - 1))
        out.push_back("Может управлять прибором SMS-командами.");
    std::vector<std::string> onCall;
    if (s.marked(colKey("MSFlexGrid_owner_call", 0), owner - 1))
        onCall.push_back("прибор сам поднимает трубку (прослушивание, DTMF-команды)");
    if (s.marked(colKey("MSFlexGrid_owner_call", 1), owner - 1))
        onCall.push_back("конференция со служебным номером " + s.text("Form1.Text_charge1.Text"));
    if (s.marked(colKey("MSFlexGrid_owner_call", 2), owner - 1))
        onCall.push_back("звонок ставит на охрану и снимает с неё");
    if (s.marked(colKey("MSFlexGrid_owner_call", 3), owner - 1))
        onCall.push_back("звонок переключает пользовательские выходы");
    if (onCall.empty()) {
        out.push_back("На его звонок прибор трубку не поднимает.");
    } else {
        std::string sentence = "Когда он звонит: ";
        for (std::size_t i = 0; i < onCall.size(); ++i)
            sentence += (i ? "; " : "") + onCall[i];
        out.push_back(sentence + ".");
    }
    return item;
}

}  // namespace

Section ownersSection(const SettingsView& s)
{
    Section section{"Хозяева", {}};
    std::vector<int> withoutNumber;
    for (int owner = 1; owner <= kOwnerCount; ++owner) {
        if (s.ownerNumber(owner).empty())
            withoutNumber.push_back(owner);
        else
            section.items.push_back(ownerItem(s, owner));
    }
    if (withoutNumber.size() == 1)
        section.items.push_back(
            {"", {ownerList(withoutNumber) + ": номер не задан, прибор ему не звонит и не пишет."}});
    else if (!withoutNumber.empty())
        section.items.push_back(
            {"", {ownerList(withoutNumber) + ": номера не заданы, прибор им не звонит и не пишет."}});
    const long commandMask = s.number("Form1.MSFlexGrid_sms_command");
    const std::string pin = s.text("Form1.Text_pin.Text");
    std::string commands = pin.empty() ? std::string("SMS-команды (код не задан)") : "SMS-команды с кодом " + quoted(pin);
    commands += commandMask == 0 ? " прибор принимает с любого номера."
                                 : " прибор принимает только от: " +
                                       ownerList(s.ownersIn("Form1.MSFlexGrid_sms_command")) + ".";
    section.items.push_back({"SMS-команды", {commands}});
    return section;
}

}  // namespace summary

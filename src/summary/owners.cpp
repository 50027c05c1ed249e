/*
 * Describes each owner with a number in phone slots 1 to 8: the number, the inputs that call or
 * text them, whether they may send SMS commands, and what the panel does when they call. Owners
 * without a number are not described one by one; they are gathered into one closing item. A last
 * item states which numbers may send SMS commands and with what code. Owner masks use bit n-1 for
 * owner n, and input masks bit n-1 for input n.
 */
#include "platform/say.h"
#include "summary/parts.h"

namespace summary {
namespace {

using platform::say;

// Inputs in use that are reported to the owner and have that kind of alarm.
std::vector<int> reportedInputs(const SettingsView& s, int owner, bool calls)
{
    // An input qualifies only if it is in use, is not the arming input and has the owner's bit in
    // that owner's row of the z_o grid. Then calls need a short or long call mark, and SMS needs
    // the sms mark.
    std::vector<int> inputs;
    // armingInput gives 0 when there is no arming input, and 0 never equals an offered input.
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

Item ownerItem(const SettingsView& s, int owner)
{
    Item item{ownerName(owner), {}};
    auto& out = item.sentences;
    // ownersSection calls this only for owners whose slot is not empty.
    const std::string number = s.ownerNumber(owner);
    out.push_back(say("summary", "Номер %1.").arg(number));
    // A ticked box with no input reporting to the owner gets its own sentence, so the mismatch
    // stays visible.
    if (s.ticked(numbered("Check_ring", owner, "Value"))) {
        const auto inputs = reportedInputs(s, owner, true);
        out.push_back(inputs.empty() ? say("summary", "Звонок о тревоге отмечен, но ни один вход не звонит ему.").str()
                                     : say("summary", "Звонок о тревоге: %1.").arg(inputList(inputs)).str());
    } else {
        out.push_back(say("summary", "Звонков о тревоге не получает."));
    }
    if (s.ticked(numbered("Check_sms", owner, "Value"))) {
        const auto inputs = reportedInputs(s, owner, false);
        // List index 0 means the full SMS. An empty or unreadable value also reads as 0 and so
        // counts as full.
        const bool full = s.number(numbered("Combo_sms", owner, "ListIndex")) == 0;
        if (inputs.empty())
            out.push_back(say("summary", "SMS о тревоге отмечена, но ни один вход не пишет ему."));
        else if (full)
            out.push_back(say("summary", "SMS о тревоге (полная): %1.").arg(inputList(inputs)));
        else
            out.push_back(say("summary", "SMS о тревоге (краткая): %1.").arg(inputList(inputs)));
    } else {
        out.push_back(say("summary", "SMS о тревоге не получает."));
    }
    // A zero mask restricts no one, so every described owner may send commands. Otherwise only
    // owners whose bit is set may, and mask 5 allows owners 1 and 3.
    const long commandMask = s.number("Form1.MSFlexGrid_sms_command");
    if (commandMask == 0 || s.marked("Form1.MSFlexGrid_sms_command", owner - 1))
        out.push_back(say("summary", "Может управлять прибором SMS-командами."));
    // Columns 0 to 3 of the owner-call grid each add one clause when the owner's bit is set, and
    // the clauses are joined with "; ".
    std::vector<std::string> onCall;
    if (s.marked(colKey("MSFlexGrid_owner_call", 0), owner - 1))
        onCall.push_back(say("summary", "прибор сам поднимает трубку (прослушивание, DTMF-команды)"));
    if (s.marked(colKey("MSFlexGrid_owner_call", 1), owner - 1))
        onCall.push_back(say("summary", "конференция со служебным номером %1").arg(s.text("Form1.Text_charge1.Text")));
    if (s.marked(colKey("MSFlexGrid_owner_call", 2), owner - 1))
        onCall.push_back(say("summary", "звонок ставит на охрану и снимает с неё"));
    if (s.marked(colKey("MSFlexGrid_owner_call", 3), owner - 1))
        onCall.push_back(say("summary", "звонок переключает пользовательские выходы"));
    if (onCall.empty()) {
        out.push_back(say("summary", "На его звонок прибор трубку не поднимает."));
    } else {
        std::string list;
        for (std::size_t i = 0; i < onCall.size(); ++i)
            list += (i ? "; " : "") + onCall[i];
        out.push_back(say("summary", "Когда он звонит: %1.").arg(list));
    }
    return item;
}

}  // namespace

Section ownersSection(const SettingsView& s)
{
    Section section{say("summary", "Хозяева"), {}};
    std::vector<int> withoutNumber;
    // Owners are split by whether their phone slot is empty, and the described ones keep the order
    // 1 to 8.
    for (int owner = 1; owner <= kOwnerCount; ++owner) {
        if (s.ownerNumber(owner).empty())
            withoutNumber.push_back(owner);
        else
            section.items.push_back(ownerItem(s, owner));
    }
    // Singular or plural wording is chosen by count. With owners 4 and 7 unset, the text reads
    // "Хозяин-4, Хозяин-7: номера не заданы…".
    if (withoutNumber.size() == 1)
        section.items.push_back(
            {"", {say("summary", "%1: номер не задан, прибор ему не звонит и не пишет.").arg(ownerList(withoutNumber))}});
    else if (!withoutNumber.empty())
        section.items.push_back(
            {"", {say("summary", "%1: номера не заданы, прибор им не звонит и не пишет.").arg(ownerList(withoutNumber))}});
    // The commands sentence has four forms: with or without a PIN, and either any number (zero
    // mask) or the list of owners in the mask. The list is built even when the any-number form is
    // used.
    const long commandMask = s.number("Form1.MSFlexGrid_sms_command");
    const std::string pin = s.text("Form1.Text_pin.Text");
    const std::string from = ownerList(s.ownersIn("Form1.MSFlexGrid_sms_command"));
    std::string commands;
    if (pin.empty())
        commands = commandMask == 0
                       ? say("summary", "SMS-команды (код не задан) прибор принимает с любого номера.").str()
                       : say("summary", "SMS-команды (код не задан) прибор принимает только от: %1.").arg(from).str();
    else
        commands = commandMask == 0
                       ? say("summary", "SMS-команды с кодом %1 прибор принимает с любого номера.").arg(quoted(pin)).str()
                       : say("summary", "SMS-команды с кодом %1 прибор принимает только от: %2.")
                             .arg(quoted(pin))
                             .arg(from)
                             .str();
    section.items.push_back({say("summary", "SMS-команды"), {commands}});
    return section;
}

}  // namespace summary

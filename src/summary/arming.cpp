/*
 * Builds the summary section on arming and disarming from the panel settings. It gives one Item
 * for general notices, then one Item for each way of arming: the arming input, an owner's call, a
 * DTMF command, an SMS command, and automatic arming by the clock. Each Item is a heading and its
 * sentences, read through SettingsView by key. Grid cells are addressed with rowKey and colKey,
 * and owner lists are formatted by ownerList. armingInput and duration are shared with the inputs
 * section, so the arming input is described the same way in both.
 */
#include "platform/say.h"
#include "summary/parts.h"

namespace summary {
namespace {

using platform::say;

// "сообщается звонком: …; SMS: …" for a grid of two rows (call, SMS).
std::string noticeSentence(const SettingsView& s, const std::string& grid)
{
    return say("summary", "Сообщается звонком: %1; SMS: %2.")
        .arg(ownerList(s.ownersIn(rowKey(grid, 1))))
        .arg(ownerList(s.ownersIn(rowKey(grid, 2))));
}

Item noticesItem(const SettingsView& s)
{
    // The Item starts with a heading and an empty sentence list, which the steps below fill.
    Item item{say("summary", "Уведомления о постановке и снятии"), {}};
    // An unticked check means no call. Otherwise list index 1 chooses a long call, and any other
    // index a short one.
    auto call = [&](const char* check, const char* length) {
        if (!s.ticked(std::string("Form1.") + check + ".Value"))
            return say("summary", "без звонка").str();
        return s.number(std::string("Form1.") + length + ".ListIndex") == 1 ? say("summary", "длинный звонок").str()
                                                                            : say("summary", "короткий звонок").str();
    };
    // A ticked check gives SMS, an unticked one no SMS.
    auto sms = [&](const char* check) {
        return s.ticked(std::string("Form1.") + check + ".Value") ? say("summary", "SMS").str()
                                                                   : say("summary", "без SMS").str();
    };
    item.sentences.push_back(say("summary", "При постановке на охрану: %1, %2.")
                                 .arg(call("Check_oxr_on_call", "Combo_oxr_on_long"))
                                 .arg(sms("Check_oxr_on_sms")));
    item.sentences.push_back(say("summary", "При снятии с охраны: %1, %2.")
                                 .arg(call("Check_oxr_of_call", "Combo_oxr_of_long"))
                                 .arg(sms("Check_oxr_of_sms")));
    // Points the reader to the per-method items that follow for who is notified.
    item.sentences.push_back(say("summary", "Кому именно — по способу постановки, ниже."));
    // A ticked check keeps the siren silent on arming and disarming, so it sounds only on alarm.
    item.sentences.push_back(s.ticked("Form1.Check_only_al_beep.Value")
                                 ? say("summary", "Сирена при постановке и снятии молчит, звучит только при тревоге.")
                                 : say("summary", "Сирена подаёт сигналы при постановке и снятии."));
    return item;
}

Item armingInputItem(const SettingsView& s)
{
    Item item{say("summary", "Входом охраны"), {}};
    // armingInput returns 0 when no input has the arming column set.
    const int input = armingInput(s);
    if (input == 0) {
        item.sentences.push_back(say("summary", "Входа охраны нет."));
        return item;
    }
    item.sentences.push_back(
        say("summary", "%1: каждое изменение его состояния ставит на охрану или снимает.").arg(s.inputName(input)));
    // The arming delay is the text field's number with the combo's list index as its unit choice,
    // both passed to duration.
    if (s.inputHas(input, column::delay))
        item.sentences.push_back(say("summary", "Постановка с задержкой %1.")
                                     .arg(duration(s.number("Form1.Text_Len_Oxrana_delay.Text"),
                                                   s.number("Form1.Combo_del_oxrana.ListIndex"))));
    else
        item.sentences.push_back(say("summary", "Постановка без задержки."));
    std::vector<int> watched;
    // Other inputs that block arming while violated are gathered. One gives a singular sentence,
    // several a numbered list, and none no sentence at all.
    for (int other : SettingsView::inputs())
        if (other != input && s.inputHas(other, column::watchedAtArming))
            watched.push_back(other);
    if (watched.size() == 1)
        item.sentences.push_back(say("summary", "Пока нарушен вход %1, прибор не встаёт на охрану.").arg(watched[0]));
    else if (!watched.empty())
        item.sentences.push_back(say("summary", "Пока нарушен любой из входов %1, прибор не встаёт на охрану.")
                                     .arg(numberList(watched)));
    item.sentences.push_back(noticeSentence(s, "MSFlexGrid_input_oxr"));
    return item;
}

Item callItem(const SettingsView& s)
{
    Item item{say("summary", "Звонком Хозяина"), {}};
    // Owners who arm by call are those marked in column 2 of the owner-call grid.
    const std::vector<int> owners = s.ownersIn(colKey("MSFlexGrid_owner_call", 2));
    if (owners.empty()) {
        item.sentences.push_back(say("summary", "Ни один Хозяин не ставит на охрану звонком."));
        return item;
    }
    // Each such owner gets one sentence, whose call and SMS recipients come from that owner's own
    // rows in the two grids.
    for (int owner : owners)
        item.sentences.push_back(say("summary", "%1 ставит и снимает звонком; сообщается звонком: %2; SMS: %3.")
                                     .arg(ownerName(owner))
                                     .arg(ownerList(s.ownersIn(rowKey("MSFlexGrid_call_to_owner", owner))))
                                     .arg(ownerList(s.ownersIn(rowKey("MSFlexGrid_sms_to_owner", owner)))));
    return item;
}

Item autoArmingItem(const SettingsView& s)
{
    const std::string heading = say("summary", "Автопостановка");
    // List index 0 means off, and index n means hour n-1. Example: index 8 gives hour 7, shown as
    // "07". Any index above 24 also counts as off.
    const long hour = s.number("Form1.Combo_auto_oxrana_on.ListIndex") - 1;
    if (hour < 0 || hour > 23)
        return {heading, {say("summary", "Выключена.")}};
    // Pads single-digit hours with a leading zero: 7 becomes "07", while 15 stays "15".
    const std::string hh = (hour < 10 ? "0" : "") + std::to_string(hour);
    return {heading, {say("summary", "Каждый день в %1 часов по часам прибора, с SMS Хозяину-1.").arg(hh)}};
}

}  // namespace

// The items appear in the summary in the order they are pushed here.
Section armingSection(const SettingsView& s)
{
    Section section{say("summary", "Постановка на охрану и снятие"), {}};
    section.items.push_back(noticesItem(s));
    section.items.push_back(armingInputItem(s));
    section.items.push_back(callItem(s));
    // The DTMF and SMS items carry only the notice sentence, built from their own grids.
    section.items.push_back({say("summary", "DTMF-командой"), {noticeSentence(s, "MSFlexGrid_dtmf_oxr")}});
    section.items.push_back({say("summary", "SMS-командой"), {noticeSentence(s, "MSFlexGrid_sms_oxr")}});
    section.items.push_back(autoArmingItem(s));
    return section;
}

}  // namespace summary

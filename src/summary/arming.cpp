#include "summary/parts.h"

namespace summary {
namespace {

// "сообщается звонком: …; SMS: …" for a grid of two rows (call, SMS).
std::string noticeSentence(const SettingsView& s, const std::string& grid)
{
    return "Сообщается звонком: " + ownerList(s.ownersIn(rowKey(grid, 1))) +
           "; SMS: " + ownerList(s.ownersIn(rowKey(grid, 2))) + ".";
}

Item noticesItem(const SettingsView& s)
{
    Item item{"Уведомления о постановке и снятии", {}};
    auto call = [&](const char* check, const char* length) {
        if (!s.ticked(std::string("Form1.") + check + ".Value"))
            return std::string("без звонка");
        return std::string(s.number(std::string("Form1.") + length + ".ListIndex") == 1 ? "длинный звонок"
                                                                                       : "короткий звонок");
    };
    auto sms = [&](const char* check) {
        return std::string(s.ticked(std::string("Form1.") + check + ".Value") ? "SMS" : "без SMS");
    };
    item.sentences.push_back("При постановке на охрану: " + call("Check_oxr_on_call", "Combo_oxr_on_long") + ", " +
                             sms("Check_oxr_on_sms") + ".");
    item.sentences.push_back("При снятии с охраны: " + call("Check_oxr_of_call", "Combo_oxr_of_long") + ", " +
                             sms("Check_oxr_of_sms") + ".");
    item.sentences.push_back("Кому именно — по способу постановки, ниже.");
    item.sentences.push_back(s.ticked("Form1.Check_only_al_beep.Value")
                                 ? "Сирена при постановке и снятии молчит, звучит только при тревоге."
                                 : "Сирена подаёт сигналы при постановке и снятии.");
    return item;
}

Item armingInputItem(const SettingsView& s)
{
    Item item{"Входом охраны", {}};
    const int input = armingInput(s);
    if (input == 0) {
        item.sentences.push_back("Входа охраны нет.");
        return item;
    }
    item.sentences.push_back(s.inputName(input) + ": каждое изменение его состояния ставит на охрану или снимает.");
    if (s.inputHas(input, column::delay))
        item.sentences.push_back("Постановка с задержкой " +
                                 duration(s.number("Form1.Text_Len_Oxrana_delay.Text"),
                                          s.number("Form1.Combo_del_oxrana.ListIndex")) +
                                 ".");
    else
        item.sentences.push_back("Постановка без задержки.");
    std::vector<int> watched;
    for (int other : SettingsView::inputs())
        if (other != input && s.inputHas(other, column::watchedAtArming))
            watched.push_back(other);
    if (!watched.empty())
        item.sentences.push_back("Пока нарушен " + std::string(watched.size() == 1 ? "вход " : "любой из входов ") +
                                 numberList(watched) + ", прибор не встаёт на охрану.");
    item.sentences.push_back(noticeSentence(s, "MSFlexGrid_input_oxr"));
    return item;
}

Item callItem(const SettingsView& s)
{
    Item item{"Звонком Хозяина", {}};
    const std::vector<int> owners = s.ownersIn(colKey("MSFlexGrid_owner_call", 2));
    if (owners.empty()) {
        item.sentences.push_back("Ни один Хозяин не ставит на охрану звонком.");
        return item;
    }
    for (int owner : owners)
        item.sentences.push_back("Хозяин-" + std::to_string(owner) + " ставит и снимает звонком; сообщается звонком: " +
                                 ownerList(s.ownersIn(rowKey("MSFlexGrid_call_to_owner", owner))) + "; SMS: " +
                                 ownerList(s.ownersIn(rowKey("MSFlexGrid_sms_to_owner", owner))) + ".");
    return item;
}

Item autoArmingItem(const SettingsView& s)
{
    const long hour = s.number("Form1.Combo_auto_oxrana_on.ListIndex") - 1;
    if (hour < 0 || hour > 23)
        return {"Автопостановка", {"Выключена."}};
    const std::string hh = (hour < 10 ? "0" : "") + std::to_string(hour);
    return {"Автопостановка",
            {"Каждый день в " + hh + " часов по часам прибора, с SMS Хозяину-1."}};
}

}  // namespace

Section armingSection(const SettingsView& s)
{
    Section section{"Постановка на охрану и снятие", {}};
    section.items.push_back(noticesItem(s));
    section.items.push_back(armingInputItem(s));
    section.items.push_back(callItem(s));
    section.items.push_back({"DTMF-командой", {noticeSentence(s, "MSFlexGrid_dtmf_oxr")}});
    section.items.push_back({"SMS-командой", {noticeSentence(s, "MSFlexGrid_sms_oxr")}});
    section.items.push_back(autoArmingItem(s));
    return section;
}

}  // namespace summary

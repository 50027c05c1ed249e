/*
 * Wires and drives the port controls both windows share. It opens the chosen port, gives the
 * controls back, names the port in messages, fills the lists and switches the settings for CSD
 * mode. wirePortButtons copies the steps into each click handler. The connect handler reports a
 * failure through the host's port message, the exit handler through errorBox.
 */
#include "link/port_buttons.h"

#include "link/port_choices.h"
#include "link/port_controls.h"
#include "platform/say.h"

namespace devlink {

void wirePortButtons(ui::Window& form, platform::SerialPort& port, platform::Host& host, PortButtonSteps steps)
{
    // Only platform::Error is caught here; any other exception leaves the click handler.
    auto guarded = [&host](const std::function<void()>& body) {
        try {
            body();
        } catch (const platform::Error& e) {
            errorBox(host, e);
        }
    };
    // form and port are captured by reference, so both must outlive the button's click listeners.
    form[port_controls::CmdN(0)].onClick.listen([&form, &port, &host, steps] {
        try {
            if (steps.everyClick)
                steps.everyClick();
            openChosenPort(form, port);
            if (steps.opened)
                steps.opened();
        } catch (const platform::Error& e) {
            // A port that cannot be opened: the connection check is offered.
            host.portMessage(e.description(), "Error#" + std::to_string(e.number()), platform::MessageIcon::Critical);
        }
    });
    form[port_controls::CmdN(1)].onClick.listen([guarded, steps] {
        guarded([&] {
            // A false from mayLeave returns before everyClick, so a cancel leaves the controls as
            // they were.
            if (steps.mayLeave && !steps.mayLeave())
                return;
            if (steps.everyClick)
                steps.everyClick();
            if (steps.exit)
                steps.exit();
        });
    });
}

void openChosenPort(ui::Window& form, platform::SerialPort& port)
{
    // Connecting again (another port, after no panel answered) closes the
    // port that is open first.
    port.close();
    port.setHandshaking(form[port_controls::Combo_com].listIndex());
    ui::List& ports = form[port_controls::cmbPort];
    int choice = ports.listIndex();
    // Entries 0 to 15 are the numbered ports, so choice 2 opens port number 3; later entries give
    // a device path.
    if (choice >= NumberedPorts)
        port.setDevicePath(devicePathOf(ports.item(choice)));
    else
        port.setPortNumber(choice + 1);
    port.setSettings(form[port_controls::txtComSet].text());
    port.open();

    // Reached only once open returns; if it throws, the three controls stay enabled for another
    // try.
    form[port_controls::CmdN(0)].setEnabled(false);
    ports.setEnabled(false);
    form[port_controls::Combo_com].setEnabled(false);
}

void unlockPortControls(ui::Window& form)
{
    // Found by design name: the same three controls openChosenPort disables.
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com"})
        form.find(name)->setEnabled(true);
}

std::string shownPortName(const ui::Window& form, const platform::SerialPort& port)
{
    std::string device = port.deviceName();
    if (!device.empty())
        return device;
    // The entry's name: "COM1: — /dev/ttyS0" is the port COM1.
    std::string entry = form[port_controls::cmbPort].fieldText();
    // A trailing colon is dropped, so an entry "COM1:" is shown as "COM1".
    if (entry.ends_with(':'))
        entry.pop_back();
    return entry;
}

std::string portGoneText(const ui::Window& form, const platform::SerialPort& port, const std::string& unanswered)
{
    // %2 is the unanswered sentence, placed right after the first sentence; when it is "", the
    // text goes straight on to the advice.
    return platform::say("link", "Связь с прибором потеряна: порт %1 закрыт (кабель или адаптер отключён?).%2 "
                                 "Подключите прибор и нажмите \"%3\" — на этом или на другом порту.")
        .arg(shownPortName(form, port))
        .arg(unanswered)
        .arg(platform::shownInWindow(form.design().name, form[port_controls::CmdN(0)].caption()));
}

void fillPortLists(ui::Window& form)
{
    ui::List& ports = form[port_controls::cmbPort];
    std::vector<std::string> numbered;
    for (int i = 1; i <= NumberedPorts; ++i)
        numbered.push_back(numberedPortEntry(i));
    ports.setItems(std::move(numbered));
    ports.setListIndex(0);
    ui::List& flow = form[port_controls::Combo_com];
    flow.setItems({"None", "Xon/Xoff", "RTS", "RTSXon/Xoff"});
    flow.setListIndex(0);
}

void addPortChoice(ui::Window& form, const std::string& devicePath, bool select)
{
    ui::List& ports = form[port_controls::cmbPort];
    ports.addItem(devicePath);
    // count() - 1 is the entry just added at the end of the list.
    if (select)
        ports.setListIndex(ports.count() - 1);
}

void csdSwitch(ui::Window& form, bool ticked)
{
    ui::TextField& settings = form[port_controls::txtComSet];
    settings.setText(ticked ? ModemSettings : CableSettings);
    settings.setEnabled(ticked);
}

void errorBox(platform::Host& host, const platform::Error& e)
{
    host.messageBox(e.description(), "Error#" + std::to_string(e.number()), platform::MessageIcon::Critical,
                    platform::MessageButtons::Ok);
}

}  // namespace devlink

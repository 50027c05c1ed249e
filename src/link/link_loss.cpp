/*
 * Drops the window's pending requests when the link is lost, gives back the port controls and
 * returns the sentence about what went unanswered.
 */
#include "link/link_loss.h"

#include "link/port_buttons.h"

namespace devlink {
namespace {

std::string unansweredText(const editor::MainWindow& w)
{
    using Request = editor::MainWindow::Request;
    if (w.send_command || w.awaiting == Request::Write)
        return " Настройки в прибор не записаны.";
    if (w.receive_command || w.awaiting == Request::Read)
        return " Настройки из прибора не считаны.";
    if (w.set_time || w.awaiting == Request::Clock)
        return " Часы прибора не установлены.";
    if (w.set_output_command)
        return " Выходы прибора не переключены.";
    return "";
}

}  // namespace

std::string dropRequestsOfLostLink(editor::MainWindow& w)
{
    // Taken before the flags below are cleared; after them it would always be empty.
    std::string dropped = unansweredText(w);
    w.receive_command = w.send_command = w.set_time = w.set_output_command = false;
    w.awaiting = editor::MainWindow::Request::None;
    w.link_ok = false;
    w.link_up = false;
    w.label("Label_link").setVisible(false);
    w.unlockWithoutLink();
    // The port controls are enabled again, so another port can be opened.
    unlockPortControls(w.form1);
    return dropped;
}

}  // namespace devlink

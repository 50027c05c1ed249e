#include "configurator/link/link_down.h"

#include "configurator/editor/form1_controls.h"
#include "link/commands.h"
#include "platform/say.h"

namespace configurator::link {

using namespace ::devlink;

namespace {

constexpr const char* StatusGrid = "MSFlexGrid_csd_input";

// Empties the live states and the output requests of the status grid.
void clearLiveStates(editor::MainWindow& w)
{
    ui::Grid& grid = w.grid(StatusGrid);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setCell(row, StateColumn, "");
    for (const OutputRow& r : OutputRows)
        grid.setCell(r.row, ControlColumn, "");
}

}  // namespace

void showLinkDown(editor::MainWindow& w, Session& session)
{
    session.receive_command = session.send_command = session.set_time = session.set_output_command = false;
    session.awaiting = Session::Request::None;
    session.write_under_way = false;
    session.link_ok = false;
    session.link_up = false;
    session.Buffer.clear();
    w[form1::Label_link].setVisible(false);
    ui::Label& progress = w[form1::Label_ok];
    if (!progress.caption().empty() && progress.caption().back() == '%')
        progress.setCaption("");  // a transfer that will not end
    w[form1::Command_send].setCaption("Записать настройки");
    w[form1::Command_receiv].setCaption("Считать настройки");
    w.unlockWithoutLink();
    clearLiveStates(w);
}

std::string unansweredRequestText(const Session& session)
{
    using Request = Session::Request;
    if (session.write_under_way)
        return " " + platform::say("configurator", "Запись прервана на середине: прибор мог сохранить только часть "
                                                   "настроек. Запишите настройки снова, когда связь восстановится.");
    if (session.awaiting == Request::Write && !session.send_command)
        return " " + platform::say("configurator", "Запись не подтверждена: настройки ушли в прибор целиком, но его "
                                                   "ответа не было. Когда связь восстановится, считайте настройки и "
                                                   "проверьте их.");
    if (session.send_command || session.awaiting == Request::Write)
        return " " + platform::say("configurator", "Настройки в прибор не записаны.");
    if (session.receive_command || session.awaiting == Request::Read)
        return " " + platform::say("configurator", "Настройки из прибора не считаны.");
    if (session.set_time || session.awaiting == Request::Clock)
        return " " + platform::say("configurator", "Часы прибора не установлены.");
    if (session.set_output_command)
        return " " + platform::say("configurator", "Выходы прибора не переключены.");
    return "";
}

}  // namespace configurator::link

/*
 * Puts the session and the window into a no-link state and words what the user loses. Session
 * flags and requests are cleared and the link label is hidden. The button captions are restored,
 * the window is unlocked for use without a panel, and the status grid's live columns are emptied.
 * Call unansweredRequestText before showLinkDown, because showLinkDown clears what that function
 * reads.
 */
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
    // Starts below the fixed rows so that the header rows stay.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setCell(row, StateColumn, "");
    for (const OutputRow& r : OutputRows)
        grid.setCell(r.row, ControlColumn, "");
}

}  // namespace

void showLinkDown(editor::MainWindow& w, Session& session)
{
    // A transfer that will not end: a dump arriving, or a read or write
    // whose answer has not come.
    const bool transferCut = session.panel.dumpUnderWay() || session.write_under_way ||
                             session.awaiting == Request::Read || session.awaiting == Request::Write;
    session.panel.reset();
    session.awaiting.reset();
    session.write_under_way = false;
    session.link_ok = false;
    session.link_up = false;
    w[form1::Label_link].setVisible(false);
    // Only a cut transfer clears the progress, so a finished one keeps its last caption.
    if (transferCut)
        w[form1::Label_ok].setCaption("");
    w[form1::Command_send].setCaption("Записать настройки");
    w[form1::Command_receiv].setCaption("Считать настройки");
    w.unlockWithoutLink();
    clearLiveStates(w);
}

std::string unansweredRequestText(const Session& session)
{
    const PanelProtocol& panel = session.panel;
    // Checks run from the most to the least serious. A write under way means only part of the
    // image may be stored, so it comes before the other write cases.
    if (session.write_under_way)
        return " " + platform::say("configurator", "Запись прервана на середине: прибор мог сохранить только часть "
                                                   "настроек. Запишите настройки снова, когда связь восстановится.");
    // The write is awaited but no longer pending in the panel: the whole write went out and only
    // the answer is missing.
    if (session.awaiting == Request::Write && !panel.pending(Request::Write))
        return " " + platform::say("configurator", "Запись не подтверждена: настройки ушли в прибор целиком, но его "
                                                   "ответа не было. Когда связь восстановится, считайте настройки и "
                                                   "проверьте их.");
    if (panel.pending(Request::Write) || session.awaiting == Request::Write)
        return " " + platform::say("configurator", "Настройки в прибор не записаны.");
    if (panel.pending(Request::Read) || session.awaiting == Request::Read)
        return " " + platform::say("configurator", "Настройки из прибора не считаны.");
    if (panel.pending(Request::SetClock) || session.awaiting == Request::SetClock)
        return " " + platform::say("configurator", "Часы прибора не установлены.");
    // Output switching is looked up only among the panel's pending requests, not among the awaited
    // ones.
    if (panel.pending(Request::SetOutputs))
        return " " + platform::say("configurator", "Выходы прибора не переключены.");
    return "";
}

}  // namespace configurator::link

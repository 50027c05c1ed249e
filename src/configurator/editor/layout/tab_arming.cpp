/*
 * Appends the arming tab. The owner labels sit with the call and SMS grids for notices when an
 * owner arms by calling. Below come three notice grids, for arming by input, by DTMF and by SMS
 * command. To the right are the auto-arming list and the SMS and call switches for arming and
 * disarming. Two thick lines divide the right side.
 */
#include <string>

#include "configurator/editor/layout/form1_layout.h"
#include "configurator/editor/layout/row_helpers.h"

namespace configurator::editor::layout {
namespace {

// Builds a line control three units thick. vertical picks its direction, so the place has zero
// width for a vertical line and zero height for a horizontal one.
ui::ControlRow thickLine(std::string name, int tab, ui::Rect place, bool vertical)
{
    ui::ControlRow s = make(ui::Kind::Line, std::move(name), tab, place);
    s.vertical = vertical;
    s.thickness = 3;
    return s;
}

// One way of arming with its notice grid: label at x 1800, grid at x 4200.
void addNoticeRow(std::vector<ui::ControlRow>& out, int t, const char* labelName, const char* caption,
                  const char* gridName, int y)
{
    out.push_back(wrapped(label(labelName, t, {1800, y, 2300, 735}, caption)));
    // Each notice grid is 3 by 9, matching armingNotices: labels in column 0 and owners in columns
    // 1 to 8.
    out.push_back(grid(gridName, t, {4200, y, 2985, 765}, 3, 9, 1, 1));
}

}  // namespace

void addArmingTab(std::vector<ui::ControlRow>& out)
{
    const int t = TabArming;
    // Notices when an owner arms or disarms by calling.
    out.push_back(wrapped(label("Label_call_oxr", t, {240, 1200, 1380, 1140},
                                "Оповещения Хозяев при ВКЛ/ВЫКЛ охраны \"ЗВОНКОМ ХОЗЯИНА\"")));
    // The layout gives this grid's heading row a height of 480 so that its eight owner rows line
    // up with the call and SMS grids beside it.
    out.push_back(shownOnly(grid("MSFlexGrid_owners_", t, {1680, 420, 2040, 2505}, 9, 2, 1, 1)));
    out.push_back(label("Label46", t, {3720, 420, 1755, 255}, "Звонок Хозяину"));
    out.push_back(grid("MSFlexGrid_call_to_owner", t, {3720, 660, 1755, 2205}, 9, 8, 1, 0));
    out.push_back(label("Label47", t, {5520, 420, 1755, 255}, "SMS Хозяину"));
    out.push_back(grid("MSFlexGrid_sms_to_owner", t, {5520, 660, 1755, 2205}, 9, 8, 1, 0));

    addNoticeRow(out, t, "Label29", "Оповещения Хозяев при ВКЛ/ВЫКЛ охраны \"ВХОДОМ ПОСТ/СНЯТИЯ\"",
                 "MSFlexGrid_input_oxr", 3420);
    addNoticeRow(out, t, "Label48", "Оповещения Хозяев при ВКЛ/ВЫКЛ охраны DTMF-командой", "MSFlexGrid_dtmf_oxr", 4440);
    addNoticeRow(out, t, "Label49", "Оповещения Хозяев при ВКЛ/ВЫКЛ охраны SMS-командой", "MSFlexGrid_sms_oxr", 5520);

    // The vertical line runs from y 720 down 5760 at x 7560. The horizontal one starts from it at
    // y 4080 and runs 960 toward the switches.
    out.push_back(thickLine("Line_blocks", t, {7560, 720, 0, 5760}, true));
    out.push_back(thickLine("Line_switches", t, {7560, 4080, 960, 0}, false));

    out.push_back(list("Combo_auto_oxrana_on", t, {8400, 600, 3495, 315}));

    // The main switches: SMS, call and call length, for arming and for disarming.
    out.push_back(bold(label("Label15", t, {8760, 4020, 2400, 255}, "ХОЗЯЕВАМ SMS  ЗВОНОК")));
    out.push_back(label("Label28", t, {8160, 4320, 1800, 600}, "Постановка на охрану\n\nСнятие с охраны"));
    struct Switches {
        const char* sms;
        const char* call;
        const char* length;
        int y;
    };
    // The two rows sit 360 apart, at 4260 and 4620: arming first, then disarming, matching the two
    // lines of Label28.
    const Switches rows[] = {{"Check_oxr_on_sms", "Check_oxr_on_call", "Combo_oxr_on_long", 4260},
                             {"Check_oxr_of_sms", "Check_oxr_of_call", "Combo_oxr_of_long", 4620}};
    for (const Switches& row : rows) {
        out.push_back(check(row.sms, t, {9960, row.y, 255, 315}));
        out.push_back(check(row.call, t, {10440, row.y, 255, 315}));
        // Usable only while its call switch is on.
        out.push_back(disabled(list(row.length, t, {10920, row.y, 1215, 315})));
    }
    out.push_back(check("Check_only_al_beep", t, {10080, 5040, 2040, 450}, "Откл. \"Сирену\" при ВКЛ/ВЫКЛ охраны"));
}

}  // namespace configurator::editor::layout

/*
 * Builds ControlRow values for window tables, one builder per control kind, all going through
 * make. Wrappers such as disabled, hidden or bold take a finished row by value, change one flag
 * and return it, so they nest around a builder.
 */
#pragma once
#include "ui/control_row.h"

// Short forms for the rows of the window tables of both programs.
namespace ui::rows {

// Fields not set here keep ControlRow's defaults; caption carries a different meaning per kind.
inline ui::ControlRow make(ui::Kind kind, std::string name, int tab, ui::Rect place, std::string caption = {})
{
    ui::ControlRow s;
    s.kind = kind;
    s.name = std::move(name);
    s.tab = tab;
    s.place = place;
    s.caption = std::move(caption);
    return s;
}

inline ui::ControlRow label(std::string name, int tab, ui::Rect place, std::string caption)
{
    return make(ui::Kind::Label, std::move(name), tab, place, std::move(caption));
}
// The start text goes into caption, which the TextField constructor takes as its first text.
inline ui::ControlRow text(std::string name, int tab, ui::Rect place, std::string start = {})
{
    return make(ui::Kind::TextField, std::move(name), tab, place, std::move(start));
}
inline ui::ControlRow check(std::string name, int tab, ui::Rect place, std::string caption = {})
{
    return make(ui::Kind::CheckBox, std::move(name), tab, place, std::move(caption));
}
// The design text goes into caption; shown_texts reads it as a list's caption when the list cannot
// be typed into.
inline ui::ControlRow list(std::string name, int tab, ui::Rect place, std::string designText = {})
{
    return make(ui::Kind::List, std::move(name), tab, place, std::move(designText));
}
inline ui::ControlRow button(std::string name, int tab, ui::Rect place, std::string caption)
{
    return make(ui::Kind::Button, std::move(name), tab, place, std::move(caption));
}
inline ui::ControlRow grid(std::string name, int tab, ui::Rect place, int rows, int cols, int fixedRows,
                            int fixedCols)
{
    ui::ControlRow s = make(ui::Kind::Grid, std::move(name), tab, place);
    s.rows = rows;
    s.cols = cols;
    s.fixedRows = fixedRows;
    s.fixedCols = fixedCols;
    return s;
}
inline ui::ControlRow progressBar(std::string name, int tab, ui::Rect place)
{
    return make(ui::Kind::ProgressBar, std::move(name), tab, place);
}
// A timer has no tab (-1), no place and is never visible; the Timer constructor turns an interval
// of 0 or less into a stopped timer.
inline ui::ControlRow timer(std::string name, int interval)
{
    ui::ControlRow s = make(ui::Kind::Timer, std::move(name), -1, {});
    s.visible = false;
    s.interval = interval;
    return s;
}
// Takes the row by value so calls nest, e.g. disabled(hidden(text(...))).
inline ui::ControlRow disabled(ui::ControlRow s)
{
    s.enabled = false;
    return s;
}
inline ui::ControlRow hidden(ui::ControlRow s)
{
    s.visible = false;
    return s;
}
inline ui::ControlRow wrapped(ui::ControlRow s)
{
    s.wordWrap = true;
    return s;
}
// A grid that only shows things: the keyboard's focus passes it by.
inline ui::ControlRow shownOnly(ui::ControlRow s)
{
    s.tabStop = false;
    return s;
}
inline ui::ControlRow bold(ui::ControlRow s)
{
    s.bold = true;
    return s;
}
// The drawing goes into the picture field, which the Picture constructor reads; the caption stays
// empty.
inline ui::ControlRow picture(std::string name, int tab, ui::Rect place, std::string drawing)
{
    ui::ControlRow s = make(ui::Kind::Picture, std::move(name), tab, place);
    s.picture = std::move(drawing);
    return s;
}

}  // namespace ui::rows

#pragma once
#include <string>
#include <vector>

#include "ui/control_handle.h"
#include "ui/window.h"

namespace support {

// One handle or family member as its list declares it: the design name and
// whether a row of a given kind is reached as the handle's control type.
struct DeclaredControl {
    std::string name;
    bool (*reaches)(ui::Kind);
    const char* kind;
};

// The entries of an X(kind, name) list.
#define SUPPORT_DECLARED_CONTROL(kind, name) support::DeclaredControl{#name, &ui::reachedAs<ui::kind>, #kind},

// Every member of the families of an X(kind, stem, first, last, numbering) list.
#define SUPPORT_DECLARED_FAMILY(kind, stem, first, last, numbering)                                      \
    for (int n = first; n <= last; ++n)                                                                  \
        out.push_back(support::DeclaredControl{                                                          \
            ui::Family<ui::kind>{#stem, first, last, ui::Numbering::numbering}.nameOf(n), &ui::reachedAs<ui::kind>, \
            #kind});

// What a window's table says against the declared controls: one line per
// name the table lacks or holds as another kind.
inline std::vector<std::string> mismatches(const ui::WindowTable& table, const std::vector<DeclaredControl>& declared)
{
    std::vector<std::string> faults;
    for (const DeclaredControl& d : declared) {
        const ui::ControlRow* row = nullptr;
        for (const ui::ControlRow& r : table.controls)
            if (r.name == d.name)
                row = &r;
        if (!row)
            faults.push_back(d.name + ": not in " + table.name);
        else if (!d.reaches(row->kind))
            faults.push_back(d.name + ": not a " + d.kind + " in " + table.name);
    }
    return faults;
}

}  // namespace support

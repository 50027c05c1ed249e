#pragma once
#include "ui/control_handle.h"

// The port controls that both programs' windows hold under the same names,
// each with its kind. A test holds every entry against both windows' tables.
// X(kind, design name)
#define PORT_CONTROLS(X) \
    X(List, cmbPort) \
    X(List, Combo_com) \
    X(TextField, txtComSet)

// X(kind, stem, first, last, numbering)
#define PORT_CONTROL_FAMILIES(X) X(Button, Cmd, 0, 1, Indexed)

namespace port_controls {
#define DECLARE_CONTROL_HANDLE(kind, name) inline constexpr ui::Handle<ui::kind> name{#name};
PORT_CONTROLS(DECLARE_CONTROL_HANDLE)
#undef DECLARE_CONTROL_HANDLE
// CmdN(0) is "Cmd(0)", which opens the chosen port; CmdN(1) closes it.
#define DECLARE_CONTROL_FAMILY(kind, stem, first, last, numbering) \
    inline constexpr ui::Family<ui::kind> stem##N{#stem, first, last, ui::Numbering::numbering};
PORT_CONTROL_FAMILIES(DECLARE_CONTROL_FAMILY)
#undef DECLARE_CONTROL_FAMILY
}  // namespace port_controls

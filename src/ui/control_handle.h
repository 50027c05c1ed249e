#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/control_row.h"

namespace ui {

class TabControl;
class TextField;
class CheckBox;
class List;
class Label;
class Button;
class Grid;
class Picture;
class Timer;
class ProgressBar;

// Whether a control built from a row of this kind is reached as a C.
template <class C>
constexpr bool reachedAs(Kind kind);
template <>
constexpr bool reachedAs<TabControl>(Kind kind) { return kind == Kind::TabControl; }
template <>
constexpr bool reachedAs<TextField>(Kind kind) { return kind == Kind::TextField; }
template <>
constexpr bool reachedAs<CheckBox>(Kind kind) { return kind == Kind::CheckBox; }
template <>
constexpr bool reachedAs<List>(Kind kind) { return kind == Kind::List; }
template <>
constexpr bool reachedAs<Label>(Kind kind) { return kind == Kind::Label; }
template <>
constexpr bool reachedAs<Button>(Kind kind) { return kind == Kind::Button; }
template <>
constexpr bool reachedAs<Grid>(Kind kind) { return kind == Kind::Grid; }
template <>
constexpr bool reachedAs<Picture>(Kind kind) { return kind == Kind::Picture || kind == Kind::Image; }
template <>
constexpr bool reachedAs<Timer>(Kind kind) { return kind == Kind::Timer; }
template <>
constexpr bool reachedAs<ProgressBar>(Kind kind) { return kind == Kind::ProgressBar; }

// A control that code reaches outside its window's table: its design name,
// standing for its kind. `window[handle]` is the control. The handles of a
// window are listed in one place and a test holds each against the
// window's table, so a misspelt name or a changed kind fails there and not
// when a user first presses the button.
template <class C>
struct Handle {
    std::string_view name;
};

// One control of a numbered family, its name made from the family's stem.
template <class C>
struct Member {
    std::string name;
};

// How a family numbers its members: "Combo_out3" or "phone(3)".
enum class Numbering { Appended, Indexed };

// Controls of one kind numbered first..last, as "Combo_out1".."Combo_out8"
// or "phone(0)".."phone(9)": `window[family(n)]` is member n.
template <class C>
struct Family {
    std::string_view stem;
    int first = 1, last = 1;
    Numbering numbering = Numbering::Appended;

    std::string nameOf(int n) const
    {
        if (n < first || n > last)
            throw std::out_of_range(std::string(stem) + " has no member " + std::to_string(n));
        std::string name(stem);
        return numbering == Numbering::Indexed ? name + "(" + std::to_string(n) + ")" : name + std::to_string(n);
    }
    Member<C> operator()(int n) const { return {nameOf(n)}; }
};

}  // namespace ui

// The texts of a window that its translations are to cover.
#include <gtest/gtest.h>

#include "platform/virtual_event_loop.h"
#include "ui/shown_texts.h"
#include "ui/window.h"

namespace shown_texts_test {

// Only the fields whose texts the test checks are set: kind, name, and an optional caption and
// tooltip.
ui::ControlRow row(ui::Kind kind, const std::string& name, const std::string& caption = "",
                   const std::string& toolTip = "")
{
    ui::ControlRow r;
    r.kind = kind;
    r.name = name;
    r.caption = caption;
    r.toolTip = toolTip;
    return r;
}

TEST(ShownTexts, CaptionsEntriesCellsAndTooltipsButNotTheUsersOwnTexts)
{
    ui::WindowTable table;
    table.name = "Form1";
    table.caption = "Окно";
    ui::ControlRow tabs = row(ui::Kind::TabControl, "SSTab1");
    tabs.tabs = {"ВХОДЫ", "GPRS"};
    table.controls = {
        tabs,
        row(ui::Kind::Label, "Label1", "Вход", "Подсказка метки"),
        row(ui::Kind::Button, "Command1", "Считать"),
        row(ui::Kind::CheckBox, "Check1", "Охрана"),
        row(ui::Kind::TextField, "Text1", "Дверь", "Имя входа"),
        row(ui::Kind::TextField, "Text2", "Справка"),  // locked below: the program's own text
        row(ui::Kind::List, "Combo1", "выберите"),
        row(ui::Kind::List, "cmbPort"),
        row(ui::Kind::Label, "Label2", "Вход"),           // met before
        row(ui::Kind::Label, "Label3", "SMS"),            // Latin: the same in every language
        row(ui::Kind::Label, "Label4", "+380672223344"),  // no letters at all
    };
    // Locking Text2 makes its text the program's own, so "Справка" is expected while unlocked
    // Text1's "Дверь" is not, though Text1's tooltip is. Making cmbPort editable keeps its entry
    // out.
    table.controls[5].locked = true;
    table.controls[7].editable = true;
    ui::ControlRow grid = row(ui::Kind::Grid, "Grid1");
    grid.rows = 2;
    grid.cols = 2;
    table.controls.push_back(grid);
    platform::VirtualEventLoop loop;
    ui::Window w(table, loop);
    w.list("Combo1").addItem("короткий");
    w.list("Combo1").addItem("0.15");
    w.list("cmbPort").addItem("Порт пользователя");
    // Grid cells count like list entries: "Хозяин" is kept, and "v" is dropped as Latin.
    w.grid("Grid1").setCell(0, 1, "Хозяин");
    w.grid("Grid1").setCell(1, 1, "v");

    const platform::TextsToTranslate texts = ui::shownTexts(w);
    EXPECT_EQ(texts.context, "Form1");
    // Texts come once each, in control order. Label2's repeat of "Вход", Latin-only "SMS", and
    // texts with no letters such as Label4's and "0.15" are left out.
    EXPECT_EQ(texts.texts, (std::vector<std::string>{"Окно", "ВХОДЫ", "Вход", "Подсказка метки", "Считать", "Охрана",
                                                     "Имя входа", "Справка", "выберите", "короткий", "Хозяин"}));
}

}  // namespace shown_texts_test

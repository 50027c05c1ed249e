/*
 * Checks that qt::WindowView turns a ui::Window model, built from a small design table, into Qt
 * widgets and keeps the two in step. Each fixture test makes the model from smallWindow() on a
 * virtual event loop and calls build() to make the view. It then drives either the model's
 * setters, whose effects must show in the widgets, or the widgets' signals and key events, whose
 * effects must reach the model once. Several tests compare every cell or entry with the model
 * after each step of a list of changes. Listeners are added before build(); the WhenNeeded tests
 * make the view themselves and check that no widget exists until it is shown or asked for.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <map>

#include "configurator/editor/layout/help_layout.h"
#include "configurator/editor/layout/row_helpers.h"
#include "platform/virtual_event_loop.h"
#include "qt/window_view.h"
#include "qt_app.h"

namespace window_view_test {

// A small window: a tab control with two pages and a few controls on and
// off the pages.
ui::WindowTable smallWindow()
{
    ui::WindowTable w;
    w.name = "Form_small";
    w.caption = "Окно";
    // Sizes and places are in design units; the placement test expects the width of 6000 to become
    // 400 pixels.
    w.width = 6000;
    w.height = 4500;
    w.tabControl = "Tabs";
    // The third argument is the tab page a control sits on: -1 keeps it off the pages, 0 and 1 put
    // it on the first or second page, as the parent checks in the placement test confirm.
    ui::ControlRow tabs = configurator::editor::layout::make(ui::Kind::TabControl, "Tabs", -1, {0, 1200, 6000, 3000});
    tabs.tabs = {"ПЕРВАЯ", "ВТОРАЯ"};
    w.controls.push_back(configurator::editor::layout::make(ui::Kind::Label, "Label_a", -1, {150, 150, 1500, 300}, "надпись"));
    w.controls.push_back(tabs);
    // Text_a and Combo_a share the place 150,300 but sit on different pages, so they never show
    // together.
    w.controls.push_back(configurator::editor::layout::make(ui::Kind::TextField, "Text_a", 0, {150, 300, 1500, 300}, "старт"));
    w.controls.push_back(configurator::editor::layout::make(ui::Kind::CheckBox, "Check_a", 0, {150, 750, 1500, 300}, "флажок"));
    w.controls.push_back(configurator::editor::layout::make(ui::Kind::List, "Combo_a", 1, {150, 300, 1500, 315}, "выбор"));
    w.controls.push_back(configurator::editor::layout::make(ui::Kind::Button, "Command_a", -1, {1800, 150, 1500, 450}, "Кнопка"));
    w.controls.push_back(configurator::editor::layout::make(ui::Kind::ProgressBar, "Progress_a", -1, {3450, 150, 1500, 300}));
    // A 3 by 3 grid whose first row and column are fixed: the keyboard test expects the cursor to
    // start at 1,1, and the click test expects clicks on row 0 to be ignored.
    ui::ControlRow grid = configurator::editor::layout::make(ui::Kind::Grid, "Grid_a", 1, {150, 900, 3000, 1200});
    grid.rows = 3;
    grid.cols = 3;
    grid.fixedRows = 1;
    grid.fixedCols = 1;
    w.controls.push_back(grid);
    // Grid_shown is made only to show things; the keyboard test expects it to take no focus.
    w.controls.push_back(configurator::editor::layout::shownOnly(
        configurator::editor::layout::grid("Grid_shown", 1, {150, 2200, 1500, 600}, 2, 2, 0, 0)));
    // The editable list, driven in the typed-list test by typing and Enter.
    ui::ControlRow typed = configurator::editor::layout::make(ui::Kind::List, "Combo_typed", -1, {3450, 150, 1335, 315});
    typed.editable = true;
    w.controls.push_back(typed);
    // A multi-line text field on the second page, shown as a QPlainTextEdit with line breaks kept.
    ui::ControlRow log = configurator::editor::layout::make(ui::Kind::TextField, "Text_log", 1, {3300, 300, 2400, 900});
    log.multiLine = true;
    w.controls.push_back(log);
    return w;
}

// Holds one model per test and the view built from it; tests that need listeners add them to the
// model before calling build().
class WindowViewTest : public ::testing::Test {
protected:
    // The model takes the loop, so loop is declared before model and is constructed first; qtApp()
    // makes sure the application object exists before build() makes any widget.
    WindowViewTest() : model(smallWindow(), loop) { qtApp(); }

    // Looks a control up by its name and casts it to the widget type the test expects; a wrong
    // type or an unknown name records a failure naming the control and returns null.
    template <class W>
    W* widget(const std::string& name)
    {
        auto* w = qobject_cast<W*>(view->widget(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The view reads whatever the model holds at this moment, so changes made earlier show at once
    // and listeners added earlier are already in place.
    void build() { view = std::make_unique<qt::WindowView>(model); }

    // Members are destroyed in reverse order: the view goes before the model it watches, and the
    // model before its loop.
    platform::VirtualEventLoop loop;
    ui::Window model;
    std::unique_ptr<qt::WindowView> view;
};

TEST_F(WindowViewTest, PlacesControlsInPixelsOnTheirParents)
{
    build();
    view->setAttribute(Qt::WA_DontShowOnScreen);
    // At 96 dpi each pixel is 15 design units: Label_a's 150,150,1500,300 becomes 10,10,100,20,
    // and Command_a's height of 450 becomes 30.
    ASSERT_EQ(view->units().dpi, 96);
    EXPECT_EQ(view->widget("Label_a")->geometry(), QRect(10, 10, 100, 20));
    EXPECT_EQ(view->widget("Command_a")->geometry(), QRect(120, 10, 100, 30));
    // Controls of a tab sit on its page, placed relative to the page.
    auto* tabs = widget<QTabWidget>("Tabs");
    EXPECT_EQ(view->widget("Text_a")->parentWidget(), tabs->widget(0));
    EXPECT_EQ(view->widget("Combo_a")->parentWidget(), tabs->widget(1));
    // Text_a's 150,300 becomes 10,20, measured from the page, not from the window.
    EXPECT_EQ(view->widget("Text_a")->pos(), QPoint(10, 20));
    // The client area holds every control even where the design's outer
    // size is smaller than what it holds.
    EXPECT_EQ(view->width(), 400);
    // The tab control ends at 1200 + 3000 = 4200 units, 280 pixels, which sets the height.
    EXPECT_EQ(view->height(), 280);
    EXPECT_EQ(view->windowTitle(), QString("Окно"));
}

TEST_F(WindowViewTest, WidgetsFollowTheModel)
{
    build();
    // Every change goes through the model only; the widgets are checked right after, with no
    // events processed in between, so the view must copy each change at once.
    model.text("Text_a").setText("новое");
    model.check("Check_a").setValue(1);
    model.list("Combo_a").addItem("один");
    model.list("Combo_a").addItem("два");
    model.list("Combo_a").setListIndex(1);
    model.label("Label_a").setCaption("другая");
    model.button("Command_a").setEnabled(false);
    model.text("Text_a").setVisible(false);
    model.text("Text_a").setToolTip("подсказка");
    model.grid("Grid_a").setCell(1, 2, "v");
    model.tabs("Tabs").setCurrent(1);
    model.setCaption("Другое окно");

    EXPECT_EQ(widget<QLineEdit>("Text_a")->text(), QString("новое"));
    EXPECT_TRUE(widget<QLineEdit>("Text_a")->isHidden());
    EXPECT_EQ(widget<QLineEdit>("Text_a")->toolTip(), QString("подсказка"));
    EXPECT_EQ(widget<QCheckBox>("Check_a")->checkState(), Qt::Checked);
    EXPECT_EQ(widget<QComboBox>("Combo_a")->count(), 2);
    EXPECT_EQ(widget<QComboBox>("Combo_a")->currentText(), QString("два"));
    EXPECT_EQ(widget<QLabel>("Label_a")->text(), QString("другая"));
    EXPECT_FALSE(widget<QPushButton>("Command_a")->isEnabled());
    EXPECT_EQ(widget<QTableWidget>("Grid_a")->item(1, 2)->text(), QString("v"));
    EXPECT_EQ(widget<QTabWidget>("Tabs")->currentIndex(), 1);
    EXPECT_EQ(view->windowTitle(), QString("Другое окно"));

    // Clearing leaves no current entry, which a QComboBox reports as -1.
    model.list("Combo_a").clear();
    EXPECT_EQ(widget<QComboBox>("Combo_a")->count(), 0);
    EXPECT_EQ(widget<QComboBox>("Combo_a")->currentIndex(), -1);

    auto* bar = widget<QProgressBar>("Progress_a");
    model.progressBar("Progress_a").setBusy();
    EXPECT_EQ(bar->maximum(), 0);  // Qt's busy bar
    EXPECT_FALSE(bar->isTextVisible());
    // At 50 of 200 the bar's text reads "50 из 200" and the bar's maximum becomes the total.
    model.progressBar("Progress_a").setProgress(50, 200);
    EXPECT_EQ(bar->maximum(), 200);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_TRUE(bar->isTextVisible());
    EXPECT_EQ(bar->text(), QString("50 из 200"));
    model.progressBar("Progress_a").setProgress(24, 20);  // a last block beyond the total shows full
    EXPECT_EQ(bar->value(), 20);
}

// A grid clips its cells at their borders: a text cut so is whole in the
// cell's tooltip, and only such a text.
TEST_F(WindowViewTest, ACellWhoseTextIsCutShowsItWholeInItsTooltip)
{
    build();
    ui::Grid& grid = model.grid("Grid_a");
    // Column 2 at 600 units is 40 pixels wide: "v" fits there, the long text is cut.
    grid.setColWidth(2, 600);
    auto tipOf = [&](int row, int col) { return widget<QTableWidget>("Grid_a")->item(row, col)->toolTip(); };
    const std::string longText = "Включается звонком хозяина и выключается через время";

    grid.setCell(1, 2, "v");
    grid.setCell(2, 2, longText);
    grid.setCell(0, 2, "Описание выходов");  // a fixed cell
    EXPECT_EQ(tipOf(1, 2), QString());
    EXPECT_EQ(tipOf(2, 2), QString::fromStdString(longText));
    // Row 0 is fixed, yet its cut text gets a tooltip like any other cell.
    EXPECT_EQ(tipOf(0, 2), QString("Описание выходов"));
    // A cell is measured in its own column and row, not in another's.
    grid.setColWidth(1, 12000);
    grid.setCell(1, 2, longText);
    EXPECT_EQ(tipOf(1, 2), QString::fromStdString(longText));
    grid.setCell(1, 1, longText);
    EXPECT_EQ(tipOf(1, 1), QString());

    // The grid's own tooltip follows the whole text.
    grid.setToolTip("Состояние выходов");
    // With a grid tooltip set, a cut cell's tooltip is the cell text, a line break, then the
    // grid's tooltip.
    grid.setCell(2, 2, longText + "!");
    EXPECT_EQ(tipOf(2, 2), QString::fromStdString(longText + "!\nСостояние выходов"));

    // A text that fits again, or a column wide enough, has no tooltip.
    grid.setCell(2, 2, "выкл");
    EXPECT_EQ(tipOf(2, 2), QString());
    grid.setCell(2, 2, longText);
    // Widening the column alone, without a new text, takes the tooltip off.
    grid.setColWidth(2, 12000);
    EXPECT_EQ(tipOf(2, 2), QString());
}

// A refresh copies only the cells whose text or mark has changed since the
// last one: whatever the change, every cell shows what the model holds.
TEST_F(WindowViewTest, AGridsCellsShowWhatTheModelHoldsThroughEveryKindOfChange)
{
    build();
    ui::Grid& grid = model.grid("Grid_a");
    auto* w = widget<QTableWidget>("Grid_a");
    // The background that marks a changed cell; each cell must have it exactly when the model
    // marks it.
    const QColor changeColour(255, 214, 102);
    const std::string longText = "Включается звонком хозяина и выключается через время";
    // Each step is one change to the model; after it the whole grid is compared, so a refresh that
    // skipped a cell fails at the step named in the message.
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps run in order and build on one another: the mark step relies on the texts set
    // before it, the resize steps on the sizes left before them.
    const std::vector<Step> steps = {
        {"a cell gets a text", [&] { grid.setCell(1, 1, "v"); }},
        {"another cell changes, the first stays", [&] { grid.setCell(1, 2, "7"); }},
        {"the cell goes back to its earlier text", [&] { grid.setCell(1, 1, ""); }},
        {"a mark without a new text", [&] { grid.setChangeMarkedCells({{1, 1}, {2, 2}}); }},
        {"a new text under the mark", [&] { grid.setCell(1, 1, "v"); }},
        {"the marks taken off", [&] { grid.setChangeMarkedCells({}); }},
        {"more columns", [&] { grid.resize(3, 4); grid.setCell(2, 3, "новая"); }},
        {"as many cells in other rows", [&] { grid.resize(4, 3); grid.setCell(3, 0, "x"); }},
        {"a text cut at the border", [&] { grid.setColWidth(2, 600); grid.setCell(2, 2, longText); }},
        {"the column wide enough again", [&] { grid.setColWidth(2, 12000); }},
    };
    for (const Step& step : steps) {
        step.change();
        // Sizes are asserted first, so the cell loop only runs over a table of the model's size.
        ASSERT_EQ(w->rowCount(), grid.rows()) << step.what;
        ASSERT_EQ(w->columnCount(), grid.cols()) << step.what;
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c) {
                QTableWidgetItem* item = w->item(r, c);
                // A missing item stops the test here before its text or background is read.
                ASSERT_NE(item, nullptr) << step.what << " " << r << "," << c;
                EXPECT_EQ(item->text(), QString::fromStdString(grid.cell(r, c))) << step.what << " " << r << "," << c;
                // Compares truth values, so a marked cell without the colour and an unmarked cell
                // with it both fail.
                EXPECT_EQ(item->background().color() == changeColour, grid.cellChangeMarked(r, c))
                    << step.what << " " << r << "," << c;
            }
    }
    // The cut text is whole in its tooltip only while it is cut.
    EXPECT_EQ(w->item(2, 2)->toolTip(), QString());
    grid.setColWidth(2, 600);
    EXPECT_EQ(w->item(2, 2)->toolTip(), QString::fromStdString(longText));
}

// A list filled entry by entry gets each new entry added to those it shows;
// whatever the change, it shows the model's entries and entry.
TEST_F(WindowViewTest, AListShowsWhatTheModelHoldsThroughEveryKindOfChange)
{
    build();
    // Combo_typed is editable and Combo_a is not; both get the same changes so each kind of list
    // is checked.
    ui::List& list = model.list("Combo_typed");
    ui::List& fixed = model.list("Combo_a");
    auto* typed = widget<QComboBox>("Combo_typed");
    auto* chosen = widget<QComboBox>("Combo_a");
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"entries added one by one", [&] { for (const char* e : {"COM1", "COM2", "COM3"}) { list.addItem(e); fixed.addItem(e); } }},
        {"one chosen", [&] { list.setListIndex(1); fixed.setListIndex(2); }},
        {"one more added", [&] { list.addItem("/dev/ttyUSB0"); fixed.addItem("длинная запись в конце"); }},
        {"emptied and filled with others", [&] { list.clear(); fixed.clear(); list.addItem("один"); fixed.addItem("два"); }},
        {"the first chosen", [&] { list.setListIndex(0); fixed.setListIndex(0); }},
        {"emptied", [&] { list.clear(); fixed.clear(); }},
    };
    for (const Step& step : steps) {
        step.change();
        // Each model is paired with its widget, and both pairs go through the same checks.
        for (auto [m, w] : {std::pair{&list, typed}, std::pair{&fixed, chosen}}) {
            ASSERT_EQ(w->count(), m->count()) << step.what;
            for (int i = 0; i < m->count(); ++i)
                EXPECT_EQ(w->itemText(i), QString::fromStdString(m->items()[static_cast<std::size_t>(i)])) << step.what;
            // The chosen index must match too, including -1 after emptying.
            EXPECT_EQ(w->currentIndex(), m->listIndex()) << step.what;
        }
        // For the editable list, the text shown in its field must equal the model's field text as
        // well.
        EXPECT_EQ(typed->currentText(), QString::fromStdString(list.fieldText())) << step.what;
    }
}

TEST_F(WindowViewTest, UserActionsReachTheModelOnce)
{
    // Counters for each reaction; each must end at exactly the number of user actions or model
    // setters that should cause it.
    int changes = 0, selections = 0, clicks = 0;
    std::vector<std::pair<int, int>> cells;
    model.text("Text_a").onChange.listen([&] { ++changes; });
    model.list("Combo_a").addItem("один");
    model.list("Combo_a").onSelect.listen([&] { ++selections; });
    model.button("Command_a").onClick.listen([&] { ++clicks; });
    model.grid("Grid_a").onCellClick.listen([&](int r, int c) { cells.emplace_back(r, c); });
    // The view is built after the listeners, so the widgets' signals reach a model that already
    // reacts.
    build();

    // emit calls the signal directly, as the user typing would; in Qt, textEdited is sent only for
    // user edits, not for setText.
    emit widget<QLineEdit>("Text_a")->textEdited("набрано");
    EXPECT_EQ(model.text("Text_a").text(), "набрано");
    EXPECT_EQ(changes, 1);

    // activated is Qt's signal for a choice made by the user, not for a change made by the
    // program.
    emit widget<QComboBox>("Combo_a")->activated(0);
    EXPECT_EQ(model.list("Combo_a").listIndex(), 0);
    EXPECT_EQ(selections, 1);

    widget<QPushButton>("Command_a")->click();
    EXPECT_EQ(clicks, 1);

    // Row 2, column 2 is outside the fixed row and column, so its click reaches the model.
    emit widget<QTableWidget>("Grid_a")->cellClicked(2, 2);
    emit widget<QTableWidget>("Grid_a")->cellClicked(0, 2);  // a fixed cell: no reaction
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 2}}));

    // Copying the model into the widgets runs no reaction of the model.
    model.text("Text_a").setText("по программе");
    model.list("Combo_a").setListIndex(0);
    model.tabs("Tabs").setCurrent(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(selections, 2);
}

TEST_F(WindowViewTest, AListTellsItsModelBeforeItDropsDown)
{
    ui::List& list = model.list("Combo_a");
    int drops = 0;
    // The reaction adds an entry, so the test can see whether the list asks the model before it
    // opens.
    list.onDropDown.listen([&] {
        ++drops;
        list.addItem("подключён позже");
    });
    build();
    auto* combo = widget<QComboBox>("Combo_a");
    // showPopup first runs the model's drop-down reaction, so the entry it adds is already in the
    // popup.
    combo->showPopup();
    EXPECT_EQ(drops, 1);
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QString("подключён позже"));
    combo->hidePopup();

    // An entry wider than the list shows whole when the list drops down.
    list.onDropDown.clear();
    // An entry far wider than the list's 1500 units.
    list.onDropDown.listen([&] { list.addItem("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 — /dev/ttyUSB0"); });
    combo->showPopup();
    // The popup's view is at least as wide as the widest entry needs.
    EXPECT_GE(combo->view()->width(), combo->view()->sizeHintForColumn(0));
    combo->hidePopup();

    // A disabled list's model ignores userDropDown, so drops stays at 1.
    list.setEnabled(false);
    list.userDropDown();
    EXPECT_EQ(drops, 1);
}

// A list's entries drop down in the font the list shows them in, also when
// an entry too wide for the list set it smaller, before or after the first
// drop-down.
TEST_F(WindowViewTest, AListDropsDownInItsOwnFont)
{
    ui::List& list = model.list("Combo_a");
    list.addItem("два");
    build();
    auto* combo = widget<QComboBox>("Combo_a");
    // The font the list has when made from the design, before any wide entry.
    const QFont designed = combo->font();
    list.addItem("очень длинная запись, шире самого списка");
    ASSERT_NE(combo->font(), designed) << "the wide entry should set the list's font smaller";
    combo->showPopup();
    // The popup uses the list's current, smaller font, not the designed one.
    EXPECT_EQ(combo->view()->font(), combo->font());
    combo->hidePopup();

    // Emptying the list and refilling it with a short entry brings the designed font back.
    list.clear();
    list.addItem("два");
    ASSERT_EQ(combo->font(), designed);
    combo->showPopup();
    EXPECT_EQ(combo->view()->font(), designed);
    combo->hidePopup();
}

// A list the user may type into: its field shows the chosen entry's name,
// typed text goes to the model when confirmed, entries show whole.
TEST_F(WindowViewTest, ATypedListLeavesTheTextToItsModelAndShowsItsEntriesWhole)
{
    ui::List& list = model.list("Combo_typed");
    // For the entry "COM1: — /dev/ttyS0" the field shows only "COM1:", as the check after build()
    // expects.
    list.addItem("COM1: — /dev/ttyS0");
    list.addItem("COM2: — /dev/ttyS1");
    list.setListIndex(0);
    std::vector<std::string> entered;
    // The reaction takes any text beginning with /dev/ (rfind at position 0 is a prefix test),
    // adds it as an entry and chooses it; any other text is only recorded.
    list.onEnter.listen([&](const std::string& text) {
        entered.push_back(text);
        if (text.rfind("/dev/", 0) == 0) {
            list.addItem(text);
            list.setListIndex(list.count() - 1);
        }
    });
    build();
    auto* combo = widget<QComboBox>("Combo_typed");
    ASSERT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), QString("COM1:"));

    // Puts text in the field and sends Return straight to the line edit, as a user pressing Enter
    // would.
    auto confirm = [&](const QString& text) {
        combo->lineEdit()->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(combo->lineEdit(), &enter);
    };
    confirm("/dev/rfcomm0");
    EXPECT_EQ(entered, std::vector<std::string>{"/dev/rfcomm0"});
    EXPECT_EQ(list.text(), "/dev/rfcomm0");
    EXPECT_EQ(combo->currentText(), QString("/dev/rfcomm0"));
    // Text the model does not take gives way to the chosen entry again.
    confirm("nonsense");
    EXPECT_EQ(entered.back(), "nonsense");
    // "nonsense" was not added, so the field goes back to the chosen "/dev/rfcomm0".
    EXPECT_EQ(combo->currentText(), QString("/dev/rfcomm0"));

    combo->showPopup();
    EXPECT_GE(combo->view()->width(), combo->view()->sizeHintForColumn(0));
    combo->hidePopup();

    // The window going away while the field has the focus tells nobody.
    view->setAttribute(Qt::WA_DontShowOnScreen);
    model.show();
    // The window is made active so that setFocus really gives the line edit the focus, which the
    // assert checks.
    QApplication::setActiveWindow(view.get());
    combo->lineEdit()->setFocus();
    ASSERT_TRUE(combo->lineEdit()->hasFocus());
    combo->lineEdit()->setText("/dev/pts/4");
    // Destroying the view with unconfirmed text in the focused field must not pass it to onEnter:
    // entered keeps its two texts.
    view.reset();
    EXPECT_EQ(entered.size(), 2u);
}

TEST_F(WindowViewTest, AMaskedFieldShowsDotsUntilItsModelRevealsIt)
{
    build();
    model.text("Text_a").setText("pw4Kx9");
    EXPECT_EQ(widget<QLineEdit>("Text_a")->echoMode(), QLineEdit::Normal);
    // Masking turns on, off and on again; the text stays the same each time, only the echo mode
    // changes.
    for (bool masked : {true, false, true}) {
        model.text("Text_a").setMasked(masked);
        EXPECT_EQ(widget<QLineEdit>("Text_a")->echoMode(), masked ? QLineEdit::Password : QLineEdit::Normal);
        EXPECT_EQ(widget<QLineEdit>("Text_a")->text(), QString("pw4Kx9"));
    }
}

TEST_F(WindowViewTest, ACorrectedEditShowsTheModelsText)
{
    // A rule that cuts the text at the first character that is not a digit.
    ui::TextField& field = model.text("Text_a");
    // setText also runs onChange, so this reaction runs again on the text it set.
    field.onChange.listen([&field] {
        std::string t = field.text();
        auto bad = t.find_first_not_of("0123456789");
        if (bad != std::string::npos)
            field.setText(t.substr(0, bad));
    });
    build();
    // "12x" reaches the model whole; the reaction finds the x at position 2 and sets "12", which
    // runs the reaction again and passes, so the text settles at "12".
    emit widget<QLineEdit>("Text_a")->textEdited("12x");
    EXPECT_EQ(field.text(), "12");
    EXPECT_EQ(widget<QLineEdit>("Text_a")->text(), QString("12"));
}

TEST_F(WindowViewTest, TheModelDecidesACheckBoxsState)
{
    ui::CheckBox& box = model.check("Check_a");
    build();
    auto* w = widget<QCheckBox>("Check_a");

    // A click on an unticked box makes the model's value 1.
    w->click();
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(w->checkState(), Qt::Checked);

    // A reaction that refuses the tick leaves the box unticked on screen too.
    box.onClick.listen([&box] { box.setValue(0); });
    // The first click unticks and the second ticks; after each, the reaction sets 0, so both leave
    // the value at 0 and the box unticked.
    w->click();
    w->click();
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(w->checkState(), Qt::Unchecked);

    box.onClick.clear();
    // Value 2 is the third state, shown as partly checked.
    box.setValue(2);
    EXPECT_EQ(w->checkState(), Qt::PartiallyChecked);
}

TEST_F(WindowViewTest, MultiLineTextKeepsLineBreaksAndShowsItsEnd)
{
    build();
    auto* w = widget<QPlainTextEdit>("Text_log");
    ui::TextField& log = model.text("Text_log");
    // The model's \r\n becomes \n in the widget; the caret at the end sits at 6 + 1 + 6 = 13
    // characters.
    log.setText("первая\r\nвторая");
    log.moveCaretToEnd();
    EXPECT_EQ(w->toPlainText(), QString("первая\nвторая"));
    EXPECT_EQ(w->textCursor().position(), 13);

    // Text set in the widget reaches the model with \r\n put back.
    w->setPlainText("раз\nдва");
    EXPECT_EQ(log.text(), "раз\r\nдва");
}

TEST_F(WindowViewTest, WindowShowsAndHidesWithTheModel)
{
    build();
    view->setAttribute(Qt::WA_DontShowOnScreen);
    // Showing the model shows the view, and the view's close, like the title bar's, marks the
    // model hidden.
    model.show();
    EXPECT_TRUE(view->isVisible());
    view->close();  // the user closes it by its title bar
    EXPECT_FALSE(model.shown());
    model.show();
    EXPECT_TRUE(view->isVisible());
    model.hide();
    EXPECT_FALSE(view->isVisible());
}

// Sends a key press straight to target, without going through the focus or an event loop.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

TEST_F(WindowViewTest, TheKeyboardWorksAGridsCells)
{
    std::vector<std::pair<int, int>> cells;
    model.grid("Grid_a").onCellClick.listen([&](int r, int c) { cells.emplace_back(r, c); });
    build();
    view->setAttribute(Qt::WA_DontShowOnScreen);
    // The grid sits on the second page, so that page is shown first.
    model.tabs("Tabs").setCurrent(1);
    model.show();
    QApplication::setActiveWindow(view.get());
    auto* grid = widget<QTableWidget>("Grid_a");
    EXPECT_EQ(grid->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << "Tab stops at a grid";
    EXPECT_FALSE(grid->tabKeyNavigation()) << "Tab leaves a grid";

    // TabFocusReason gives the focus as reaching the grid by Tab would.
    grid->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(grid->hasFocus());
    // The cursor starts on the first cell outside the fixed row and column
    // and never enters them.
    EXPECT_EQ(std::make_pair(grid->currentRow(), grid->currentColumn()), std::make_pair(1, 1));
    press(grid, Qt::Key_Up);
    press(grid, Qt::Key_Left);
    EXPECT_EQ(std::make_pair(grid->currentRow(), grid->currentColumn()), std::make_pair(1, 1));
    // Space acts as a click on the current cell: first 1,1, then 2,2 after Down and Right.
    press(grid, Qt::Key_Space);
    press(grid, Qt::Key_Down);
    press(grid, Qt::Key_Right);
    press(grid, Qt::Key_Space);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));

    // A grid that only shows things is no focus stop.
    EXPECT_EQ(widget<QTableWidget>("Grid_shown")->focusPolicy(), Qt::NoFocus);

    // A disabled grid's model refuses the press as it refuses a click.
    model.grid("Grid_a").setEnabled(false);
    // The press still reaches the model, which refuses it because the grid is disabled.
    press(grid, Qt::Key_Space);
    EXPECT_EQ(cells.size(), 2u);
}

TEST_F(WindowViewTest, CtrlTabAndCtrlPageKeysChangeTabsWhereverTheFocusIs)
{
    build();
    view->setAttribute(Qt::WA_DontShowOnScreen);
    model.show();
    ui::TabControl& tabs = model.tabs("Tabs");
    struct Case {
        const char* from;
        int key;
        Qt::KeyboardModifiers modifiers;
        int startTab, expectedTab;
    };
    // Each case starts from a known tab, then sends the key to a control on a page or off them.
    const Case cases[] = {
        {"Text_a", Qt::Key_Tab, Qt::ControlModifier, 0, 1},
        {"Text_a", Qt::Key_PageDown, Qt::ControlModifier, 0, 1},
        {"Combo_a", Qt::Key_PageUp, Qt::ControlModifier, 1, 0},
        {"Combo_a", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1, 0},
        {"Text_log", Qt::Key_Tab, Qt::ControlModifier, 1, 0},  // past the last tab to the first
        {"Command_a", Qt::Key_PageDown, Qt::ControlModifier, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        tabs.setCurrent(c.startTab);
        // Where the key lands does not matter; the tab control must react to it wherever the focus
        // is.
        press(view->widget(c.from), c.key, c.modifiers);
        EXPECT_EQ(tabs.current(), c.expectedTab);
    }
    // A locked tab control stays where it is.
    tabs.setCurrent(0);
    // A disabled tab control keeps its tab when the keys are pressed.
    tabs.setEnabled(false);
    press(view->widget("Text_a"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs.current(), 0);
}

// The controls of `names` in the order Tab visits them.
std::vector<std::string> focusOrder(qt::WindowView& view, const std::vector<std::string>& names)
{
    // Maps each control's widget to its name, so widgets met in the focus chain can be recognised.
    std::map<QWidget*, std::string> byWidget;
    for (const std::string& name : names)
        byWidget[view.widget(name)] = name;
    std::vector<std::string> order;
    int steps = 0;  // a chain broken into a loop ends the walk too
    // Starts at the window's successor and stops on coming back to the window; widgets not named
    // are passed over.
    for (QWidget* w = view.nextInFocusChain(); w != &view && ++steps < 1000; w = w->nextInFocusChain())
        if (auto it = byWidget.find(w); it != byWidget.end())
            order.push_back(it->second);
    return order;
}

TEST_F(WindowViewTest, TabFollowsTheTablesOrderWhateverOrderThePagesWereShownIn)
{
    // Every stop, on both pages and outside them, in the table's order.
    const std::vector<std::string> table = {"Text_a",  "Check_a",     "Combo_a", "Command_a",
                                            "Grid_a", "Combo_typed", "Text_log"};
    // Each round shows one page first and the other later on a fresh view, so pages made in either
    // order must give the same Tab order.
    for (int firstTab : {0, 1}) {
        SCOPED_TRACE(firstTab);
        model.tabs("Tabs").setCurrent(firstTab);
        build();
        view->setAttribute(Qt::WA_DontShowOnScreen);
        model.show();
        model.tabs("Tabs").setCurrent(1 - firstTab);
        EXPECT_EQ(focusOrder(*view, table), table);
        // The view is dropped before the next round builds another from the same model.
        view.reset();
    }
}

TEST_F(WindowViewTest, APageShownLaterShowsWhatItsControlsHoldByThen)
{
    build();
    view->setAttribute(Qt::WA_DontShowOnScreen);
    model.show();
    auto* tabs = widget<QTabWidget>("Tabs");
    ASSERT_TRUE(tabs->widget(1)->findChildren<QWidget*>().isEmpty()) << "the second page is made when shown";
    ui::List& list = model.list("Combo_a");
    // These changes are made while the second page has no widgets yet.
    list.addItem("первый");
    list.addItem("второй");
    list.setListIndex(1);
    model.grid("Grid_a").setCell(1, 1, "v");
    // Showing the second page makes its widgets from what the model holds at this point.
    model.tabs("Tabs").setCurrent(1);
    // value(0) gives null when the page holds no combo box, which the assert then catches.
    auto* combo = qobject_cast<QComboBox*>(tabs->widget(1)->findChildren<QComboBox*>().value(0));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo, view->widget("Combo_a"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QString("второй"));
    EXPECT_EQ(widget<QTableWidget>("Grid_a")->item(1, 1)->text(), QString("v"));
    EXPECT_TRUE(combo->isVisible());
}

TEST_F(WindowViewTest, AWindowMadeWhenNeededMakesNothingUntilShownThenShowsWhatItsModelHolds)
{
    // WhenNeeded makes the window alone; its widgets wait until it is shown or one is asked for.
    view = std::make_unique<qt::WindowView>(model, qt::WindowView::Made::WhenNeeded);
    view->setAttribute(Qt::WA_DontShowOnScreen);
    EXPECT_FALSE(view->built());
    EXPECT_TRUE(view->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(view->size(), QSize(400, 280)) << "the window has its size before its widgets";

    // Changes while the window is hidden.
    model.text("Text_a").setText("новое");
    model.text("Text_a").setToolTip("подсказка");
    model.check("Check_a").setValue(1);
    ui::List& list = model.list("Combo_a");
    list.addItem("один");
    list.addItem("два");
    list.setListIndex(1);
    model.label("Label_a").setCaption("другая");
    model.button("Command_a").setEnabled(false);
    model.progressBar("Progress_a").setProgress(50, 200);
    model.grid("Grid_a").setCell(1, 2, "v");
    model.tabs("Tabs").setCurrent(1);
    model.setCaption("Другое окно");
    view->showTextsAgain();  // the language changed
    EXPECT_EQ(view->windowTitle(), QString("Другое окно"));
    // Even the text refresh builds nothing; only the window's caption changes.
    EXPECT_FALSE(view->built());
    EXPECT_TRUE(view->findChildren<QWidget*>().isEmpty());

    // Showing builds the widgets, the current page included, from the model's present state.
    model.show();
    ASSERT_TRUE(view->isVisible());
    EXPECT_TRUE(view->built());
    EXPECT_EQ(view->size(), QSize(400, 280));
    auto* tabs = view->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(tabs->widget(0)->findChildren<QWidget*>().isEmpty()) << "the page not on show waits still";
    auto* combo = tabs->widget(1)->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QString("два"));
    EXPECT_EQ(widget<QTableWidget>("Grid_a")->item(1, 2)->text(), QString("v"));
    EXPECT_EQ(widget<QLabel>("Label_a")->text(), QString("другая"));
    EXPECT_FALSE(widget<QPushButton>("Command_a")->isEnabled());
    EXPECT_EQ(widget<QProgressBar>("Progress_a")->text(), QString("50 из 200"));
    auto* text = widget<QLineEdit>("Text_a");
    EXPECT_EQ(text->text(), QString("новое"));
    EXPECT_EQ(text->toolTip(), QString("подсказка"));
    EXPECT_EQ(widget<QCheckBox>("Check_a")->checkState(), Qt::Checked);

    // Made, the widgets follow the model as any view's do, shown or hidden.
    model.hide();
    model.text("Text_a").setText("после");
    EXPECT_EQ(text->text(), QString("после"));
}

TEST_F(WindowViewTest, AWindowMadeWhenNeededMakesItsWidgetsWhenOneIsAskedFor)
{
    model.text("Text_a").setText("новое");
    // Three ways to ask for the widgets without showing the window.
    const struct Case {
        const char* asked;
        std::function<void(qt::WindowView&)> ask;
    } cases[] = {
        {"a widget", [](qt::WindowView& v) { EXPECT_NE(v.widget("Combo_a"), nullptr); }},
        {"every page", [](qt::WindowView& v) { v.buildAllPages(); }},
        {"a line below", [](qt::WindowView& v) { v.addBelow(new QLabel("строка")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // Each case starts from a fresh, unbuilt view of the same model.
        view = std::make_unique<qt::WindowView>(model, qt::WindowView::Made::WhenNeeded);
        view->setAttribute(Qt::WA_DontShowOnScreen);
        c.ask(*view);
        EXPECT_TRUE(view->built());
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(widget<QLineEdit>("Text_a")->text(), QString("новое"));
        EXPECT_NE(widget<QComboBox>("Combo_a"), nullptr);
        // The keyboard reaches the controls in the table's order.
        const std::vector<std::string> stops = {"Text_a", "Check_a", "Combo_a", "Command_a"};
        // Only the controls of the first page and those off the pages are named, in the table's
        // order.
        EXPECT_EQ(focusOrder(*view, stops), stops);
    }
}

TEST(HelpWindowView, IsAMessageThatEnterAndEscapeClose)
{
    qtApp();
    // Return, Enter and Escape are each tried on a fresh window.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // A fresh loop, model and view for each key, so one round's hide does not carry into the
        // next.
        platform::VirtualEventLoop loop;
        ui::Window help(configurator::editor::layout::helpTable(), loop);
        // Command1's click hides the window; each key is expected to end with the window hidden.
        help.button("Command1").onClick.listen([&help] { help.hide(); });
        qt::WindowView view(help);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        help.show();
        auto* text = qobject_cast<QPlainTextEdit*>(view.widget("Text1"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        press(text, Qt::Key_A);
        // Text1 keeps the caption of the design's second control, the text it started with.
        EXPECT_EQ(help.text("Text1").text(), help.design().controls[1].caption) << "typing changes nothing";
        press(text, key);
        EXPECT_FALSE(help.shown());
    }
}

TEST_F(WindowViewTest, DisabledButtonsLookDisabledAndADesignTextLooksLikeAnEntry)
{
    build();
    auto* button = widget<QPushButton>("Command_a");
    auto* list = widget<QComboBox>("Combo_a");
    const QPalette standard = QApplication::palette(button);
    // A coloured button must show its colour while enabled and the standard disabled look once
    // disabled.
    model.button("Command_a").setBackColor(ui::color::Highlight);
    model.button("Command_a").setEnabled(false);
    EXPECT_NE(button->palette().color(QPalette::Active, QPalette::Button),
              standard.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::Button),
              standard.color(QPalette::Disabled, QPalette::Button));
    EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::ButtonText),
              standard.color(QPalette::Disabled, QPalette::ButtonText));
    // No entry is chosen, so what the list shows is its placeholder text.
    EXPECT_EQ(list->currentIndex(), -1);
    // The placeholder text is drawn in the same colour as an entry, not dimmed.
    EXPECT_EQ(list->palette().color(QPalette::Active, QPalette::PlaceholderText),
              list->palette().color(QPalette::Active, QPalette::ButtonText));
}

TEST_F(WindowViewTest, AModelOutlivingItsViewNotifiesNobody)
{
    build();
    // Only the view is destroyed; the model lives on with the view's old subscriptions.
    view.reset();
    // The gone view's subscriptions stay with the model and must not reach
    // it (the sanitizer pass sees any touch); a new view follows the model.
    model.text("Text_a").setText("после");
    model.setCaption("после");
    // A new view built after the changes shows them and follows later ones.
    build();
    EXPECT_EQ(widget<QLineEdit>("Text_a")->text(), "после");
    EXPECT_EQ(view->windowTitle(), "после");
    model.text("Text_a").setText("снова");
    EXPECT_EQ(widget<QLineEdit>("Text_a")->text(), "снова");
}

}  // namespace window_view_test

// The language chosen in the window: the view shows every text again in
// the chosen language, fitted to its control as a window started in that
// language shows it, the toolkit's dialogs follow, and the choice is kept
// for the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "configurator/app/backups_window.h"
#include "platform/remembered_language.h"
#include "qt/language_selector.h"
#include "qt/status_line.h"
#include "qt/translations.h"
#include "qt/window_view.h"
#include "qt_app.h"
#include "support/editor_window.h"
#include "support/work_folder.h"

namespace language_selector_test {

using platform::Language;

// Chooses `language` in the selector's list with the arrow keys, as a user
// does once the list has the focus, and lets the windows hear of it.
void chooseWithKeys(qt::LanguageSelector& selector, Language language)
{
    // Steps the selection one item at a time with Down or Up presses, choosing the direction by
    // comparing the current index with the wanted one. Each press must move the index: the
    // ASSERT_NE returns from this function when one does not, which keeps the loop from spinning
    // forever on a list that ignores the key. The three rounds of posted events then give events
    // posted while earlier ones were handled their turn too, so the windows hear of the change
    // before the caller looks.
    QComboBox* list = selector.list();
    // Each language is named in itself.
    const char* name = language == Language::Ukrainian ? "Українська"
                       : language == Language::English ? "English"
                                                       : "Русский";
    const int wanted = list->findText(QString::fromUtf8(name));
    ASSERT_GE(wanted, 0);
    while (list->currentIndex() != wanted) {
        QKeyEvent key(QEvent::KeyPress, list->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        const int before = list->currentIndex();
        QCoreApplication::sendEvent(list, &key);
        ASSERT_NE(list->currentIndex(), before);
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
}

// What a widget shows: its texts, the font they are drawn in, its tooltip.
std::string shownBy(QWidget* w)
{
    // The first widget kind that matches supplies the text. A widget of any other kind adds only
    // its font and tooltip. A list adds its placeholder and then every item, each after " | ". A
    // grid adds each cell's text with its tooltip in brackets, and skips empty cells.
    QString shown;
    if (auto* button = qobject_cast<QPushButton*>(w))
        shown = button->text();
    else if (auto* check = qobject_cast<QCheckBox*>(w))
        shown = check->text();
    else if (auto* label = qobject_cast<QLabel*>(w))
        shown = label->text();
    else if (auto* field = qobject_cast<QLineEdit*>(w))
        shown = field->text();
    else if (auto* list = qobject_cast<QComboBox*>(w)) {
        shown = list->placeholderText();
        for (int i = 0; i < list->count(); ++i)
            shown += " | " + list->itemText(i);
    } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        shown = bar->format();
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            shown += " | " + tabs->tabText(i);
    } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (QTableWidgetItem* item = grid->item(r, c))
                    shown += " | " + item->text() + " [" + item->toolTip() + "]";
    }
    // The font is part of the result, so a caption fitted with another font or size counts as a
    // difference even when its words match.
    return (shown + " @" + w->font().toString() + " tip: " + w->toolTip()).toStdString();
}

// Holds what every control of `view` shows against a view of the same
// window made afresh now; returns how many controls were compared.
int expectShownAsInAFreshView(qt::WindowView& view)
{
    // The fresh view is built from the same model now, in the current language. A control without
    // a widget in either view is skipped and not counted. The count lets callers require that
    // enough controls were really compared.
    qt::WindowView fresh(view.model());
    int compared = 0;
    for (const auto& control : view.model().controls()) {
        QWidget* shown = view.widget(control->name());
        QWidget* made = fresh.widget(control->name());
        if (!shown || !made)
            continue;
        EXPECT_EQ(shownBy(shown), shownBy(made)) << control->name();
        ++compared;
    }
    return compared;
}

// The constructor makes sure the Qt application exists. The destructor speaks Russian again for
// "panelsetup", so a test that ends in another language leaves the next test starting in Russian.
class LanguageChosenInTheWindow : public ::testing::Test {
protected:
    LanguageChosenInTheWindow() { qtApp(); }
    ~LanguageChosenInTheWindow() override { qt::speakLanguage(Language::Russian, "panelsetup"); }

    // The choice is kept under the work folder at config/panelsetup/settings. The last test puts a
    // plain file at config/panelsetup so that this path cannot be written.
    std::string settingsFile() const { return (folder.path() / "config" / "panelsetup" / "settings").string(); }
    // A language list that starts in Russian and keeps the choice in the
    // test's settings file, on a line under the window.
    qt::LanguageSelector* selectorUnder(qt::WindowView& view) const
    {
        auto* selector = new qt::LanguageSelector(Language::Russian, "panelsetup",
                                                  platform::RememberedLanguage(settingsFile()));
        view.addBelow(selector);
        return selector;
    }

    support::WorkFolder folder{{.logo = true}};
};

TEST_F(LanguageChosenInTheWindow, ShowsTheWindowAsAStartInThatLanguageShowsItAndKeepsTheChoice)
{
    support::Program p;
    p.start();
    qt::WindowView view(p.w.form1);
    auto* selector = selectorUnder(view);
    // Every page is made in Russian before any switch. The comparison then checks texts changed in
    // place, not pages made for the first time in the new language.
    view.buildAllPages();  // every page made in Russian first
    ASSERT_EQ(qobject_cast<QPushButton*>(view.widget("Cmd_ath"))->text(), "Отбой");

    const struct Case {
        Language language;
        const char* hangUp;  // the button "Отбой"
    } cases[] = {
        {Language::Ukrainian, "Відбій"},
        {Language::English, "Hang up"},
        {Language::Russian, "Отбой"},
    };
    // The cases end on Russian, so switching back to the starting language is checked as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::languageCode(c.language)));
        chooseWithKeys(*selector, c.language);
        EXPECT_EQ(selector->language(), c.language);
        EXPECT_EQ(qobject_cast<QPushButton*>(view.widget("Cmd_ath"))->text(), QString::fromUtf8(c.hangUp));
        EXPECT_EQ(view.windowTitle(), qt::translated("Form1", p.w.form1.caption()));
        // The next start speaks it.
        EXPECT_EQ(platform::languageToSpeak(std::nullopt, platform::RememberedLanguage(settingsFile()).language(),
                                            Language::Russian),
                  c.language);
        // The note stays hidden while the choice is saved without trouble.
        EXPECT_FALSE(selector->note()->isVisibleTo(selector));

        // Every control shows what a window made in this language shows,
        // each caption fitted to its control in this language.
        EXPECT_GT(expectShownAsInAFreshView(view), 200);
    }
}

TEST_F(LanguageChosenInTheWindow, AWindowMadeWhenFirstShownSpeaksTheLanguageChosenWhileItWasHidden)
{
    support::Program p;
    p.start();
    qt::WindowView view(p.w.form1);
    auto* selector = selectorUnder(view);
    ui::Window& backups = p.app.backupsWindow().window();
    // Views made when needed are not built until shown. Their titles must already be translated
    // before the build, and their controls must match a fresh view once shown.
    qt::WindowView help(p.w.help, qt::WindowView::Made::WhenNeeded);
    qt::WindowView kept(backups, qt::WindowView::Made::WhenNeeded);
    chooseWithKeys(*selector, Language::English);
    for (qt::WindowView* later : {&help, &kept}) {
        ui::Window& model = later->model();
        SCOPED_TRACE(model.design().name);
        EXPECT_FALSE(later->built());
        EXPECT_EQ(later->windowTitle(), qt::translated(model.design().name, model.caption()));
        // The view is kept off screen, so showing the model builds it without opening a real
        // window.
        later->setAttribute(Qt::WA_DontShowOnScreen);
        model.show();
        EXPECT_GT(expectShownAsInAFreshView(*later), 1);
        model.hide();
    }
    EXPECT_EQ(qobject_cast<QPushButton*>(help.widget("Command1"))->text(), "Close");
}

TEST_F(LanguageChosenInTheWindow, TheToolkitsDialogsFollowTheChoice)
{
    support::Program p;
    qt::WindowView view(p.w.form1);
    auto* selector = selectorUnder(view);
    const struct Case {
        Language language;
        const char* yes;
    } cases[] = {
        {Language::English, "Yes"},
        {Language::Ukrainian, "Так"},
        {Language::Russian, "Да"},
    };
    for (const Case& c : cases) {
        chooseWithKeys(*selector, c.language);
        // The box is made after each choice, so its standard button reads the toolkit's
        // translation loaded for that language. The '&' mnemonic marker is removed before
        // comparing.
        QMessageBox question;
        question.setStandardButtons(QMessageBox::Yes);
        EXPECT_EQ(question.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QString::fromUtf8(c.yes))
            << platform::languageCode(c.language);
    }
}

TEST_F(LanguageChosenInTheWindow, TheLineUnderTheWindowSaysItsTextsAgainInTheChosenLanguage)
{
    support::Program p;
    qt::WindowView view(p.w.form1);
    auto* line = new qt::StatusLine;
    line->addButton(platform::phrase("program", "&Список изменений"), [] {});
    int said = 0;
    // The counter grows on each call, so "2" after the switch proves the line asked for its text
    // again rather than keeping the old one.
    line->showSaid([&said] { return platform::say("qt", "Язык").str() + " " + std::to_string(++said); });
    auto* selector = new qt::LanguageSelector(Language::Russian, "panelsetup",
                                              platform::RememberedLanguage(settingsFile()));
    line->addWidget(selector);
    view.addBelow(line);
    auto texts = [line] {
        QStringList shown;
        for (auto* label : line->findChildren<QLabel*>())
            if (label->isVisibleTo(line))
                shown << label->text();
        for (auto* button : line->findChildren<QPushButton*>())
            shown << button->text();
        return shown.join(" | ").toStdString();
    };
    // Visible labels come first: the said text, then the selector's own label. Buttons follow, so
    // the order is fixed by findChildren and not by the layout.
    EXPECT_EQ(texts(), "Язык 1 | &Язык: | &Список изменений");
    chooseWithKeys(*selector, Language::Ukrainian);
    EXPECT_EQ(texts(), "Мова 2 | &Мова: | &Список змін");
}

TEST_F(LanguageChosenInTheWindow, AWheelTurnedOverTheListChangesNothingUntilTheListHasTheFocus)
{
    support::Program p;
    qt::WindowView view(p.w.form1);
    auto* selector = selectorUnder(view);
    view.show();
    QComboBox* list = selector->list();
    auto turnWheel = [list] {
        const QPointF at(list->width() / 2.0, list->height() / 2.0);
        // One notch down (-120) at the list's centre.
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list, &wheel);
        QCoreApplication::sendPostedEvents();
    };
    turnWheel();
    EXPECT_EQ(selector->language(), Language::Russian);
    // An empty optional means that nothing was written to the settings file.
    EXPECT_FALSE(platform::RememberedLanguage(settingsFile()).language());

    // The window must be active for the list to take the focus. Only then does the notch move from
    // Russian to the next item, Ukrainian.
    QApplication::setActiveWindow(&view);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    turnWheel();
    EXPECT_EQ(selector->language(), Language::Ukrainian);
}

TEST_F(LanguageChosenInTheWindow, AChoiceThatCannotBeKeptHoldsForThisRunAndSaysSo)
{
    // A file where the settings folder should be.
    std::filesystem::create_directories(folder.path() / "config");
    // A file stands where the settings folder should be, so saving fails. The choice must still
    // hold for this run, and the note must name the settings file in its tooltip.
    std::ofstream(folder.path() / "config" / "panelsetup") << "not a folder";
    support::Program p;
    p.start();
    qt::WindowView view(p.w.form1);
    auto* selector = selectorUnder(view);
    chooseWithKeys(*selector, Language::English);
    EXPECT_EQ(qobject_cast<QPushButton*>(view.widget("Cmd_ath"))->text(), "Hang up");
    EXPECT_TRUE(selector->note()->isVisibleTo(selector));
    EXPECT_EQ(selector->note()->text(), "Choice not saved");
    EXPECT_TRUE(selector->note()->toolTip().contains(QString::fromStdString(settingsFile())))
        << selector->note()->toolTip().toStdString();
    // Nothing readable was kept, so the next start falls back to its default.
    EXPECT_FALSE(platform::RememberedLanguage(settingsFile()).language());
}

}  // namespace language_selector_test

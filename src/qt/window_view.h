#pragma once
#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qt/drawings.h"
#include "ui/window.h"

namespace qt {

// Places and sizes of a window table (1/1440 inch) in pixels of a screen
// with the given logical resolution: 96 dots per inch give 15 units a pixel.
struct Twips {
    double dpi = 96;
    int px(int twips) const;
    QRect rect(const ui::Rect& r) const;
};

// A window table shown as real widgets. Every control of the model gets its
// widget at its place; the widget follows the model on every change, and
// what the user does goes to the model's user* operations, which decide the
// result (a check box changes only when the model says so). A window closed
// by its title bar is hidden in the model.
//
// The widgets of a tab page are made when the page is first shown (or one
// of them is asked for), from the model as it is then: the model holds
// every state, so nothing waits for a widget. The keyboard's focus order is
// the table's order whatever order the pages were made in. A window that
// most runs never show can have all its widgets made so: when the window is
// first shown or one of them is asked for.
class WindowView : public QWidget {
    Q_OBJECT
public:
    // When the widgets of the window are made: at once, or when the window
    // is first shown or one of its widgets is asked for.
    enum class Made { AtOnce, WhenNeeded };

    explicit WindowView(ui::Window& model, const Drawings& drawings = Drawings::shared(),
                        QWidget* parent = nullptr);
    WindowView(ui::Window& model, Made made, const Drawings& drawings = Drawings::shared(),
               QWidget* parent = nullptr);
    ~WindowView() override;

    ui::Window& model() const { return model_; }
    // The widget of a control, made now if its tab page (or the window) has
    // not been shown yet; nullptr for a control without one (timers).
    QWidget* widget(const std::string& name);
    // Makes the widgets of every tab page that has not been shown yet.
    void buildAllPages();
    // Whether the window's widgets have been made (tab pages not shown yet
    // aside).
    bool built() const { return binder_ != nullptr; }
    // The font the windows are designed for, at the size that fits their texts.
    static QFont designFont();
    // A text of the window as the user reads it in the program's language:
    // its translation in the window's name as context, else as it stands.
    QString shown(const std::string& russian) const;
    const Twips& units() const { return units_; }

    // Shows every text of the window again (title, captions, tooltips,
    // list entries, cells) through the translations installed now, each
    // caption fitted to its control anew: the program's language changed.
    // The view does so by itself on QEvent::LanguageChange.
    void showTextsAgain();

    // Adds a line under the designed window (a status line), outside its
    // controls; the window grows by its height. The window's widgets are
    // made first, so that the keyboard reaches the line after them.
    void addBelow(QWidget* line);

    // Asked when the user closes the window by its title bar; false keeps
    // it open. Unset, the window always closes.
    std::function<bool()> mayClose;

signals:
    // The user closed the window by its title bar.
    void closedByUser();

protected:
    // Makes the window's widgets before the window is first shown.
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window's own keys, wherever the focus is inside it: Enter and
    // Escape press its default and cancel buttons, Ctrl+Tab, Ctrl+Shift+Tab,
    // Ctrl+PgDn and Ctrl+PgUp change tabs.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Binder;
    void build();
    QSize designedCanvas() const;
    void buildPage(int tab);
    void settleFocusOrder();
    QWidget* builtWidget(const std::string& name) const;
    QWidget* parentFor(const ui::ControlRow& design) const;
    void refreshWindow();
    bool belongsHere(QObject* object) const;
    bool pressButtonMarked(bool ui::ControlRow::*mark);
    bool stepTab(int step);
    void fitScreen();

    ui::Window& model_;
    const Drawings& drawings_;
    Twips units_;
    std::shared_ptr<bool> alive_;
    int updating_ = 0;  // > 0 while the view copies the model into widgets
    int language_ = 0;  // counts the changes of the program's language
    QSize canvasSize_;           // the controls' area, from the design
    QWidget* canvas_ = nullptr;  // holds the controls; scrolls on a small screen
    QWidget* pagesOwner_ = nullptr;
    std::vector<QWidget*> pages_;
    std::vector<QWidget*> below_;
    std::vector<bool> pageBuilt_;
    std::unordered_map<std::string, QWidget*> widgets_;
    std::vector<std::function<void()>> refreshers_;
    std::unique_ptr<Binder> binder_;  // the bindings refer to it
};

}  // namespace qt

#pragma once
#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/say.h"

class QPushButton;

namespace qt {

// A line of text with buttons after it, put under a designed window: what
// the window adds beside its own controls. The buttons are reached by Tab
// and by Alt with the letter marked "&" in their captions. What the line
// says follows the program's language when it changes.
class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent = nullptr);

    void setText(const std::string& text);
    // Shows what `say` says now, and again on sayAgain() and whenever the
    // program's language changes.
    void showSaid(std::function<std::string()> say);
    void sayAgain();

    void addButton(const std::string& caption, std::function<void()> onClick);
    // A button whose caption is said in the program's language, again
    // whenever the language changes.
    void addButton(platform::Phrase caption, std::function<void()> onClick);
    // Puts a widget of its own after what the line holds.
    void addWidget(QWidget* widget);

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* button(const std::string& caption, std::function<void()> onClick);

    QLabel* text_;
    std::function<std::string()> say_;
    std::vector<std::pair<QPushButton*, platform::Phrase>> saidCaptions_;
};

}  // namespace qt

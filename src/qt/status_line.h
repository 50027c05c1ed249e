#pragma once
#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

namespace qt {

// A line of text with buttons after it, put under a designed window: what
// the window adds beside its own controls. The buttons are reached by Tab
// and by Alt with the letter marked "&" in their captions.
class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent = nullptr);

    void setText(const std::string& text);
    void addButton(const std::string& caption, std::function<void()> onClick);
    // Puts a widget of its own after what the line holds.
    void addWidget(QWidget* widget);

private:
    QLabel* text_;
};

}  // namespace qt

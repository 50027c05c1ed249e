#pragma once
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "platform/say.h"

class QPlainTextEdit;
class QPushButton;
class QHBoxLayout;

namespace qt {

// A report to read in a window of its own: its text, read-only and
// selectable (commands in it are copied from there), and buttons under it
// that act on it. While `busy` the buttons wait.
class ReportWindow : public QDialog {
public:
    ReportWindow(QWidget* parent, platform::Phrase title);

    void setText(const std::string& text);
    std::string text() const;
    QPushButton* addAction(platform::Phrase caption, std::function<void()> act);
    void setBusy(bool busy);
    // The action's button, by its caption as said now.
    QPushButton* action(platform::Phrase caption) const;

private:
    QPlainTextEdit* text_;
    QHBoxLayout* buttons_;
    std::vector<std::pair<QPushButton*, platform::Phrase>> actions_;
};

}  // namespace qt

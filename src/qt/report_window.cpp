/*
 * Builds a dialog with a read-only, wrapping plain-text area over a row of buttons pushed to the
 * right by a leading stretch. Each action button runs its callable through guarded and is kept
 * with its phrase in actions_, so action() can find it by caption and setBusy() can switch them
 * all at once.
 */
#include "qt/report_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/unhandled.h"

namespace qt {

ReportWindow::ReportWindow(QWidget* parent, platform::Phrase title)
    : QDialog(parent), text_(new QPlainTextEdit(this)), buttons_(new QHBoxLayout)
{
    setWindowTitle(QString::fromStdString(platform::say(title)));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    buttons_->addStretch(1);
    layout->addLayout(buttons_);
    resize(720, 440);
}

void ReportWindow::setText(const std::string& text) { text_->setPlainText(QString::fromStdString(text)); }

std::string ReportWindow::text() const { return text_->toPlainText().toStdString(); }

QPushButton* ReportWindow::addAction(platform::Phrase caption, std::function<void()> act)
{
    auto* button = new QPushButton(QString::fromStdString(platform::say(caption)), this);
    // Not auto-default, so Enter pressed in the dialog does not fire whichever action button has
    // focus.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [act = std::move(act)] { guarded(act); });
    buttons_->addWidget(button);
    actions_.emplace_back(button, caption);
    return button;
}

QPushButton* ReportWindow::action(platform::Phrase caption) const
{
    // Matches on the Russian text of the phrase, so with two actions of the same Russian caption
    // the first one added is returned.
    for (const auto& [button, said] : actions_)
        if (std::string(said.russian) == caption.russian)
            return button;
    return nullptr;
}

void ReportWindow::setBusy(bool busy)
{
    for (const auto& entry : actions_)
        entry.first->setEnabled(!busy);
    // Each busy call pushes an override cursor and each non-busy call pops one, so the calls must
    // come in pairs or the busy cursor stays.
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace qt

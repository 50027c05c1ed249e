/*
 * Lays out a label that takes the spare width, followed by buttons and widgets in the order they
 * are added. The text is either fixed by setText or produced by a callable set with showSaid. On a
 * language change the callable is asked again, and buttons added with a Phrase get their captions
 * said anew, while buttons added with plain strings keep theirs.
 */
#include "qt/status_line.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include "qt/unhandled.h"

namespace qt {

StatusLine::StatusLine(QWidget* parent) : QWidget(parent), text_(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 3);
    // Plain text, so a status containing '<' or '&' shows as written rather than being read as
    // markup.
    text_->setTextFormat(Qt::PlainText);
    layout->addWidget(text_, 1);
    setAutoFillBackground(true);
}

void StatusLine::setText(const std::string& text)
{
    // Dropping the callable keeps a later sayAgain or language change from overwriting the fixed
    // text.
    say_ = nullptr;
    text_->setText(QString::fromStdString(text));
}

void StatusLine::showSaid(std::function<std::string()> say)
{
    say_ = std::move(say);
    sayAgain();
}

void StatusLine::sayAgain()
{
    if (say_)
        text_->setText(QString::fromStdString(say_()));
}

QPushButton* StatusLine::button(const std::string& caption, std::function<void()> onClick)
{
    auto* button = new QPushButton(QString::fromStdString(caption), this);
    // Not auto-default, so Enter in the surrounding window does not press a status-line button
    // that has focus.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [onClick = std::move(onClick)] { guarded(onClick); });
    layout()->addWidget(button);
    return button;
}

void StatusLine::addButton(const std::string& caption, std::function<void()> onClick)
{
    button(caption, std::move(onClick));
}

void StatusLine::addButton(platform::Phrase caption, std::function<void()> onClick)
{
    saidCaptions_.emplace_back(button(platform::say(caption), std::move(onClick)), caption);
}

void StatusLine::addWidget(QWidget* widget)
{
    widget->setParent(this);
    layout()->addWidget(widget);
}

void StatusLine::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        sayAgain();
        // Only buttons added with a Phrase are in this list.
        for (const auto& [button, caption] : saidCaptions_)
            button->setText(QString::fromStdString(platform::say(caption)));
    }
    QWidget::changeEvent(event);
}

}  // namespace qt

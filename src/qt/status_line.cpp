#include "qt/status_line.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include "qt/unhandled.h"

namespace qt {

StatusLine::StatusLine(QWidget* parent) : QWidget(parent), text_(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 3);
    text_->setTextFormat(Qt::PlainText);
    layout->addWidget(text_, 1);
    setAutoFillBackground(true);
}

void StatusLine::setText(const std::string& text) { text_->setText(QString::fromStdString(text)); }

void StatusLine::addButton(const std::string& caption, std::function<void()> onClick)
{
    auto* button = new QPushButton(QString::fromStdString(caption), this);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [onClick = std::move(onClick)] { guarded(onClick); });
    layout()->addWidget(button);
}

void StatusLine::addWidget(QWidget* widget)
{
    widget->setParent(this);
    layout()->addWidget(widget);
}

}  // namespace qt

/*
 * Shows the given HTML in a read-only text browser above a button box. Printing goes through
 * printPage and saving through the callable handed in, each wrapped in guarded. Links are not
 * followed. The starting size is the wanted size clipped to the free area of the parent's screen,
 * or of the primary screen when there is no parent.
 */
#include "qt/summary_dialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/say.h"
#include "qt/page_output.h"
#include "qt/unhandled.h"

namespace qt {
namespace {

// The size the summary would like: a page of it readable at once.
constexpr QSize kWanted{760, 820};
// What the window system adds around the dialog: its frame and title bar.
constexpr int kFrameWidth = 16, kFrameHeight = 48;

}  // namespace

QSize SummaryDialog::fittedSize(const QSize& wanted, const QRect& available)
{
    // Each side is the wanted one, capped at the free area less the frame and never below 1. For
    // example, on a 1366×728 free area, 760×820 becomes min(760, 1350)×min(820, 680) = 760×680. On
    // an area 16 pixels wide or less, the width stays 1.
    return {std::max(1, std::min(wanted.width(), available.width() - kFrameWidth)),
            std::max(1, std::min(wanted.height(), available.height() - kFrameHeight))};
}

SummaryDialog::SummaryDialog(QWidget* parent, const std::string& html, std::function<void()> savePdf)
    : QDialog(parent), html_(html), page_(new QTextBrowser(this))
{
    setWindowTitle(QString::fromStdString(platform::say("qt", "Сводка настроек")));
    page_->setReadOnly(true);
    // Clicking a link in the summary does not navigate the browser away from the page.
    page_->setOpenLinks(false);
    page_->document()->setIndentWidth(16);
    page_->setHtml(QString::fromStdString(html_));

    auto* buttons = new QDialogButtonBox(this);
    print_ = buttons->addButton(QString::fromStdString(platform::say("qt", "Печать…")), QDialogButtonBox::ActionRole);
    save_ = buttons->addButton(QString::fromStdString(platform::say("qt", "Сохранить PDF")),
                               QDialogButtonBox::ActionRole);
    QPushButton* close =
        buttons->addButton(QString::fromStdString(platform::say("qt", "Закрыть")), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    // Prints from html_, the dialog's own copy of the text, which lives as long as the dialog and
    // its connection.
    connect(print_, &QPushButton::clicked, this, [this] { guarded([&] { printPage(this, html_); }); });
    connect(save_, &QPushButton::clicked, this, [savePdf = std::move(savePdf)] { guarded([&] { savePdf(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    layout->addWidget(buttons);
    // The page gives up its height first: the buttons keep theirs.
    layout->setStretch(0, 1);
    // A zero minimum lets the layout shrink the page as far as needed, so the button box still
    // fits when the dialog is clipped to a small screen.
    page_->setMinimumHeight(0);
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the dialog takes the wanted size unclipped.
    resize(screen ? fittedSize(kWanted, screen->availableGeometry()) : kWanted);
    page_->setFocus();
}

}  // namespace qt

#pragma once
#include <QDialog>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>

class QPushButton;
class QTextBrowser;

namespace qt {

// The summary of the settings in a window of its own: the page read-only,
// "Печать…" (the system's print dialog), "Сохранить PDF" and "Закрыть".
// Saving is the configurator's own command, handed in. The dialog fits the
// free area of its screen; the page scrolls, and the buttons stay in sight
// under it.
class SummaryDialog : public QDialog {
    Q_OBJECT
public:
    SummaryDialog(QWidget* parent, const std::string& html, std::function<void()> savePdf);

    QTextBrowser* page() const { return page_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* saveButton() const { return save_; }

    // The size the dialog takes on a screen whose free area is `available`:
    // the size it would like, no larger than the area leaves room for the
    // window's frame and title.
    static QSize fittedSize(const QSize& wanted, const QRect& available);

private:
    std::string html_;
    QTextBrowser* page_;
    QPushButton* print_;
    QPushButton* save_;
};

}  // namespace qt

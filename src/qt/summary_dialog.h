#pragma once
#include <QDialog>
#include <functional>
#include <string>

class QPushButton;
class QTextBrowser;

namespace qt {

// The summary of the settings in a window of its own: the page read-only,
// "Печать…" (the system's print dialog), "Сохранить PDF" and "Закрыть".
// Saving is the configurator's own command, handed in.
class SummaryDialog : public QDialog {
    Q_OBJECT
public:
    SummaryDialog(QWidget* parent, const std::string& html, std::function<void()> savePdf);

    QTextBrowser* page() const { return page_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* saveButton() const { return save_; }

private:
    std::string html_;
    QTextBrowser* page_;
    QPushButton* print_;
    QPushButton* save_;
};

}  // namespace qt

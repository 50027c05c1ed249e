#pragma once
#include <string>

class QWidget;

// Pages (HTML) put on paper or into a PDF document by the toolkit's own
// print support.
namespace qt {

// The page as a PDF document of A4 sheets, its bytes; the program saves
// them as it saves its other files. Needs the toolkit's drawing (a
// QGuiApplication).
std::string pdfDocument(const std::string& html);

// Shows the system's print dialog and prints the page on the printer the
// user chose; nothing when the dialog is cancelled.
void printPage(QWidget* parent, const std::string& html);

}  // namespace qt

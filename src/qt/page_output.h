#pragma once
#include <string>

class QWidget;

// Pages (HTML) put on paper or into a PDF document by the toolkit's own
// print support.
namespace qt {

// Writes the page as a PDF document of A4 sheets; raises platform::Error
// naming the file when it cannot be written. Needs the toolkit's drawing
// (a QGuiApplication).
void writePdf(const std::string& html, const std::string& path);

// Shows the system's print dialog and prints the page on the printer the
// user chose; nothing when the dialog is cancelled.
void printPage(QWidget* parent, const std::string& html);

}  // namespace qt

/*
 * Lays HTML out in a QTextDocument on the paged device that will draw it: either a PDF writer over
 * an in-memory buffer, or the printer chosen in the print dialog, both A4 with 15 mm margins.
 * layOut must run after the device's page is set, because it reads the page size from the device.
 */
#include "qt/page_output.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "platform/say.h"

namespace qt {
namespace {


// The page laid out on the device itself, so that its point sizes are the
// device's and not the screen's.
void layOut(QTextDocument& document, const std::string& html, QPagedPaintDevice& device)
{
    document.documentLayout()->setPaintDevice(&device);
    document.setHtml(QString::fromStdString(html));
    const int dpi = device.logicalDpiX();
    // A fifteenth of an inch in device pixels, which is 20 at the PDF's 300 dpi.
    document.setIndentWidth(dpi / 15.0);
    // The paint rectangle leaves out the margins: A4's 210 mm less 30 mm leaves 180 mm, about 2126
    // pixels wide at 300 dpi.
    document.setPageSize(device.pageLayout().paintRectPixels(dpi).size());
}

}  // namespace

std::string pdfDocument(const std::string& html)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(platform::say("qt", "Настройки прибора")));
        QTextDocument document;
        layOut(document, html, writer);
        document.print(&writer);
    }
    return bytes.toStdString();
}

void printPage(QWidget* parent, const std::string& html)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromStdString(platform::say("qt", "Печать")));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document;
    // Laid out only after the dialog, so the paper chosen there is the one the page is laid out
    // on.
    layOut(document, html, printer);
    document.print(&printer);
}

}  // namespace qt

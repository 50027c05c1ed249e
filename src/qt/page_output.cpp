#include "qt/page_output.h"

#include <QAbstractTextDocumentLayout>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

#include "platform/error.h"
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
    document.setIndentWidth(dpi / 15.0);
    document.setPageSize(device.pageLayout().paintRectPixels(dpi).size());
}

}  // namespace

void writePdf(const std::string& html, const std::string& path)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        throw platform::Error(platform::errc::PathFileAccess, platform::say("qt", "не удалось записать файл %1: %2")
                                                                  .arg(path)
                                                                  .arg(file.errorString().toStdString()));
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(platform::say("qt", "Настройки прибора")));
        QTextDocument document;
        layOut(document, html, writer);
        document.print(&writer);
    }
    if (!file.commit())
        throw platform::Error(platform::errc::PathFileAccess, platform::say("qt", "не удалось записать файл %1: %2")
                                                                  .arg(path)
                                                                  .arg(file.errorString().toStdString()));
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
    layOut(document, html, printer);
    document.print(&printer);
}

}  // namespace qt

/*
 * Renders a small HTML page with Cyrillic text through qt::pdfDocument and checks that the
 * returned bytes begin and end like a PDF file.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "qt/page_output.h"
#include "qt_app.h"

namespace page_output_test {

TEST(PageOutput, APageBecomesAPdfDocument)
{
    qtApp();
    const QByteArray bytes =
        QByteArray::fromStdString(qt::pdfDocument("<html><body><h1>Проверьте</h1><p>Вход 1 «Dver»</p></body></html>"));
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
}

}  // namespace page_output_test

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/error.h"
#include "qt/page_output.h"
#include "qt_app.h"

namespace page_output_test {

TEST(PageOutput, APageBecomesAPdfDocumentAndAFolderThatIsNoneIsAnError)
{
    qtApp();
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("page.pdf").toStdString();
    qt::writePdf("<html><body><h1>Проверьте</h1><p>Вход 1 «Dver»</p></body></html>", path);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));

    const std::string inNoFolder = QDir(dir.path()).filePath("none/page.pdf").toStdString();
    EXPECT_THROW(qt::writePdf("<p>x</p>", inNoFolder), platform::Error);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(inNoFolder)));
}

}  // namespace page_output_test

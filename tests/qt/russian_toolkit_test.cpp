/*
 * Checks that after qt::speakRussian a message box and Qt's own file dialog show no Latin word but
 * OK, and that the file icon provider names a folder and a file of no known type in Russian.
 * textsOf gathers every label, button text, tooltip, action and header column, each prefixed with
 * its kind. withLatinWords keeps only those whose text after the prefix holds two Latin letters in
 * a row, so an empty result means the dialog passed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>

#include "qt/russian_toolkit.h"
#include "qt_app.h"

namespace russian_toolkit_test {

// The toolkit's texts a user meets in the standard dialogs, each with
// where it was found.
QStringList textsOf(QWidget& dialog)
{
    QStringList texts;
    for (auto* label : dialog.findChildren<QLabel*>())
        texts << "label: " + label->text();
    for (auto* button : dialog.findChildren<QAbstractButton*>())
        texts << "button: " + button->text() << "tooltip: " + button->toolTip();
    for (auto* action : dialog.findChildren<QAction*>())
        texts << "action: " + action->text();
    for (auto* header : dialog.findChildren<QHeaderView*>())
        for (int i = 0; header->model() && i < header->model()->columnCount(); ++i)
            texts << "column: " + header->model()->headerData(i, Qt::Horizontal).toString();
    return texts;
}

// The texts with a word in Latin letters, one a line.
std::string withLatinWords(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts)
        if (t.section(": ", 1).contains(QRegularExpression("[A-Za-z]{2,}")))
            found << t;
    // Joined one per line, so a failing EXPECT_EQ shows every offender at once.
    return found.join('\n').toStdString();
}

TEST(RussianToolkit, TheStandardDialogsSpeakRussian)
{
    qtApp();
    qt::speakRussian();

    QMessageBox question;
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    EXPECT_EQ(withLatinWords(textsOf(question)), "button: OK") << "Qt's Russian keeps OK";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFileDialog dialog(nullptr, "Сохранить в файл конфигурацию", folder.path());
    // A native dialog would not be a tree of Qt widgets, and findChildren would find none of its
    // texts.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Detail view brings in the header columns that textsOf reads.
    dialog.setViewMode(QFileDialog::Detail);
    EXPECT_EQ(withLatinWords(textsOf(dialog)), "");

    // The type column: a folder, a file of no known type.
    ASSERT_TRUE(QDir(folder.path()).mkdir("configs"));
    QFile junk(folder.filePath("junk.cfq"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray("\x00\x01\xFE\xFF\x10\x80", 6).repeated(100));
    junk.close();
    QFileIconProvider types;
    EXPECT_EQ(types.type(QFileInfo(folder.filePath("configs"))).toStdString(), "Папка");
    // Any single Latin letter fails here, not only a word of two.
    EXPECT_FALSE(types.type(QFileInfo(junk.fileName())).contains(QRegularExpression("[A-Za-z]")))
        << types.type(QFileInfo(junk.fileName())).toStdString();
}

}  // namespace russian_toolkit_test

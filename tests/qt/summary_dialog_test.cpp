#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextBrowser>

#include "qt/summary_dialog.h"
#include "qt_app.h"

namespace summary_dialog_test {

TEST(SummaryDialog, ShowsThePageReadOnlyAndSavesThroughTheCommandItIsGiven)
{
    qtApp();
    int saves = 0;
    qt::SummaryDialog dialog(nullptr, "<h1>Проверьте</h1><p>Вход 1 «Dver»</p>", [&] { ++saves; });
    EXPECT_EQ(dialog.windowTitle(), "Сводка настроек");
    EXPECT_TRUE(dialog.page()->isReadOnly());
    EXPECT_TRUE(dialog.page()->toPlainText().contains("Вход 1 «Dver»"));
    EXPECT_EQ(dialog.printButton()->text(), "Печать…");
    EXPECT_EQ(dialog.saveButton()->text(), "Сохранить PDF");
    dialog.saveButton()->click();
    EXPECT_EQ(saves, 1);
}

}  // namespace summary_dialog_test

/*
 * Checks qt::SummaryDialog on two points. It shows the given HTML in a read-only page with Russian
 * title and button texts, and it calls its save command once per click of the save button. It also
 * checks that fittedSize keeps a 760x820 wish inside a screen's free area while the shown dialog
 * keeps its buttons inside it and its long page scrolls.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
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

// On a small screen, or a large scale, the dialog takes the screen's free
// area and no more; the page scrolls and the buttons keep their place.
TEST(SummaryDialog, FitsTheScreenWithTheButtonsInSight)
{
    qtApp();
    const struct {
        const char* what;
        QRect available;
        QSize size;
    } cases[] = {
        {"a large screen", {0, 0, 1920, 1050}, {760, 820}},
        {"1280x800 less a panel", {0, 0, 1280, 770}, {760, 722}},
        {"1280x800 at scale 1.5", {0, 0, 853, 533}, {760, 485}},
        {"a narrow screen", {0, 0, 640, 480}, {624, 432}},
    };
    std::string html = "<h1>Проверьте</h1>";
    // Two hundred paragraphs overflow even the tallest case, so the scroll bar must have a range.
    for (int i = 0; i < 200; ++i)
        html += "<p>Вход 1 «Dver» включён.</p>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QSize size = qt::SummaryDialog::fittedSize({760, 820}, c.available);
        EXPECT_EQ(size, c.size);
        qt::SummaryDialog dialog(nullptr, html, [] {});
        // A minimum size hint above the fitted height would make the resize below come out larger.
        EXPECT_LE(dialog.minimumSizeHint().height(), size.height());
        dialog.resize(size);
        dialog.show();
        // Processing events lets the show and layout take effect before any geometry is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.size(), size);
        const QRect button = dialog.printButton()->geometry();
        // The button's bottom-left corner, mapped into the dialog's coordinates, must not fall
        // below the dialog's height.
        const QPoint bottom = dialog.printButton()->mapTo(&dialog, QPoint(0, button.height()));
        EXPECT_LE(bottom.y(), dialog.height()) << "the buttons stay inside";
        EXPECT_GT(dialog.page()->height(), 0);
        EXPECT_TRUE(dialog.page()->verticalScrollBar()->maximum() > 0) << "the page scrolls";
    }
}

}  // namespace summary_dialog_test

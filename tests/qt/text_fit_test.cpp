#include <gtest/gtest.h>

#include <QFontInfo>

#include "qt/text_fit.h"
#include "qt_app.h"

namespace text_fit_test {

QFont dejaVu(double points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    return font;
}

// Answers are remembered per text, font and room: an answer worked out for
// one of them must never serve another.
TEST(TextFit, AnAnswerServesOnlyItsOwnTextFontAndRoom)
{
    qtApp();
    const QString caption = QStringLiteral("Номер объекта");
    const QSize room(120, 20);
    const QFont small = dejaVu(7.5), large = dejaVu(30);

    const qt::FittedText asDesigned = qt::fitText(caption, small, room, qt::Wrapping::Never, 6);
    EXPECT_EQ(asDesigned.font.pointSizeF(), small.pointSizeF());
    EXPECT_EQ(asDesigned.font.stretch(), int(QFont::Unstretched));
    EXPECT_EQ(asDesigned.text, caption);

    // The same caption and room in a font too large for it comes out smaller.
    const qt::FittedText smaller = qt::fitText(caption, large, room, qt::Wrapping::Never, 6);
    EXPECT_FALSE(smaller.shortened);
    EXPECT_LT(QFontInfo(smaller.font).pixelSize(), QFontInfo(large).pixelSize());

    // A room too small for any size: the caption is shortened.
    EXPECT_TRUE(qt::fitText(caption, small, QSize(30, 20), qt::Wrapping::Never, 6).shortened);

    // Asked again, each is answered as before.
    EXPECT_EQ(qt::fitText(caption, small, room, qt::Wrapping::Never, 6).font, asDesigned.font);
    EXPECT_EQ(qt::fitText(caption, large, room, qt::Wrapping::Never, 6).font, smaller.font);
    EXPECT_TRUE(qt::fitsWhole(caption, small, room, false));
    EXPECT_FALSE(qt::fitsWhole(caption, large, room, false));
}

}  // namespace text_fit_test

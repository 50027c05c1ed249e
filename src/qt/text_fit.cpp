#include "qt/text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace qt {
namespace {

constexpr int Condensed = 87;  // the width of the family's condensed face

// Fonts are drawn in whole pixels, so the sizes tried go by pixels: from
// the given font's down to that of the smallest size allowed.
std::vector<QFont> candidates(const QFont& font, double smallestPoints)
{
    QFont smallest = font;
    smallest.setPointSizeF(smallestPoints);
    const int from = QFontInfo(font).pixelSize();
    const int to = std::min(from, QFontInfo(smallest).pixelSize());
    std::vector<QFont> fonts;
    for (int pixels = from; pixels >= to; --pixels) {
        for (int stretch : {int(QFont::Unstretched), Condensed}) {
            QFont f = font;
            if (pixels != from)
                f.setPixelSize(pixels);
            f.setStretch(stretch);
            fonts.push_back(f);
        }
    }
    return fonts;
}

// Blanks that space words apart in the design; one keeps them apart when
// room is short.
QString singleBlanks(QString text) { return text.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" ")); }

FitTally tally;
int depth = 0;

// Adds one outermost call and its time to the tally.
class Tallied {
public:
    Tallied() : outermost_(depth++ == 0), start_(outermost_ ? std::chrono::steady_clock::now() : Start{}) {}
    ~Tallied()
    {
        --depth;
        if (!outermost_)
            return;
        ++tally.calls;
        tally.spent += std::chrono::steady_clock::now() - start_;
    }
    Tallied(const Tallied&) = delete;
    Tallied& operator=(const Tallied&) = delete;

private:
    using Start = std::chrono::steady_clock::time_point;
    bool outermost_;
    Start start_;
};

}  // namespace

const FitTally& fitTally() { return tally; }

bool fitsWhole(const QString& text, const QFont& font, const QSize& room, bool wrap)
{
    Tallied tallied;
    QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (!wrap) {
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > room.width())
                return false;
        return metrics.lineSpacing() * lines.size() - metrics.leading() <= room.height() + 0.5 ||
               lines.size() == 1;
    }
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > room.width())
            return false;
    QRectF used = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
    return used.height() <= room.height() + 0.5;
}

FittedText fitText(const QString& text, const QFont& font, const QSize& room, Wrapping wrapping,
                   double smallestPoints)
{
    Tallied tallied;
    const std::vector<QFont> fonts = candidates(font, smallestPoints);
    auto firstFit = [&](const QString& shown, bool wrap) -> std::optional<FittedText> {
        for (const QFont& f : fonts)
            if (fitsWhole(shown, f, room, wrap))
                return FittedText{f, shown, false};
        return std::nullopt;
    };
    if (wrapping != Wrapping::Designed) {
        if (auto fit = firstFit(text, false))
            return *fit;
        if (auto fit = firstFit(singleBlanks(text), false))
            return *fit;
    }
    if (wrapping != Wrapping::Never) {
        if (auto fit = firstFit(text, true))
            return *fit;
    }
    // Nothing holds it: the smallest font, each line shortened.
    const QFont& smallest = fonts.back();
    QFontMetricsF metrics(smallest);
    QStringList lines = singleBlanks(text).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, room.width());
    return FittedText{smallest, lines.join(QLatin1Char('\n')), true};
}

}  // namespace qt

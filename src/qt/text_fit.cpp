#include "qt/text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace qt {
namespace {

constexpr int Condensed = 87;  // the width of the family's condensed face

// Fonts are drawn in whole pixels, so the sizes tried go by pixels: from
// the given font's down to that of the smallest size allowed, at each size
// the normal and then the condensed width. They are made as they are
// tried: a font is loaded from the system the first time it is used, so a
// caption that fits the given font loads no other.
class Candidates {
public:
    Candidates(const QFont& font, double smallestPoints)
        : font_(font), smallestPoints_(smallestPoints), from_(QFontInfo(font).pixelSize())
    {
    }
    // The candidate at `index`; nullptr past the smallest.
    const QFont* at(std::size_t index)
    {
        while (fonts_.size() <= index)
            if (!addSize())
                return nullptr;
        return &fonts_[index];
    }
    const QFont& smallest()
    {
        while (addSize()) {
        }
        return fonts_.back();
    }

private:
    bool addSize()
    {
        const int pixels = from_ - static_cast<int>(fonts_.size() / 2);
        if (pixels != from_ && pixels < to())
            return false;
        for (int stretch : {int(QFont::Unstretched), Condensed}) {
            QFont f = font_;
            if (pixels != from_)
                f.setPixelSize(pixels);
            f.setStretch(stretch);
            fonts_.push_back(f);
        }
        return true;
    }
    int to()
    {
        if (!to_) {
            QFont smallest = font_;
            smallest.setPointSizeF(smallestPoints_);
            to_ = std::min(from_, QFontInfo(smallest).pixelSize());
        }
        return *to_;
    }

    QFont font_;
    double smallestPoints_;
    int from_;
    std::optional<int> to_;
    std::vector<QFont> fonts_;
};

// Blanks that space words apart in the design; one keeps them apart when
// room is short.
QString singleBlanks(const QString& text)
{
    QString single;
    single.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] != QLatin1Char(' ') || i == 0 || text[i - 1] != QLatin1Char(' '))
            single += text[i];
    return single;
}

// Whether every word of the text, words being apart by any blanks or line
// breaks, is at most `width` wide.
bool wordsWithin(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    for (qsizetype i = 0; i < text.size();) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        if (end > i && metrics.horizontalAdvance(text.mid(i, end - i)) > width)
            return false;
        i = end;
    }
    return true;
}

FitTally tally;

// The same caption in the same font and room fits the same way: each is
// worked out once. The key is everything the answer depends on.
struct FitKey {
    QString text;
    QFont font;
    QSize room;
    int how;
    double smallestPoints;

    bool operator==(const FitKey& other) const
    {
        return text == other.text && font == other.font && font.pointSizeF() == other.font.pointSizeF() &&
               font.pixelSize() == other.font.pixelSize() && room == other.room && how == other.how &&
               smallestPoints == other.smallestPoints;
    }
};

size_t qHash(const FitKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.room.width(), key.room.height(), key.how, key.smallestPoints);
}

// Remembers an answer; texts that keep changing (live values in grid
// cells) would otherwise fill the memory, so it starts afresh when full.
template <typename Answer>
void remember(QHash<FitKey, Answer>& known, const FitKey& key, const Answer& answer)
{
    constexpr int Most = 4096;
    if (known.size() >= Most)
        known.clear();
    known.insert(key, answer);
}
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

FittedText fitFirst(const QString& text, const QFont& font, const QSize& room, Wrapping wrapping,
                    double smallestPoints);

bool measureWhole(const QString& text, const QFont& font, const QSize& room, bool wrap)
{
    QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (!wrap) {
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > room.width())
                return false;
        return metrics.lineSpacing() * lines.size() - metrics.leading() <= room.height() + 0.5 ||
               lines.size() == 1;
    }
    if (!wordsWithin(text, metrics, room.width()))
        return false;
    QRectF used = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
    return used.height() <= room.height() + 0.5;
}

}  // namespace

const FitTally& fitTally() { return tally; }

bool fitsWhole(const QString& text, const QFont& font, const QSize& room, bool wrap)
{
    Tallied tallied;
    static QHash<FitKey, bool> known;
    const FitKey key{text, font, room, wrap ? 1 : 0, 0};
    if (auto it = known.constFind(key); it != known.constEnd()) {
        ++tally.cached;
        return *it;
    }
    const bool whole = measureWhole(text, font, room, wrap);
    remember(known, key, whole);
    return whole;
}

FittedText fitText(const QString& text, const QFont& font, const QSize& room, Wrapping wrapping,
                   double smallestPoints)
{
    Tallied tallied;
    static QHash<FitKey, FittedText> known;
    const FitKey key{text, font, room, static_cast<int>(wrapping), smallestPoints};
    if (auto it = known.constFind(key); it != known.constEnd()) {
        ++tally.cached;
        return *it;
    }
    FittedText fit = fitFirst(text, font, room, wrapping, smallestPoints);
    remember(known, key, fit);
    return fit;
}

namespace {

FittedText fitFirst(const QString& text, const QFont& font, const QSize& room, Wrapping wrapping,
                    double smallestPoints)
{
    Candidates fonts(font, smallestPoints);
    auto firstFit = [&](const QString& shown, bool wrap) -> std::optional<FittedText> {
        for (std::size_t i = 0; const QFont* f = fonts.at(i); ++i)
            if (measureWhole(shown, *f, room, wrap))
                return FittedText{*f, shown, false};
        return std::nullopt;
    };
    if (wrapping != Wrapping::Designed) {
        if (auto fit = firstFit(text, false))
            return *fit;
        // With its blanks made single the caption may fit; a caption with
        // none to spare has just been tried as it is.
        if (const QString single = singleBlanks(text); single != text)
            if (auto fit = firstFit(single, false))
                return *fit;
    }
    if (wrapping != Wrapping::Never) {
        if (auto fit = firstFit(text, true))
            return *fit;
    }
    // Nothing holds it: the smallest font, each line shortened.
    const QFont& smallest = fonts.smallest();
    QFontMetricsF metrics(smallest);
    QStringList lines = singleBlanks(text).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, room.width());
    return FittedText{smallest, lines.join(QLatin1Char('\n')), true};
}

}  // namespace

}  // namespace qt

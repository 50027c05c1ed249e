#pragma once
#include <QFont>
#include <chrono>
#include <QSize>
#include <QString>

// Captions of a window table shown whole in the room their controls give
// them: a slightly narrower or smaller font where the designed font does
// not fit, and only as a last resort a shortened caption.
namespace qt {

struct FittedText {
    QFont font;
    QString text;            // the caption as shown
    bool shortened = false;  // cut with "…": the whole caption belongs in the tooltip
};

enum class Wrapping {
    Never,      // one line per line of the caption
    Preferred,  // one line where a font fits it, else words onto further lines
    Designed,   // words onto further lines, as the caption was laid out
};

// Whether the text fits the room in that font: no line wider than the
// room, no word cut, all lines within its height.
bool fitsWhole(const QString& text, const QFont& font, const QSize& room, bool wrap);

// The first font, from the given one down to `smallestPoints` pixel by
// pixel, and at each size the normal and then the condensed width, that
// holds the text whole. A caption that fits no font is shortened at the smallest one.
// Both answers are worked out once per text, font and room.
FittedText fitText(const QString& text, const QFont& font, const QSize& room, Wrapping wrapping,
                   double smallestPoints);

// What fitting has cost this process so far: calls from outside (a fit
// inside a fit counts once), how many of them an earlier answer served, and
// the time they took. The start-up benchmark shows it.
struct FitTally {
    long calls = 0;
    long cached = 0;
    std::chrono::nanoseconds spent{0};
};
const FitTally& fitTally();

}  // namespace qt

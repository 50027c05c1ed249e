#include "qt/qt_regional.h"

#include <QDate>
#include <QTime>

namespace qt {
namespace {

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The time format without its time zone: a word of "t"s ("t" to "tttt")
// and the blanks on either side of it.
QString withoutTimeZone(const QString& format)
{
    QString rest;
    const qsizetype size = format.size();
    for (qsizetype i = 0; i < size;) {
        if (format[i] == QLatin1Char('t') && (i == 0 || !isWordCharacter(format[i - 1]))) {
            qsizetype end = i;
            while (end < size && format[end] == QLatin1Char('t'))
                ++end;
            if (end == size || !isWordCharacter(format[end])) {
                while (!rest.isEmpty() && rest.back().isSpace())
                    rest.chop(1);
                while (end < size && format[end].isSpace())
                    ++end;
                i = end;
                continue;
            }
        }
        rest += format[i++];
    }
    return rest;
}

}  // namespace

std::string QtRegional::decimalSeparator() const { return locale_.decimalPoint().toStdString(); }

std::string QtRegional::dateTimeText(const platform::LocalDateTime& t) const
{
    // Qt's long time format names the time zone; the system's time text does not.
    const QString timeFormat = withoutTimeZone(locale_.timeFormat(QLocale::LongFormat));
    QLocale dateLocale = locale_;
    if (dateLocale.dateFormat(QLocale::ShortFormat).contains(QStringLiteral("MMM")))
        dateLocale = QLocale(QLocale::Russian, QLocale::Russia);
    QString date = dateLocale.toString(QDate(t.year, t.month, t.day), QLocale::ShortFormat);
    QString time = locale_.toString(QTime(t.hour, t.minute, t.second), timeFormat.trimmed());
    return (date + QLatin1Char(' ') + time).toStdString();
}

}  // namespace qt

#include "qt/qt_regional.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace qt {

std::string QtRegional::decimalSeparator() const { return locale_.decimalPoint().toStdString(); }

std::string QtRegional::dateTimeText(const platform::LocalDateTime& t) const
{
    // Qt's long time format names the time zone; the system's time text does not.
    QString timeFormat = locale_.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b\\s*")));
    QLocale dateLocale = locale_;
    if (dateLocale.dateFormat(QLocale::ShortFormat).contains(QStringLiteral("MMM")))
        dateLocale = QLocale(QLocale::Russian, QLocale::Russia);
    QString date = dateLocale.toString(QDate(t.year, t.month, t.day), QLocale::ShortFormat);
    QString time = locale_.toString(QTime(t.hour, t.minute, t.second), timeFormat.trimmed());
    return (date + QLatin1Char(' ') + time).toStdString();
}

}  // namespace qt

#pragma once
#include <QLocale>

#include "platform/regional.h"

namespace qt {

// The user's regional settings as the system's locale gives them.
class QtRegional : public platform::Regional {
public:
    explicit QtRegional(QLocale locale = QLocale::system()) : locale_(std::move(locale)) {}
    std::string decimalSeparator() const override;
    // The short date is written in digits: where the locale's short date
    // spells the month ("12 Dec 2026"), the Russian short date stands in.
    std::string dateTimeText(const platform::LocalDateTime& t) const override;

private:
    QLocale locale_;
};

}  // namespace qt

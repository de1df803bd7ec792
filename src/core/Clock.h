#pragma once

#include <QDate>

namespace corvalith {

// Today's date as the program sees it; tests fix it.
class Clock {
public:
    static QDate today();
    // A null date returns to the system clock.
    static void setFixedToday(const QDate& date);
};

} // namespace corvalith

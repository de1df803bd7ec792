/*
 * Holds one process-wide date, null at first; while it is invalid, today() reads the system clock.
 */
#include "core/Clock.h"

namespace corvalith {

namespace {
QDate& fixedToday() {
    static QDate date;
    return date;
}
} // namespace

QDate Clock::today() {
    return fixedToday().isValid() ? fixedToday() : QDate::currentDate();
}

void Clock::setFixedToday(const QDate& date) {
    fixedToday() = date;
}

} // namespace corvalith

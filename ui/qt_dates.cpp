#include "ui/qt_dates.h"

#include <cmath>

namespace {

const QDate kDayZero(1899, 12, 30);
constexpr double kMillisecondsPerDay = 86400000.0;

} // namespace

int DayOf(DATE date) {
    return static_cast<int>(std::trunc(date));
}

QDate QDateOfDay(int day) {
    return kDayZero.addDays(day);
}

int DayOfQDate(const QDate& date) {
    return static_cast<int>(kDayZero.daysTo(date));
}

DATE DateAt(int day, double timeOfDay) {
    return day >= 0 ? day + timeOfDay : day - timeOfDay;
}

QTime QTimeOf(double timeOfDay) {
    const int milliseconds = static_cast<int>(std::lround(timeOfDay * kMillisecondsPerDay));
    return QTime::fromMSecsSinceStartOfDay(milliseconds % static_cast<int>(kMillisecondsPerDay));
}

double DayFractionOf(const QTime& time) {
    return time.msecsSinceStartOfDay() / kMillisecondsPerDay;
}

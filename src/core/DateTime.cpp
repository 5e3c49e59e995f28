/*
 * Converts between a day-count double and Qt dates by way of Julian day numbers. Both directions
 * handle whole days and time of day separately, because the fraction takes the sign of the day
 * count yet still runs forward from midnight.
 */
#include "core/DateTime.h"

#include <cmath>

namespace {

constexpr qint64 MillisecondsPerDay = 86400000;

qint64 BaseJulianDay()
{
    return QDate(1899, 12, 30).toJulianDay();
}

} // namespace

TDateTime DateTimeFromDateAndTime(const QDate &date, const QTime &time)
{
    const auto days = static_cast<double>(date.toJulianDay() - BaseJulianDay());
    const double fraction =
        time.isValid() ? static_cast<double>(time.msecsSinceStartOfDay()) / MillisecondsPerDay
                       : 0.0;
    // Before the base date the whole days count backwards but the time of
    // day still counts forwards: 29 Dec 1899 06:00 is -1.25.
    return days < 0 ? days - fraction : days + fraction;
}

TDateTime DateTimeFromQDateTime(const QDateTime &value)
{
    const QDateTime local = value.toLocalTime();
    return DateTimeFromDateAndTime(local.date(), local.time());
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    // The bound also keeps the cast of the whole days to qint64 well within range.
    if (!std::isfinite(value) || std::fabs(value) > 1.0e8)
        return {};
    const double wholeDays = std::trunc(value);
    // For -1.25, trunc leaves -1 and the absolute remainder 0.25 gives 21600000 ms, which is
    // 06:00.
    auto milliseconds = static_cast<qint64>(
        std::llround(std::fabs(value - wholeDays) * static_cast<double>(MillisecondsPerDay)));
    auto days = static_cast<qint64>(wholeDays);
    if (milliseconds >= MillisecondsPerDay) { // rounded up to the next midnight
        milliseconds -= MillisecondsPerDay;
        // Adding a day is right for negative values too: -1.9999999999 rounds to midnight of day
        // 0.
        ++days;
    }
    const QDate date = QDate::fromJulianDay(BaseJulianDay() + days);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds));
    return QDateTime(date, time, Qt::LocalTime);
}

QDateTime IClock::NowMoment() const
{
    return DateTimeToQDateTime(Now());
}

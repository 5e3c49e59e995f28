#pragma once

#include "core/Clock.h"

#include <QDateTime>

// Conversions between TDateTime (days since 30 December 1899 00:00 local
// time, the fraction being the time of day) and QDateTime, to the
// millisecond. Dates before 1899-12-30 are negative, their fraction counting
// forward from midnight as well (-1.25 is 29 December 1899 06:00).
TDateTime DateTimeFromQDateTime(const QDateTime &value); // local date and time of value
TDateTime DateTimeFromDateAndTime(const QDate &date, const QTime &time);
QDateTime DateTimeToQDateTime(TDateTime value); // local time; invalid for NaN or out of range

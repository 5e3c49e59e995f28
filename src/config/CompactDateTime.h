#pragma once

#include "core/Clock.h"

#include <QString>

// The compact date-time text of the resume file: YYYYMMDDTHHNNSS in local
// time, seconds without fractions, e.g. 20120315T142530. The empty value
// (0) is 18991230T000000.

// Writes value in the compact form. A value outside the years 1 to 9999 (or
// not a number) is written as the empty value.
QString DateTimeToCompact(TDateTime value);

// Reads the compact form. An empty text or "0" gives 0. The first eight
// characters are the date and must be exactly eight; the text from the
// tenth character on (the ninth, the T, is skipped unread) is the time and,
// when present, must be exactly six characters. Raises EConvertError with
//   "<date>" is not a valid date / "<time>" is not a valid time
// for parts of the wrong length, '<text>' is not a valid integer value for
// a number that does not read, and "Invalid argument to date encode" /
// "Invalid argument to time encode" for an impossible date or time.
TDateTime CompactToDateTime(const QString &text);

// A signed 32-bit integer by the strict rules of TryStrToInt; raises
// EConvertError "'<text>' is not a valid integer value" otherwise.
qint32 StrToIntStrict(const QString &text);

// A count of seconds by the rules of TryStrToCount (the whole unsigned
// 32-bit range); raises EConvertError "'<text>' is not a valid integer
// value" otherwise.
quint32 StrToCountStrict(const QString &text);

#pragma once

#include "core/Clock.h"
#include "core/StopWatchTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

// Reading a duration the user typed. Accepted forms (blanks around the
// text are ignored, letters in any case, digits only 0-9):
//   25                 a bare number: minutes (a fraction is allowed: 1.5)
//   1:30               m:ss
//   1:02:03            h:mm:ss
//   1.02:03:04         d.hh:mm:ss, the form the timer shows
//   1h 5m, 90s, 2d 3h, 1 h 30 min, 1.5h, 1h30 (the decimal separator
//                      of the user's language too: 1,5h in German)
//                      numbers with units (d, h, m, s and their longer
//                      names, and the unit words of the user's language
//                      from the translation), in any order, each unit
//                      once; a number
//                      without a unit after the last one counts in the
//                      next smaller unit
//   until 14:30, at 2:30 pm, at 7 (or the translation's words for them)
//                      the time left until the next occurrence of that
//                      clock time, seen from the current local time `now`
// Without "until" or "at", 14:30 is 14 minutes 30 seconds: no text means
// two things. Fields after a colon take two digits and run up to 59 (hours
// after the days up to 23). A duration is at most MaxDurationSeconds.

// The longest duration a count can start from: 24853.23:59:59, the most the
// time value's fields can hold.
inline constexpr quint32 MaxDurationSeconds = (MaxStopWatchDays - 1) * 86400u + 86399u;

enum class TDurationError
{
    deNone,
    deEmpty,            // nothing but blanks
    deMalformed,        // none of the accepted forms
    deFieldRange,       // 25:99, 1.24:00:00
    deRepeatedUnit,     // 1h 1h
    deTooLong,          // beyond MaxDurationSeconds
    deBadClockTime,     // until 25:00, at 13 pm
    deNonexistentClock, // a clock time skipped by a daylight-saving change
};

// Reads text; false (with the reason in error, when given) for anything not
// accepted. Never reads a clock: `now` is the current moment. Its offset
// tells the two passes of an hour repeated by a daylight-saving change
// apart; a TDateTime, being a clock reading, names the first of them.
bool TryParseDuration(QStringView text, const QDateTime &now, quint32 &seconds,
                      TDurationError *error = nullptr);
bool TryParseDuration(QStringView text, TDateTime now, quint32 &seconds,
                      TDurationError *error = nullptr);

// As TryParseDuration, but raises EStopWatchError with
// DurationErrorMessage for text that is not accepted.
quint32 ParseDuration(QStringView text, const QDateTime &now);
quint32 ParseDuration(QStringView text, TDateTime now);

// The reason, followed by what is accepted; translated.
QString DurationErrorMessage(TDurationError error);

// One sentence that lists the accepted forms; translated.
QString DurationSyntaxHelp();

#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// The direction of counting. The ordinals are fixed: they are compared and
// stored by other parts of the program.
enum TStopWatchMode : quint8
{
    tmCountUp = 0,
    tmCountDown = 1,
};

// The state of a stopwatch. The ordinals are fixed.
enum TWatchState : quint8
{
    wsIdle = 0,
    wsRunning = 1,
    wsPaused = 2,
    wsSuspended = 3,
};

// Counting up stops at this many days: the value after 24854.23:59:59 is an
// error and the count starts again from zero. The Days setter accepts only
// values below it.
inline constexpr quint32 MaxStopWatchDays = 24854;

// The greatest count counting can produce: 24854 days 23:59:59.
inline constexpr quint32 MaxStopWatchSeconds = MaxStopWatchDays * 86400u + 86399u;

// Display names ("Idle", "Running", "Paused", "Suspended"; "Up", "Down") and
// one-letter codes ('I', 'R', 'P', 'S'; 'U', 'D'). A value outside the
// enumeration gives an empty name and '?'.
QString WatchStateToStr(TWatchState state);
QChar WatchStateToChar(TWatchState state);
QString StopWatchModeToStr(TStopWatchMode mode);
QChar StopWatchModeToChar(TStopWatchMode mode);

// days * 86400 + hours * 3600 + minutes * 60 + seconds, wrapping modulo 2^32.
quint32 TimePartsToSeconds(quint32 days, quint32 hours, quint32 minutes, quint32 seconds);

// Splits a second count into days, hours (0-23), minutes and seconds (0-59).
// No day limit applies: 4294967295 gives 49710 days 06:28:15.
void SecondsToTimeParts(quint32 total, quint32 &days, quint32 &hours, quint32 &minutes,
                        quint32 &seconds);

// The text form D.HH:MM:SS, e.g. "0.01:02:05" or "24854.23:59:59".
QString TimePartsToText(quint32 days, quint32 hours, quint32 minutes, quint32 seconds);
QString SecondsToText(quint32 total);

// n in decimal with at least two digits: 7 gives "07", 123 gives "123".
QString PadTwoDigits(qint32 n);

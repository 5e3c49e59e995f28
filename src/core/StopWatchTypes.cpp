/*
 * Turns states, modes and second counts into the text and letters shown to the user, and converts
 * between seconds and days, hours, minutes and seconds. Names and letters are looked up by the
 * ordinal of the enumeration, so the arrays must keep its order. SecondsToText splits a count
 * first and then formats the parts.
 */
#include "core/StopWatchTypes.h"

#include <QCoreApplication>
#include <array>

namespace {

// The names the window shows, translated where they are shown.
constexpr std::array<const char *, 4> WatchStateNames = {
    QT_TRANSLATE_NOOP("TStopWatch", "Idle"), QT_TRANSLATE_NOOP("TStopWatch", "Running"),
    QT_TRANSLATE_NOOP("TStopWatch", "Paused"), QT_TRANSLATE_NOOP("TStopWatch", "Suspended")};
// Unlike the names, these letters are not translated.
constexpr std::array<char16_t, 4> WatchStateChars = {u'I', u'R', u'P', u'S'};

constexpr std::array<const char *, 2> StopWatchModeNames = {
    //: The direction of counting, shown in the status bar after "Mode:"
    QT_TRANSLATE_NOOP("TStopWatch", "Up"), QT_TRANSLATE_NOOP("TStopWatch", "Down")};
constexpr std::array<char16_t, 2> StopWatchModeChars = {u'U', u'D'};

constexpr quint32 SecondsPerDay = 86400;
constexpr quint32 SecondsPerHour = 3600;
constexpr quint32 SecondsPerMinute = 60;

} // namespace

QString WatchStateToStr(TWatchState state)
{
    // The enumeration is unsigned, so the upper bound is the only check the index needs.
    return state < WatchStateNames.size()
               ? QCoreApplication::translate("TStopWatch", WatchStateNames[state])
               : QString();
}

QChar WatchStateToChar(TWatchState state)
{
    return QChar(state < WatchStateChars.size() ? WatchStateChars[state] : u'?');
}

QString StopWatchModeToStr(TStopWatchMode mode)
{
    return mode < StopWatchModeNames.size()
               ? QCoreApplication::translate("TStopWatch", StopWatchModeNames[mode])
               : QString();
}

QChar StopWatchModeToChar(TStopWatchMode mode)
{
    return QChar(mode < StopWatchModeChars.size() ? StopWatchModeChars[mode] : u'?');
}

quint32 TimePartsToSeconds(quint32 days, quint32 hours, quint32 minutes, quint32 seconds)
{
    // Unsigned arithmetic: wraps modulo 2^32 by definition.
    return days * SecondsPerDay + hours * SecondsPerHour + minutes * SecondsPerMinute + seconds;
}

void SecondsToTimeParts(quint32 total, quint32 &days, quint32 &hours, quint32 &minutes,
                        quint32 &seconds)
{
    // For 90125: 1 day leaves 3725, 1 hour leaves 125, which gives 2 minutes and 5 seconds.
    days = total / SecondsPerDay;
    // The product is at most total, so the subtraction cannot wrap.
    quint32 rest = total - days * SecondsPerDay;
    hours = rest / SecondsPerHour;
    rest -= hours * SecondsPerHour;
    minutes = rest / SecondsPerMinute;
    seconds = rest % SecondsPerMinute;
}

// Parts are printed as given, without carrying: 75 seconds stay "75" and do not become a minute
// more. Days get no padding.
QString TimePartsToText(quint32 days, quint32 hours, quint32 minutes, quint32 seconds)
{
    // The parts are shown as signed numbers, as PadTwoDigits takes them.
    return QString::number(days) + u'.' + PadTwoDigits(static_cast<qint32>(hours)) + u':' +
           PadTwoDigits(static_cast<qint32>(minutes)) + u':' +
           PadTwoDigits(static_cast<qint32>(seconds));
}

QString SecondsToText(quint32 total)
{
    quint32 days = 0, hours = 0, minutes = 0, seconds = 0;
    SecondsToTimeParts(total, days, hours, minutes, seconds);
    return TimePartsToText(days, hours, minutes, seconds);
}

QString PadTwoDigits(qint32 n)
{
    // "0" in front of every number up to 9, negative ones included.
    if (n <= 9)
        return u'0' + QString::number(n);
    // From 10 on there are two digits already; below zero the padding precedes the sign, so -5
    // gives "0-5".
    return QString::number(n);
}

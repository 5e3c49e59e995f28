/*
 * Pins the numeric, one-letter and text forms of the stopwatch's states and modes, and the
 * conversion between a count of seconds and its days, hours, minutes and seconds. The conversion
 * is tested both ways: a total is split, then the parts are joined again and compared with it. The
 * text form is the days, a dot, then hours, minutes and seconds of two digits.
 */
#include "core/StopWatchTypes.h"

#include <gtest/gtest.h>

TEST(StopWatchTypes, NamesAndCodeLettersFollowTheOrdinals)
{
    struct Row
    {
        TWatchState State;
        int Ordinal;
        const char *Name;
        char Letter;
    };
    const Row rows[] = {{wsIdle, 0, "Idle", 'I'},
                        {wsRunning, 1, "Running", 'R'},
                        {wsPaused, 2, "Paused", 'P'},
                        {wsSuspended, 3, "Suspended", 'S'}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(static_cast<int>(row.State), row.Ordinal);
        EXPECT_EQ(WatchStateToStr(row.State), QString::fromLatin1(row.Name));
        EXPECT_EQ(WatchStateToChar(row.State), QChar::fromLatin1(row.Letter));
    }
    EXPECT_EQ(static_cast<int>(tmCountUp), 0);
    EXPECT_EQ(static_cast<int>(tmCountDown), 1);
    EXPECT_EQ(StopWatchModeToStr(tmCountUp), QStringLiteral("Up"));
    EXPECT_EQ(StopWatchModeToStr(tmCountDown), QStringLiteral("Down"));
    EXPECT_EQ(StopWatchModeToChar(tmCountUp), QChar(u'U'));
    EXPECT_EQ(StopWatchModeToChar(tmCountDown), QChar(u'D'));
    EXPECT_EQ(sizeof(TWatchState), 1u);
    EXPECT_EQ(sizeof(TStopWatchMode), 1u);
}

TEST(StopWatchTypes, OrdinalsOutsideTheEnumerationGiveNoName)
{
    // An ordinal without a name gives an empty string as text but a question mark as letter, so
    // callers get a value and no error. Qt treats null and empty strings as equal here, so either
    // passes.
    EXPECT_EQ(WatchStateToStr(static_cast<TWatchState>(7)), QString());
    EXPECT_EQ(WatchStateToChar(static_cast<TWatchState>(7)), QChar(u'?'));
    EXPECT_EQ(StopWatchModeToStr(static_cast<TStopWatchMode>(2)), QString());
    EXPECT_EQ(StopWatchModeToChar(static_cast<TStopWatchMode>(2)), QChar(u'?'));
}

TEST(StopWatchTypes, SecondCountsSplitIntoPartsAndText)
{
    struct Row
    {
        const char *Case;
        quint32 Total;
        quint32 Days, Hours, Minutes, Seconds;
        const char *Text;
    };
    // 90061 is 86400 + 3600 + 60 + 1. The largest unsigned count is 49710 days (4294944000 s) with
    // 23295 s left, which is 6 h, 28 min and 15 s.
    const Row rows[] = {
        {"zero", 0, 0, 0, 0, 0, "0.00:00:00"},
        {"one hour two minutes five", 3725, 0, 1, 2, 5, "0.01:02:05"},
        {"last second of a day", 86399, 0, 23, 59, 59, "0.23:59:59"},
        {"one of each", 90061, 1, 1, 1, 1, "1.01:01:01"},
        {"greatest count", MaxStopWatchSeconds, 24854, 23, 59, 59, "24854.23:59:59"},
        {"largest unsigned", 4294967295u, 49710, 6, 28, 15, "49710.06:28:15"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        // The parts start at 9, a value that no row expects, so a part the split leaves unwritten
        // fails the checks.
        quint32 d = 9, h = 9, m = 9, s = 9;
        SecondsToTimeParts(row.Total, d, h, m, s);
        EXPECT_EQ(d, row.Days);
        EXPECT_EQ(h, row.Hours);
        EXPECT_EQ(m, row.Minutes);
        EXPECT_EQ(s, row.Seconds);
        EXPECT_EQ(TimePartsToSeconds(d, h, m, s), row.Total);
        EXPECT_EQ(SecondsToText(row.Total), QString::fromLatin1(row.Text));
        EXPECT_EQ(TimePartsToText(d, h, m, s), QString::fromLatin1(row.Text));
    }
    // One second short of 24855 whole days: 24855 * 86400 - 1.
    EXPECT_EQ(MaxStopWatchSeconds, 2147471999u);
}

TEST(StopWatchTypes, TimePartsWrapModulo32Bits)
{
    // 49711 days are 4295030400 seconds: 63104 past 2^32.
    EXPECT_EQ(TimePartsToSeconds(49711, 0, 0, 0), 63104u);
    // Parts out of their usual range simply add up.
    EXPECT_EQ(TimePartsToSeconds(0, 25, 61, 61), 25u * 3600 + 61 * 60 + 61);
}

TEST(StopWatchTypes, PadTwoDigits)
{
    EXPECT_EQ(PadTwoDigits(0), QStringLiteral("00"));
    EXPECT_EQ(PadTwoDigits(7), QStringLiteral("07"));
    EXPECT_EQ(PadTwoDigits(9), QStringLiteral("09"));
    EXPECT_EQ(PadTwoDigits(10), QStringLiteral("10"));
    // Two digits are a minimum width: a longer number is not cut.
    EXPECT_EQ(PadTwoDigits(123), QStringLiteral("123"));
}

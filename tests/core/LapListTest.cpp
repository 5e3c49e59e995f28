/*
 * Checks a lap list that takes split times and derives each lap time from the split before. The
 * split lines alone are enough to rebuild a list, since the lap times are worked out again from
 * them.
 */
#include "core/LapList.h"

#include "core/StopWatchTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(LapList, LapTimeIsTheSplitLessThePreviousOne)
{
    TLapList laps;
    EXPECT_TRUE(laps.IsEmpty());
    struct TRow
    {
        quint32 Split;
        quint32 LapTime;
    };
    // The third lap was taken after time was taken off the count.
    const TRow rows[] = {{65, 65}, {185, 120}, {100, 0}, {160, 60}, {160, 0}};
    // 185 less 65 gives 120. The drop to 100 gives 0 rather than a wrapped unsigned value, and the
    // next lap counts from 100, so 160 gives 60.
    for (const TRow &row : rows)
        ASSERT_TRUE(laps.Record(row.Split));
    ASSERT_EQ(laps.Count(), 5);
    for (int i = 0; i < laps.Count(); ++i) {
        EXPECT_EQ(laps.At(i).Split, rows[i].Split) << i;
        EXPECT_EQ(laps.At(i).LapTime, rows[i].LapTime) << i;
    }
    laps.Clear();
    EXPECT_TRUE(laps.IsEmpty());
}

TEST(LapList, TabSeparatedTextHasAHeadingAndOneLinePerLap)
{
    TLapList laps;
    laps.Record(65);
    // 90061 seconds are one day plus 1:01:01; less 65 that leaves 89996, one day plus 59:56.
    laps.Record(90061);
    EXPECT_EQ(laps.ToTabSeparatedText(), QStringLiteral("Lap\tSplit\tLap time\n"
                                                        "1\t0.00:01:05\t0.00:01:05\n"
                                                        "2\t1.01:01:01\t1.00:59:56\n"));
}

TEST(LapList, FullListRefusesMoreLaps)
{
    TLapList laps;
    for (int i = 0; i < TLapList::MaxLaps; ++i)
        ASSERT_TRUE(laps.Record(static_cast<quint32>(i)));
    EXPECT_FALSE(laps.Record(1));
    EXPECT_EQ(laps.Count(), TLapList::MaxLaps);
}

TEST(LapList, SplitLinesReadBackAndBadLinesGiveNoLaps)
{
    TLapList laps;
    laps.Record(5);
    laps.Record(MaxStopWatchSeconds);
    TLapList again;
    ASSERT_TRUE(again.FromSplitLines(laps.SplitLines()));
    EXPECT_EQ(again.SplitLines(), laps.SplitLines());
    EXPECT_EQ(again.At(1).LapTime, MaxStopWatchSeconds - 5);
    // Blank lines are skipped, and white space around a number, even a stray carriage return, is
    // ignored.
    EXPECT_TRUE(again.FromSplitLines({QStringLiteral("7\r"), QString(), QStringLiteral(" 9 ")}));
    EXPECT_EQ(again.Count(), 2);

    for (const char *bad : {"-1", "1e3", "x", "2147471999999", "2147472000", "\xd9\xa2"}) {
        // A lap is put in first, so the empty list afterwards shows that a failed read drops the
        // old laps as well as the valid split 3.
        again.Record(1);
        EXPECT_FALSE(again.FromSplitLines({QStringLiteral("3"), QString::fromUtf8(bad)})) << bad;
        EXPECT_TRUE(again.IsEmpty()) << bad;
    }
}

} // namespace

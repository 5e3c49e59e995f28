/*
 * Checks a named time made of days, hours, minutes and seconds: setting its parts, reading it as
 * seconds, minutes or text, copying it and counting it up or down. Part setters have their own
 * limits, while a value written as seconds takes the whole unsigned range. Counting up has a
 * further limit of 24854 days; passing it clears the time, keeps the name and raises an error. A
 * slow count in single steps serves as the yardstick for Increment's result.
 */
#include "core/TimeValue.h"

#include "core/Exceptions.h"
#include "core/StopWatchTypes.h"

#include <gtest/gtest.h>

namespace {

const QString DayLimitMessage =
    QStringLiteral("Stopwatch cannot count beyond 24854 days and will be reset.");

// Goes through SetValues, so hours, minutes or seconds out of range raise instead of giving a
// value.
TTimeValue MakeValue(quint32 days, quint32 hours, quint32 minutes, quint32 seconds)
{
    TTimeValue value;
    value.SetValues(days, hours, minutes, seconds);
    return value;
}

// Counting up as described: one second at a time, carrying into the next
// field, with the day limit on the day carry.
struct ReferenceCount
{
    // The order matters: the test fills the fields by aggregate initialisation from days to
    // seconds and leaves Failed at its default.
    quint32 Days, Hours, Minutes, Seconds;
    bool Failed = false;

    // An n below 1 makes no step. Each continue ends a step without a further carry; falling
    // through means that the field was full and has been set to 0.
    void Increment(qint32 n)
    {
        for (qint32 i = 0; i < n; ++i) {
            if (Seconds < 59) {
                ++Seconds;
                continue;
            }
            Seconds = 0;
            if (Minutes < 59) {
                ++Minutes;
                continue;
            }
            Minutes = 0;
            if (Hours < 23) {
                ++Hours;
                continue;
            }
            Hours = 0;
            // Only a day carry meets the limit. From 24854 days or more it fails, so a count that
            // starts at 30000 days still runs to the end of its day.
            if (Days < 24854) {
                ++Days;
                continue;
            }
            Days = Hours = Minutes = Seconds = 0;
            Failed = true;
            // The remaining steps are dropped, so the count stays at zero.
            return;
        }
    }
};

} // namespace

TEST(TimeValue, NewValueIsZeroAndUnnamed)
{
    TTimeValue value;
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("0.00:00:00"));
    EXPECT_EQ(value.GetValueInSeconds(), 0u);
    EXPECT_EQ(value.GetValueInMinutes(), 0u);
    EXPECT_TRUE(value.GetName().isEmpty());
}

TEST(TimeValue, SetValuesGivesPartsSecondsMinutesAndText)
{
    TTimeValue value = MakeValue(1, 2, 3, 4);
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("1.02:03:04"));
    // 86400 + 2 * 3600 + 3 * 60 + 4 = 93784. Minutes are whole ones, rounded down: 1 min 59 s
    // gives 1.
    EXPECT_EQ(value.GetValueInSeconds(), 93784u);
    EXPECT_EQ(value.GetValueInMinutes(), 1563u);
    EXPECT_EQ(MakeValue(0, 0, 1, 59).GetValueInMinutes(), 1u);
    EXPECT_EQ(MakeValue(1, 0, 0, 0).GetValueInMinutes(), 1440u);
}

TEST(TimeValue, DaysSetterIgnoresTheDayLimitSilently)
{
    TTimeValue value;
    value.SetDays(24853);
    EXPECT_EQ(value.GetDays(), 24853u);
    // 24853 is the largest number of days this setter takes. A larger one is neither stored nor
    // reported, unlike the other parts, which raise.
    EXPECT_NO_THROW(value.SetDays(24854));
    EXPECT_EQ(value.GetDays(), 24853u);
    EXPECT_NO_THROW(value.SetDays(4294967295u));
    EXPECT_EQ(value.GetDays(), 24853u);
}

TEST(TimeValue, SettersRejectValuesOutOfRange)
{
    struct Row
    {
        const char *Case;
        void (TTimeValue::*Setter)(quint32);
        quint32 (TTimeValue::*Getter)() const;
        quint32 Value;
        const char *Message;
    };
    // The message shows the value as a signed number, so 4294967295 reads as -1.
    const Row rows[] = {
        {"hours 24", &TTimeValue::SetHours, &TTimeValue::GetHours, 24,
         "Cannot set hours value to 24"},
        {"hours all bits", &TTimeValue::SetHours, &TTimeValue::GetHours, 4294967295u,
         "Cannot set hours value to -1"},
        {"minutes 60", &TTimeValue::SetMinutes, &TTimeValue::GetMinutes, 60,
         "Cannot set minutes value to 60"},
        {"seconds 60", &TTimeValue::SetSeconds, &TTimeValue::GetSeconds, 60,
         "Cannot set seconds value to 60"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        TTimeValue value = MakeValue(0, 5, 6, 7);
        const quint32 before = (value.*row.Getter)();
        try {
            (value.*row.Setter)(row.Value);
            // Records the failure without leaving the loop, so the rows that follow still run.
            ADD_FAILURE() << "no error";
        } catch (const EStopWatchError &e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(row.Message));
        }
        EXPECT_EQ((value.*row.Getter)(), before);
    }
    // The largest values in range are accepted.
    EXPECT_EQ(MakeValue(0, 23, 59, 59).GetValueAsText(), QStringLiteral("0.23:59:59"));
}

TEST(TimeValue, SetValuesStopsAtTheFirstRejectedPart)
{
    TTimeValue value = MakeValue(1, 2, 3, 4);
    // Parts are set from days down: 5 is stored before 30 hours raises, and the later parts are
    // not reached, so 02:03:04 remains.
    EXPECT_THROW(value.SetValues(5, 30, 10, 10), EStopWatchError);
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("5.02:03:04"));
}

TEST(TimeValue, ValueInSecondsHasNoDayLimit)
{
    TTimeValue value;
    value.SetName(QStringLiteral("kept"));
    value.SetValueInSeconds(4294967295u);
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("49710.06:28:15"));
    EXPECT_EQ(value.GetValueInSeconds(), 4294967295u);
    EXPECT_EQ(value.GetName(), QStringLiteral("kept"));
}

TEST(TimeValue, ClearKeepsTheNameAndAssignCopiesIt)
{
    TTimeValue value = MakeValue(1, 2, 3, 4);
    value.SetName(QStringLiteral("Tea"));
    value.Clear();
    EXPECT_EQ(value.GetValueInSeconds(), 0u);
    EXPECT_EQ(value.GetName(), QStringLiteral("Tea"));

    TTimeValue source = MakeValue(3, 4, 5, 6);
    source.SetName(QStringLiteral("Egg"));
    value.Assign(&source);
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("3.04:05:06"));
    EXPECT_EQ(value.GetName(), QStringLiteral("Egg"));
}

TEST(TimeValue, AssignFromForeignSourceOrNothingIsRejected)
{
    // Another TPersistent of a foreign class: it compiles as an argument of Assign, so the refusal
    // comes at run time.
    struct Other : TPersistent
    {
        QString ClassName() const override { return QStringLiteral("TOther"); }
    } other;
    TTimeValue value = MakeValue(0, 0, 0, 9);
    EXPECT_THROW(value.Assign(&other), EConvertError);
    EXPECT_THROW(value.Assign(nullptr), EConvertError);
    // A refused source leaves the value as it was.
    EXPECT_EQ(value.GetValueInSeconds(), 9u);
}

TEST(TimeValue, IncrementCarriesIntoTheNextField)
{
    struct Row
    {
        const char *Case;
        quint32 Start;
        qint32 Delta;
        const char *Text;
    };
    // 2000000000 s are 23148 days (1999987200 s) and 12800 s, which is 3 h, 33 min and 20 s. A
    // delta of zero or below is ignored, not counted backwards.
    const Row rows[] = {
        {"minute carry", 59, 1, "0.00:01:00"},
        {"hour carry", 3599, 1, "0.01:00:00"},
        {"day carry", 86399, 1, "1.00:00:00"},
        {"zero changes nothing", 100, 0, "0.00:01:40"},
        {"negative changes nothing", 100, -3, "0.00:01:40"},
        {"many days at once", 0, 2000000000, "23148.03:33:20"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        TTimeValue value;
        value.SetValueInSeconds(row.Start);
        value.Increment(row.Delta);
        EXPECT_EQ(value.GetValueAsText(), QString::fromLatin1(row.Text));
    }
}

TEST(TimeValue, DecrementStopsAtZero)
{
    struct Row
    {
        const char *Case;
        quint32 Start;
        qint32 Delta;
        const char *Text;
    };
    // Going below zero gives zero and no error: 3 - 5 stops at 0. The day limit plays no part in
    // counting down, as the last row starts at 49710 days.
    const Row rows[] = {
        {"borrow from a day", 86400, 1, "0.23:59:59"},
        {"below zero", 3, 5, "0.00:00:00"},
        {"zero stays zero", 0, 1, "0.00:00:00"},
        {"negative changes nothing", 100, -3, "0.00:01:40"},
        {"largest unsigned", 4294967295u, 15, "49710.06:28:00"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        TTimeValue value;
        value.SetValueInSeconds(row.Start);
        EXPECT_NO_THROW(value.Decrement(row.Delta));
        EXPECT_EQ(value.GetValueAsText(), QString::fromLatin1(row.Text));
    }
}

TEST(TimeValue, CountingPastTheDayLimitResetsAndRaisesAGeneralError)
{
    TTimeValue value;
    value.SetName(QStringLiteral("long"));
    value.SetValueInSeconds(MaxStopWatchSeconds);
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("24854.23:59:59"));
    // The stopwatch error is caught first, so that it cannot pass for the general one; raised then
    // tells the right error from none at all.
    bool raised = false;
    try {
        value.Increment(1);
    } catch (const EStopWatchError &) {
        ADD_FAILURE() << "the day limit is a general error, not a stopwatch error";
    } catch (const Exception &e) {
        raised = true;
        EXPECT_EQ(e.Message(), DayLimitMessage);
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("0.00:00:00"));
    EXPECT_EQ(value.GetName(), QStringLiteral("long"));

    // The steps after the error are not made: the value stays at zero.
    value.SetValueInSeconds(MaxStopWatchSeconds - 5);
    // Five steps reach the last second and the sixth fails; the other 94 are dropped.
    EXPECT_THROW(value.Increment(100), Exception);
    EXPECT_EQ(value.GetValueInSeconds(), 0u);
}

TEST(TimeValue, IncrementMatchesCountingSecondBySecond)
{
    // Whole jumps must give exactly what single steps give, around day
    // boundaries and the day limit, and from beyond the limit (a count
    // written as seconds fails at its next day, not at once).
    struct Row
    {
        const char *Case;
        quint32 Start;
        qint32 Delta;
    };
    const quint32 limitDay = 24854u * 86400u;
    // 30000 days are 2592000000 s, which still fits 32 unsigned bits.
    const quint32 beyond = 30000u * 86400u;
    // From 30000.01:00:00, 80000 s stop at 83600 s into the day and pass, while 82800 s fill it to
    // 86400 and need the day carry that fails.
    const Row rows[] = {
        {"within a minute", 5, 40},
        {"across several days", 86000, 200000},
        {"up to the last second", MaxStopWatchSeconds - 1000, 1000},
        {"one past the last second", MaxStopWatchSeconds - 1000, 1001},
        {"far past the last second", MaxStopWatchSeconds - 1000, 90000},
        {"inside the last day", limitDay + 10, 500},
        {"from beyond the limit, same day", beyond + 3600, 80000},
        {"from beyond the limit, next day", beyond + 3600, 82800},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        TTimeValue value;
        value.SetValueInSeconds(row.Start);
        // Taken from the value before it is incremented, so both counts start from the same parts.
        ReferenceCount expected{value.GetDays(), value.GetHours(), value.GetMinutes(),
                                value.GetSeconds()};
        expected.Increment(row.Delta);
        bool failed = false;
        try {
            value.Increment(row.Delta);
        } catch (const Exception &e) {
            failed = true;
            EXPECT_EQ(e.Message(), DayLimitMessage);
        }
        // After a failure both sides should read zero, so the parts are compared whether or not an
        // error came.
        EXPECT_EQ(failed, expected.Failed);
        EXPECT_EQ(value.GetDays(), expected.Days);
        EXPECT_EQ(value.GetHours(), expected.Hours);
        EXPECT_EQ(value.GetMinutes(), expected.Minutes);
        EXPECT_EQ(value.GetSeconds(), expected.Seconds);
    }
}

/*
 * Checks the conversion between Qt dates and a day count held in a double, in both directions, and
 * that numbers beyond any date give an invalid result.
 */
#include "core/DateTime.h"

#include <gtest/gtest.h>
#include <limits>

TEST(CoreDateTime, ConvertsBothWaysToTheMillisecond)
{
    struct Row
    {
        const char *Case;
        QDate Date;
        QTime Time;
        TDateTime Value;
    };
    // Before the base day the fraction still counts forward from midnight: 29 December at 06:00 is
    // day -1 with a quarter day, written -1.25 and not -0.75.
    const Row rows[] = {
        {"base day", QDate(1899, 12, 30), QTime(0, 0), 0.0},
        {"noon of the next day", QDate(1899, 12, 31), QTime(12, 0), 1.5},
        {"before the base day", QDate(1899, 12, 29), QTime(6, 0), -1.25},
        {"a recent date", QDate(2012, 3, 15), QTime(14, 25, 30), 40983.0 + 51930.0 / 86400.0},
        {"the last millisecond of a day", QDate(2023, 3, 15), QTime(23, 59, 59, 999),
         45000.0 + 86399999.0 / 86400000.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        EXPECT_DOUBLE_EQ(DateTimeFromDateAndTime(row.Date, row.Time), row.Value);
        const QDateTime back = DateTimeToQDateTime(row.Value);
        EXPECT_EQ(back.date(), row.Date);
        EXPECT_EQ(back.time(), row.Time);
        EXPECT_DOUBLE_EQ(DateTimeFromQDateTime(back), row.Value);
    }
}

TEST(CoreDateTime, ValuesThatAreNoDateGiveAnInvalidDateTime)
{
    EXPECT_FALSE(DateTimeToQDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(DateTimeToQDateTime(std::numeric_limits<double>::infinity()).isValid());
    // Finite, but far more days than a QDate can hold.
    EXPECT_FALSE(DateTimeToQDateTime(1e300).isValid());
}

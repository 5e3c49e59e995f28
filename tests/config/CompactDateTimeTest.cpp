/*
 * Checks the conversion between a TDateTime, a count of days from 30 December 1899, and compact
 * text such as "20120315T142530". Tables cover writing, reading and the errors of reading, and one
 * test runs values through both directions. Most expected values come from At, which computes them
 * without the code under test.
 */
#include "config/CompactDateTime.h"

#include "ConfigTestEnvironment.h"
#include "core/Exceptions.h"

#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Adds the time as a fraction of a day: 06:00 is 21600 / 86400 = 0.25. Before the base date the
// fraction of a TDateTime counts away from zero, so use this sum there for midnight values alone.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(year, month, day))) +
           (hour * 3600 + minute * 60 + second) / 86400.0;
}

TEST(CompactDateTime, Writing)
{
    struct TCase
    {
        const char *Name;
        TDateTime Value;
        const char *Expected;
    };
    // Rounding stops at the millisecond: 0.4 s is 400 ms and is dropped, while 0.99996 s becomes
    // 1000 ms and carries 23:59:59 into the next day. In -1.25 the day is -1 and the quarter still
    // means 06:00. Values without a four-digit year give the text of zero.
    const TCase cases[] = {
        {"Empty", 0, "18991230T000000"},
        {"Example", At(2012, 3, 15, 14, 25, 30), "20120315T142530"},
        {"FractionsDropped", At(2012, 3, 15, 14, 25, 30) + 0.4 / 86400, "20120315T142530"},
        {"RoundedToTheMillisecond", At(2012, 3, 15, 23, 59, 59) + 0.99996 / 86400,
         "20120316T000000"},
        {"LastSecond", At(9999, 12, 31, 23, 59, 59), "99991231T235959"},
        {"FirstDay", At(1, 1, 1), "00010101T000000"},
        {"NegativeTimeCountsForward", -1.25, "18991229T060000"},
        {"BeyondYear9999", At(9999, 12, 31) + 1, "18991230T000000"},
        {"NotANumber", std::nan(""), "18991230T000000"},
        {"Infinite", HUGE_VAL, "18991230T000000"},
    };
    for (const TCase &row : cases)
        EXPECT_EQ(DateTimeToCompact(row.Value), QString::fromLatin1(row.Expected)) << row.Name;
}

TEST(CompactDateTime, Reading)
{
    struct TCase
    {
        const char *Text;
        TDateTime Expected;
    };
    // A missing time means midnight. The year goes through an integer conversion that takes "$" as
    // hexadecimal: 7DC is 1792 + 208 + 12 = 2012.
    const TCase cases[] = {
        {"", 0},
        {"0", 0},
        {"18991230T000000", 0},
        {"20120315T142530", At(2012, 3, 15, 14, 25, 30)},
        {"20120315", At(2012, 3, 15)},
        {"20120315T", At(2012, 3, 15)},
        {"20120315X142530", At(2012, 3, 15, 14, 25, 30)}, // the ninth character is not read
        {"20000229T235959", At(2000, 2, 29, 23, 59, 59)},
        {"$7DC0315T000000", At(2012, 3, 15)},
    };
    for (const TCase &row : cases)
        EXPECT_DOUBLE_EQ(CompactToDateTime(QString::fromLatin1(row.Text)), row.Expected)
            << row.Text;
}

TEST(CompactDateTime, RoundTripKeepsWholeSeconds)
{
    for (const TDateTime value : {At(2012, 3, 15, 14, 25, 30), At(1970, 1, 1, 0, 0, 1),
                                  At(2038, 1, 19, 3, 14, 8), At(2024, 12, 31, 23, 59, 59)})
        EXPECT_NEAR(CompactToDateTime(DateTimeToCompact(value)), value, 1e-9);
}

TEST(CompactDateTime, Errors)
{
    struct TCase
    {
        const char *Text;
        const char *Message;
    };
    // Lengths are checked first, then digits, then ranges. "2012-3-1" has eight characters and its
    // "-3" and "-1" are integers, so it fails as late as the date encoding.
    const TCase cases[] = {
        {"2012031", "\"2012031\" is not a valid date"},
        {"1", "\"1\" is not a valid date"},
        {"20120315T1425", "\"1425\" is not a valid time"},
        {"20120315T1425300", "\"1425300\" is not a valid time"},
        {"2012AB15T142530", "'AB' is not a valid integer value"},
        {"20120315T14x530", "'x5' is not a valid integer value"},
        {"20121315T142530", "Invalid argument to date encode"},
        {"20110229T000000", "Invalid argument to date encode"},
        {"00000101T000000", "Invalid argument to date encode"},
        {"2012-3-1T000000", "Invalid argument to date encode"},
        {"20120315T240000", "Invalid argument to time encode"},
        {"20120315T236000", "Invalid argument to time encode"},
        {"20120315T-10000", "Invalid argument to time encode"},
    };
    for (const TCase &row : cases) {
        try {
            CompactToDateTime(QString::fromLatin1(row.Text));
            ADD_FAILURE() << "no error for " << row.Text;
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.Message(), QString::fromLatin1(row.Message)) << row.Text;
        }
    }
}

} // namespace
